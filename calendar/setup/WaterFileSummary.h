// The summary of a converted drinking-water pair (calendar/inputs/WaterFiles.h)
// that the water windows show in a report viewer: the series it was made from, the
// years the pair covers, its comment and a sample of its values.
#pragma once

#include <string>

#include "common/frmReport2.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The summary that ShowWaterFileSummary writes, in the program folder.
inline constexpr const char* kWaterSummaryFile = "PRZM.tmp";

/// Shows the summary of a converted pair in `viewer` (modally): the value
/// file is the header path with ".PE2" in place of the text after its last
/// "."; a header path without "." gets ".PE1" appended.  A missing value
/// file, or a header that cannot be read, gives a message and no summary.
void ShowWaterFileSummary(ui::Host& host, std::string& headerPath, common::frmReport2& viewer);

}  // namespace calendar
