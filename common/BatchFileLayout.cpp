#include "common/BatchFileLayout.h"

#include "platform/files/PrintWriter.h"

namespace common {

std::string ComposeBatchFile(const std::vector<std::string>& documentation, const std::vector<BatchEntry>& entries) {
  files::PrintWriter out;
  for (const std::string& line : documentation) out.Text(line).EndLine();
  out.Text(kBatchKeyword).EndLine();
  out.Number(static_cast<int64_t>(entries.size())).EndLine();
  for (const BatchEntry& entry : entries) out.Text(entry.residueFile).Text(", ").Text(entry.reportName).EndLine();
  return out.text();
}

}  // namespace common
