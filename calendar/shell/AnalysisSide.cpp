#include "calendar/shell/AnalysisSide.h"

namespace calendar {

void ShowAnalysisSettings(SorvContext& /*context*/) {}

void RelabelAnalysisSettings(SorvContext& /*context*/, const std::string& /*caption*/) {}

void PrepareBodyHeightTables(SorvContext& /*context*/) {}

}  // namespace calendar
