#include "calendar/shell/AnalysisSide.h"

#include "calendar/SorvContext.h"

namespace calendar {

void ShowAnalysisSettings(SorvContext& context) { ShowAnalysisSettingsWindow(context.analysis); }

void RelabelAnalysisSettings(SorvContext& context, const std::string& caption) {
  RelabelAnalysisSettingsWindow(context.analysis, caption);
}

void PrepareBodyHeightTables(SorvContext& /*context*/) {}

}  // namespace calendar
