// Feeds arbitrary bytes to the reader of the report specifications
// "AcutSpec.txt": it may refuse, never crash, and an accepted file's
// summary percentiles are indices the reports can look up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "acute/inputs/ReportSpecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  acute::AcuteReportSpecs specs;
  const files::Status read = acute::ReadReportSpecsText(
      files::ItemReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "AcutSpec.txt"), specs);
  for (int16_t index : {specs.g_SummaryPctl1, specs.g_SummaryPctl2, specs.g_SummaryPctl3})
    if (index < 0 || static_cast<size_t>(index) >= acute::kSummaryPercentiles.size()) __builtin_trap();
  if (read.ok()) {
    acute::AcuteReportSpecs again;
    if (!acute::ReadReportSpecsText(files::ItemReader::FromText(acute::ComposeReportSpecs(specs)), again).ok())
      __builtin_trap();
  }
  return 0;
}
