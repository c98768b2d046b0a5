// The run-start tables of the calendar run driver: population selection and
// division shares, report columns and endpoints, the body-height estimate,
// the seed of a person-iteration.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/run/BodyHeight.h"
#include "calendar/run/PopulationSelection.h"
#include "calendar/run/RandomStreams.h"
#include "calendar/run/ReportColumns.h"

namespace calendar {
namespace {

// Divisions 1 and 3 alone are selected, so the total is 14444865 + 46421564 = 60866429 and
// division 1 ends at 14444865 / 60866429 = 0.2373. Division 2 repeats the running share of
// division 1, which leaves it no width and so no chance of being drawn. The last share must be
// exactly 1, so that a uniform just below 1 still finds a division.
TEST(PopulationSelectionTest, DivisionSharesRunOverTheSelectedDivisionsOnly) {
  RunSettings s;
  s.SelectDivision[1] = s.SelectDivision[3] = 1;
  PopulationTables t;
  BuildDivisionShares(s, t);
  EXPECT_EQ(t.g_SelectedPopulation, 14444865 + 46421564);
  EXPECT_NEAR(t.g_DivisionCumShare[1], 0.2373, 0.0001);
  EXPECT_EQ(t.g_DivisionCumShare[2], t.g_DivisionCumShare[1]);
  EXPECT_EQ(t.g_DivisionCumShare[3], 1.0f);
  EXPECT_EQ(DrawCensusDivision(0.9f, s, t), 3);
  EXPECT_EQ(DrawCensusDivision(0.1f, s, t), 1);
  EXPECT_EQ(DrawCensusDivision(0.99999988f, s, t), 3);
}

// Each case gives a population code with its age bounds and expects the heading text, the age unit
// and the bounds stored in the run. Texts are compared exactly, so the trailing blank of the teens
// heading counts. The custom heading is put together from the bounds: 15 and 30 give "Ages 15 to
// 30".
TEST(PopulationSelectionTest, TheSelectionTableTextsAndAgeBounds) {
  struct Case {
    const char* what;
    int16_t code, low, high;
    const char* text;
    int16_t unit, popLow, popHigh;
  };
  const Case cases[] = {
      {"infants", 1, 0, 0, "Infants (<1 yr)", 1, 0, 0},
      {"custom ages", 7, 15, 30, "Ages 15 to 30", 2, 15, 30},
      {"teens", 5, 13, 19, "Teens 13-19 ", 2, 13, 19},
      {"adults 50+", 9, 50, 99, "Adults (50+)", 2, 50, 99},
  };
  // Run, settings and tables are new for each case because BuildPopulationSelection writes into
  // all three.
  for (const Case& c : cases) {
    RunParameters run;
    run.g_PopulationCode = c.code;
    RunSettings s;
    s.SelectAgeLow = c.low;
    s.SelectAgeHigh = c.high;
    PopulationTables t;
    BuildPopulationSelection(run, s, t);
    EXPECT_EQ(s.PopulationText[1], c.text) << c.what;
    EXPECT_EQ(s.AgeUnitLow, c.unit) << c.what;
    EXPECT_EQ(run.g_PopAgeLow, c.popLow) << c.what;
    EXPECT_EQ(run.g_PopAgeHigh, c.popHigh) << c.what;
    if (c.unit == 1) {
      EXPECT_EQ(t.g_PopulationSelection[6][3], 11) << c.what;
    }
  }
}

// The four races and the nine divisions are set one by one, with race entry 0 left at 0. The build
// must see for itself that the races are complete and set AllRaces. For the sex, only the entry of
// female status 3 may be set in row 4; its entries 0 and 1 stay 0.
TEST(PopulationSelectionTest, SexRaceAndInfantOptions) {
  RunParameters run;
  RunSettings s;
  s.SelectSex = {0, 0, 1};
  s.SelectFemaleStatus = 3;
  s.SelectRace = {0, 1, 1, 1, 1};
  s.SelectNursing = {0, 1, 1};
  for (int v = 1; v <= 9; ++v) s.SelectDivision[v] = 1;
  s.SelectSeason[0] = 1;
  PopulationTables t;
  BuildPopulationSelection(run, s, t);
  const PopulationSelection& S = t.g_PopulationSelection;
  EXPECT_EQ(S[4][3], 1);
  EXPECT_EQ(S[4][0], 0);
  EXPECT_EQ(S[4][1], 0);
  EXPECT_EQ(S[3][0], 1);
  EXPECT_EQ(s.AllRaces, 1);
  EXPECT_EQ(S[2][0], 1);
  EXPECT_EQ(S[5][0], 1);
  EXPECT_EQ(S[1][0], 1);
}

// The total gets an endpoint only when at least two routes are included and all the included ones
// agree. With 0.1, 0.2 and 0.1 the total is 0 although inhalation and oral match, and a single
// route gives 0 as well. A route left out does not count: dermal 0.2 beside inhalation and oral at
// 0.3 still gives 0.3.
TEST(ReportColumnsTest, TheTotalTakesTheCommonEndpointOfTheIncludedRoutesOnly) {
  struct Case {
    const char* what;
    int16_t inh, derm, oral;
    float rfdInh, rfdDerm, rfdOral;
    float total;
  };
  const Case cases[] = {
      {"three equal", 1, 1, 1, 0.1f, 0.1f, 0.1f, 0.1f},
      {"three, dermal differs: the pair rules are not tried", 1, 1, 1, 0.1f, 0.2f, 0.1f, 0},
      {"one route", 0, 0, 1, 0.1f, 0.1f, 0.1f, 0},
      {"inhalation and oral", 1, 0, 1, 0.3f, 0.2f, 0.3f, 0.3f},
      {"dermal and oral", 0, 1, 1, 0.3f, 0.2f, 0.2f, 0.2f},
  };
  for (const Case& c : cases) {
    RunParameters run;
    run.g_ToxBasis = "R";
    run.g_RfDInhalation = c.rfdInh, run.g_RfDDermal = c.rfdDerm, run.g_RfDOral = c.rfdOral;
    RunSettings s;
    s.IncludeInhalation = c.inh, s.IncludeDermal = c.derm, s.IncludeOral = c.oral;
    BuildColumnEndpoints(run, s);
    EXPECT_EQ(s.ColumnRfD[0], c.total) << c.what;
    EXPECT_EQ(s.ColumnRfD[6], c.rfdOral) << c.what;
    // On the basis "R" the endpoints are reference doses, so the total's NOEL stays 0.
    EXPECT_EQ(s.ColumnNOEL[0], 0) << c.what;
  }
}

// SetGroup0Columns comes before StartSeriesColumns after each change of the dietary sources. A
// dietary run without water years has column 4 alone in series 0; three water years raise the
// group to 6 columns. The last step changes only the non-dietary flag and the route count, and
// needs just the series ranges again.
TEST(ReportColumnsTest, ColumnRangesOfTheRunsSources) {
  RunParameters run;
  RunSettings s;
  run.g_DietaryYN = "Y", run.g_NonDietaryYN = "N";
  SetGroup0Columns(run, s);
  SeriesColumns c = StartSeriesColumns(run, s);
  EXPECT_EQ(c.SeriesFirstColumn[0], 4);
  EXPECT_EQ(c.SeriesLastColumn[0], 4);
  EXPECT_EQ(c.SeriesLastColumn[1], 3);
  run.g_NWaterYears = 3;
  SetGroup0Columns(run, s);
  EXPECT_EQ(s.NGroup0Columns, 6);
  run.g_NonDietaryYN = "Y";
  s.NIncludedRoutes = 0;
  c = StartSeriesColumns(run, s);
  EXPECT_EQ(c.SeriesFirstColumn[2], 1);
}

TEST(BodyHeightTest, TheRegressionGivesTheWorkedHeights) {
  // One table object serves all the calls: the call with 1 as its last argument fills it, and the
  // estimates below depend on that.
  HeightTables t;
  float height = -1;
  EstimateBodyHeight(t, 0, 0, 0, 0, 0, height, 1);
  EXPECT_EQ(height, -1);  // the init call only fills the tables
  struct Case {
    int16_t sex, race, years, months;
    float weight, height;
  };
  // H = a + b x age (to 18) + c ^ (1 - d / W), or a + b x months + c x W; x 2.54.
  const Case cases[] = {{1, 1, 30, 0, 80, 137.3f}, {1, 1, 10, 0, 30, 87.8f}, {2, 3, 0, 6, 7.5f, 57.2f},
                        {2, 4, 45, 0, 65, 129.1f}};
  for (const Case& c : cases) {
    EstimateBodyHeight(t, c.sex, c.race, c.years, c.months, c.weight, height, 0);
    EXPECT_NEAR(height, c.height, 0.05) << c.years;
  }
  // The age term is dropped after 18, not held at its value for 18. At equal weight the height
  // therefore falls between 18 and 19 by the whole term, 0.069 x 18 x 2.54 = 3.15.
  float at18 = 0, at19 = 0;
  EstimateBodyHeight(t, 1, 2, 18, 0, 70, at18, 0);
  EstimateBodyHeight(t, 1, 2, 19, 0, 70, at19, 0);
  EXPECT_NEAR(at18 - at19, 0.069 * 18 * 2.54, 0.001);
  EstimateBodyHeight(t, 3, 1, 30, 0, 80, height, 0);
  EXPECT_EQ(height, 0);  // no table entry: refused by the run as any height below 30
}

TEST(RandomStreamsTest, TheSeedOfAPersonIterationAndItsRepetition) {
  // Worked with the terms given below: (5 x 23 + 1 x 365 + 1 x 17) x 1000 = 497 x 1000.
  EXPECT_EQ(IterationSeed(5, 0, 1, 1), 497000);
  // Past 32 bits, as the seed 1 of PID 246210 in iteration 3 gives:
  // (23 + 3 x 365 + 246210 x 17) x 1000.
  EXPECT_EQ(IterationSeed(1, 0, 3, 246210), int64_t{4186688000});
  // A seed that fits an int32_t passes unchanged; a larger one keeps its low 32 bits and turns
  // negative here, 4186688000 - 4294967296 = -108279296.
  EXPECT_EQ(MTSeedOf(497000), 497000);
  EXPECT_EQ(MTSeedOf(4186688000), static_cast<int32_t>(4186688000 - 4294967296));
  // Each generator is seeded with the seed it can take: the platform's with
  // the whole value, MT19937 with its 32 bits.
  const struct {
    int32_t pid;
    int64_t seed;
  } persons[] = {{7, IterationSeed(5, 12, 3, 7)}, {246210, IterationSeed(5, 12, 3, 246210)}};
  // PID 7 stands for a small seed. PID 246210 alone adds 246210 x 17 x 1000 = 4185570000, more
  // than an int32_t holds, so a seed narrowed on its way to the platform generator would show.
  for (const auto& p : persons) {
    SCOPED_TRACE(p.pid);
    RunRandom platform, mt;
    mt.g_RNGOption = 2;
    int16_t seed = 5, seeded = 0;
    ReseedPersonIteration(platform, seeded, seed, 0, 12, 3, p.pid, 0);
    // The replay spells out the sequence that the reseeding must keep: Next with -1, Randomize
    // with the whole seed, then two draws thrown away. The third draw is the first one the run
    // sees.
    rng::PlatformRandom expected;
    expected.Next(-1.0f);
    expected.Randomize(static_cast<double>(p.seed));
    expected.Next();
    expected.Next();
    EXPECT_EQ(DrawRunUniform(platform), expected.Next());
    // The flag and the seed are those the platform call has used already. With a seed given, the
    // second generator must be seeded all the same.
    ReseedPersonIteration(mt, seeded, seed, 0, 12, 3, p.pid, 0);
    // MT19937 throws no draws away: its first real, narrowed to single precision, is the run's
    // first uniform.
    common::MTRNG expectedMT;
    expectedMT.MTInit(MTSeedOf(p.seed));
    EXPECT_EQ(DrawRunUniform(mt), common::ToSingleUniform(*expectedMT.MTNextReal()));
  }
  for (int16_t option : {int16_t{0}, int16_t{2}}) {
    RunRandom a, b;
    a.g_RNGOption = b.g_RNGOption = option;
    int16_t seedA = 5, seedB = 5, seededA = 0, seededB = 0;
    ReseedPersonIteration(a, seededA, seedA, 0, 12, 3, 7, 0);
    // This draw moves the first generator on, so the five equal draws below show that reseeding
    // resets it fully.
    DrawRunUniform(a);
    ReseedPersonIteration(a, seededA, seedA, 0, 12, 3, 7, 0);
    ReseedPersonIteration(b, seededB, seedB, 0, 12, 3, 7, 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(DrawRunUniform(a), DrawRunUniform(b)) << option;
  }
  RunRandom c;
  int16_t none = 0, seeded = 0;
  ReseedPersonIteration(c, seeded, none, 1, 0, 1, 1, 0);
  EXPECT_EQ(none, 1);  // a CEC pass without seed runs seeded with 1 from then on
  // Without a seed the timer seeds the platform generator once a run: the
  // next person-iteration within the same timer tick draws on.
  RunRandom timed;
  int16_t noSeed = 0, timedSeeded = 0;
  // Both calls pass the same timer value, 100, and the same flag. Were the generator seeded again
  // for the second person, it would repeat the first draw.
  ReseedPersonIteration(timed, timedSeeded, noSeed, 0, 0, 1, 1, 100);
  const float first = DrawRunUniform(timed);
  ReseedPersonIteration(timed, timedSeeded, noSeed, 0, 0, 1, 2, 100);
  EXPECT_NE(DrawRunUniform(timed), first);
  // A uniform just below 1 must give the top index, 365, and not step past it.
  EXPECT_EQ(DrawIndex(365, 0.99999988f), 365);
}

}  // namespace
}  // namespace calendar
