/*
 * Derives the generator's 24-bit state from the bit pattern of a float or double, without rounding
 * the number itself.
 */
#include "platform/rng/PlatformRandom.h"

#include <bit>
#include <cstdint>

namespace rng {

float PlatformRandom::Next(float argument) {
  if (argument < 0.0f) {
    const uint32_t bits = std::bit_cast<uint32_t>(argument);
    // For -1.0f the bits are 0xBF800000, giving state 0x8000BF before the step.
    state_ = (bits + (bits >> 24)) & kMask24;
    return Next();
  }
  if (argument == 0.0f) return Repeat();
  return Next();
}

void PlatformRandom::Randomize(double seed) {
  const uint32_t hi = static_cast<uint32_t>(std::bit_cast<uint64_t>(seed) >> 32);
  // A seed of 1.0 has hi 0x3FF00000, which folds to 0x3FF000.
  const uint32_t folded = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
  state_ = (state_ & 0xFF) | (folded & 0xFFFF00);
}

void PlatformRandom::RandomizeFromTimer(double secondsSinceMidnight) {
  Randomize(secondsSinceMidnight);
}

}  // namespace rng
