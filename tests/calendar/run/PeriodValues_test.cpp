#include "calendar/run/PeriodValues.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"

namespace calendar {
namespace {

TEST(AggregateMOETest, TheClassAndStepOfATotalMarginOfExposure) {
  struct Case {
    float M;
    int decade, step;
  } cases[] = {
      {0.05f, 1, 0},  {9.99f, 1, 99},   {10, 2, 10},      {99.5f, 2, 99},         {100, 3, 10},
      {4567, 4, 45},  {10000, 5, 10},   {99999, 5, 99},   {100000, 6, 10},        {1000000, 6, 100},
  };
  for (const Case& c : cases) {
    int decade = -1, step = -1;
    MOEClass(c.M, decade, step);
    EXPECT_EQ(decade, c.decade) << c.M;
    EXPECT_EQ(step, c.step) << c.M;
  }
}

/// A residential and dietary run on the NOEL basis with inhalation, dermal
/// and oral in the route total.
struct AggregateRunTest : ::testing::Test {
  AggregateRunTest() : run(host, data) {
    data.run.g_NonDietaryYN = "Y";
    data.run.g_DietaryYN = "Y";
    data.run.g_ToxBasis = "N";
    data.run.g_NOELInhalation = 2, data.run.g_NOELDermal = 10, data.run.g_NOELOral = 5;
    run.settings.IncludeInhalation = 1, run.settings.IncludeDermal = 1, run.settings.IncludeOral = 1;
    run.settings.NIncludedRoutes = 3;
    ClearTallies(run.tallies);
    run.person.PersonWeight = 7;
  }
  ui::ScriptedHost host{""};
  SorvData data;
  RunState run;
};

TEST_F(AggregateRunTest, TheRiskIndexSumsTheRoutesOverTheirNoelsAndCountsItsInverse) {
  SeriesTable<float>& E = run.it.PersonPeriodExposure;
  E[0][1] = 0.02f, E[0][2] = 0.1f, E[0][3] = 0.01f, E[0][4] = 0.03f, E[0][5] = 0.01f;
  E[2][1] = 0.2f, E[2][3] = 0.05f;
  // Group 1 (the applicator) has no exposure and is not counted.
  CountAggregateMOE(run);
  // Group 0: 0.02/2 + 0.1/10 + (0.01 + 0.03 + 0.01)/5 = 0.03, M = 33.3.
  EXPECT_NEAR(run.it.AggregateRiskIndex[0], 0.03f, 1e-7);
  EXPECT_EQ(run.tallies.MOECount(0, 2, 33), 7);
  // Group 2: 0.2/2 + (0.05 + 0.03 + 0.01)/5 = 0.118, M = 8.47.
  EXPECT_NEAR(run.it.AggregateRiskIndex[2], 0.118f, 1e-7);
  EXPECT_EQ(run.tallies.MOECount(2, 1, 84), 7);
  EXPECT_EQ(run.it.AggregateRiskIndex[1], 0);
  EXPECT_EQ(run.tallies.TotalMOEWeight, (std::array<double, 3>{7, 0, 7}));
}

TEST_F(AggregateRunTest, NoIndexOnTheReferenceDoseBasisOrWithOneRoute) {
  run.it.PersonPeriodExposure[0][2] = 0.1f;
  data.run.g_ToxBasis = "R";
  CountAggregateMOE(run);
  data.run.g_ToxBasis = "N";
  run.settings.NIncludedRoutes = 1;
  CountAggregateMOE(run);
  EXPECT_FALSE(run.it.riskIndexFormed);
  EXPECT_EQ(run.tallies.TotalMOEWeight, (std::array<double, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace calendar
