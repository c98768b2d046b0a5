// The exposure bins of a report population.  With s the population's bin
// scale (its mean exposure per user-day in the calibration pass, 1.0E-6
// when that is 0): bin 0 holds exposure 0; bins 1..100 divide 0..s into
// 1 % steps; bins 101..1475 grow by a factor of 1.01 from s upward; bin
// 1476 holds everything beyond.  An exposure on a bound goes to the bin
// above it.
#pragma once

#include <cstdint>
#include <vector>

#include "acute/engine/PassStatistics.h"

namespace acute {

/// The bin scale below which a calibration mean counts as none.
constexpr float kEmptyBinScale = 1.0E-6f;

/// The bin of exposure x (0 or more) for scale s; within 0..kOverflowBin
/// whatever x and s are (bin 0 for a negative or undefined quotient).
int ExposureBin(float x, float s);

/// Sets the upper bounds of every population's bins from its scale
/// (`scales[p]`, p = 1..P); bin 1476's bound stays 0.
void SetBinBounds(const std::vector<float>& scales, PassStatistics& stats);

/// Bins a user-day of population p: its exposure x and the participant's
/// sample weight w; updates LargestExposure and BinWeight.
inline void BinUserDay(PassStatistics& stats, int p, float x, int32_t w, float scale) {
  float& largest = stats.LargestExposure[static_cast<size_t>(p)];
  if (x > largest) largest = x;
  stats.Weight(p, ExposureBin(x, scale)) += static_cast<double>(w);
}

/// At the end of a pass: MeanPerUser(p) = SumExposure / WeightedUserDays,
/// 0 for a population without user-days.
void ComputeMeansPerUser(PassStatistics& stats);

/// The bin scales after the calibration pass: each population's mean per
/// user-day, kEmptyBinScale where it is 0.  Entry 0 unused.
std::vector<float> BinScalesFromCalibration(const PassStatistics& calibration);

}  // namespace acute
