// Feeds arbitrary bytes to the readers of dietary matching files (".DMFN"):
// the usage count of all records and the 365-day record report.  The first
// byte sets the number of participants the count reads.  A file may be
// refused, never crash, and a counted file gives tables of the sizes its
// counts say.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/DietaryMatchFile.h"
#include "matching/MatchRecordReport.h"
#include "matching/UsageCountReport.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("Run.DMFN", data + 1, size - 1);
  const int16_t participants = static_cast<int16_t>(data[0] % 16);
  matching::DayUse use;
  if (matching::CountDayUse("Run.DMFN", participants, use)) {
    if (use.dayCount.size() != static_cast<size_t>(participants) + 1) __builtin_trap();
    if (use.averageUnits.size() != static_cast<size_t>(use.cohortCount) + 1) __builtin_trap();
    const std::vector<int32_t> seqn(use.dayCount.size(), 21005);
    if (matching::ComposeUsageCountReport("Run.DMFN", {2001, 2, 3, 4, 5, 6}, use, seqn).empty()) __builtin_trap();
  }
  common::DietaryMatchFileReader file;
  if (!file.Open("Run.DMFN").ok()) return 0;
  common::DietaryMatchRecord record;
  for (int64_t p = 1; p <= file.RecordCount() && p <= 16; ++p) {
    if (file.Read(p, record).ok() && matching::IsGeneratedRecord(record) &&
        matching::ComposeMatchRecordReport(static_cast<int16_t>(p), "Run.DMFN", record).empty())
      __builtin_trap();
  }
  return 0;
}
