#include "platform/rng/PlatformRandom.h"

#include <bit>
#include <cstdint>

namespace rng {
namespace {

constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr uint32_t kMultiplier = 1140671485;
constexpr uint32_t kIncrement = 12820163;
constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24, exact

}  // namespace

float PlatformRandom::Next() {
  // Only the low 24 bits of the product matter, so wrapping 32-bit
  // arithmetic gives the same state as the exact product taken mod 2^24.
  state_ = (state_ * kMultiplier + kIncrement) & kMask24;
  return Repeat();
}

float PlatformRandom::Next(float argument) {
  if (argument < 0.0f) {
    const uint32_t bits = std::bit_cast<uint32_t>(argument);
    state_ = (bits + (bits >> 24)) & kMask24;
    return Next();
  }
  if (argument == 0.0f) return Repeat();
  return Next();
}

float PlatformRandom::Repeat() const {
  // A 24-bit state converts to a single without rounding.
  return static_cast<float>(state_) * kScale;
}

void PlatformRandom::Randomize(double seed) {
  const uint32_t hi = static_cast<uint32_t>(std::bit_cast<uint64_t>(seed) >> 32);
  const uint32_t folded = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
  state_ = (state_ & 0xFF) | (folded & 0xFFFF00);
}

void PlatformRandom::RandomizeFromTimer(double secondsSinceMidnight) {
  Randomize(secondsSinceMidnight);
}

}  // namespace rng
