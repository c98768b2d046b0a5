// The uniform draws of an acute run: the platform generator, or MT19937
// when the run chose it, seeded anew at the start of every pass that draws.
#pragma once

#include <cstdint>

#include "common/MTRNG.h"
#include "platform/rng/PlatformRandom.h"

namespace acute {

class UniformDraws {
 public:
  /// Seeds for a pass: a non-zero seed repeats its sequence; seed 0 takes
  /// the clock (`timerSeconds`, seconds since midnight).  The platform
  /// generator is reset to its repeatable start before it is seeded.
  void Seed(bool useMT, int32_t seed, float timerSeconds);

  /// Whether the draws come from MT19937 (else the platform generator).
  bool usesMT() const { return useMT_; }
  /// The platform generator, for a loop that keeps its state in a local
  /// copy while it draws and stores it back afterwards.
  rng::PlatformRandom& platform() { return platform_; }

  /// The next value in [0, 1) as a single.
  float Next() {
    if (!useMT_) return platform_.Next();
    // A draw before seeding cannot happen: every pass that draws seeds.
    return common::ToSingleUniform(mt_.MTNextReal().value_or(0.0));
  }

 private:
  bool useMT_ = false;
  rng::PlatformRandom platform_;
  common::MTRNG mt_;
};

}  // namespace acute
