// The acute exposure report: per report population the mean exposure per
// user-day and per capita, their standard deviations and errors, the
// margin of exposure and the percent of the aRfD or aPAD, the share of
// user-days, and the percentile tables per user and per capita; the
// summary sections come first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "acute/engine/PassStatistics.h"
#include "acute/engine/PercentileEstimates.h"
#include "acute/engine/PopulationMembership.h"
#include "acute/reports/ReportPage.h"

namespace acute {

inline constexpr const char* kAcuteReportFileName = "acute.tmp";
inline constexpr const char* kAcuteReportWorkFileName = "acute2.tmp";

/// What the report computes for each population, for the plot file after
/// it.  Populations whose mean per user-day is 0 keep empty tables.
struct PopulationEstimates {
  std::vector<CumulativeExceedance> cumulative;  ///< [1..P]
  std::vector<PercentileEstimate> estimates;     ///< [1..P]
};

/// The report's populations: the selected standard ones, then the custom
/// ones (custom population c at position nSelectedStd + c).
struct ReportPopulations {
  int16_t nSelectedStd = 0;
  const std::vector<CustomPopulation>* customs = nullptr;
};

/// WritePopulationReports in its report mode: the whole report text,
/// summary sections first.  Fills `estimates`; the top bins' bounds it sets
/// stay in `stats` (the plot file shows them).  `pageNumber` goes on from
/// the report before it in a batch.
std::string WriteAcuteReport(const AcuteReportSettings& s, const ReportPopulations& populations,
                             int16_t percentileBelow, PassStatistics& stats, int16_t& pageNumber,
                             PopulationEstimates& estimates);

}  // namespace acute
