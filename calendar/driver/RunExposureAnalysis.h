// The calendar run driver's single entry: one analysis run, a count of the
// selected population, or a single person's run, from the pass file
// "zazi2.tmp" (which the run checker has just written) to the finished
// reports.
#pragma once

#include <cstdint>

#include "calendar/SorvData.h"
#include "calendar/run/RunWindows.h"
#include "platform/ui/Host.h"

namespace calendar {

inline constexpr const char* kMainReportFileName = "sorvrept.tmp";
inline constexpr const char* kPopulationSizeFileName = "PopSize.tmp";
inline constexpr const char* kTranMaxFileName = "TranMax.tmp";

/// Runs the pass file's analysis.  PersonId 0 runs the whole selected
/// population; another value computes that participant's TargetIteration
/// alone and writes the individual trace file.  RunMode 0 runs an analysis,
/// 1 counts the selected population into "PopSize.tmp" and shows it (and
/// comes back 0).  RunStatus (0 on entry): 0 done (also when the bounds of
/// a CEC analysis could not be computed), 1 stopped on an error or a
/// cancel, 3 a CEC analysis found no person-iteration within its bounds.
/// After a cancel the progress window is gone and the settings window
/// enabled; after any other stop the caller closes what is open.
void RunExposureAnalysis(ui::Host& host, SorvData& data, const RunWindows& windows,
                         int32_t& PersonId, int16_t& TargetIteration, int16_t& RunMode, int16_t& RunStatus);

}  // namespace calendar
