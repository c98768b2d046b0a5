// Feeds arbitrary parameters and sampling values to the five inverse-CDF
// samplers: for finite parameters no sampler may return NaN, and where
// DrawsAreHeld says a distribution's draws are held, no sampling value in
// [0, 1] may give a value beyond the single range.  The first byte picks
// the sampler, the next sixteen are the bits of u and of parameters 1 to 3.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/Distributions.h"

namespace {

float (*const kSamplers[])(float, float, float, float) = {
    [](float u, float a, float b, float) { return common::UniformQuantile(u, a, b); },
    [](float u, float a, float b, float c) { return common::ParetoQuantile(u, a, b, c); },
    [](float u, float a, float b, float c) { return common::TriangularQuantile(u, a, b, c); },
    [](float u, float a, float b, float c) { return common::NormalQuantile(u, a, b, c); },
    [](float u, float a, float b, float c) { return common::LognormalQuantile(u, a, b, c); },
};

float FloatAt(const uint8_t* data) {
  float f;
  std::memcpy(&f, data, sizeof f);
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 17) return 0;
  const auto sampler = kSamplers[data[0] % 5];
  const float u = std::fabs(FloatAt(data + 1));
  const float p1 = FloatAt(data + 5), p2 = FloatAt(data + 9), p3 = FloatAt(data + 13);
  if (!std::isfinite(u) || u > 1 || !std::isfinite(p1) || !std::isfinite(p2) || !std::isfinite(p3)) return 0;
  const float x = sampler(u, p1, p2, p3);
  if (std::isnan(x)) __builtin_trap();
  const bool held = common::DrawsAreHeld([&](float v) { return sampler(v, p1, p2, p3); });
  if (held && !std::isfinite(x)) __builtin_trap();
  return 0;
}
