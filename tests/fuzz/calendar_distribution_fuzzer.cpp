// Feeds arbitrary bytes to the calendar program's distribution file reader:
// a read may refuse, never crash, and an accepted file has stored exactly
// the records its statistics count, after the record it started from.
#include <cstddef>
#include <cstdint>

#include "calendar/inputs/DistributionFiles.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("x.rdf", data, size);
  files::RecordFile store;
  if (!store.Open("store.ran", calendar::kValueRecordLength, files::RecordMode::kCreate).ok()) __builtin_trap();
  files::PrintWriter summary;
  int16_t cancel = 0;
  calendar::DistributionReading reading{
      store, summary, "", "chem.R08", cancel, {[](const std::string&) {}, [] { return 0.0f; }, [] {}}};
  std::vector<calendar::DistributionFileStats> stats(2);
  int32_t counter = 3;
  int16_t status = -1;
  const calendar::EngineOutcome outcome = calendar::ReadDistributionFiles(
      reading, calendar::DistributionKind::kEDF, counter, 1, {"", "x.rdf"}, stats, "T.RUD", status);
  const int64_t records = store.RecordCount();
  store.Close();
  if (status != 0 && status != 1) __builtin_trap();
  // A refusal carries its message; nothing is refused without one.
  if (outcome.ok() != (status == 0) || (status != 0 && outcome.message.text.empty())) __builtin_trap();
  if (status != 0) return 0;
  const calendar::DistributionFileStats& s = stats[1];
  if (s.FirstRecord != 4 || s.NValues != counter - 3 || s.NValuesLOD != s.NValues + s.NLOD ||
      s.NValuesAll != s.NValuesLOD + s.NZeros || s.NZeros < 0 || s.NLOD < 0) {
    __builtin_trap();
  }
  if (s.NValues > 0 && records != counter) __builtin_trap();
  if (summary.text().empty()) __builtin_trap();
  return 0;
}
