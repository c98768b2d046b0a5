#include "common/MTRNG.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

// std::mt19937 is an independent implementation of the same published
// generator with the same single-word seeding, so it serves as the reference
// for any seed; the seed-5489 figures are the reference implementation's
// well-known outputs.

namespace {

using common::MTRNG;

uint32_t NextU(MTRNG& g) {
  const std::optional<int32_t> v = g.MTNextInt32();
  EXPECT_TRUE(v.has_value());
  return static_cast<uint32_t>(v.value_or(0));
}

TEST(MTRNGTest, Seed5489GivesTheReferenceOutputs) {
  MTRNG g;
  g.MTInit(5489);
  const uint32_t first[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
  for (uint32_t expected : first) EXPECT_EQ(NextU(g), expected);
  for (int i = 6; i < 10000; ++i) NextU(g);
  EXPECT_EQ(NextU(g), 4123659995u);  // the 10,000th output
}

TEST(MTRNGTest, MatchesStdMt19937ForAnySeed) {
  const int32_t seeds[] = {0, 1, 5489, 497000, -1, -497000,
                           std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  for (int32_t seed : seeds) {
    MTRNG g;
    g.MTInit(seed);
    std::mt19937 ref(static_cast<uint32_t>(seed));  // a negative seed is its 32-bit pattern
    // 1,300 draws cover the first and second regeneration (draws 625, 1249).
    for (int i = 1; i <= 1300; ++i) {
      ASSERT_EQ(NextU(g), ref()) << "seed " << seed << ", draw " << i;
    }
  }
}

TEST(MTRNGTest, DrawsStraddleTheRegenerations) {
  MTRNG g;
  g.MTInit(5489);
  EXPECT_EQ(g.NextIndex(), MTRNG::kRegenerate);
  std::mt19937 ref(5489);
  for (int i = 1; i <= 623; ++i) ASSERT_EQ(NextU(g), ref());
  EXPECT_EQ(NextU(g), ref());  // 624th: the last word of the first state
  EXPECT_EQ(g.NextIndex(), MTRNG::kRegenerate);
  EXPECT_EQ(NextU(g), ref());  // 625th: first word after regenerating
  EXPECT_EQ(g.NextIndex(), 1);
  for (int i = 626; i < 1249; ++i) ASSERT_EQ(NextU(g), ref());
  EXPECT_EQ(NextU(g), ref());  // 1,249th: first after the second regeneration
  EXPECT_EQ(g.NextIndex(), 1);
}

TEST(MTRNGTest, ReseedingRestartsTheSequence) {
  MTRNG g;
  g.MTInit(-12345);
  std::vector<uint32_t> first;
  for (int i = 0; i < 700; ++i) first.push_back(NextU(g));
  g.MTInit(99);
  NextU(g);
  g.MTInit(-12345);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(NextU(g), first[i]) << i;
}

TEST(MTRNGTest, DrawBeforeSeedingFailsAndLeavesADefinedState) {
  {
    MTRNG g;
    EXPECT_FALSE(g.Seeded());
    EXPECT_EQ(g.NextIndex(), MTRNG::kNeverSeeded);
    EXPECT_FALSE(g.MTNextInt32().has_value());
    EXPECT_TRUE(g.Seeded());
    EXPECT_EQ(NextU(g), 3499211612u);  // now on the seed-5489 sequence
  }
  {
    MTRNG g;
    EXPECT_FALSE(g.MTNextReal().has_value());
  }
  {
    MTRNG g;
    EXPECT_FALSE(g.MTNextUnsigned().has_value());
  }
}

TEST(MTRNGTest, UnsignedAndRealReadTheSameOutput) {
  MTRNG g;
  g.MTInit(7);
  std::mt19937 ref(7);
  for (int i = 0; i < 5000; ++i) {
    const double expected = static_cast<double>(ref());
    const std::optional<double> u = (i % 2 == 0) ? g.MTNextUnsigned() : g.MTNextReal();
    ASSERT_TRUE(u.has_value());
    if (i % 2 == 0) {
      ASSERT_EQ(*u, expected);
    } else {
      ASSERT_EQ(*u, expected / 4294967296.0);
      ASSERT_LT(*u, 1.0);
    }
  }
}

TEST(MTRNGTest, ToSingleUniformRoundsToNearestAndAvoidsOne) {
  const float justBelowOne = std::bit_cast<float>(0x3F7FFFFFu);
  const float replacement = std::bit_cast<float>(0x3F7FFFFEu);
  EXPECT_EQ(replacement, std::strtof("0.99999988", nullptr));
  struct Case {
    double u;
    float expected;
  };
  const Case cases[] = {
      {0.0, 0.0f},
      {0.5, 0.5f},
      {0.1, 0.1f},
      {1.0 - std::ldexp(1.0, -33), replacement},
      {(4294967296.0 - 1.0) / 4294967296.0, replacement},
      // 1 - 2^-25 lies half-way between 0x3F7FFFFF and 1: ties go to even (1.0).
      {(4294967296.0 - 128.0) / 4294967296.0, replacement},
      {(4294967296.0 - 129.0) / 4294967296.0, justBelowOne},
      {1.0, replacement},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::bit_cast<uint32_t>(common::ToSingleUniform(c.u)), std::bit_cast<uint32_t>(c.expected))
        << c.u;
  }
  // An index drawn as Int(n * u) + 1 stays within 1..n at the top end.
  const float top = common::ToSingleUniform((4294967296.0 - 1.0) / 4294967296.0);
  EXPECT_EQ(std::floor(365.0 * top) + 1, 365.0);
}

}  // namespace
