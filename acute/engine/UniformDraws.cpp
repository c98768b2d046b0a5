/*
 * Picks the generator for a pass and starts it; with seed 0, MT19937 gets the timer seconds
 * rounded to a whole number.
 */
#include "acute/engine/UniformDraws.h"

#include <cmath>

namespace acute {

void UniformDraws::Seed(bool useMT, int32_t seed, float timerSeconds) {
  useMT_ = useMT;
  if (useMT) {
    mt_.MTInit(seed != 0 ? seed : static_cast<int32_t>(std::nearbyint(timerSeconds)));
    return;
  }
  platform_.Next(-1.0f);
  if (seed != 0) {
    platform_.Randomize(seed);
  } else {
    platform_.RandomizeFromTimer(timerSeconds);
  }
}

}  // namespace acute
