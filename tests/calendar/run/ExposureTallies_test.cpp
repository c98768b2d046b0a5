#include "calendar/run/ExposureTallies.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calendar {
namespace {

TEST(ExposureTalliesTest, TheBinOfAValue) {
  const double base = 1e-6;
  struct Case {
    float value;
    int bin;
  } cases[] = {
      {0, 0},                                                // only zero is bin 0
      {1e-7f, 1},                                            // below the base
      {-3, 1},                                               // negative
      {1.5e-6f, 41},                                         // ln 1.5 / ln 1.01 = 40.75
      {static_cast<float>(base * std::pow(1.01, 1000) * 1.001), 1001},
      {2.0f, NBins + 1},                                     // 2e6 x base, above bin 1440
  };
  for (const Case& c : cases) EXPECT_EQ(BinOf(c.value, base), c.bin) << c.value;
  EXPECT_EQ(BinOf(1, 0), NBins + 1);
}

struct TalliesTest : ::testing::Test {
  TalliesTest() {
    run.g_DietaryYN = "Y";
    run.g_NonDietaryYN = "N";
    run.g_MaxExpOral = 1;
    settings.IncludeOral = 1;
    ClearTallies(t);
    SetBinBase(run, settings, false, t);
  }
  RunParameters run;
  RunSettings settings;
  ExposureTallies t;
};

TEST_F(TalliesTest, ATallyKeepsWeightedSumsTheMaximumAndTheOverflowOfItsSeries) {
  TallyValue(t, 0, 4, 0.5f, 3);
  TallyValue(t, 0, 4, 0.25f, 2);
  TallyValue(t, 0, 4, 0, 5);
  TallyValue(t, 0, 4, 2.5f, 1);
  EXPECT_DOUBLE_EQ(t.ExposureSums[1][0][4], 1.5 + 0.5 + 2.5);
  EXPECT_DOUBLE_EQ(t.ExposureSums[2][0][4], 0.75 + 0.125 + 6.25);
  EXPECT_FLOAT_EQ(t.ExposureMaxima[0][4], 2.5f);
  EXPECT_EQ(t.Bin(0, 4, 0), 5);
  EXPECT_EQ(t.Bin(0, 4, BinOf(0.5f, 1e-6)), 3);
  EXPECT_EQ(t.Bin(0, 4, NBins + 1), 1);
  EXPECT_EQ(t.BinOverflowFlags[0][4], 1);
  EXPECT_EQ(t.BinOverflowFlags[0][6], 0);
  // Column 0 of group 0 is the largest included route's scale; an excluded
  // route does not count.
  run.g_MaxExpDermal = 50;
  SetBinBase(run, settings, false, t);
  EXPECT_DOUBLE_EQ(t.BinBase[0][0], 1e-6);
  EXPECT_DOUBLE_EQ(t.BinBase[1][5], 0);
}

TEST_F(TalliesTest, ACalibrationPassKeepsNoBinsAndScalesTheMaximaToPowersOfTen) {
  SetBinBase(run, settings, true, t);
  EXPECT_DOUBLE_EQ(t.BinBase[0][4], 1.0);
  TallyValue(t, 0, 4, 0.5f, 1);
  EXPECT_EQ(t.Bin(0, 4, BinOf(0.5f, 1.0)), 0);
  SorvData data;
  data.run = run;
  settings.SelfCalibrate = 1;
  CalibrateMaxExposures(data, settings, t, {});
  EXPECT_FLOAT_EQ(data.run.g_MaxExpOral, 10);
  EXPECT_FLOAT_EQ(data.run.g_MaxExpDermal, 100);  // no dermal exposure
  EXPECT_FLOAT_EQ(data.run.g_MaxExpInhalation, 100);
  EXPECT_EQ(settings.SelfCalibrate, 0);
}

/// Bins 0, 100 and 200 of the dietary total: of 100 weighted
/// person-iterations 60 are users, 10 of them exposed 0, 30 in bin 100 and
/// 20 in bin 200.  50 percent lie above edge 0, 20 above edge 100.
struct CECBoundsTest : TalliesTest {
  CECBoundsTest() {
    t.Bin(0, 4, 0) = 10;
    t.Bin(0, 4, 100) = 30;
    t.Bin(0, 4, 200) = 20;
    t.ExposureMaxima[0][4] = 7.3e-6f;
  }
  bool Bounds(float low, float high, double exposed = 60) {
    settings.CECTailLow = 100 - low;
    settings.CECTailHigh = 100 - high;
    return ComputeCECBounds(run, settings, t, 100, exposed, message);
  }
  InputMessage message;
};

TEST_F(CECBoundsTest, BoundsInterpolateInsideTheirBins) {
  // 95th: 5 percent above, three quarters into bin 200; 100th: the maximum.
  ASSERT_TRUE(Bounds(95, 100)) << message.text;
  EXPECT_NEAR(settings.CECExpLow, 7.297909e-06, 1e-11);
  EXPECT_FLOAT_EQ(settings.CECExpHigh, 7.3e-6f);
  // 70th: two thirds into bin 100; 99th: 0.95 into bin 200.
  ASSERT_TRUE(Bounds(70, 99)) << message.text;
  EXPECT_NEAR(settings.CECExpLow, 2.695887e-06, 1e-11);
  EXPECT_NEAR(settings.CECExpHigh, 7.312396e-06, 1e-11);
}

TEST_F(CECBoundsTest, BoundsThatCannotBeComputed) {
  t.Bin(0, 4, 200) = 0;
  EXPECT_FALSE(Bounds(95, 100));
  EXPECT_EQ(message.text, "Not enough distribution variation to allow computation of percentile boundaries for CEC. ");
  EXPECT_EQ(message.title, "CEC Computation");
  // Four users of 100, none exposed 0: at most 4 percent above 0.
  t.Bin(0, 4, 0) = 0;
  t.Bin(0, 4, 100) = 2;
  t.Bin(0, 4, 200) = 1;
  t.Bin(0, 4, 300) = 1;
  EXPECT_FALSE(Bounds(95, 100, 4));
  EXPECT_EQ(message.text, "Exposure corresponding to low percentile is 0. Can't compute CEC.");
}

}  // namespace
}  // namespace calendar
