#include "common/Distributions.h"

#include <cmath>
#include <limits>

namespace common {
namespace {

// Storing a double into a single must round to nearest and overflow to
// infinity, as the samplers' single-precision results require.
static_assert(std::numeric_limits<float>::is_iec559);

// The sampling values that stand for 0 and 1 in the normal approximation,
// whose logarithm is undefined at the ends.  They are not symmetric: each is
// the single nearest its decimal (1E-07 and 0.9999999).
constexpr float kLowestNormalU = 1e-7f;
constexpr float kHighestNormalU = 0.9999999f;

float Single(double x) { return static_cast<float>(x); }

float FlooredAtZero(float x) { return x < 0.0f ? 0.0f : x; }

float Capped(float x, float cap) { return cap != 0.0f && x > cap ? cap : x; }

// (1 - b)(1 - u) is never negative, but written out as 1 - b - u + u*b it can
// round to a hair below zero at u = 1 when b is tiny; the root of that is 0.
double RootOfNonNegative(double v) { return v > 0.0 ? std::sqrt(v) : 0.0; }

}  // namespace

float UniformQuantileUnclipped(float u, float low, float high) {
  const double range = static_cast<double>(high) - low;
  return Single(low + range * u);
}

float UniformQuantile(float u, float low, float high) { return FlooredAtZero(UniformQuantileUnclipped(u, low, high)); }

float ParetoQuantile(float u, float shape, float location, float cap) {
  if (u >= 1.0f || shape == 0.0f) return 0.0f;
  const double denominator = std::pow(1.0 - u, 1.0 / shape);
  float x;
  if (location == 0.0f) {
    x = 0.0f;
  } else if (denominator == 0.0) {
    // A shape near 0 underflows the power: the quotient is beyond any range.
    x = location > 0.0f ? std::numeric_limits<float>::infinity()
                        : -std::numeric_limits<float>::infinity();
  } else {
    x = Single(location / denominator);
  }
  return Capped(FlooredAtZero(x), cap);
}

float TriangularQuantile(float u, float low, float mode, float high) {
  return FlooredAtZero(TriangularQuantileUnclipped(u, low, mode, high));
}

float TriangularQuantileUnclipped(float u, float low, float mode, float high) {
  if (high == low) return high;
  const double range = static_cast<double>(high) - low;
  const float b = Single((static_cast<double>(mode) - low) / range);
  const double ub = static_cast<double>(u) * b;
  // At u == b both branches meet; the rising one takes it.
  const double f = u <= b ? RootOfNonNegative(ub)
                          : 1.0 - RootOfNonNegative(1.0 - b - u + ub);
  return Single(low + f * range);
}

float NormalQuantile(float u, float mean, float sd, float cap) {
  if (u <= 0.0f) {
    u = kLowestNormalU;
  } else if (u >= 1.0f) {
    u = kHighestNormalU;
  }
  const double p = u <= 0.5f ? static_cast<double>(u) : 1.0 - u;
  const float t = Single(-std::log(2.0 * p));
  float z = 0.0f;
  if (t != 0.0f) {
    // t is a single, so t*t is exact in double and t^3 = t^2 * t and
    // t^4 = t^2 * t^2 are each rounded once, as a double power would be.
    const double t1 = t;
    const double t2 = t1 * t1;
    const double t3 = t2 * t1;
    const double t4 = t2 * t2;
    const float n = Single(4.0 * t4 + 100.0 * t3 + 205.0 * t2);
    const float d = Single(2.0 * t3 + 56.0 * t2 + 192.0 * t1 + 131.0);
    const float r = d != 0.0f ? Single(static_cast<double>(n) / d) : 0.0f;
    z = Single(std::sqrt(static_cast<double>(r)));
    if (u <= 0.5f) z = -z;
  }
  return Capped(Single(mean + static_cast<double>(sd) * z), cap);
}

float LognormalQuantile(float u, float mean, float sd, float cap) {
  if (mean <= 0.0f) return 0.0f;
  const double m = mean;
  const double s = sd;
  const double ratio = s / m;
  const float mu = Single(std::log(m * m / std::sqrt(m * m + s * s)));
  const float sigma = Single(std::sqrt(std::log(ratio * ratio + 1.0)));
  const float y = NormalQuantile(u, mu, sigma, 0.0f);
  return Capped(FlooredAtZero(Single(std::exp(static_cast<double>(y)))), cap);
}

std::optional<float> DrawEntry(int16_t type, float u, float p1, float p2, float p3, BelowZero belowZero) {
  const bool floored = belowZero == BelowZero::kFloored;
  switch (type) {
    case kDrawPointValue: return p1;
    case kDrawUniform: return floored ? UniformQuantile(u, p1, p2) : UniformQuantileUnclipped(u, p1, p2);
    case kDrawPareto: return ParetoQuantile(u, p2, p1, p3);
    case kDrawTriangular:
      return floored ? TriangularQuantile(u, p1, p2, p3) : TriangularQuantileUnclipped(u, p1, p2, p3);
    case kDrawNormal: return NormalQuantile(u, p1, p2, p3);
    case kDrawLognormal: return LognormalQuantile(u, p1, p2, p3);
    default: return std::nullopt;
  }
}

std::string DrawsNotHeldMessage(int entry) {
  return "Entry " + std::to_string(entry) +
         " of the residue distribution list can draw residues too large to compute with. Please correct its "
         "parameters in the residue file. Can't continue with this residue file.";
}

std::string ExposureNotHeldMessage(const std::string& whose, const std::string& check) {
  return whose + " exceeds the range of the numbers the analysis computes with. " + check + " Can't continue.";
}

}  // namespace common
