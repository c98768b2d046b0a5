// An analysis of the total population over a generated installation, with
// the sample residue files, against the figures of analysis_reference.py
// (an independent reading of the same files; see its header for how to run
// it on `make-installation DIR --persons 40 --seed 3`).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "acute/engine/AnalysisPasses.h"
#include "acute/engine/RdlMeans.h"
#include "tests/acute/RunFixture.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

struct Expected {
  float BinScale;
  double SumExposure, SumSquares, WeightedUserDays, UserDayCount, PopWeightTotal;
  float LargestExposure;
  std::map<int, double> bins;
};

/// The sample Monte Carlo file as the reference reads it: its list without
/// the distribution-file entries 5 to 7, and rows 11 and 40 pointing at
/// entries 1 and 2 as the other rows do.
void WriteMonteCarloWithoutFiles(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto replace = [&text](const std::string& a, const std::string& b) {
    const size_t at = text.find(a);
    ASSERT_NE(at, std::string::npos) << a;
    text.replace(at, a.size(), b);
  };
  replace("\r\n 6 \r\n", "\r\n 3 \r\n");
  replace(" 5  6 \"Plain.RDF\", 0 \r\n", "");
  replace(" 6  6 \"Freq.RDF\", 1 \r\nField trials with frequencies\r\n", "");
  replace(" 7  6 \"ZerosLod.RDF\", 0 \r\n", "");
  replace(" .01  7  1  0  0 ", " .01  1  .6  2  .4 ");
  replace(" 2  5  .5  6  .5 ", " 2  1  .6  2  .4 ");
  std::ofstream(to, std::ios::binary) << text;
}

/// The analysis as the run driver sets it up for the sample residue file.
class GeneratedInstallationTest : public ::testing::Test {
 protected:
  GeneratedInstallationTest() : folder(2, 40, 3) {
    a.walk.g_DataSetFlag = 2;
    a.walk.g_ConsumptionFirst = 1;
    a.walk.g_ConsumptionLast = 2;
    a.walk.IntakeFileName = {"", installation::kDailyIntakeFiles[0], installation::kDailyIntakeFiles[1], "", ""};
    a.walk.ConsumptionFolder = "consumption/";
    a.walk.HouseholdsTotal = 27638;
    a.personDay.g_DivideByBodyWeight = 1;
    a.master = MasterOf(folder.catalogue());
    a.residueTables = SizedTables(folder.catalogue());
    std::vector<int16_t> selected(25, 0);
    selected[1] = 1;
    BuildPopulationCodeTable(2, 24, selected, a.populations);
    a.values.g_RdfValuesInMemory = 1;
  }

  void Run(const char* residueFile, int16_t monteCarlo) {
    const EngineOutcome read = ReadMonteCarloList(residueFile, monteCarlo, 0, a.master, a.residueTables);
    ASSERT_TRUE(read.ok()) << read.message.text;
    a.g_McListCount = a.residueTables.g_McListCount;
    // The sample Monte Carlo file's list, as the pass file hands it over.
    a.distributions.Resize(monteCarlo ? 4 : 0);
    if (monteCarlo) {
      a.distributions.g_RdlType = {0, kRdlUniform, kRdlLognormal, 0, kRdlConstant};
      a.distributions.g_RdlParam = {{0, 0, 0, 0}, {0, 0.01f, 0.1f, 0}, {0, 0.02f, 0.01f, 0.5f}, {}, {0, 0.03f, 0, 0}};
    }
    std::vector<float> means;
    ASSERT_TRUE(ComputeRdlMeans(a.distributions, a.values, means).ok());
    const EngineOutcome prepared =
        PrepareResidueTables(a.residueTables, a.master, a.distributions, means, monteCarlo, 0, 0, a.residues);
    ASSERT_TRUE(prepared.ok()) << prepared.message.text;
    const EngineOutcome outcome = RunAnalysisPasses(a, {});
    ASSERT_TRUE(outcome.ok()) << outcome.message.text;
  }

  void Check(const Expected& e) {
    ASSERT_EQ(a.BinScale.size() > 1, true) << "the run did not complete";
    EXPECT_EQ(a.BinScale[1], e.BinScale);
    EXPECT_EQ(a.stats.SumExposure[1], e.SumExposure);
    EXPECT_EQ(a.stats.SumSquares[1], e.SumSquares);
    EXPECT_EQ(a.stats.WeightedUserDays[1], e.WeightedUserDays);
    EXPECT_EQ(a.stats.UserDayCount[1], e.UserDayCount);
    EXPECT_EQ(a.stats.PopWeightTotal[1], e.PopWeightTotal);
    EXPECT_EQ(a.stats.LargestExposure[1], e.LargestExposure);
    std::map<int, double> bins;
    for (int b = 0; b < kBinCount; ++b) {
      if (a.stats.Weight(1, b) != 0) bins[b] = a.stats.Weight(1, b);
    }
    EXPECT_EQ(bins, e.bins);
  }

  testing_support::TempInstallation folder;
  AcuteAnalysis a;
};

TEST_F(GeneratedInstallationTest, DeterministicRun) {
  Run("residues/Sample.R08", 0);
  Check({0.011406102f, 3758.367784289876, 77.34498061042521, 329505.0, 9.0, 2447768.0, 0.040224005f,
         {{6, 6497.0}, {7, 1699.0}, {20, 58299.0}, {59, 48396.0}, {77, 54616.0}, {78, 34659.0}, {112, 48079.0},
          {118, 45185.0}, {227, 32075.0}}});
}

TEST_F(GeneratedInstallationTest, MonteCarloRunOfThreeIterations) {
  a.McIterations = 3;
  a.g_Seed = 77;
  WriteMonteCarloWithoutFiles("residues/SampleMC.R08", "residues/SampleMC3.R08");
  Run("residues/SampleMC3.R08", 1);
  Check({0.00030486402f, 287.2150250724226, 0.21884156216705633, 988515.0, 27.0, 7343304.0, 0.0016245453f,
         {{19, 58299.0}, {21, 92958.0}, {22, 48396.0}, {28, 48396.0}, {32, 34659.0}, {34, 54616.0}, {35, 92958.0},
          {38, 48079.0}, {42, 19491.0}, {60, 45185.0}, {63, 5097.0}, {66, 45185.0}, {74, 48079.0}, {77, 54616.0},
          {91, 48396.0}, {120, 54616.0}, {125, 32075.0}, {142, 45185.0}, {194, 48079.0}, {257, 32075.0},
          {269, 32075.0}}});
}

}  // namespace
}  // namespace acute
