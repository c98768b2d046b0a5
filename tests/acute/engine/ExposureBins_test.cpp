// Exposure bins: which bin an exposure falls in, the bounds, the scales.
#include "acute/engine/ExposureBins.h"

#include <gtest/gtest.h>

#include <cmath>

namespace acute {
namespace {

TEST(ExposureBinsTest, BinsOfExposuresAroundTheScale) {
  struct Case {
    float x, s;
    int bin;
  };
  const float s = 0.5f;  // s and s / 2 are exact, so they lie on their bounds
  for (const Case& c : {Case{s, s, 101}, Case{std::nextafter(s, 0.0f), s, 100}, Case{s / 2, s, 51},
                        Case{1e-9f, s, 1}, Case{0.0f, s, 0}, Case{1e6f * s, s, 1476}, Case{2 * s, s, 170},
                        Case{1.0f, 1.0E-6f, 1476}, Case{0.8f, 1.0E-6f, 1467}}) {
    EXPECT_EQ(ExposureBin(c.x, c.s), c.bin) << c.x << " at scale " << c.s;
  }
}

// Whatever value or scale reaches the bins, the bin is one of them.
TEST(ExposureBinsTest, AnyValueFallsInOneOfTheBins) {
  const float inf = INFINITY, nan = NAN;
  for (float x : {inf, nan, -1.0f, -inf, 3e38f, 1e-45f}) {
    for (float s : {1.0f, inf, nan, -1.0f, 1e-38f, kEmptyBinScale}) {
      const int bin = ExposureBin(x, s);
      EXPECT_GE(bin, 0) << x << " " << s;
      EXPECT_LE(bin, kOverflowBin) << x << " " << s;
    }
  }
  EXPECT_EQ(ExposureBin(inf, 1.0f), kOverflowBin);
  EXPECT_EQ(ExposureBin(nan, 1.0f), 0);
}

TEST(ExposureBinsTest, BoundsFromTheScale) {
  PassStatistics stats;
  ResetPassStatistics(2, stats);
  SetBinBounds({0, 0.5f, kEmptyBinScale}, stats);
  EXPECT_EQ(stats.UpperBound(1, 0), 0.0f);
  EXPECT_EQ(stats.UpperBound(1, 50), 0.25f);
  EXPECT_EQ(stats.UpperBound(1, 100), 0.5f);
  EXPECT_EQ(stats.UpperBound(1, 101), static_cast<float>(1.01 * 0.5));
  EXPECT_EQ(stats.UpperBound(1, kOverflowBin), 0.0f);
  // An empty calibration's bounds run from 1.0E-8 to about 0.87.
  EXPECT_EQ(stats.UpperBound(2, 1), 1.0E-8f);
  EXPECT_NEAR(stats.UpperBound(2, kTopRegularBin), 0.8748, 1e-4);
}

TEST(ExposureBinsTest, UserDaysAddTheirWeightAndTheLargestExposure) {
  PassStatistics stats;
  ResetPassStatistics(1, stats);
  BinUserDay(stats, 1, 0.0f, 7, 0.5f);
  BinUserDay(stats, 1, 0.25f, 10, 0.5f);
  BinUserDay(stats, 1, 0.25f, 5, 0.5f);
  EXPECT_EQ(stats.Weight(1, 0), 7.0);
  EXPECT_EQ(stats.Weight(1, 51), 15.0);
  EXPECT_EQ(stats.LargestExposure[1], 0.25f);
}

TEST(ExposureBinsTest, MeansPerUserBecomeTheScales) {
  PassStatistics stats;
  ResetPassStatistics(2, stats);
  stats.SumExposure[1] = 3.0;
  stats.WeightedUserDays[1] = 4.0;
  ComputeMeansPerUser(stats);
  EXPECT_EQ(stats.MeanPerUser[1], 0.75f);
  EXPECT_EQ(stats.MeanPerUser[2], 0.0f);  // no user-days
  const std::vector<float> scales = BinScalesFromCalibration(stats);
  EXPECT_EQ(scales[1], 0.75f);
  EXPECT_EQ(scales[2], 1.0E-6f);
}

}  // namespace
}  // namespace acute
