// Feeds arbitrary bytes to the drinking-water series check and conversion:
// the check may refuse, never crash, and a series it accepts converts to
// one record a day of its years, none negative.
#include <cstddef>
#include <cstdint>

#include "calendar/inputs/WaterFiles.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("s.csv", data, size);
  int16_t first = 0, last = 0, leap = 0;
  if (!calendar::ConvertDailyWaterResidues("s.csv", "", 1, leap, {first, last}).ok()) return 0;
  if (first < 1900 || last > 2012 || last < first) __builtin_trap();
  // A series that passed its check converts.
  if (!calendar::ConvertDailyWaterResidues("s.csv", "s.PE2", 2, leap, {first, last}).ok()) __builtin_trap();
  files::RecordFile values;
  if (!values.Open("s.PE2", 4, files::RecordMode::kRead).ok()) __builtin_trap();
  if (values.RecordCount() != 365LL * (last - first + 1)) __builtin_trap();
  for (int64_t r = 1; r <= values.RecordCount(); ++r) {
    if (files::RecordView(values.Read(r).value).Single(0) < 0) __builtin_trap();
  }
  return 0;
}
