// The statistics of one pass over the survey, per report population
// p = 1..P: the population sums that the person-day computation and the
// membership decision fill, and the exposure bins with their bounds.  The
// report, the percentile estimates, the plot file and the critical exposure
// contribution analysis read them after the pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace acute {

/// Bins 0..1476 of each population.
constexpr int kBinCount = 1477;
constexpr int kTopRegularBin = 1475;
constexpr int kOverflowBin = 1476;

struct PassStatistics {
  int populations = 0;  ///< P
  // Indexed by report population 1..P (entry 0 unused).
  std::vector<double> SumExposure;       ///< sample weight x exposure over the user-days
  std::vector<double> SumSquares;        ///< sample weight x exposure squared
  std::vector<double> WeightedUserDays;  ///< summed sample weights of the user-days
  std::vector<double> UserDayCount;
  std::vector<double> PopWeightTotal;    ///< sample weight x person-days of the members
  std::vector<double> PopPersonDays;
  std::vector<double> FileSumExposure;   ///< the current intake file's part of SumExposure
  std::vector<double> FileSumSquares;
  std::vector<float> LargestExposure;    ///< largest user-day exposure
  std::vector<float> MeanPerUser;        ///< SumExposure / WeightedUserDays at the end of the pass
  /// Bin tables, population p's bin b at p * kBinCount + b.
  std::vector<float> BinUpperBound;
  std::vector<double> BinWeight;

  float& UpperBound(int p, int b) { return BinUpperBound[static_cast<size_t>(p) * kBinCount + static_cast<size_t>(b)]; }
  float UpperBound(int p, int b) const { return BinUpperBound[static_cast<size_t>(p) * kBinCount + static_cast<size_t>(b)]; }
  double& Weight(int p, int b) { return BinWeight[static_cast<size_t>(p) * kBinCount + static_cast<size_t>(b)]; }
  double Weight(int p, int b) const { return BinWeight[static_cast<size_t>(p) * kBinCount + static_cast<size_t>(b)]; }
};

/// Sizes every table for P populations and clears it.
void ResetPassStatistics(int populations, PassStatistics& stats);

/// The current intake file's sums start again from 0.
void BeginIntakeFile(PassStatistics& stats);
/// Adds the current intake file's sums to the pass totals.
void EndIntakeFile(PassStatistics& stats);

}  // namespace acute
