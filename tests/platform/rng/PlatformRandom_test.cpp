#include "platform/rng/PlatformRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

// Expected states were worked independently from the generator's definition
// (x := (x * 1140671485 + 12820163) mod 2^24, value x / 2^24) in exact
// integer arithmetic, not taken from this implementation.

namespace {

using rng::PlatformRandom;

constexpr double kTwo24 = 16777216.0;

TEST(PlatformRandomTest, StartSequenceMatchesThePlatform) {
  struct Case {
    uint32_t state;
    const char* shortText;
  };
  const Case cases[] = {{0xB49EC3, "0.7055475"}, {0x888E7A, "0.533424"}, {0x945B55, "0.5795186"}};
  PlatformRandom r;
  EXPECT_EQ(r.State(), 327680u);
  for (const Case& c : cases) {
    const float v = r.Next();
    EXPECT_EQ(r.State(), c.state);
    EXPECT_EQ(v, std::strtof(c.shortText, nullptr)) << c.shortText;
    EXPECT_EQ(static_cast<double>(v), c.state / kTwo24);
  }
}

TEST(PlatformRandomTest, RepeatAndArgumentZeroDoNotStep) {
  PlatformRandom r;
  EXPECT_EQ(r.Repeat(), 0.01953125f);  // 327680 / 2^24 = 5/256
  const float first = r.Next();
  EXPECT_EQ(r.Repeat(), first);
  EXPECT_EQ(r.Next(0.0f), first);
  EXPECT_EQ(r.Next(-0.0f), first);
  EXPECT_EQ(r.State(), 0xB49EC3u);  // still the first state
  // A positive argument is an ordinary draw.
  EXPECT_EQ(r.Next(2.5f), std::strtof("0.533424", nullptr));
}

TEST(PlatformRandomTest, NegativeArgumentReseedsFromTheSinglesBits) {
  struct Case {
    float argument;
    uint32_t stateAfter;  // (bits + bits >> 24) mod 2^24, stepped once
  };
  const Case cases[] = {{-1.0f, 0x395886}, {-0.5f, 0xB95886}, {-3.25f, 0xC69C83}};
  for (const Case& c : cases) {
    PlatformRandom fresh;
    PlatformRandom used;
    for (int i = 0; i < 17; ++i) used.Next();
    const float v = fresh.Next(c.argument);
    EXPECT_EQ(fresh.State(), c.stateAfter) << c.argument;
    EXPECT_EQ(static_cast<double>(v), c.stateAfter / kTwo24);
    // The previous history does not matter.
    EXPECT_EQ(used.Next(c.argument), v);
  }
}

TEST(PlatformRandomTest, RandomizeReplacesTheMiddleBitsOnly) {
  struct Case {
    double seed;
    uint32_t state;  // after the reset (state 0x395886), then Randomize
  };
  // 497000.0 is 0x411E55A0'00000000: 0x55A0 ^ 0x411E = 0x14BE.
  // 1.0 is 0x3FF00000'00000000: 0x0000 ^ 0x3FF0 = 0x3FF0.  0.0 folds to 0.
  const Case cases[] = {{497000.0, 0x14BE86}, {1.0, 0x3FF086}, {0.0, 0x000086}};
  for (const Case& c : cases) {
    PlatformRandom r;
    r.Next(-1.0f);
    r.Randomize(c.seed);
    EXPECT_EQ(r.State(), c.state) << c.seed;
  }
  PlatformRandom r;
  r.Next(-1.0f);
  r.Randomize(497000.0);
  const uint32_t expected[] = {0x8EFB31, 0x3CB130, 0x8E4B33};
  for (uint32_t s : expected) {
    EXPECT_EQ(static_cast<double>(r.Next()), s / kTwo24);
  }
}

std::vector<float> SeededDraws(PlatformRandom& r, double seed, int n) {
  r.Next(-1.0f);
  r.Randomize(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Next());
  return out;
}

TEST(PlatformRandomTest, ResetThenSeedRepeatsWhateverCameBefore) {
  PlatformRandom a;
  PlatformRandom b;
  for (int i = 0; i < 1000; ++i) b.Next();
  b.RandomizeFromTimer(45296.75);
  const std::vector<float> first = SeededDraws(a, 497000.0, 2000);
  EXPECT_EQ(SeededDraws(b, 497000.0, 2000), first);
  EXPECT_EQ(SeededDraws(a, 497000.0, 2000), first);
  EXPECT_NE(SeededDraws(a, 498000.0, 2000), first);
}

TEST(PlatformRandomTest, FullPeriodOfValuesInUnitInterval) {
  // The increment is odd and the multiplier is 1 mod 4, so every 24-bit
  // state comes once per period: 0.0 is a possible value, 1.0 is not.
  PlatformRandom r;
  bool sawZero = false;
  for (uint32_t i = 1; i < (1u << 24); ++i) {
    const float v = r.Next();
    ASSERT_LT(v, 1.0f);
    ASSERT_NE(r.State(), PlatformRandom::kStartState) << "period ended early at " << i;
    sawZero = sawZero || v == 0.0f;
  }
  EXPECT_TRUE(sawZero);
  r.Next();
  EXPECT_EQ(r.State(), PlatformRandom::kStartState);
}

}  // namespace
