// The tallies of a calendar run's exposure series: per exposure group g
// (0..2) and route column c (0..6) a weighted sum, a weighted sum of
// squares, the largest value and a histogram of NBins logarithmic bins of
// ratio 1.01 above a base (bin 0 for zero exposure, bin NBins + 1 above the
// last bin), counting statistical weights; and, on the NOEL basis, the
// weighted histogram of the total margin of exposure of each group.  The
// report writers derive means, deviations, percentiles and plot files from
// them.  Also the calibration of the bin scale from a first pass, and the
// exposure bounds of a critical exposure contribution (CEC) analysis
// derived from percentiles.
//
// Counts are 64-bit sums of weights: survey weights times iterations pass
// the 32-bit range in a single bin of a large run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/run/RunSettings.h"

namespace calendar {

template <typename T>
using SeriesTable = std::array<std::array<T, kColumns>, kGroups>;

/// Bins 0..NBins + 1 of one series.
inline constexpr size_t kBinSlots = static_cast<size_t>(NBins) + 2;
/// Margin-of-exposure classes 1..6 (decades) and steps 0..100.
inline constexpr size_t kMOEClasses = 7;
inline constexpr size_t kMOESteps = 101;

struct ExposureTallies {
  SeriesTable<double> BinBase{};
  /// (g, c, bin), bin fastest.
  std::vector<int64_t> ExposureBinCounts;
  /// (1) sum of weight x value, (2) sum of weight x value squared.
  std::array<SeriesTable<double>, 3> ExposureSums{};
  SeriesTable<float> ExposureMaxima{};
  SeriesTable<int16_t> BinOverflowFlags{};
  /// (g, class, step), step fastest: weights by total margin of exposure.
  std::vector<int64_t> TotalMOECounts;
  std::array<double, kGroups> TotalMOEWeight{};
  /// During a calibration pass only sums and maxima are kept.
  bool calibrating = false;

  int64_t& Bin(int g, int c, int b) { return ExposureBinCounts[(static_cast<size_t>(g) * kColumns + c) * kBinSlots + b]; }
  int64_t Bin(int g, int c, int b) const {
    return ExposureBinCounts[(static_cast<size_t>(g) * kColumns + c) * kBinSlots + b];
  }
  int64_t& MOECount(int g, int d, int s) { return TotalMOECounts[(static_cast<size_t>(g) * kMOEClasses + d) * kMOESteps + s]; }
  int64_t MOECount(int g, int d, int s) const {
    return TotalMOECounts[(static_cast<size_t>(g) * kMOEClasses + d) * kMOESteps + s];
  }
};

/// The bin of a positive, zero or negative value for a base: 0 for 0, else
/// Int(ln(v / base) / ln(1.01)) + 1 raised to 1 and capped at NBins + 1
/// (a value below the base, or negative, falls in bin 1; a base of 0 or
/// less puts every value above the last bin).
int BinOf(float value, double base);

/// Empties every tally of the period (sizes are fixed, so nothing is
/// allocated after the first period).
void ClearTallies(ExposureTallies& tallies);

/// The bin scale of a pass: each route column's estimated maximum divided
/// by 1,000,000 (column 0 the largest of the included routes'), or 1.0 for
/// columns 1-6 during a calibration pass.
void SetBinBase(const RunParameters& run, const RunSettings& settings, bool calibrating, ExposureTallies& tallies);

/// One value of series (g, c) with its weight.
void TallyValue(ExposureTallies& tallies, int g, int c, float value, int32_t weight);

/// The largest daily values of a type-10 calibration pass: inhalation,
/// dermal, non-dietary oral, dietary, drinking water.
using CalibrationMaxima = std::array<float, 5>;

/// The scale of a largest exposure: ten times the smallest power of ten
/// above it, at least 1e-6 and at most 10000 (a value of exactly 1 gives
/// 100).
void PowerOfTenCeiling(float value, float& scale);

/// The end of a calibration pass: new estimated maxima per route (the
/// route's largest value through PowerOfTenCeiling, 100 when it is 0),
/// SelfCalibrate cleared; the caller restores iterations and CEC pass.
void CalibrateMaxExposures(SorvData& data, RunSettings& settings, const ExposureTallies& tallies,
                           const CalibrationMaxima& quarterly);

/// The total series of the run (group, column) that the CEC bounds read.
void TotalSeries(const RunParameters& run, int& g, int& c);

/// The exposure bounds of a percentile-bounded CEC analysis from the first
/// pass's tallies into CECExpLow and CECExpHigh.  False with the message to
/// show when they cannot be computed.  `population` is the weighted size
/// of the period, `exposedWeight` the weight of its users.
bool ComputeCECBounds(const RunParameters& run, RunSettings& settings, const ExposureTallies& tallies,
                      double population, double exposedWeight, InputMessage& message);

}  // namespace calendar
