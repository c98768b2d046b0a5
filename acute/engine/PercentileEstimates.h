// Percentile estimates of a report population from its exposure bins: the
// exposure above which a given percentage of the user-days (per user) or
// of all person-days (per capita, non-users counting as exposure 0) lies,
// for the fifteen fixed percentages, with the margin of exposure and the
// percent of the endpoint dose at each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "acute/engine/PassStatistics.h"

namespace acute {

/// Entries 0..16 of the percentile tables; entry 16 is the largest exposure.
constexpr int kPercentileEntries = 17;

/// The upper-tail percentages 100, 90, ..., 0.1 at 0..15 and 0 at 16.
std::array<float, kPercentileEntries> PercentileTargets();

/// The walk of one population's bins: the top bin in use and the percent of
/// weighted user-days and person-days above each bin's upper bound.
struct CumulativeExceedance {
  int TopBin = 0;
  std::vector<double> CumExceedUser;    ///< [0..1476]
  std::vector<double> CumExceedCapita;  ///< [0..1476]
};

/// The start of the estimates: finds the top bin (setting bin 1476's bound
/// to the largest exposure when that exceeds bin 1475's, and the top bin's
/// bound to the largest exposure when it lies above it; these bounds stay
/// in the table) and the two cumulative percentages.  A population without
/// user-days (or without person-days) has 0 where the percentages would
/// divide by 0.
void ComputeCumulativeExceedance(PassStatistics& stats, int p, CumulativeExceedance& out);

/// One target percentage in a cumulative exceedance table: moves `cursor`
/// up (to `top` at most) while the table's entry, as a single, lies above
/// the target, then interpolates between the upper bounds of the bins
/// around it (`bound(b)` gives bin b's); while the cursor stands at bin 0
/// the value is bin 0's bound scaled from 0 at 100 percent.
template <typename Bound>
double InterpolateTarget(int& cursor, int top, const std::vector<double>& cumulative, float target, Bound bound) {
  int& b = cursor;
  while (b < top && static_cast<float>(cumulative[static_cast<size_t>(b)]) > target) ++b;
  if (b > 0) {
    const double above = cumulative[static_cast<size_t>(b) - 1], at = cumulative[static_cast<size_t>(b)];
    const double f = above != at ? (above - target) / (above - at) : 0.0;
    const float low = bound(b - 1), high = bound(b);
    return low + static_cast<double>(high - low) * f;
  }
  if (cumulative.empty() || cumulative[0] == 100) return 0;
  return bound(0) * (100 - target) / (100 - cumulative[0]);
}

/// What the endpoint of the run asks at a percentile value.
struct PercentileEndpoint {
  std::string g_EndpointCode;  ///< "N", "NR", "NP", "R", "P" or ""
  float g_AcuteNoel = 0;
  float dose = 0;              ///< the aRfD or the population's PAD
};

/// The dose a population's percent column is taken of: its PAD for "P" and
/// "NP" when the PAD is not 0, else the aRfD.
float EndpointDose(const std::string& endpointCode, float aRfD, float pad);

/// Margin of exposure at v: for "N", "NR" and "NP" the whole part of NOEL / v,
/// at most 1,000,000 (also for v of 0 or less); 0 for the other codes.
int32_t MarginOfExposure(const PercentileEndpoint& endpoint, double v);
/// Percent of the dose at v: 100 x v / dose as a single, 0 when the dose is
/// not above 0.
float PercentOfDose(const PercentileEndpoint& endpoint, double v);

/// The estimates of one population.
struct PercentileEstimate {
  std::array<double, kPercentileEntries> UserPercentileValue{};
  std::array<double, kPercentileEntries> CapitaPercentileValue{};  ///< entry 16 stays 0
  std::array<int32_t, kPercentileEntries> UserMoe{};
  std::array<float, kPercentileEntries> UserPercent{};
  std::array<int32_t, kPercentileEntries> CapitaMoe{};  ///< entry 16 that of the largest exposure
  std::array<float, kPercentileEntries> CapitaPercent{};
};

/// The report's estimates of population p (after ComputeCumulativeExceedance
/// has run for it).
void EstimatePercentiles(const PassStatistics& stats, int p, const CumulativeExceedance& cumulative,
                         const PercentileEndpoint& endpoint, PercentileEstimate& out);

}  // namespace acute
