/*
 * Fills the support settings from the support file, adds the values fixed in the program, and
 * lastly checks the required data files.
 */
#include "calendar/inputs/CalendarSupportFile.h"

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/LookupFiles.h"
#include "common/WaterCommodities.h"

namespace calendar {

EngineOutcome ReadCalendarSupportFile(const std::string& path, SupportSettings& support,
                                      const std::string& consumptionFolder) {
  support = SupportSettings();
  const common::SorvSupportRead read = common::ReadSorvSupportFile(path, true, support);
  if (!read.ok()) {
    common::SorvSupportMessage m = read.Message(path);
    return EngineOutcome::Fatal(std::move(m.text), m.style, std::move(m.title));
  }
  // Set after the read because the last set comes from the file: with three data sets the range is
  // 1 to 3.
  support.g_FirstIntakeSet = 1;
  support.g_LastIntakeSet = support.g_NSetsIntakeData;
  support.g_TitleSuffix = "-VIVU";
  support.g_WaterFoodCode = "8602000000";
  support.g_WaterFFCode = common::kDirectWater;
  support.g_WaterFFRangeLow = common::kFirstDirectWaterSource;
  support.g_WaterFFRangeHigh = common::kLastDirectWaterSource;
  support.g_PopulationCount = 27638;
  support.g_NRegions = 9;
  // Comes last, as it works on the completed settings.
  return CheckRequiredFiles(support, consumptionFolder);
}

}  // namespace calendar
