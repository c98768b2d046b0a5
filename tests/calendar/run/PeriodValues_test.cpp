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

/// Where all routes of a person-iteration sum, a total beyond the single
/// range stops the run at its first day, or over the period's days where
/// each day holds or the days are not kept; with the values per body
/// weight the totals are, too.  Each route's value holds here.
TEST(PersonExposureHeldTest, ATotalOfHeldValuesBeyondTheSingleRangeStopsTheRun) {
  const struct Case {
    const char* what;
    int16_t type;
    float bodyWeight;  ///< per body weight when not 0
    float dietary3, dermal3, dermal5;  ///< days 3 and 5 (the period's sums alike)
    const char* when;  ///< empty: held
  } cases[] = {
      {"every value held", 4, 0, 1e37f, 1e37f, 1e37f, ""},
      {"dietary and dermal of one day", 10, 0, 2e38f, 2e38f, 0, "on day 3 of the year"},
      {"two days each held", 10, 0, 0, 2e38f, 2e38f, "over the days 1 to 365 of the year"},
      {"the period's sums", 4, 0, 2e38f, 2e38f, 0, "over the days 100 to 127 of the year"},
      {"per kg of a light person", 4, 0.5f, 0, 2e38f, 0, "over the days 100 to 127 of the year"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ScriptedHost host(*c.when != 0 ? "answer OK\n" : "");
    SorvData data;
    data.run.g_NonDietaryYN = "Y";
    data.run.g_DietaryYN = "Y";
    data.run.g_DietaryPotency = 1;
    data.run.g_AnalysisType = c.type;
    data.run.g_PerBodyWeight = c.bodyWeight != 0 ? 1 : 0;
    RunState run(host, data);
    run.Engine().g_BodyWeight = c.bodyWeight;
    run.period.PeriodFirstDay = c.type == 10 ? 1 : 100;
    run.period.PeriodDays = c.type == 10 ? 365 : 28;
    run.person.PersonPID = 41;
    run.person.Iteration = 3;
    PersonIteration& it = run.it;
    it.days = run.period.PeriodDays;
    it.DailyDietary.assign(it.days + 1u, 0);
    it.DailyWater.assign(it.days + 1u, 0);
    it.DailyResidential.assign(8 * (it.days + 1u), 0);
    it.DailyDietary[3] = it.PeriodDietarySum = c.dietary3;
    it.Residential(0, 2, 3) = c.dermal3;
    it.Residential(1, 2, 5) = c.dermal5;
    it.PersonPeriodExposure[0][2] = c.dermal3;
    it.PersonPeriodExposure[1][2] = c.dermal5;
    const bool held = PersonExposureHeld(run);
    EXPECT_EQ(held, *c.when == 0);
    EXPECT_EQ(run.RunStatus, held ? 0 : 1);
    if (!held) {
      EXPECT_EQ(host.Transcript(),
                std::string("box \"Sorvane\" critical [OK]: The exposure of person 41 (iteration 3) ") + c.when +
                    " exceeds the range of the numbers the analysis computes with. Please check the residues and "
                    "adjustment factors of the residue file and the records of the treatment files' libraries. "
                    "Can't continue.\nanswer OK\n");
    }
  }
}

}  // namespace
}  // namespace calendar
