#include "common/MTRNG.h"

#include <bit>

namespace common {
namespace {

constexpr int32_t kShift = 397;  // the twist's middle distance
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7FFFFFFFu;
constexpr uint32_t kTwist[2] = {0u, 0x9908B0DFu};
constexpr uint32_t kInitMultiplier = 1812433253u;

uint32_t Twisted(uint32_t far, uint32_t current, uint32_t next) {
  const uint32_t y = (current & kUpper) | (next & kLower);
  return far ^ (y >> 1) ^ kTwist[y & 1u];
}

}  // namespace

void MTRNG::MTInit(int32_t seed) {
  words_[0] = static_cast<uint32_t>(seed);
  for (int32_t i = 1; i < kStateWords; ++i) {
    const uint32_t prev = words_[i - 1];
    words_[i] = kInitMultiplier * (prev ^ (prev >> 30)) + static_cast<uint32_t>(i);
  }
  nextIndex_ = kRegenerate;
  seeded_ = true;
}

void MTRNG::Regenerate() {
  constexpr int32_t kSplit = kStateWords - kShift;  // 227
  int32_t k = 0;
  for (; k < kSplit; ++k) words_[k] = Twisted(words_[k + kShift], words_[k], words_[k + 1]);
  for (; k < kStateWords - 1; ++k) {
    words_[k] = Twisted(words_[k - kSplit], words_[k], words_[k + 1]);
  }
  words_[kStateWords - 1] = Twisted(words_[kShift - 1], words_[kStateWords - 1], words_[0]);
  nextIndex_ = 0;
}

std::optional<int32_t> MTRNG::MTNextInt32() {
  if (!seeded_) {
    // Leave a defined state behind, but do not hand out a value: the caller
    // forgot to seed, and a run on an unplanned sequence must not go on.
    MTInit(kDefaultSeed);
    return std::nullopt;
  }
  if (nextIndex_ >= kRegenerate) Regenerate();
  uint32_t y = words_[nextIndex_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return static_cast<int32_t>(y);
}

std::optional<double> MTRNG::MTNextUnsigned() {
  const std::optional<int32_t> v = MTNextInt32();
  if (!v) return std::nullopt;
  return static_cast<double>(static_cast<uint32_t>(*v));
}

std::optional<double> MTRNG::MTNextReal() {
  const std::optional<double> v = MTNextUnsigned();
  if (!v) return std::nullopt;
  return *v * 0x1p-32;  // exact: a 32-bit integer times a power of two
}

float ToSingleUniform(double u) {
  const float f = static_cast<float>(u);
  // Deliberately two steps below 1, not the largest single below 1
  // (0x3F7FFFFF): seeded runs are compared draw for draw with the rule
  // the runs have always used.
  if (f == 1.0f) return std::bit_cast<float>(0x3F7FFFFEu);
  return f;
}

}  // namespace common
