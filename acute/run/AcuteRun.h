// The acute run driver: one call of the engine from the main window, a
// single residue file or every entry of a batch, from the pass file
// "pelqpass.tmp" in the program folder to the temporary reports that the
// window then shows, prints or copies.
//
// The driver owns the order of the phases, the run's own state, the
// progress window, the batch loop, the completion message and the cancel
// path.  While it runs the main window is disabled and the progress window
// shows what is being done; "Cancel Run" is honoured once per survey
// household.  What the window leaves in memory besides the pass file is in
// the context's handOff, reportSpecs and chemicals.
#pragma once

#include <cstdint>

namespace acute {

class AcuteContext;

/// RunAcuteAnalysis: with `repeatCec` 0 runs the analysis the full pass
/// file describes; with 1 rebuilds, from the short form, the CEC report of
/// the last run that kept its CEC records (context.lastCecRun), refused
/// when the files hold another run's.  Returns 0 when the run completed (after the completion
/// message), 1 when the person cancelled it or it stopped after its
/// message; the progress window is then gone and the main window enabled.
/// A wrong pass file header, a missing support or food consumption file and
/// a failed spot check of the distribution values end the program after
/// their message.
int16_t RunAcuteAnalysis(AcuteContext& context, int16_t repeatCec);

}  // namespace acute
