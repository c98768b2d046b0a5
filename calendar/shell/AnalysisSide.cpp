/*
 * Passes the shell's requests on to the settings window and the body-height estimator, handing
 * each the part of SorvContext it works on.
 */
#include "calendar/shell/AnalysisSide.h"

#include "calendar/SorvContext.h"
#include "calendar/run/BodyHeight.h"

namespace calendar {

void ShowAnalysisSettings(SorvContext& context) { ShowAnalysisSettingsWindow(context.analysis); }

void RelabelAnalysisSettings(SorvContext& context, const std::string& caption) {
  RelabelAnalysisSettingsWindow(context.analysis, caption);
}

void PrepareBodyHeightTables(SorvContext& context) {
  // Only the table filling is wanted, so the measurements are zeros and the result is dropped.
  float unused = 0;
  EstimateBodyHeight(context.heights, 0, 0, 0, 0, 0, unused, 1);
}

}  // namespace calendar
