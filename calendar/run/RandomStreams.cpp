#include "calendar/run/RandomStreams.h"

#include <cmath>
#include <optional>

namespace calendar {
namespace {

void SeedMT(RunRandom& random, int16_t& mtSeeded, int32_t seed) {
  if (mtSeeded == 0 || random.g_RNGOption == 2) {
    random.mt.MTInit(seed);
    mtSeeded = 1;
  }
}

}  // namespace

float DrawRunUniform(RunRandom& random) {
  if (random.g_RNGOption == 0) return random.platform.Next();
  std::optional<double> u = random.mt.MTNextReal();
  if (!u) u = random.mt.MTNextReal();
  return common::ToSingleUniform(*u);
}

int64_t IterationSeed(int16_t seed, int16_t periodFirstDay, int16_t iteration, int32_t pid) {
  return (int64_t{seed} * 23 + periodFirstDay + int64_t{iteration} * 365 + int64_t{pid} * 17) * 1000;
}

int32_t MTSeedOf(int64_t iterationSeed) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(iterationSeed)));
}

void ReseedPersonIteration(RunRandom& random, int16_t& mtSeeded, int16_t& g_Seed, int16_t cecPass, int16_t periodFirstDay,
                           int16_t iteration, int32_t pid, double timerSeconds) {
  const int64_t seed = g_Seed != 0 ? IterationSeed(g_Seed, periodFirstDay, iteration, pid) : 0;
  // Without a seed the platform generator is seeded from the timer once a
  // run and then runs on: re-seeding every person-iteration from a timer
  // that ticks slower than the persons are computed would give many
  // person-iterations the same draws.
  if (g_Seed == 0 && cecPass == 0 && random.g_RNGOption == 0 && mtSeeded != 0) return;
  random.platform.Next(-1.0f);
  if (g_Seed != 0) {
    if (random.g_RNGOption == 0) {
      // The platform generator takes the seed as a double: every value is exact.
      random.platform.Randomize(static_cast<double>(seed));
      random.platform.Next();
      random.platform.Next();
    } else {
      SeedMT(random, mtSeeded, MTSeedOf(seed));
    }
  } else if (cecPass != 0) {
    g_Seed = 1;
    if (random.g_RNGOption == 0) {
      random.platform.Randomize(1);
    } else {
      SeedMT(random, mtSeeded, 1);
    }
  } else if (random.g_RNGOption == 0) {
    random.platform.RandomizeFromTimer(timerSeconds);
    mtSeeded = 1;
  } else {
    SeedMT(random, mtSeeded, static_cast<int32_t>(std::nearbyint(timerSeconds)));
  }
}

}  // namespace calendar
