// Placeholders until the parse, the run driver, the report writers and the
// calendar window are part of the program: they read nothing and compute
// nothing.  A run check then finds no route in a treatment file, and a run
// reports that it was not completed.
#include "calendar/setup/RunServices.h"

namespace calendar {

void ScanTreatmentScenarioFile(ui::Host& /*host*/, SorvData& /*data*/, const std::string& /*path*/, int16_t /*row*/,
                               int16_t /*mode*/, int16_t /*analysedRoute*/, int16_t& versionFlag,
                               int16_t& /*status*/) {
  versionFlag = 1;
}

void DimensionScenarioTables(ScenarioTables& /*tables*/, const ScenarioTableSizes& /*sizes*/, int16_t /*rows*/,
                             bool /*forCheck*/) {}

void RunExposureAnalysis(AnalysisSetUp& /*setUp*/, int32_t& /*participantId*/, int16_t& /*targetIteration*/,
                         int16_t& mode, int16_t& status) {
  mode = 0;
  status = 1;
}

void WriteIndividualRecordReport(AnalysisSetUp& /*setUp*/, int16_t& status) { status = 1; }

void ShowWeeklyCalendar(AnalysisSetUp& /*setUp*/, bool /*show*/) {}

}  // namespace calendar
