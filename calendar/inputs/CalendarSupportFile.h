// The calendar program's reading of its support file "SorvSupport.txt"
// (format: common/SorvSupportFile.h) into the program's support settings.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/inputs/InputMessage.h"
#include "common/SorvSupportFile.h"

namespace calendar {

/// The support file's values, and the fixed values set beside them.  Every
/// read replaces them whole.
struct SupportSettings : common::SorvSupportValues {
  int16_t g_FirstIntakeSet = 0;          ///< 1: first intake data set of the person loop
  int16_t g_LastIntakeSet = 0;           ///< g_NSetsIntakeData
  std::string g_TitleSuffix;             ///< "-VIVU"
  std::string g_WaterFoodCode;           ///< "8602000000"
  int16_t g_WaterFFCode = 0;             ///< 532: commodity index of drinking water
  int16_t g_WaterFFRangeLow = 0;         ///< 549 ..
  int16_t g_WaterFFRangeHigh = 0;        ///< .. 552: direct tap or bottled water
  int16_t g_NRegions = 0;                ///< 9
  int16_t g_PopulationCount = 0;         ///< 27638: persons of the run's progress percentage
};

/// Reads the support file `path` into `support`, then checks the files it
/// names (CheckRequiredFiles, with `consumptionFolder`).  A file that cannot
/// be read, a missing key, a quoted make code, fewer than three intake data
/// sets or a number that does not fit gives a fatal outcome (the program
/// ends after its message); missing intake data files fail the outcome.
[[nodiscard]] EngineOutcome ReadCalendarSupportFile(const std::string& path, SupportSettings& support,
                                                    const std::string& consumptionFolder);

}  // namespace calendar
