// The acute plot file "plot.tmp": comma-separated text for charting the
// exposure distributions of a run in a spreadsheet, per report population
// the mean per user-day, the PAD, the per-user exposures at the fixed
// percentiles, the person-day and user-day totals and the table of
// non-empty exposure bins with their bounds and cumulative percentages.
#pragma once

#include <cstdint>
#include <string>

#include "acute/reports/AcuteReport.h"
#include "acute/engine/PassStatistics.h"
#include "acute/reports/ReportPage.h"

namespace acute {

inline constexpr const char* kPlotFileName = "plot.tmp";

/// WriteAcutePlotFile: the file's text after the report has computed the
/// populations' estimates.  Totals are per iteration of the pass
/// (`iterations`), bin weights summed over all of them; the PAD row only
/// with `padFlag`, a PAD of 0 shown as the aRfD.
std::string WriteAcutePlotFile(const AcuteReportSettings& s, const PassStatistics& stats,
                               const PopulationEstimates& estimates, int32_t iterations, int16_t padFlag);

}  // namespace acute
