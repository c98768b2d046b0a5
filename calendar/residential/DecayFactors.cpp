/*
 * Fills the caller's array with one multiplier per day, the first day at index 0.
 */
#include "calendar/residential/DecayFactors.h"

#include <cmath>

namespace calendar {

void FillHalfLifeDecayFactors(int16_t first, int16_t last, float halflife, float* factors) {
  for (int16_t i = first; i <= last; ++i) {
    const double day = static_cast<float>(i);
    factors[i - first] = static_cast<float>(std::pow(0.5, day / halflife));
  }
}

void FillLinearDeclineFactors(int16_t first, int16_t last, float days, float* factors) {
  for (int16_t i = first; i <= last; ++i) {
    // Day 0 over 0 days would be NaN, which the cap below lets through.
    if (days == 0.0f) {
      factors[i - first] = 0.0f;
      continue;
    }
    float q = static_cast<float>(static_cast<double>(i) / days);
    // With 10 days, day 12 gives 1.2; capping keeps the factor from going negative.
    if (q > 1.0f) q = 1.0f;
    factors[i - first] = 1.0f - q;
  }
}

}  // namespace calendar
