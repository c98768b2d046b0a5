#include "calendar/inputs/CalendarSupportFile.h"

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/LookupFiles.h"
#include "calendar/run/ShowMessage.h"
#include "common/WaterCommodities.h"

namespace calendar {

void ReadCalendarSupportFile(ui::Host& host, const std::string& path, SupportSettings& support,
                             const std::string& consumptionFolder, int16_t& status) {
  support = SupportSettings();
  const common::SorvSupportRead read = common::ReadSorvSupportFile(path, true, support);
  if (!read.ok()) {
    const common::SorvSupportMessage m = read.Message(path);
    ShowMessage(host, {m.text, m.style, m.title});
    host.End();
  }
  support.g_FirstIntakeSet = 1;
  support.g_LastIntakeSet = support.g_NSetsIntakeData;
  support.g_TitleSuffix = "-VIVU";
  support.g_WaterFoodCode = "8602000000";
  support.g_WaterFFCode = common::kDirectWater;
  support.g_WaterFFRangeLow = common::kFirstDirectWaterSource;
  support.g_WaterFFRangeHigh = common::kLastDirectWaterSource;
  support.g_PopulationCount = 27638;
  support.g_NRegions = 9;
  CheckRequiredFiles(host, support, consumptionFolder, status);
}

}  // namespace calendar
