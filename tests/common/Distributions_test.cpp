/*
 * Checks the functions that turn a sampling value u into a draw from a uniform, Pareto,
 * triangular, normal or lognormal distribution. Tables of exact results come first, compared bit
 * for bit; sweeps over u, extreme arguments and the inverse formulas follow. The last tests cover
 * the check that no draw overflows, and the choice of a sampler by the type number of an entry.
 */
#include "common/Distributions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>

// The exact figures come from distributions_reference.py beside this file: an
// independent Python evaluation of the same formulas, in double, rounding each
// stored intermediate to single.  Every literal below names exactly one single.

namespace {

using common::LognormalQuantile;
using common::NormalQuantile;
using common::ParetoQuantile;
using common::TriangularQuantile;
using common::UniformQuantile;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Bit-for-bit equality of two singles (so 0 and -0 differ, and NaN never
// matches anything), reported with both values readable.
::testing::AssertionResult SameSingle(float got, float want) {
  // Comparing the bits sidesteps ==, which would treat 0 and -0 as equal.
  const uint32_t gotBits = std::bit_cast<uint32_t>(got);
  const uint32_t wantBits = std::bit_cast<uint32_t>(want);
  if (gotBits == wantBits) return ::testing::AssertionSuccess();
  char text[128];
  // Nine significant digits are enough to tell any two singles apart; the hexadecimal bits also
  // show how close a near miss is.
  std::snprintf(text, sizeof text, "got %.9g (0x%08x), want %.9g (0x%08x)", got,
                static_cast<unsigned>(gotBits), want, static_cast<unsigned>(wantBits));
  return ::testing::AssertionFailure() << text;
}

// What p1 and p2 mean depends on the sampler; the line at the head of each table gives their
// order.
struct TwoParameterCase {
  float u, p1, p2, want;
  const char* what;
};

struct ThreeParameterCase {
  float u, p1, p2, p3, want;
  const char* what;
};

// The type of the table picks this overload or the next, and p1 and p2 go to the sampler in the
// order they are stored.
void ExpectCases(std::span<const TwoParameterCase> cases, float (*sampler)(float, float, float)) {
  for (const auto& c : cases) {
    EXPECT_TRUE(SameSingle(sampler(c.u, c.p1, c.p2), c.want)) << c.what;
  }
}

void ExpectCases(std::span<const ThreeParameterCase> cases,
                 float (*sampler)(float, float, float, float)) {
  for (const auto& c : cases) {
    EXPECT_TRUE(SameSingle(sampler(c.u, c.p1, c.p2, c.p3), c.want)) << c.what;
  }
}

// The draw is low + u * (high - low), then floored at 0: u = 0.25 between 2 and 6 gives 2 + 0.25 *
// 4 = 3. With the bounds exchanged it runs downwards, 6 - 0.25 * 4 = 5. Between -4 and 2 the line
// crosses 0 at u = 2/3, so the two singles on either side of 2/3 pin the floor exactly.
TEST(DistributionsTest, UniformMatchesReference) {
  // u, low, high -> value
  const TwoParameterCase cases[] = {
      {0.25f, 2.0f, 6.0f, 3.0f, "quarter of the way from 2 to 6"},
      {0.0f, 2.0f, 6.0f, 2.0f, "low end"},
      {1.0f, 2.0f, 6.0f, 6.0f, "high end"},
      {0.9999999f, 2.0f, 6.0f, 5.9999995f, "the tabulation's last row"},
      {0.37f, 1.1f, 9.3f, 4.1340003f, "rounding of the product"},
      {0.0f, -4.0f, 2.0f, 0.0f, "negative draw floored"},
      {0.6666666f, -4.0f, 2.0f, 0.0f, "just below 2/3: still floored"},
      {0.6666667f, -4.0f, 2.0f, 1.1920929e-07f, "the single nearest 2/3 lies above 2/3"},
      {0.9f, -4.0f, 2.0f, 1.3999999f, "positive part of a range below zero"},
      {0.25f, 6.0f, 2.0f, 5.0f, "low above high runs backwards"},
      {0.5f, 0.0f, 0.0f, 0.0f, "empty range"},
      {0.442f, -2.1f, 7.0f, 1.9222001f, "evaluated in double, rounded once"},
  };
  ExpectCases(cases, UniformQuantile);
}

// The draw is location / (1 - u)^(1 / shape); at u = 0.75 and shape 2 that is 1 / 0.5 = 2. A cap
// of 0 means no cap, while a negative one does apply. The order of the steps shows at the edges: u
// = 1 returns 0 before the cap is looked at, but a negative location is first floored to 0 and
// then cut to a cap of -1.
TEST(DistributionsTest, ParetoMatchesReference) {
  // u, shape, location, cap -> value
  const ThreeParameterCase cases[] = {
      {0.0f, 2.0f, 1.5f, 0.0f, 1.5f, "u = 0 gives the location"},
      {0.75f, 2.0f, 1.0f, 0.0f, 2.0f, "1 / sqrt(0.25)"},
      {0.75f, 2.0f, 1.0f, 1.8f, 1.8f, "capped"},
      {0.88f, 2.0f, 1.0f, 3.0f, 2.8867512f, "just below the cap"},
      {0.89f, 2.0f, 1.0f, 3.0f, 3.0f, "first row at the cap"},
      {0.9f, 1.5f, 0.3f, 0.0f, 1.3924764f, "fractional power"},
      {0.9999999f, 2.0f, 1.0f, 0.0f, 2896.3093f, "the tabulation's last row"},
      {0.5f, 3.0f, 2.0f, -1.0f, -1.0f, "negative cap caps every draw above it"},
      {0.5f, 3.0f, -2.0f, 0.0f, 0.0f, "negative location floored"},
      {0.5f, 3.0f, -2.0f, -1.0f, -1.0f, "floored, then the negative cap"},
      {1.0f, 2.0f, 1.0f, 0.0f, 0.0f, "u = 1 gives 0"},
      {1.0f, 2.0f, 1.0f, -5.0f, 0.0f, "u = 1 gives 0 even under a negative cap"},
      {0.5f, 0.0f, 1.0f, 0.0f, 0.0f, "shape 0 gives 0"},
      {0.5f, -2.0f, 1.0f, 0.0f, 0.70710677f, "negative shape"},
      {0.9f, 0.01f, 1.0f, 0.0f, kInf, "beyond single range"},
      {0.9f, 0.001f, 1.0f, 0.0f, kInf, "denominator underflows to 0"},
      {0.9f, 0.001f, 1.0f, 50.0f, 50.0f, "beyond single range, capped"},
  };
  ExpectCases(cases, ParetoQuantile);
}

// With b = (mode - low) / (high - low), u up to b takes the rising side, low + sqrt(u * (high -
// low) * (mode - low)); above b the falling side counts down from high. For 0, 2.5 and 10, b is
// 0.25, and u = 0.25 gives sqrt(0.25 * 10 * 2.5) = 2.5, the mode. Equal bounds would divide by
// zero in b, so they return the high bound whatever u and the mode are. The result is floored at
// 0.
TEST(DistributionsTest, TriangularMatchesReference) {
  // u, low, mode, high -> value
  const ThreeParameterCase cases[] = {
      {0.0f, 3.0f, 5.0f, 3.0f, 3.0f, "equal bounds give the high bound"},
      {0.5f, 3.0f, 5.0f, 3.0f, 3.0f, "equal bounds give the high bound"},
      {1.0f, 3.0f, 5.0f, 3.0f, 3.0f, "equal bounds give the high bound"},
      {0.5f, -3.0f, 1.0f, -3.0f, 0.0f, "equal negative bounds floored"},
      {0.5f, 0.0f, 5.0f, 10.0f, 5.0f, "symmetric median"},
      {0.0f, 2.0f, 2.0f, 8.0f, 2.0f, "mode at the low bound, u = 0"},
      {0.5f, 2.0f, 2.0f, 8.0f, 3.7573593f, "mode at the low bound"},
      {1.0f, 2.0f, 8.0f, 8.0f, 8.0f, "mode at the high bound, u = 1"},
      {0.0f, 1.0f, 2.0f, 4.0f, 1.0f, "low end"},
      {1.0f, 1.0f, 2.0f, 4.0f, 4.0f, "high end"},
      {0.9999999f, 1.0f, 2.0f, 4.0f, 3.9991543f, "the tabulation's last row"},
      {0.25f, 0.0f, 2.5f, 10.0f, 2.5f, "u = b takes the rising branch"},
      {0.3f, 1.5f, 2.25f, 7.1f, 2.7397249f, "rising branch"},
      {0.8f, 1.5f, 2.25f, 7.1f, 4.769335f, "falling branch"},
      {0.1f, -4.0f, -1.0f, 2.0f, 0.0f, "negative draw floored"},
      {0.9f, -4.0f, -1.0f, 2.0f, 0.65835905f, "positive part of a range below zero"},
      {0.575f, 0.9f, 1.5f, 3.3f, 1.9450091f, "b rounded to single matters"},
      {1.0f, 0.0f, 3e-10f, 1.0f, 1.0f, "u = 1 with a tiny b: radicand rounds below 0"},
      {0.5f, 2.0f, 9.0f, 4.0f, 4.6457515f, "mode above high"},
      {0.5f, 2.0f, 1.0f, 4.0f, 2.267949f, "mode below low"},
      {0.5f, 8.0f, 5.0f, 2.0f, 5.0f, "low above high"},
      {-0.5f, 1.0f, 2.0f, 4.0f, 1.0f, "u below 0 gives low"},
      {1.5f, 1.0f, 2.0f, 4.0f, 4.0f, "u above 1 gives high"},
  };
  ExpectCases(cases, TriangularQuantile);
}

// The draw is mean + sd * z, with z an approximation to the standard normal quantile. z is
// infinite at both ends, so 0 is replaced by 1e-7 and 1 by 0.9999999. At u = 0.01, mean 1 and sd
// 5, z is about -2.3265 and the draw -10.632; it stays negative because this sampler has no floor.
// The cases named "rounded to single matters" fail if an intermediate is kept in double.
TEST(DistributionsTest, NormalMatchesReference) {
  // u, mean, sd, cap -> value
  const ThreeParameterCase cases[] = {
      {0.0f, 0.0f, 1.0f, 0.0f, -5.19935f, "u = 0 uses 1e-7"},
      {1e-07f, 0.0f, 1.0f, 0.0f, -5.19935f, "the value 0 stands for"},
      {1.0f, 0.0f, 1.0f, 0.0f, 5.1665792f, "u = 1 uses 0.9999999"},
      {0.9999999f, 0.0f, 1.0f, 0.0f, 5.1665792f, "the value 1 stands for"},
      {0.99999994f, 0.0f, 1.0f, 0.0f, 5.294754f, "the single next below 1 is not replaced"},
      {0.975f, 0.0f, 1.0f, 0.0f, 1.9600654f, "upper 2.5 %"},
      {0.025f, 0.0f, 1.0f, 0.0f, -1.9600648f, "lower 2.5 %"},
      {0.5f, 3.7f, 2.0f, 0.0f, 3.7f, "u = 0.5 gives the mean exactly"},
      {0.5f, -1.25f, 7.0f, 0.0f, -1.25f, "u = 0.5 gives a negative mean exactly"},
      {0.01f, 1.0f, 5.0f, 0.0f, -10.632366f, "negative draws are returned as they are"},
      {0.43f, 1.0f, 5.0f, 0.0f, 0.118779f, "first positive row of the tabulation"},
      {0.9999999f, 1.0f, 5.0f, 0.0f, 26.832897f, "the tabulation's last row"},
      {0.975f, 0.0f, 1.0f, 1.5f, 1.5f, "capped"},
      {0.975f, 0.0f, 1.0f, 2.5f, 1.9600654f, "below the cap"},
      {0.3f, 0.0f, 1.0f, -2.0f, -2.0f, "negative cap caps every draw above it"},
      {0.001f, 0.0f, 1.0f, -2.0f, -3.0903196f, "a draw below a negative cap stays"},
      {0.7f, 10.0f, 0.0f, 0.0f, 10.0f, "sd 0 gives the mean"},
      {0.138f, 2.2f, 9.8f, 0.0f, -8.476693f, "N rounded to single matters"},
      {0.03f, 1.7f, 2.9f, 0.0f, -3.754578f, "D rounded to single matters"},
      {0.415f, 1.5f, 4.5f, 0.0f, 0.5343989f, "r rounded to single matters"},
      {0.976f, 2.3f, 4.6f, 0.0f, 11.396366f, "z rounded to single matters"},
      {-0.5f, 0.0f, 1.0f, 0.0f, -5.19935f, "u below 0 taken as 0"},
      {1.5f, 0.0f, 1.0f, 0.0f, 5.1665792f, "u above 1 taken as 1"},
      {0.9999999f, 3e+38f, 3e+38f, 0.0f, kInf, "beyond single range"},
      {0.0f, -3e+38f, 3e+38f, 0.0f, -kInf, "beyond single range, below"},
  };
  ExpectCases(cases, NormalQuantile);
}

// Mean and sd describe the lognormal values themselves, not their logarithms. Mean 1 and sd 1
// therefore give the median 1 / sqrt(2) = 0.7071 rather than 1. A mean of 0 or less returns 0
// before any cap, whereas with a positive mean a negative cap replaces the draw.
TEST(DistributionsTest, LognormalMatchesReference) {
  // u, arithmetic mean, arithmetic sd, cap -> value
  const ThreeParameterCase cases[] = {
      {0.5f, 0.0f, 1.0f, 0.0f, 0.0f, "mean 0 gives 0"},
      {0.5f, 0.0f, 1.0f, -1.0f, 0.0f, "mean 0 gives 0 under a negative cap"},
      {0.9f, -1.0f, 1.0f, 0.0f, 0.0f, "negative mean gives 0"},
      {0.0f, 2.5f, 0.0f, 0.0f, 2.5f, "sd 0 gives the mean"},
      {0.3f, 2.5f, 0.0f, 0.0f, 2.5f, "sd 0 gives the mean"},
      {1.0f, 2.5f, 0.0f, 0.0f, 2.5f, "sd 0 gives the mean"},
      {0.5f, 1.0f, 1.0f, 0.0f, 0.70710677f, "median m / sqrt(1 + (s/m)^2)"},
      {0.975f, 1.0f, 1.0f, 0.0f, 3.615709f, "upper 2.5 %"},
      {0.975f, 1.0f, 1.0f, 1.5f, 1.5f, "capped"},
      {0.0f, 0.5f, 2.0f, 0.0f, 1.9185061e-05f, "u = 0"},
      {1.0f, 0.5f, 2.0f, 0.0f, 725.39075f, "u = 1"},
      {0.9999999f, 0.5f, 2.0f, 0.0f, 725.39075f, "the tabulation's last row"},
      {0.9999999f, 50.0f, 200.0f, 0.0f, 72539.11f, "cap 0 never caps, however high"},
      {0.5f, 1.0f, 1.0f, -0.5f, -0.5f, "negative cap caps every draw"},
      {0.797f, 7.2f, 2.7f, 0.0f, 9.113428f, "mu rounded to single matters"},
      {0.824f, 3.0f, 8.2f, 0.0f, 4.018507f, "sigma rounded to single matters"},
      {0.9999f, 1e+37f, 1e+38f, 0.0f, kInf, "beyond single range"},
      {0.9999f, 1e+37f, 1e+38f, 3e+38f, 3e+38f, "beyond single range, capped"},
  };
  ExpectCases(cases, LognormalQuantile);
}

// The unclipped twins agree with the floored ones wherever those are not
// floored, and go below 0 where the parameters do.
TEST(DistributionsTest, TheUnclippedQuantilesAreNotFloored) {
  EXPECT_EQ(common::TriangularQuantileUnclipped(0.0f, -2.0f, 0.0f, 2.0f), -2.0f);
  EXPECT_EQ(common::TriangularQuantileUnclipped(0.5f, -2.0f, 0.0f, 2.0f), 0.0f);
  // Equal bounds return the bound itself, here -5, where the floored sampler gives 0.
  EXPECT_EQ(common::TriangularQuantileUnclipped(0.3f, -5.0f, 1.0f, -5.0f), -5.0f);
  EXPECT_EQ(common::UniformQuantileUnclipped(0.25f, -4.0f, 0.0f), -3.0f);
  // All parameters in this sweep are positive, so the floor cannot act and the two versions have
  // to agree to the last bit.
  for (int k = 0; k <= 100; ++k) {
    const float u = static_cast<float>(k) / 100.0f;
    EXPECT_TRUE(SameSingle(common::TriangularQuantileUnclipped(u, 1.0f, 2.0f, 4.0f), TriangularQuantile(u, 1.0f, 2.0f, 4.0f)));
    EXPECT_TRUE(SameSingle(common::UniformQuantileUnclipped(u, 1.0f, 3.0f), UniformQuantile(u, 1.0f, 3.0f)));
  }
}

// Rules that hold for every u: swept over the tabulation's grid k/100 and the
// ends, so a rule that holds only at the tabled points still fails here.
TEST(DistributionsTest, RulesThatHoldForEveryU) {
  for (int k = 0; k <= 101; ++k) {
    // Steps 0 to 100 give the grid from 0 to 1; step 101 stands for 0.9999999, the last row of the
    // tabulation.
    const float u = k <= 100 ? static_cast<float>(k) / 100.0f : 0.9999999f;
    SCOPED_TRACE(u);
    // From -4 to 2 the draw is not positive up to u = 2/3. The grid has nothing between 0.66 and
    // 0.67, so the rounding of 2/3 to a single does not matter here.
    if (u <= 2.0f / 3.0f) {
      EXPECT_TRUE(SameSingle(UniformQuantile(u, -4.0f, 2.0f), 0.0f));
    }
    EXPECT_TRUE(SameSingle(TriangularQuantile(u, 3.0f, 5.0f, 3.0f), 3.0f));
    EXPECT_TRUE(SameSingle(LognormalQuantile(u, 0.0f, 2.0f, -1.0f), 0.0f));
    // sd 0: sigma is 0 and mu is ln m, so exp(mu) is m up to single rounding.
    EXPECT_FLOAT_EQ(LognormalQuantile(u, 2.5f, 0.0f, 0.0f), 2.5f);
    EXPECT_FLOAT_EQ(LognormalQuantile(u, 0.07f, 0.0f, 0.0f), 0.07f);
    // A negative cap holds every draw at or below it.
    EXPECT_LE(NormalQuantile(u, 0.0f, 1.0f, -0.25f), -0.25f);
    // u = 1 is left out because the Pareto sampler returns 0 there whatever the cap, and 0 is
    // above -0.25.
    if (u < 1.0f) {
      EXPECT_LE(ParetoQuantile(u, 2.0f, 1.0f, -0.25f), -0.25f);
    }
  }
  // At u = 0.5 z is exactly 0, so the mean must come back unchanged to the last bit, for tiny and
  // negative means and for any of these sds.
  for (float mean : {0.0f, 3.7f, -1.25f, 1e-20f, 123456.79f}) {
    for (float sd : {0.0f, 1.0f, 9.5f}) {
      EXPECT_TRUE(SameSingle(NormalQuantile(0.5f, mean, sd, 0.0f), mean));
    }
  }
  // At u = 1 shape, location and cap have no influence. The bitwise comparison also demands a
  // positive zero.
  for (float shape : {0.5f, 2.0f, 7.0f}) {
    for (float location : {0.0f, 1.0f, 40.0f}) {
      for (float cap : {0.0f, 10.0f, -5.0f}) {
        EXPECT_TRUE(SameSingle(ParetoQuantile(1.0f, shape, location, cap), 0.0f));
      }
    }
  }
}

// Degenerate and extreme finite parameters never give NaN (a NaN would reach a
// printed table or poison a Monte Carlo sum).
TEST(DistributionsTest, NoNaNForAnyFiniteArguments) {
  // The largest values lie close to the end of the single range, so a difference such as 3e38 -
  // (-3e38) overflows it. Infinite results are allowed here; only NaN is not.
  const float values[] = {-3e38f, -5.0f, -1.0f, -1e-30f, 0.0f, 1e-30f, 0.5f, 1.0f, 7.0f, 3e38f};
  // Includes u on both sides of the range from 0 to 1, which the samplers must cope with as well.
  const float us[] = {-0.5f, 0.0f, 1e-7f, 0.3f, 0.5f, 0.9999999f, 1.0f, 1.5f};
  for (float u : us) {
    for (float a : values) {
      for (float b : values) {
        EXPECT_FALSE(std::isnan(UniformQuantile(u, a, b))) << u << " " << a << " " << b;
        for (float c : values) {
          EXPECT_FALSE(std::isnan(ParetoQuantile(u, a, b, c))) << u << " " << a << " " << b << " " << c;
          EXPECT_FALSE(std::isnan(TriangularQuantile(u, a, b, c))) << u << " " << a << " " << b << " " << c;
          EXPECT_FALSE(std::isnan(NormalQuantile(u, a, b, c))) << u << " " << a << " " << b << " " << c;
          EXPECT_FALSE(std::isnan(LognormalQuantile(u, a, b, c))) << u << " " << a << " " << b << " " << c;
        }
      }
    }
  }
}

// Sanity against the distributions themselves rather than against the same
// formulas: the normal approximation is within its known error of the exact
// standard normal quantile, and the other samplers invert their own CDFs.
TEST(DistributionsTest, AgreesWithTheDistributions) {
  struct Known {
    float u;
    double z;  // exact standard normal quantile
  };
  // Taken from both tails and the middle; 0.8413447 is the probability below one standard
  // deviation, so its z is 1.
  const Known normal[] = {{0.5f, 0.0}, {0.8413447f, 1.0}, {0.9f, 1.2815516}, {0.975f, 1.9599640},
                          {0.99f, 2.3263479}, {0.001f, -3.0902323}, {1e-7f, -5.1993376}};
  for (const auto& k : normal) {
    SCOPED_TRACE(k.u);
    EXPECT_NEAR(NormalQuantile(k.u, 0.0f, 1.0f, 0.0f), k.z, 2e-4);
    // The tolerance is three times that of the line before, since an sd of 3 magnifies the error
    // of z by three.
    EXPECT_NEAR(NormalQuantile(k.u, 10.0f, 3.0f, 0.0f), 10.0 + 3.0 * k.z, 6e-4);
  }

  // The values fall on both sides of the triangular mode, with 0.4 exactly on it: F(4) = 16 / 40 =
  // 0.4.
  for (float u : {0.05f, 0.3f, 0.4f, 0.75f, 0.99f}) {
    SCOPED_TRACE(u);
    // Triangular 0 / 4 / 10: F(x) = x^2 / 40 up to the mode, 1 - (10 - x)^2 / 60 above.
    const double x = TriangularQuantile(u, 0.0f, 4.0f, 10.0f);
    EXPECT_NEAR(x <= 4.0 ? x * x / 40.0 : 1.0 - (10.0 - x) * (10.0 - x) / 60.0, u, 1e-6);
    // Pareto shape 3, location 2: F(x) = 1 - (2 / x)^3.
    const double y = ParetoQuantile(u, 3.0f, 2.0f, 0.0f);
    // The draw is put back into the distribution function and must return the u it came from.
    EXPECT_NEAR(1.0 - std::pow(2.0 / y, 3.0), u, 1e-6);
  }
  // Lognormal: the median is m / sqrt(1 + (s/m)^2).
  EXPECT_NEAR(LognormalQuantile(0.5f, 4.0f, 3.0f, 0.0f), 4.0 / std::sqrt(1.0 + 9.0 / 16.0), 1e-6);
}

// The distributions whose draws a run cannot hold, and those it can: where
// the check says held, no sampling value in [0, 1] gives a value beyond
// kLargestDraw.
TEST(DistributionsTest, DrawsAreHeldOnlyWhereNoSamplingValueOverflows) {
  // A sampler with its parameters and the verdict expected of DrawsAreHeld.
  struct Case {
    const char* what;
    float (*draw)(float u, float p1, float p2, float p3);
    float p1, p2, p3;
    bool held;
  };
  // Without captures these lambdas convert to the plain function pointer in Case, and their
  // parameter names show what p1 to p3 stand for in each row.
  const auto pareto = [](float u, float shape, float location, float cap) { return ParetoQuantile(u, shape, location, cap); };
  const auto normal = [](float u, float mean, float sd, float cap) { return NormalQuantile(u, mean, sd, cap); };
  const auto lognormal = [](float u, float mean, float sd, float cap) { return LognormalQuantile(u, mean, sd, cap); };
  const auto triangular = [](float u, float low, float mode, float high) { return TriangularQuantile(u, low, mode, high); };
  // The limit lies below the end of the single range: a normal sd of 1E+37 reaches about 1.4E+38,
  // which is still finite but not held. For the Pareto rows, the last u below 1 leaves 1 - u =
  // 2^-24, so shape 0.18 gives about 2^133, beyond any single, while a cap of 50 makes even shape
  // 0.01 acceptable.
  const Case cases[] = {
      {"Pareto shape .01", pareto, 0.01f, 1, 0, false},
      {"Pareto shape .02", pareto, 0.02f, 1, 0, false},
      {"Pareto shape .01 capped", pareto, 0.01f, 1, 50, true},
      {"Pareto shape .2", pareto, 0.2f, 1, 0, true},  // 2^120 at the last value below 1
      {"Pareto shape .18", pareto, 0.18f, 1, 0, false},
      {"normal sd 1E+38", normal, 1, 1e38f, 0, false},
      {"normal sd 1E+37", normal, 1, 1e37f, 0, false},  // -14 sd at the smallest sampling value
      {"normal sd 1E+36", normal, 1, 1e36f, 0, true},
      {"normal mean -3E+38", normal, -3e38f, 1, 0, false},
      {"lognormal mean 1E+35, sd 1E+38", lognormal, 1e35f, 1e38f, 0, false},
      {"lognormal mean 1, sd 1000", lognormal, 1, 1000, 0, true},
      {"triangular over the whole range", triangular, -3e38f, 0, 3e38f, false},
      {"triangular", triangular, 0, 5, 10, true},
  };
  // Next to the usual values stand the extremes that produce the longest tails: the smallest
  // positive single, 2^-149, and the largest single below 1.
  const float us[] = {0.0f, 0x1p-149f, 1e-7f, 0.05f, 0.5f, 0.95f, 0.9999999f, 0x1.fffffep-1f, 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto draw = [&](float u) { return c.draw(u, c.p1, c.p2, c.p3); };
    EXPECT_EQ(common::DrawsAreHeld(draw), c.held);
    // For the other rows only the verdict counts, since their draws may well exceed the limit.
    if (!c.held) continue;
    for (float u : us) EXPECT_LE(std::fabs(draw(u)), common::kLargestDraw) << u;
  }
}


// One draw of a list entry or library record by its type, with the
// parameters in the order the files store them: a Pareto entry's location
// is parameter 1 and its shape parameter 2, whichever program draws it.
TEST(DistributionsTest, AnEntryIsDrawnByItsTypeWithItsParametersInFileOrder) {
  using common::BelowZero;
  // One stored entry: its type number, the sampling value, three parameters in file order, and
  // whether a draw below zero is floored or kept.
  struct Case {
    const char* what;
    int16_t type;
    float u, p1, p2, p3;
    BelowZero below;
    float want;
  };
  // Type -1 returns parameter 1 and ignores the rest, hence the meaningless 9s. The Pareto rows
  // would show an exchange of parameters: location 1 and shape 2 give 2 at u = 0.75, but taken the
  // other way round they would give 2 / 0.25 = 8. The choice of flooring affects the uniform and
  // triangular rows, while the normal draw of -1 stays even when flooring is asked for.
  const Case cases[] = {
      {"point value", -1, 0.3f, 2.5f, 9, 9, BelowZero::kFloored, 2.5f},
      {"Pareto location 1, shape 2: median 1 x 2^(1/2)", 2, 0.5f, 1, 2, 0, BelowZero::kFloored, 1.41421354f},
      {"Pareto location 1, shape 2 at .75: 1 / .25^(1/2)", 2, 0.75f, 1, 2, 0, BelowZero::kKept, 2},
      {"Pareto capped by parameter 3", 2, 0.75f, 1, 2, 1.8f, BelowZero::kKept, 1.8f},
      {"Pareto location .01, shape 3 at .5", 2, 0.5f, 0.01f, 3, 0, BelowZero::kKept, 0.0125992103f},
      {"uniform below 0, floored", 1, 0.0f, -4, 2, 0, BelowZero::kFloored, 0},
      {"uniform below 0, kept", 1, 0.0f, -4, 2, 0, BelowZero::kKept, -4},
      {"triangular below 0, floored", 3, 0.0f, -2, 0, 2, BelowZero::kFloored, 0},
      {"triangular below 0, kept", 3, 0.0f, -2, 0, 2, BelowZero::kKept, -2},
      {"normal never floored", 4, 0.5f, -1, 3, 0, BelowZero::kFloored, -1},
      {"normal capped by parameter 3", 4, 0.9f, 10, 2, 11, BelowZero::kKept, 11},
      {"lognormal capped by parameter 3", 5, 0.9999999f, 5, 1.5f, 6, BelowZero::kKept, 6},
  };
  for (const Case& c : cases) {
    const std::optional<float> drawn = common::DrawEntry(c.type, c.u, c.p1, c.p2, c.p3, c.below);
    // Stops the test before the next line reads a result that is not there.
    ASSERT_TRUE(drawn.has_value()) << c.what;
    EXPECT_TRUE(SameSingle(*drawn, c.want)) << c.what;
  }
  // Numbers without a distribution give no value instead of a default; 0 is among them, although
  // it lies between the point value and the uniform type.
  for (int16_t type : {0, 6, 7, 12}) {
    EXPECT_FALSE(common::DrawEntry(type, 0.5f, 1, 2, 3, BelowZero::kKept).has_value()) << type;
  }
}

}  // namespace
