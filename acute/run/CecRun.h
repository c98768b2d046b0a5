// The critical exposure contribution analysis of a single acute run,
// around its main pass: the preliminary pass that sets each population's
// capture band and the record volume, the capture's record file, the
// report steps after the acute report, and the recomputation of the last
// run's report with new bounds.
#pragma once

#include "acute/engine/AnalysisPasses.h"
#include "common/EngineOutcome.h"

namespace acute {

using common::EngineOutcome;

class AcuteContext;
struct AcuteRunContext;

/// After the calibration pass: the preliminary pass, the capture bands
/// and the iteration limit (asking to go on unless the warning is
/// suppressed), the header of "cec1.tmp"; the main pass then captures.
/// Ends the run with status 1 when the exposure amounts would give more
/// than 50,000 records or the person does not go on.
EngineOutcome PrepareCecCapture(AcuteContext& context, AcuteRunContext& run, const PassProgress& progress);

/// After the main pass: the record count line, and "cec1.tmp" written.
EngineOutcome FinishCecCapture(AcuteRunContext& run);

/// RunCecReportSteps, after the acute report: "cec2.tmp" and "expos.tmp",
/// the final bands (warning where a band leaves its capture band) and the
/// report, copied to the CEC file.
EngineOutcome RunCecReportSteps(AcuteContext& context, AcuteRunContext& run, const PassProgress& progress);

/// The recomputation of the last run's CEC report from the short form of
/// the pass file (already read into run.pass.cec), "expos.tmp", "cec2.tmp"
/// and the header of "cec1.tmp".  A missing "expos.tmp" gives its message
/// and ends the recomputation (done).  Each file is refused when it is cut
/// short, then when it is not the one this run wrote (another run's).
EngineOutcome RepeatLastCec(AcuteContext& context, AcuteRunContext& run, const PassProgress& progress);

}  // namespace acute
