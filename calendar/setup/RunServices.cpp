// Placeholders until the run driver and the individual report writer are
// part of the program: they compute nothing, and a run reports that it was
// not completed.
#include "calendar/setup/RunServices.h"

namespace calendar {

void RunExposureAnalysis(AnalysisSetUp& /*setUp*/, int32_t& /*participantId*/, int16_t& /*targetIteration*/,
                         int16_t& mode, int16_t& status) {
  mode = 0;
  status = 1;
}

void WriteIndividualRecordReport(AnalysisSetUp& /*setUp*/, int16_t& status) { status = 1; }

}  // namespace calendar
