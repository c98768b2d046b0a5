// The services the analysis set-up calls in other parts of the calendar
// program: the run driver, handed the settings window and the progress
// window, and the individual report writer.  The treatment file parse is the program's own
// scanner (SorvContext::scanTreatmentFile).  The set-up calls them through
// the callables of AnalysisSetUp (AnalysisSetUp.h), which start as these
// functions; tests put their own in place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/loading/TreatmentScan.h"
#include "platform/ui/Host.h"

namespace calendar {

class AnalysisSetUp;

/// The run driver: participant (0 the population), target iteration, mode
/// (0 analysis, 1 population count), status out (0 done, 1 error or
/// cancel, 3 no CEC record within the bounds).
using AnalysisRunner = std::function<void(AnalysisSetUp& setUp, int32_t& participantId, int16_t& targetIteration,
                                          int16_t& mode, int16_t& status)>;
/// The individual exposure report "IndRec.tmp" from the trace of the last
/// individual run; status 0, or 1 after its message.
using IndividualReportWriter = std::function<void(AnalysisSetUp& setUp, int16_t& status)>;

/// The run driver's RunExposureAnalysis with the set-up's windows.
void RunFromSettings(AnalysisSetUp& setUp, int32_t& participantId, int16_t& targetIteration, int16_t& mode,
                     int16_t& status);
/// The individual report writer of calendar/reports with the set-up's host and data.
void IndividualReportFromSettings(AnalysisSetUp& setUp, int16_t& status);

}  // namespace calendar
