// The summary section of the acute report: for every report population
// one line with the exposure at the three upper percentiles chosen in the
// report specifications, each with its margin of exposure and/or percent of
// the aRfD or the population's aPAD, in pages of its own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "acute/reports/ReportPage.h"

namespace acute {

/// WriteSummaryStatistics: the per-user section (`users` 1) or the
/// per-capita one (0).  `values[p]` holds population p's exposures at the
/// percentile entries (rows 9..15 are the 90th to the 99.9th percentile),
/// p = 1..values.size() - 1.  `complement` as the percentile tables take
/// it.  The section's pages are closed without a page number.
void WriteSummaryStatistics(files::PrintWriter& out, const AcuteReportSettings& s, int16_t users,
                            const std::vector<std::array<double, kPercentileEntries>>& values, int16_t complement);

}  // namespace acute
