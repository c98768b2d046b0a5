#include "acute/engine/ExposureBins.h"

#include <cmath>

namespace acute {

int ExposureBin(float x, float s) {
  if (x == 0.0f) return 0;
  const double quotient = static_cast<double>(x) / static_cast<double>(s);
  // The single-precision quotient chooses the formula; the bin itself comes
  // from the quotient in full precision.
  const float r = static_cast<float>(quotient);
  const double b = r >= 1.0f ? std::floor(std::log(quotient) / std::log(1.01)) + 101 : std::floor(100 * quotient) + 1;
  // Whatever reaches the bins stays within them: a negative or undefined
  // value (or scale) has no bin above 0, an infinite one the top bin.
  if (!(b >= 1)) return 0;
  return b > kTopRegularBin ? kOverflowBin : static_cast<int>(b);
}

void SetBinBounds(const std::vector<float>& scales, PassStatistics& stats) {
  for (int p = 1; p <= stats.populations; ++p) {
    const double s = scales[static_cast<size_t>(p)];
    stats.UpperBound(p, 0) = 0.0f;
    for (int b = 1; b <= 100; ++b) stats.UpperBound(p, b) = static_cast<float>(b * s / 100);
    for (int b = 101; b <= kTopRegularBin; ++b) stats.UpperBound(p, b) = static_cast<float>(std::pow(1.01, b - 100) * s);
    stats.UpperBound(p, kOverflowBin) = 0.0f;
  }
}

void ComputeMeansPerUser(PassStatistics& stats) {
  for (int p = 1; p <= stats.populations; ++p) {
    const size_t i = static_cast<size_t>(p);
    stats.MeanPerUser[i] =
        stats.WeightedUserDays[i] > 0 ? static_cast<float>(stats.SumExposure[i] / stats.WeightedUserDays[i]) : 0.0f;
  }
}

std::vector<float> BinScalesFromCalibration(const PassStatistics& calibration) {
  std::vector<float> scales(calibration.MeanPerUser.size(), kEmptyBinScale);
  for (size_t p = 1; p < scales.size(); ++p) {
    if (calibration.MeanPerUser[p] != 0.0f) scales[p] = calibration.MeanPerUser[p];
  }
  return scales;
}

}  // namespace acute
