// The passes of an analysis: their order and progress, the seeding, the
// distribution values of each pass, and the cancel.
#include "acute/engine/AnalysisPasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "tests/acute/AnalysisFixture.h"

namespace acute {
namespace {

using Item = common::IntakeFoodItem;

// Runs the calibration and main passes over a survey small enough to work out by hand. Each test
// first calls MonteCarlo to fill the shared analysis a, then changes single fields, and mostly
// lets RunPasses do the rest before it looks at a.stats. Four person-days have food form 1, with
// 100, 50, 20 and 300 grams; the 5 grams of form 3 have no residue and add nothing. Because a
// keeps its state between runs, a test can run the passes twice and compare.
class AnalysisPassesTest : public ::testing::Test, public AnalysisFixture {
 protected:
  /// Three households of one participant each, eating food form 1, which
  /// draws from entry 1 (uniform 0..1) in `iterations` iterations.
  void MonteCarlo(int32_t iterations, int32_t seed) {
    Intake(IntakeFileBuilder(false)
               .Household(1, 1)
               .Participant(Person(30, '1', 1000, 70, {{1, 100, 0}}, {{1, 50, 0}}))
               .Household(2, 1)
               .Participant(Person(8, '2', 3000, 25, {{1, 20, 0}, {3, 5, 0}}, {}))
               .Household(3, 1)
               .Participant(Person(60, '2', 2000, 60, {}, {{1, 300, 0}}))
               .bytes());
    a.g_McListCount = 1;
    a.McIterations = iterations;
    a.g_Seed = seed;
    // Entry 1 is the only distribution, and the first pointer column of food form 1 leads to it
    // with ratio 1, so the drawn value is used unscaled.
    a.distributions.Resize(1);
    a.distributions.g_RdlType[1] = kRdlUniform;
    a.distributions.g_RdlParam[1] = {0, 0, 1, 0};
    a.residueTables.g_NPointerColumns = 1;
    a.residueTables.g_RowResidue[1] = 1.0f;
    a.residueTables.g_RowAdj1[1] = 1.0f;
    a.residueTables.g_RowRdlPointer[1] = {0, 1, 0, 0, 0, 0};
    a.residueTables.g_RowRdlRatio[1] = {0, 1, 0, 0, 0, 0};
  }
};

TEST_F(AnalysisPassesTest, TheSameSeedGivesTheSameStatisticsAndAnotherSeedOthers) {
  MonteCarlo(50, 1234);
  ASSERT_TRUE(RunPasses().ok());
  const PassStatistics first = a.stats;
  // The second run must start its statistics afresh, or the sums would double instead of matching
  // exactly.
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_EQ(a.stats.BinWeight, first.BinWeight);
  EXPECT_EQ(a.stats.SumExposure, first.SumExposure);
  EXPECT_EQ(a.stats.LargestExposure, first.LargestExposure);
  a.g_Seed = 4321;
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_NE(a.stats.SumExposure, first.SumExposure);
  // The number of user days depends on who ate the food and not on the draws, so another seed
  // leaves it alone.
  EXPECT_EQ(a.stats.UserDayCount, first.UserDayCount);
}

TEST_F(AnalysisPassesTest, SeedZeroTakesTheClock) {
  MonteCarlo(50, 0);
  // The clock is a plain field here and stands still between runs, which makes a seed taken from
  // it repeatable.
  a.timerSeconds = 3600.5f;
  ASSERT_TRUE(RunPasses().ok());
  const std::vector<double> first = a.stats.SumExposure;
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_EQ(a.stats.SumExposure, first);
  a.timerSeconds = 7200.25f;
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_NE(a.stats.SumExposure, first);
}

TEST_F(AnalysisPassesTest, MonteCarloDrawsMatchAnIndependentSequence) {
  // One iteration: the three participants' items draw in survey order,
  // day 1 before day 2; residue = u (uniform 0..1), exposure = grams x u / 1000.
  MonteCarlo(1, 99);
  ASSERT_TRUE(RunPasses().ok());
  UniformDraws reference;
  // The reference starts right at the seed. The largest exposure can only match if the main pass
  // does so too, with no draws used up by the calibration before it.
  reference.Seed(false, 99, 0);
  // Declarators in one declaration are initialised from left to right, so u1 to u4 hold the draws
  // in order; as arguments of one call their order would not be fixed.
  const float u1 = reference.Next(), u2 = reference.Next(), u3 = reference.Next(), u4 = reference.Next();
  // Single precision and this order of factors are kept on purpose, since the largest exposure is
  // compared exactly.
  const float d1 = 0.001f * 100 * u1, d2 = 0.001f * 50 * u2, d3 = 0.001f * 20 * u3, d4 = 0.001f * 300 * u4;
  const double sum = d1 * 1000.0 + d2 * 1000.0 + d3 * 3000.0 + d4 * 2000.0;
  EXPECT_DOUBLE_EQ(a.stats.SumExposure[1], sum);
  EXPECT_EQ(a.stats.LargestExposure[1], std::max({d1, d2, d3, d4}));
}

TEST_F(AnalysisPassesTest, ProgressFollowsThePasses) {
  MonteCarlo(1, 5);
  a.walk.HouseholdsTotal = 3;
  ASSERT_TRUE(RunPasses().ok());
  const std::string head = "Residue file: test\r\n";
  // Percentages are cut, not rounded: two of three households give 66. The opening 0% has one
  // blank less before it than the later figures.
  const std::vector<std::string> expected = {
      head + "Calibrating Bins",
      head + "Calibrating Bins\r\nProgress:    0%",
      head + "Calibrating Bins\r\nProgress:     33%",
      head + "Calibrating Bins\r\nProgress:     66%",
      head + "Calibrating Bins\r\nProgress:     100%",
      head + "Computing Exposure\r\nProgress:    0%",
      head + "Computing Exposure\r\nProgress:     33%",
      head + "Computing Exposure\r\nProgress:     66%",
      head + "Computing Exposure\r\nProgress:     100%",
      head + "Compiling all reports"};
  EXPECT_EQ(labels, expected);
}

TEST_F(AnalysisPassesTest, ACancelStopsThePasses) {
  MonteCarlo(1, 5);
  // The cancel takes effect while the calibration pass is still under way, as the flag checked
  // below shows.
  cancelAt = 2;
  const EngineOutcome outcome = RunPasses();
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(a.CalibrationPass);  // the main pass never started
}

TEST_F(AnalysisPassesTest, ACalibrationPassBinsNothing) {
  MonteCarlo(1, 5);
  // The steps before a survey pass are done by hand, in this order: the means go into the residue
  // tables, and the tables into the food factors.
  ComputeRdlMeans(a.distributions, a.values, rdlMean);
  ASSERT_TRUE(PrepareResidueTables(a.residueTables, a.master, a.distributions, rdlMean, 1, 0, 0, a.residues).ok());
  ComputeFoodFactors(a.residueTables, a.master, 0, a.residues);
  a.CalibrationPass = true;
  ASSERT_TRUE(RunSurveyPass(a, "Calibrating Bins", {}).ok());
  // Person-days with the food are already counted during calibration: two for the first
  // participant and one for each of the others.
  EXPECT_EQ(a.stats.UserDayCount[1], 4.0);
  EXPECT_EQ(a.stats.LargestExposure[1], 0.0f);
  for (double w : a.stats.BinWeight) ASSERT_EQ(w, 0.0);
}

TEST_F(AnalysisPassesTest, ValuesLeftInTheFileAreReadForTheMainPassOnly) {
  MonteCarlo(1, 5);
  a.distributions.g_RdlType[1] = kRdlValues;
  a.distributions.g_RdfFirstRecord[1] = 1;
  a.distributions.g_RdfNValueRecords[1] = a.distributions.g_RdfNResidues[1] = a.distributions.g_RdfCount7[1] = 2;
  // Two equal values make the expected sum independent of the draws: 50 + 25 + 30 + 300 = 405.
  const float values[] = {0.5f, 0.5f};
  std::string bytes(sizeof values, '\0');
  std::memcpy(bytes.data(), values, sizeof values);
  const std::string path = folder.Write("rdfl1.TMP", bytes);
  a.values = {path, 2, 0, {}};  // as if the run had more than 32,000 values
  ASSERT_TRUE(RunPasses().ok());
  auto x = [](float grams) { return 0.001f * grams * 0.5f; };  // every draw finds 0.5
  EXPECT_DOUBLE_EQ(a.stats.SumExposure[1], x(100) * 1000.0 + x(50) * 1000.0 + x(20) * 3000.0 + x(300) * 2000.0);
  EXPECT_TRUE(a.values.RdfValues.empty());  // released after the pass

  // With the values released, the second run has to go back to the file, and its absence must stop
  // the run with the path in the message.
  std::filesystem::remove(path);
  const EngineOutcome outcome = RunPasses();
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.text.find(path), std::string::npos);
}

TEST_F(AnalysisPassesTest, StandardAndCustomPopulationsEachGetTheirMembers) {
  MonteCarlo(1, 5);
  SelectStandard({1, 24});  // total, women 13-49
  CustomPopulation children;
  for (int group = 1; group <= 5; ++group) children.CustomChoice[static_cast<size_t>(group)][0] = 1;
  children.CustomChoice[kSexGroup][1] = 1;
  // Assigning the whole age row also clears the 1 that the loop put in its first slot; the sex row
  // keeps that 1 beside its new one.
  children.CustomChoice[kAgeGroup] = {0, 0, 1, 0, 12};
  DeriveCustomPopulation(children);
  a.customs = {children};
  ASSERT_TRUE(RunPasses().ok());
  ASSERT_EQ(a.stats.populations, 3);
  // Both survey days count, eaten on or not, hence the factor 2: the total is 12,000, and the
  // child has 6,000 although day 2 is empty.
  EXPECT_EQ(a.stats.PopWeightTotal[1], 2 * (1000.0 + 3000.0 + 2000.0));
  EXPECT_EQ(a.stats.PopWeightTotal[2], 0.0);  // the woman is 60
  EXPECT_EQ(a.stats.PopWeightTotal[3], 2 * 3000.0);
}

}  // namespace
}  // namespace acute
