/*
 * Composes the text of a batch file from its entries, and finds and words the case of two entries
 * sharing a report name; composing doesn't run that check itself.
 */
#include "common/BatchFileLayout.h"

#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"

namespace common {
namespace {

// `number` counts from 1 and must lie within the list, since it is used as an index unchecked.
std::string Described(const std::vector<BatchEntry>& entries, size_t number) {
  const BatchEntry& e = entries[number - 1];
  return std::to_string(number) + " (" + strings::Trim(e.residueFile) + ", " + strings::Trim(e.reportName) + ")";
}

}  // namespace

std::optional<RepeatedReport> FindRepeatedReport(const std::vector<BatchEntry>& entries) {
  std::vector<std::string> seen;
  for (const BatchEntry& entry : entries) {
    // Two blank report names also match, as both trim to an empty string.
    const std::string name = strings::UpperCase(strings::Trim(entry.reportName));
    for (size_t k = 0; k < seen.size(); ++k) {
      // Every earlier entry was pushed, so seen.size() is the current entry's index from 0. For
      // Day, Night, day the third entry matches k = 0 with two names seen, giving 1 and 3.
      if (seen[k] == name) return RepeatedReport{k + 1, seen.size() + 1};
    }
    seen.push_back(name);
  }
  return std::nullopt;
}

std::string RepeatedReportText(const std::vector<BatchEntry>& entries, const RepeatedReport& repeated) {
  return "Entries " + Described(entries, repeated.first) + " and " + Described(entries, repeated.second) +
         " both name the report file " + strings::Trim(entries[repeated.second - 1].reportName) +
         ": the reports of entry " + std::to_string(repeated.second) + " would replace those of entry " +
         std::to_string(repeated.first) + ". Each entry needs a report file name of its own.";
}

std::string ComposeBatchFile(const std::vector<std::string>& documentation, const std::vector<BatchEntry>& entries) {
  files::PrintWriter out;
  for (const std::string& line : documentation) out.Text(line).EndLine();
  out.Text(kBatchKeyword).EndLine();
  out.Number(static_cast<int64_t>(entries.size())).EndLine();
  for (const BatchEntry& entry : entries) out.Text(entry.residueFile).Text(", ").Text(entry.reportName).EndLine();
  return out.text();
}

}  // namespace common
