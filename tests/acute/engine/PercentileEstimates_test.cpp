// Percentile estimates from exposure bins, worked by hand on a few user-days.
#include "acute/engine/PercentileEstimates.h"

#include <gtest/gtest.h>

#include "acute/engine/ExposureBins.h"

namespace acute {
namespace {

/// One population at scale 1 whose user-days are given as (exposure,
/// weight), with `nonUserWeight` more weight of person-days without use.
PassStatistics Population(std::initializer_list<std::pair<float, int32_t>> userDays, double nonUserWeight) {
  PassStatistics stats;
  ResetPassStatistics(1, stats);
  SetBinBounds({0, 1.0f}, stats);
  for (const auto& [x, w] : userDays) {
    BinUserDay(stats, 1, x, w, 1.0f);
    stats.WeightedUserDays[1] += w;
    stats.PopWeightTotal[1] += w;
  }
  stats.PopWeightTotal[1] += nonUserWeight;
  return stats;
}

TEST(PercentileEstimatesTest, UserDaysInOneBinInterpolateWithinIt) {
  // 100 of weight at 0.505, in bin 51 [0.50, 0.51), and as much weight of
  // days without use.
  PassStatistics stats = Population({{0.505f, 100}}, 100);
  CumulativeExceedance c;
  ComputeCumulativeExceedance(stats, 1, c);
  EXPECT_EQ(c.TopBin, 51);
  EXPECT_EQ(stats.UpperBound(1, 51), 0.505f);  // the top bin ends at the largest exposure
  EXPECT_EQ(c.CumExceedUser[50], 100.0);
  EXPECT_EQ(c.CumExceedUser[51], 0.0);
  EXPECT_EQ(c.CumExceedCapita[0], 50.0);

  PercentileEstimate e;
  EstimatePercentiles(stats, 1, c, {"N", 1.0f, 0}, e);
  const double width = 0.505f - 0.5f;
  // Per user: target T lies (100 - T) / 100 of the way through bin 51.
  EXPECT_DOUBLE_EQ(e.UserPercentileValue[1], 0.5 + width * 0.1);      // 90
  EXPECT_DOUBLE_EQ(e.UserPercentileValue[5], 0.5 + width * 0.5);      // 50
  const double topTenth = (100 - static_cast<double>(0.1f)) / 100;  // the target is a single
  EXPECT_DOUBLE_EQ(e.UserPercentileValue[15], 0.5 + width * topTenth);  // 0.1
  EXPECT_EQ(e.UserPercentileValue[16], 0.505f);
  // Per capita half the days are at 0: targets 90 to 50 stay in bin 0.
  EXPECT_EQ(e.CapitaPercentileValue[1], 0.0);
  EXPECT_EQ(e.CapitaPercentileValue[5], 0.0);
  EXPECT_DOUBLE_EQ(e.CapitaPercentileValue[6], 0.5 + width * 0.2);    // 40
  EXPECT_EQ(e.CapitaPercentileValue[16], 0.0);
  EXPECT_EQ(e.UserMoe[5], 1);                          // Int(1 / 0.5025)
  EXPECT_EQ(e.CapitaMoe[1], 1000000);                  // at 0
  EXPECT_EQ(e.CapitaMoe[16], e.UserMoe[16]);
}

TEST(PercentileEstimatesTest, TheLargestExposureBeyondTheBinsBecomesTheTopBound) {
  PassStatistics stats;
  ResetPassStatistics(1, stats);
  SetBinBounds({0, kEmptyBinScale}, stats);
  BinUserDay(stats, 1, 10.0f, 50, kEmptyBinScale);  // far beyond 0.87
  stats.WeightedUserDays[1] = stats.PopWeightTotal[1] = 50;
  CumulativeExceedance c;
  ComputeCumulativeExceedance(stats, 1, c);
  EXPECT_EQ(c.TopBin, kOverflowBin);
  EXPECT_EQ(stats.UpperBound(1, kOverflowBin), 10.0f);
  PercentileEstimate e;
  EstimatePercentiles(stats, 1, c, {"", 0, 0}, e);
  const double low = stats.UpperBound(1, kTopRegularBin);
  const double topTenth = (100 - static_cast<double>(0.1f)) / 100;
  EXPECT_DOUBLE_EQ(e.UserPercentileValue[15], low + static_cast<double>(10.0f - static_cast<float>(low)) * topTenth);
}

TEST(PercentileEstimatesTest, APopulationWithoutUserDaysHasZerosNotNaNs) {
  PassStatistics stats = Population({}, 300);
  CumulativeExceedance c;
  ComputeCumulativeExceedance(stats, 1, c);
  EXPECT_EQ(c.TopBin, 0);
  PercentileEstimate e;
  EstimatePercentiles(stats, 1, c, {"R", 0, 0.01f}, e);
  for (int j = 1; j <= 16; ++j) {
    EXPECT_EQ(e.UserPercentileValue[static_cast<size_t>(j)], 0.0) << j;
    EXPECT_EQ(e.CapitaPercentileValue[static_cast<size_t>(j)], 0.0) << j;
  }
}

TEST(PercentileEstimatesTest, MarginsOfExposureAndPercentsOfTheDose) {
  const PercentileEndpoint noel{"NR", 1.0f, 0.01f};
  struct Case {
    double v;
    int32_t moe;
    float percent;
  };
  for (const Case& c : {Case{0, 1000000, 0}, Case{1e-7, 1000000, 0.001f}, Case{0.003, 333, 30.0f},
                        Case{0.5, 2, 5000.0f}}) {
    EXPECT_EQ(MarginOfExposure(noel, c.v), c.moe) << c.v;
    EXPECT_FLOAT_EQ(PercentOfDose(noel, c.v), c.percent) << c.v;
  }
  EXPECT_EQ(MarginOfExposure({"R", 1.0f, 0.01f}, 0.003), 0);  // no NOEL in the endpoint
  EXPECT_EQ(PercentOfDose({"N", 1.0f, 0}, 0.003), 0.0f);     // no dose
  EXPECT_EQ(EndpointDose("P", 0.01f, 0.002f), 0.002f);
  EXPECT_EQ(EndpointDose("NP", 0.01f, 0), 0.01f);
  EXPECT_EQ(EndpointDose("R", 0.01f, 0.002f), 0.01f);
}

TEST(PercentileEstimatesTest, TargetsRunFromAllToTheTopTenthOfAPercent) {
  const auto t = PercentileTargets();
  EXPECT_EQ(t[0], 100.0f);
  EXPECT_EQ(t[9], 10.0f);
  EXPECT_EQ(t[11], 2.5f);
  EXPECT_EQ(t[15], 0.1f);
  EXPECT_EQ(t[16], 0.0f);
}

}  // namespace
}  // namespace acute
