// The run checker: the one procedure through which every calendar analysis
// passes before anything is computed.  It reads the settings window and its
// companion windows stage by stage in a fixed order, refuses the first
// setting that makes the run impossible (after its message, with the focus
// on the control at fault), copies the accepted settings into the run
// parameters, reads the inputs that can be checked ahead of the run and,
// when a run follows, sets up the distribution value stores and writes the
// pass file "zazi2.tmp".
//
// Stages: 1 analysis name, 2 seed of an individual run, 3 data dump file,
// 4 inputs, 5 report destination, 6 period, 7 applicator age, 8 plot and
// CSV files, 9 toxicity and Monte Carlo, 10 population, 11 the short pass
// file (population count only), 12 CEC, 13 residue distribution files, 14
// treatment scenarios, 15 maximum file; modes 1 and 2 end there; mode 0
// goes on with 16 the distribution set-up and 17 the full pass file.  A
// population count runs stages 10 and 11 alone.
//
// Beyond the pass file the check leaves in memory what the run driver takes
// from there: the generator option, the include-route flags, the applicator
// ages, the residue file's distribution list, the master list and the run
// list with g_NAGXFiles and g_RUDRoutes, the constant-library references,
// the scenario tables of the run rows and the value stores.
#pragma once

#include <cstdint>

namespace calendar {

class AnalysisSetUp;

/// The title of most of the checker's messages.
inline constexpr const char* kCheckerTitle = "Checking status of run parameters";

/// Checker modes.
inline constexpr int16_t kCheckForRun = 0;
inline constexpr int16_t kCheckForCheckList = 1;
inline constexpr int16_t kCheckForSave = 2;

/// `participantId` 0 checks for the whole population, above 0 for that one
/// person; the three period values are written by the period stage (every
/// caller binds them to g_FirstDayWeek, g_LastDayWeek, g_WeeksCombined);
/// `populationSize` not 0 asks for the population count.  Status 0 when
/// every check passed; else 1 (or a service's 2) after the message.  On
/// status 0 in mode 0 the progress window stays shown and the settings
/// window disabled, for the run driver.
void CheckRunParameters(AnalysisSetUp& setUp, int32_t& participantId, int16_t& firstDayWeek, int16_t& lastDayWeek,
                        int16_t& weeksCombined, int16_t& mode, int16_t& populationSize, int16_t& status);

/// The check as the window's commands call it: the period values bound to
/// g_FirstDayWeek, g_LastDayWeek and g_WeeksCombined.  The checker's status.
int16_t CheckWindowSettings(AnalysisSetUp& setUp, int32_t participantId, int16_t mode, int16_t populationSize);

}  // namespace calendar
