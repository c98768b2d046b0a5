// The CEC settings and record capture: the preliminary pass's iterations,
// the record estimate, the iteration limit, the bands, and the records of
// a person-day with their food lines.
#include "acute/engine/CecCapture.h"

#include <gtest/gtest.h>

#include "tests/acute/ReportLines.h"

namespace acute {
namespace {

// Checks the CEC arithmetic first and then the capture of records. The free functions turn pass
// file settings into iterations, record estimates, limits and bands; a CecCapture then takes one
// person-day at a time through BeginPersonDay, one Iteration call per exposure, and EndPersonDay,
// after which the tests read the record count or the text. Day supplies the foods, residues and
// participant that the capture tests share.
TEST(CecCaptureTest, PreliminaryIterationsAndTheRecordEstimate) {
  struct Case {
    int16_t monteCarlo;
    int32_t n, iterations;
  };
  // The cases fit three ranges: n itself up to 20, then 20 + (n - 20) / 10 up to 100, then 30 + n
  // / 10, with fractions cut. So 100 gives 28 and 101 jumps to 40. Without Monte Carlo it is one
  // iteration whatever n is.
  for (const Case& c : {Case{1, 5000, 530}, Case{1, 100, 28}, Case{1, 20, 20}, Case{1, 21, 20}, Case{1, 30, 21},
                        Case{1, 101, 40}, Case{1, 1, 1}, Case{0, 500, 1}}) {
    EXPECT_EQ(CecCalibrationIterations(c.monteCarlo, c.n), c.iterations) << c.n;
  }
  // 50,000 records still run, 50,001 do not.
  EXPECT_EQ(ExpectedCecRecords(5000, 5300, 530), 50000);
  EXPECT_FALSE(ExpectedCecRecords(5000, 5300, 530) > kMaxCecRecords);
  // Preliminary records are scaled by run iterations over preliminary iterations; 530 / 530 leaves
  // 50,001 as it is, one above the limit.
  EXPECT_EQ(ExpectedCecRecords(50001, 530, 530), 50001);
  EXPECT_EQ(ExpectedCecRecords(3, 1, 2), 2);  // 1.5 to the even
  EXPECT_EQ(ExpectedCecRecords(5, 1, 2), 2);  // 2.5 to the even
}

TEST(CecCaptureTest, SettingsFromThePassFile) {
  const CecRunSettings percentiles = CecSettingsOf({1, 100, 5, "a.CEC", 0, 99, 99.9f, 0, 0, 1}, 1);
  // Percentiles are turned into shares counted from the top: the 99th becomes the upper 1 %.
  EXPECT_EQ(percentiles.CecLowArg, 1.0f);
  EXPECT_EQ(percentiles.CecHighArg, 100 - 99.9f);  // in single precision
  EXPECT_EQ(percentiles.g_CumulativeCec, 1);
  const CecRunSettings amounts = CecSettingsOf({1, 100, 5, "a.CEC", 1, 0.5f, 0, 0, 0, 1}, 0);
  EXPECT_EQ(amounts.CecLowAmount, 0.5f);
  EXPECT_EQ(amounts.CecHighAmount, 0.0f);
  // No upper amount: everything from the low amount up; 0 never.
  EXPECT_TRUE(InCecBand(amounts, 1e6f, 0, 0));
  EXPECT_TRUE(InCecBand(amounts, 0.5f, 0, 0));
  EXPECT_FALSE(InCecBand(amounts, 0.49f, 0, 0));
  EXPECT_FALSE(InCecBand(CecSettingsOf({1, 100, 5, "a.CEC", 1, 0, 0, 0, 0, 0}, 0), 0, 0, 0));
  // A high percentile of 100 has no upper bound.
  const CecRunSettings open = CecSettingsOf({1, 100, 5, "a.CEC", 0, 90, 100, 0, 0, 0}, 0);
  EXPECT_TRUE(InCecBand(open, 50, 1, 2));
  // The same call with an upper percentile of 99.9 refuses 50, because it lies above the high
  // bound of 2.
  EXPECT_FALSE(InCecBand(percentiles, 50, 1, 2));
}

TEST(CecCaptureTest, TheIterationLimitKeepsTheRecordsNear40000) {
  PassStatistics stats;
  ResetPassStatistics(2, stats);
  stats.PopPersonDays = {0, 2000.0 * 100, 100.0 * 100};  // 2,000 person-days an iteration in population 1
  // A band of 1 % of 2,000 person-days gives 20 records an iteration.
  EXPECT_EQ(CecIterationLimit(stats, 100, 1.0f, 0.0f), 2000);
  // A band of 0.1 % gives 2 records an iteration, and 40,000 / 2 = 20,000 is cut to the cap of
  // 5,000. Above, 40,000 / 20 gives 2,000; the one record of population 2 is not added, since 21
  // would give 1,904.
  EXPECT_EQ(CecIterationLimit(stats, 100, 0.1f, 0.0f), 5000);
  EXPECT_EQ(CecIterationLimit(stats, 100, 0.5f, 0.5f), 5000);  // no band at all
}

TEST(CecCaptureTest, BoundsInterpolateThePerCapitaTable) {
  CecExposureTable t{2, 1, {0, 1, 2}, {50, 10, 0}};
  const CecBand band = CecBoundsFromBins(t, 30, 5);
  EXPECT_FLOAT_EQ(band.low, 0.5f);   // 30 % lies half way down from 50 to 10
  // 5 % lies half way between 10 and 0, in the second bin, hence 1 + 0.5.
  EXPECT_FLOAT_EQ(band.high, 1.5f);
}

/// A person-day of two foods with the residues of one iteration.
struct Day {
  // Both foods contribute alike: 10 grams x 1 and 5 grams x 2, each 10, or .01 once divided by
  // 1000. The expected listings show 1.00 as the second adjustment of food 8, so the 3 in g_FfAdj2
  // does not enter these results.
  Day() {
    residues.g_FfAdj1 = {0, 1, 2};
    residues.g_FfAdj2 = {0, 1, 3};
    master.FoodformCommodity = {0, 7, 8};
    master.g_FfCode = {0, 101, 202};
    scratch.items = {{1, 0, 10}, {2, 0, 5}};
    scratch.iteration.ItemResidue = {1, 1};
    scratch.iteration.ItemRdl = {0, 0};
    scratch.iteration.ItemRecordIndex = {0, 0};
    membership.members = {1, 2};
    participant.PersonsRead = 12;
    participant.HouseholdId = 21031;
    // A negative age is one in months: -5 is printed as 5M.
    participant.Age = -5;
    participant.SexLetter = 'M';
    participant.BodyWeightKg = 10;
    participant.Weight = 500;
  }
  // The tables point into this Day, so it has to outlive the capture that is built from them.
  CecFoodTables Tables(int16_t twoDay = 0) { return {&residues, &master, 0, 0, twoDay}; }

  RunResidueTables residues;
  MasterListTables master;
  PersonDayScratch scratch;
  Membership membership;
  // Has to be declared before participant, whose initialiser uses it; members are initialised in
  // the order of declaration.
  files::ByteReader nothing = files::ByteReader::FromBytes({});
  SurveyParticipant participant{0, 0, 0, 0, 'F', 0, 0, 0, 0, {}, IntakeItemReader(nothing, 1, false)};
};

TEST(CecCaptureTest, BitIdenticalExposuresMakeOneRecordAndAPercentAtTheMinimumIsListed) {
  Day day;
  // Contributions 10 and 10 (grams x residue x adjustment #1) of an
  // exposure of 0.04: 25 % and 25 %; with a minimum of 25 both are listed.
  const CecRunSettings s = CecSettingsOf({1, 100, 25, "a.CEC", 1, 0.01f, 0, 0, 0, 0}, 0);
  CecCapture capture(s, day.Tables(), false);
  capture.BeginPersonDay();
  for (int32_t i = 1; i <= 3; ++i) {
    // Iterations 1 and 2 share one exposure to the last bit and become one record with the count
    // 2; iteration 3 opens a second. At 0.05 each food makes up only 20 %, below the minimum of
    // 25, so that record has no food lines.
    const float e = i == 3 ? 0.05f : 0.04f;
    ASSERT_TRUE(capture.Iteration(i, e, day.participant, 2, day.scratch, day.membership).ok());
  }
  ASSERT_TRUE(capture.Iteration(4, 0, day.participant, 2, day.scratch, day.membership).ok());  // never captured
  capture.EndPersonDay();
  EXPECT_EQ(capture.CecRecordCount, 2);
  EXPECT_EQ(ReportLines(capture.out.text()),
            (std::vector<std::string>{
                " 1,   12,  21031,   2,  M,   5M,   10,   2,    2",
                " .04,  500,  2,  2,  1,  2",
                "      7, 101,    10.0,     1.000000,  1.00,  1.00,  .01,  25.00",
                "      8, 202,     5.0,     1.000000,  2.00,  1.00,  .01,  25.00",
                "",
                " 2,   12,  21031,   2,  M,   5M,   10,   0,    1",
                " .05,  500,  0,  2,  1,  2",
                ""}));
}

TEST(CecCaptureTest, TwoDayAveragesHalveThePercentsAndACumulativeLineNamesItsRow) {
  Day day;
  day.residues.g_FfAdj1 = {0, 1, 1};
  // The first food gets list entry 3 and row 17, which the cumulative form appends to its line;
  // the second shows zeros there.
  day.scratch.iteration.ItemRdl = {3, 0};
  day.scratch.iteration.ItemRecordIndex = {17, 0};
  const CecRunSettings s = CecSettingsOf({1, 100, 1, "a.CEC", 1, 0.01f, 0, 0, 0, 1}, 1);
  CecCapture capture(s, day.Tables(1), false);
  capture.BeginPersonDay();
  ASSERT_TRUE(capture.Iteration(1, 0.015f, day.participant, 1, day.scratch, day.membership).ok());
  capture.EndPersonDay();
  const std::vector<std::string> lines = ReportLines(capture.out.text());
  ASSERT_EQ(lines.size(), 5u);
  // .01 of .015 is 66.67 %, halved to 33.33 for the two-day average. The food's own exposure stays
  // at .01; only the percent is halved.
  EXPECT_EQ(lines[2], "      7, 101,    10.0,     1.000000,  1.00,  1.00,  .01,  33.33,  3,     17");
  EXPECT_EQ(lines[3], "      8, 202,     5.0,     1.000000,  1.00,  1.00,  .005,  16.67,  0,      0");
}

TEST(CecCaptureTest, PercentileBandsAndTheIterationLimit) {
  Day day;
  const CecRunSettings s = CecSettingsOf({1, 100, 5, "a.CEC", 0, 50, 99, 0, 0, 0}, 0);
  CecCapture capture(s, day.Tables(), false);
  // Bounds are set by hand here, so the result does not hang on a calibration pass. Slot 0 is a
  // filler, as populations count from 1.
  capture.CecLowBound = {0, 0, 0.035f};  // population 1 has no band, population 2 one from 0.035
  capture.CecHighBound = {0, 0, 0.06f};
  capture.MaxCecIterations = 2;
  capture.BeginPersonDay();
  for (int32_t i = 1; i <= 4; ++i) {
    ASSERT_TRUE(capture.Iteration(i, 0.02f + 0.01f * static_cast<float>(i), day.participant, 1, day.scratch,
                                  day.membership).ok());
  }
  capture.EndPersonDay();
  EXPECT_EQ(capture.CecRecordCount, 1);  // iteration 2 (0.04); 1 is below, 3 and 4 beyond the limit
  // The exposure that was captured before now finds only population 1, which has no band, so the
  // count stays at 1.
  day.membership.members = {1};
  capture.BeginPersonDay();
  ASSERT_TRUE(capture.Iteration(1, 0.04f, day.participant, 1, day.scratch, day.membership).ok());
  capture.EndPersonDay();
  EXPECT_EQ(capture.CecRecordCount, 1);
}

TEST(CecCaptureTest, MoreThanFortyFoodLinesStopWithAMessage) {
  Day day;
  // Each food gives .001 of .041, about 2.4 %, and passes the minimum of 1 %, so all 41 would be
  // listed.
  day.scratch.items.assign(41, {1, 0, 1});
  day.scratch.iteration.ItemResidue.assign(41, 1);
  const CecRunSettings s = CecSettingsOf({1, 100, 1, "a.CEC", 1, 0.001f, 0, 0, 0, 0}, 0);
  CecCapture capture(s, day.Tables(), false);
  capture.BeginPersonDay();
  const EngineOutcome outcome = capture.Iteration(1, 0.041f, day.participant, 1, day.scratch, day.membership);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.text.find("at most 40"), std::string::npos);
  // Exactly 40 lines are still accepted, and the same capture goes on working after the refusal.
  day.scratch.items.resize(40);
  EXPECT_TRUE(capture.Iteration(2, 0.040f, day.participant, 1, day.scratch, day.membership).ok());
}

}  // namespace
}  // namespace acute
