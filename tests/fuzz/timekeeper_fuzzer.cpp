// Feeds arbitrary bytes to the time-allocation file reader, for population
// ages chosen by the first byte: a read may refuse, never crash, and an
// accepted file leaves tables that hold what their counts say.
#include <cstddef>
#include <cstdint>

#include "calendar/inputs/TimekeeperFile.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile(calendar::kTimekeeperFileName, data + 1, size - 1);
  static const int16_t kAges[][2] = {{0, 0}, {1, 2}, {3, 5}, {6, 12}, {13, 19}, {20, 49}, {13, 49}, {50, 99}};
  const auto& ages = kAges[data[0] % 8];
  calendar::TimekeeperTables t;
  int16_t mode = -1;
  const auto goOn = [](const calendar::InputMessage&) { return ui::vbYes; };
  if (!calendar::ReadTimekeeperFile(goOn, ages[0], ages[1], mode, t).outcome.ok()) return 0;
  if (t.g_TKAgeGroupHigh.size() != static_cast<size_t>(t.g_TKNAgeGroups) + 1) __builtin_trap();
  if (t.g_DaySeason.size() != 366 || t.g_IsWeekday.size() != 366) __builtin_trap();
  for (int d = 1; d <= 365; ++d) {
    if (t.g_DaySeason[static_cast<size_t>(d)] < 1 || t.g_DaySeason[static_cast<size_t>(d)] > t.g_TKNSeasons) {
      __builtin_trap();
    }
  }
  for (int k = 1; k <= t.g_TKNAgeGroups; ++k) {
    for (int s = 1; s <= t.g_TKNSeasons; ++s) {
      const int16_t rows = t.g_TKNWeekday(k, s);
      if (rows < 1 || !t.g_TKCumProb.Contains(k, s, 1, rows)) __builtin_trap();
    }
  }
  return 0;
}
