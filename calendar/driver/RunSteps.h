// The steps of a run that the run driver's entry strings together: the
// treatment files and the run's files before the first pass, the pass
// loop with its period schedule and intake walk, the report stage at the
// end of each period and the run end.  Each returns false when the run
// ends early (RunStatus says why).
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

/// Loads the run's treatment files and sets their sharing codes, reads the
/// time-allocation file when a contact library needs it, and takes the
/// residue distribution values into memory.
bool PrepareTreatmentsAndStores(RunState& run);

/// Walks every intake data set whole before a run or count reads any of
/// them (matched survey days cross from set to set): false, after the
/// message naming the file and the participant, when one is unsound.
bool CheckIntakeData(RunState& run);

/// Walks the intake data of the current period (persons, iterations,
/// days), with progress and cancel.  `countOnly` walks a population count.
bool WalkIntakeData(RunState& run, bool countOnly);

/// The passes of the run, each followed by the run end; the run is over
/// when this returns.
void RunPasses(RunState& run);

/// The report stage at the end of a period.
bool ReportStage(RunState& run);

/// What comes after a pass's periods.
enum class PassEnd { kAgain, kSecondCECPass, kDone };
PassEnd EndOfPass(RunState& run);

}  // namespace calendar
