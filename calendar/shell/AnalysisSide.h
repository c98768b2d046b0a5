// What the shell asks of the analysis side of the program: the analysis
// settings window frmZaZi with its critical exposure contribution window
// frmCEC (calendar/setup/AnalysisSetUp.h), and the run driver's body-height
// tables.
#pragma once

#include <string>

namespace calendar {

class SorvContext;

/// The Analysis item, after its required-file check: shows the settings
/// window modeless and selects frmCEC's "Percentile Boundaries (2 pass)"
/// option, whose click action sets that window's percentile labels.
void ShowAnalysisSettings(SorvContext& context);

/// The set-up window's OK: the settings window's default-folder label
/// lbldefaultdir gets `caption`, and the window is hidden (loaded first,
/// with its own start-up, when it was not).
void RelabelAnalysisSettings(SorvContext& context, const std::string& caption);

/// Start-up: the run driver's body-height regression tables are filled
/// once (EstimateBodyHeight with its initialisation flag), before any
/// analysis.
void PrepareBodyHeightTables(SorvContext& context);

}  // namespace calendar
