// The one uniform stream of a calendar run: the platform's generator or
// MT19937, as g_RNGOption selects, with the seeding of each person-iteration
// that makes seeded runs repeat.  The residential engine draws from the same
// stream with the same rule.
#pragma once

#include <cstdint>

#include "calendar/residential/ResidentialState.h"

namespace calendar {

/// The next uniform value u in [0, 1) of the driver's own draws.  MT19937
/// gives its single, an exact 1 taken as the single below 1.  A draw from
/// MT19937 before any seeding (the first division draw of a run) takes the
/// generator's default seed.
float DrawRunUniform(RunRandom& random);

/// An index 1..n drawn from u: Int(n x u) + 1 at full precision.
inline int32_t DrawIndex(int32_t n, float u) {
  return static_cast<int32_t>(static_cast<double>(n) * static_cast<double>(u)) + 1;
}

/// The seed of a person-iteration, (seed x 23 + first day + iteration x 365
/// + PID x 17) x 1000, in 64 bits: large surveys take it past 32 bits.
int64_t IterationSeed(int16_t seed, int16_t periodFirstDay, int16_t iteration, int32_t pid);

/// The 32-bit seed that MT19937 takes for an iteration seed: the seed
/// itself where it fits, else its low 32 bits.
int32_t MTSeedOf(int64_t iterationSeed);

/// Re-seeds the stream for a person-iteration: the platform generator is
/// reset, then seeded from the iteration's seed (g_Seed not 0), from 1 in a
/// pass of a critical exposure contribution run without seed (g_Seed is then
/// set to 1 for the rest of the run), or from the timer.  MT19937 is
/// seeded once a run (`mtSeeded` then 1) unless g_RNGOption is 2; without a
/// seed the platform generator too is seeded from the timer once a run
/// (`mtSeeded` then 1) and runs on for the later person-iterations.
void ReseedPersonIteration(RunRandom& random, int16_t& mtSeeded, int16_t& g_Seed, int16_t cecPass, int16_t periodFirstDay,
                           int16_t iteration, int32_t pid, double timerSeconds);

}  // namespace calendar
