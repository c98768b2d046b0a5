// The lookup files that the support file names: the check that they and the
// survey intake data files exist, and the run's load of the first two, the
// commodity master list and the food-form master list (record layouts:
// common/MasterLists.h, the NHANES commodity record of 62 bytes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

struct LookupTables {
  std::vector<int16_t> g_RACIndex1;  ///< [0..g_HighRACIndex]: food forms of each commodity
  std::vector<int16_t> g_RACIndex2;  ///< [0..g_HighRACIndex]: its first food-form record
  std::vector<int16_t> g_RACFFCode;  ///< [0..g_NRACFF]: code of each food-form record; the last is 11
};

/// Checks that lookup files 1 to 4 exist in the current folder (the program
/// folder) and that each intake data file exists as `consumptionFolder`
/// followed directly by its name.  A missing lookup file gives a fatal
/// outcome (the program ends after its message); missing intake files fail
/// it with one message naming them all.
[[nodiscard]] EngineOutcome CheckRequiredFiles(const SupportSettings& support, const std::string& consumptionFolder);

/// Creates the three tables anew from commodity records 1..g_HighRACIndex
/// and food-form records 1..g_NRACFF.  A record the list does not hold (the
/// file is shorter than the support file says, or cannot be read) counts as
/// an empty record; an empty commodity record (index 0) leaves its entries
/// 0.  g_RACFFCode(g_NRACFF) is 11 whatever the list holds.  Reports
/// nothing.
void LoadLookupFiles(const SupportSettings& support, LookupTables& lookup);

}  // namespace calendar
