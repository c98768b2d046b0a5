/*
 * Turns one population's binned exposure weights into percentile values.
 * ComputeCumulativeExceedance must run first: it settles the top bin, adjusts bounds inside the
 * shared PassStatistics and fills two falling percentage tables, one over users and one over
 * everyone. EstimatePercentiles then interpolates in both tables against those adjusted bounds and
 * derives a margin of exposure and a percent of dose from each value.
 */
#include "acute/engine/PercentileEstimates.h"

#include <cmath>

namespace acute {
namespace {

constexpr int32_t kMoeLimit = 1000000;

/// Percent of `total` above each bin, walking down from 100 at bin 0 with
/// `belowFirst` (the weight at or below bin 0's bound) taken off first.
void Exceedance(const PassStatistics& stats, int p, int top, double total, double belowFirst,
                std::vector<double>& cumulative) {
  cumulative.assign(kBinCount, 0.0);
  // Also turns away a NaN total; the whole table then stays at 0.
  if (!(total > 0)) return;
  cumulative[0] = 100 - 100 * belowFirst / total;
  for (int b = 1; b <= top; ++b) {
    // With a total of 200, 50 taken off first and 100 in bin 1, the entries run 75, then 25.
    // Rounding in the repeated subtraction could end slightly below 0, hence the clamp.
    const double c = cumulative[static_cast<size_t>(b) - 1] - 100 * stats.Weight(p, b) / total;
    cumulative[static_cast<size_t>(b)] = c < 0 ? 0 : c;
  }
}

/// Interpolates each target of 1..15 within the bins: one cursor for all
/// targets, which fall, so it only moves up.
template <typename Store>
void Interpolate(const PassStatistics& stats, int p, int top, const std::vector<double>& cumulative,
                 const std::array<float, kPercentileEntries>& targets, Store store) {
  int b = 0;
  for (int j = 1; j <= 15; ++j) {
    store(j, InterpolateTarget(b, top, cumulative, targets[static_cast<size_t>(j)],
                               [&](int bin) { return stats.UpperBound(p, bin); }));
  }
}

}  // namespace

std::array<float, kPercentileEntries> PercentileTargets() {
  return {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 2.5f, 1, 0.5f, 0.25f, 0.1f, 0};
}

void ComputeCumulativeExceedance(PassStatistics& stats, int p, CumulativeExceedance& out) {
  const float largest = stats.LargestExposure[static_cast<size_t>(p)];
  int top = kTopRegularBin;
  if (largest > stats.UpperBound(p, kTopRegularBin)) {
    stats.UpperBound(p, kOverflowBin) = largest;
    top = kOverflowBin;
  }
  while (top >= 1 && stats.Weight(p, top) == 0) --top;
  if (top < 0) top = 0;
  // A regular bound may lie beyond the highest exposure seen; trimming the last one in use keeps
  // interpolation in that bin from reaching past it.
  if (stats.UpperBound(p, top) > largest) stats.UpperBound(p, top) = largest;
  out.TopBin = top;
  const double users = stats.WeightedUserDays[static_cast<size_t>(p)];
  const double all = stats.PopWeightTotal[static_cast<size_t>(p)];
  Exceedance(stats, p, top, users, stats.Weight(p, 0), out.CumExceedUser);
  // Non-users weigh all - users and sit at exposure 0, so they are taken off with bin 0: for all
  // 400, users 200 and 20 in bin 0, the walk starts at 45 percent here and at 90 for users.
  Exceedance(stats, p, top, all, all - users + stats.Weight(p, 0), out.CumExceedCapita);
}

float EndpointDose(const std::string& code, float aRfD, float pad) {
  return (code == "P" || code == "NP") && pad != 0 ? pad : aRfD;
}

int32_t MarginOfExposure(const PercentileEndpoint& e, double v) {
  if (e.g_EndpointCode != "N" && e.g_EndpointCode != "NR" && e.g_EndpointCode != "NP") return 0;
  if (!(v > 0)) return kMoeLimit;
  const double moe = e.g_AcuteNoel / v;
  // The limit is applied before the cast because a tiny v can give a quotient beyond int32_t; NOEL
  // 5 at v 0.3 gives 16.67, stored as 16.
  return moe > kMoeLimit ? kMoeLimit : static_cast<int32_t>(std::floor(moe));
}

float PercentOfDose(const PercentileEndpoint& e, double v) {
  return e.dose > 0 ? static_cast<float>(100 * v / e.dose) : 0.0f;
}

void EstimatePercentiles(const PassStatistics& stats, int p, const CumulativeExceedance& c,
                         const PercentileEndpoint& endpoint, PercentileEstimate& out) {
  const std::array<float, kPercentileEntries> targets = PercentileTargets();
  out = {};
  Interpolate(stats, p, c.TopBin, c.CumExceedUser, targets, [&](int j, double v) {
    out.UserPercentileValue[static_cast<size_t>(j)] = v;
    out.UserMoe[static_cast<size_t>(j)] = MarginOfExposure(endpoint, v);
    out.UserPercent[static_cast<size_t>(j)] = PercentOfDose(endpoint, v);
  });
  const double largest = stats.LargestExposure[static_cast<size_t>(p)];
  out.UserPercentileValue[16] = largest;
  out.UserMoe[16] = MarginOfExposure(endpoint, largest);
  out.UserPercent[16] = PercentOfDose(endpoint, largest);
  Interpolate(stats, p, c.TopBin, c.CumExceedCapita, targets, [&](int j, double v) {
    out.CapitaPercentileValue[static_cast<size_t>(j)] = v;
    out.CapitaMoe[static_cast<size_t>(j)] = MarginOfExposure(endpoint, v);
    out.CapitaPercent[static_cast<size_t>(j)] = PercentOfDose(endpoint, v);
  });
  out.CapitaMoe[16] = out.UserMoe[16];
  out.CapitaPercent[16] = out.UserPercent[16];
}

}  // namespace acute
