// Person-day exposures on a few hand-made participants, worked by hand.
#include "acute/engine/PersonDayExposure.h"

#include <gtest/gtest.h>

#include "acute/engine/ExposureBins.h"
#include "tests/acute/AnalysisFixture.h"

namespace acute {
namespace {

using Item = common::IntakeFoodItem;

class PersonDayTest : public ::testing::Test, public AnalysisFixture {
 protected:
  /// One household with one participant of sample weight 1000.
  void OneParticipant(float bodyWeight, std::vector<Item> day1, std::vector<Item> day2 = {}, bool occasion = false) {
    a.walk.g_EatingOccasion = occasion ? 1 : 0;
    a.personDay.g_EatingOccasion = a.walk.g_EatingOccasion;
    Intake(IntakeFileBuilder(occasion)
               .Household(1, 1)
               .Participant(Person(30, '1', 1000, bodyWeight, std::move(day1), std::move(day2)))
               .bytes());
  }
  /// The exposure of the single user-day of the main pass.
  float OnlyUserDay() const {
    EXPECT_EQ(a.stats.UserDayCount[1], 1.0);
    return static_cast<float>(a.stats.SumExposure[1] / 1000);
  }
};

TEST_F(PersonDayTest, TwoItemsWithKnownResiduesAndFactors) {
  a.residueTables.g_RowResidue[1] = 2.0f;  // food forms 1 and 2 at 2 ppm with factor #1 1.5
  a.residueTables.g_RowAdj1[1] = 1.5f;
  Residue(3, 1.0f);
  OneParticipant(70, {{1, 100, 0}, {3, 50, 0}});
  a.personDay.g_DivideByBodyWeight = 1;
  ASSERT_TRUE(RunPasses().ok());
  // 100 g x 2 ppm x 1.5 / 1000 + 50 g x 1 ppm / 1000 = 0.35 mg, over 70 kg.
  const float expected = (0.0015f * 2.0f * 100 + 0.001f * 50) / 70;
  EXPECT_FLOAT_EQ(OnlyUserDay(), 0.005f);
  EXPECT_EQ(OnlyUserDay(), expected);
  EXPECT_EQ(a.stats.WeightedUserDays[1], 1000.0);
  EXPECT_EQ(a.stats.PopWeightTotal[1], 2000.0);  // two person-days
  EXPECT_EQ(a.stats.SumSquares[1], static_cast<double>(expected) * expected * 1000);
  // The calibration mean is this exposure, so it lands in the bin at the scale.
  EXPECT_EQ(a.BinScale[1], expected);
  EXPECT_EQ(a.stats.Weight(1, 101), 1000.0);
  EXPECT_EQ(a.stats.LargestExposure[1], expected);
}

TEST_F(PersonDayTest, ADayWithoutResidueFoodsIsAPersonDayButNoUserDay) {
  Residue(3, 1.0f);
  OneParticipant(70, {{1, 100, 0}}, {{3, 10, 0}});
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_EQ(a.stats.UserDayCount[1], 1.0);
  EXPECT_EQ(a.stats.PopPersonDays[1], 2.0);
  EXPECT_FLOAT_EQ(OnlyUserDay(), 0.01f);
}

TEST_F(PersonDayTest, TwoDayAverageHalvesTheCombinedDay) {
  Residue(1, 1.0f);
  OneParticipant(50, {{1, 100, 0}});
  a.personDay.g_TwoDayAverage = 1;
  EXPECT_FLOAT_EQ((RunPasses(), OnlyUserDay()), 0.05f);
  EXPECT_EQ(a.stats.PopPersonDays[1], 1.0);
  a.personDay.g_DivideByBodyWeight = 1;
  EXPECT_FLOAT_EQ((RunPasses(), OnlyUserDay()), 0.001f);
}

TEST_F(PersonDayTest, ReversalTakesThePeakOfTheDecayedExposure) {
  Residue(1, 1.0f);  // 1000 g: 1 mg
  a.personDay.g_Reversal = 1;
  a.personDay.g_HalfLifeHours = 2;
  struct Case {
    std::vector<Item> day;
    float peak;
  };
  for (const Case& c : {Case{{{1, 1000, 800}, {1, 1000, 1000}}, 1.5f},     // two hours apart
                        Case{{{1, 1000, 800}, {1, 1000, 805}}, 2.0f},      // within 10 minutes: in full
                        Case{{{1, 3000, 600}, {1, 1000, 1200}}, 3.0f},     // 1 + 3 x 0.125 stays below 3
                        Case{{{1, 1000, 1200}, {2, 5, 700}, {1, 1000, 900}}, 2.0f}}) {  // earlier by clock: in full
    OneParticipant(70, c.day, {}, true);
    ASSERT_TRUE(RunPasses().ok());
    EXPECT_FLOAT_EQ(OnlyUserDay(), c.peak) << c.day.size();
    // The calibration pass adds the day's exposures up.
    float sum = 0;
    for (const Item& i : c.day) sum += i.FoodformIndex == 1 ? i.AmountGrams / 1000 : 0;
    EXPECT_FLOAT_EQ(a.BinScale[1], sum);
  }
}

TEST_F(PersonDayTest, ReversalTimesOfRecordsWithoutAUsableTime) {
  Residue(1, 1.0f);
  a.personDay.g_Reversal = 1;
  a.personDay.g_HalfLifeHours = 1;
  // A first counted item at 2500 is taken at 0:01; at 2:01 the second has
  // decayed by 2 half-lives: 1 x 0.25 + 1.
  OneParticipant(70, {{1, 1000, 2500}, {1, 1000, 201}}, {}, true);
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_FLOAT_EQ(OnlyUserDay(), 1.25f);
  // A later record without a time takes the last usable time, that of the
  // uncounted record before it.
  OneParticipant(70, {{1, 1000, 100}, {2, 5, 300}, {1, 1000, 9999}}, {}, true);
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_FLOAT_EQ(OnlyUserDay(), 1.25f);
}

TEST_F(PersonDayTest, DailyTotalsHaveNoTimesSoReversalSumsTheDay) {
  Residue(1, 1.0f);
  a.personDay.g_Reversal = 1;
  a.personDay.g_HalfLifeHours = 2;
  OneParticipant(70, {{1, 1000, 0}, {1, 2000, 0}});
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_FLOAT_EQ(OnlyUserDay(), 3.0f);
}

TEST_F(PersonDayTest, BadParticipantsStopTheRun) {
  Residue(1, 1.0f);
  OneParticipant(0, {{1, 100, 0}});
  EngineOutcome outcome = RunPasses();
  EXPECT_EQ(outcome.status, 1);
  EXPECT_FALSE(outcome.endProgram);
  EXPECT_NE(outcome.message.text.find("body weight of 0"), std::string::npos) << outcome.message.text;

  OneParticipant(70, {{4, 100, 0}});  // the master list has food forms 1 to 3
  outcome = RunPasses();
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.text.find(folder.path() + "/Intake1"), std::string::npos) << outcome.message.text;
}

/// Food form 1 draws from entry 1; the tests set the entry.
void MonteCarlo(AnalysisFixture& f, int32_t iterations) {
  f.a.g_McListCount = 1;
  f.a.McIterations = iterations;
  f.a.g_Seed = 11;
  f.a.distributions.Resize(1);
  f.a.residueTables.g_NPointerColumns = 1;
  f.a.residueTables.g_RowResidue[1] = 1.0f;
  f.a.residueTables.g_RowAdj1[1] = 1.0f;
  f.a.residueTables.g_RowRdlPointer[1] = {0, 1, 0, 0, 0, 0};
  f.a.residueTables.g_RowRdlRatio[1] = {0, 1, 0, 0, 0, 0};
}

TEST_F(PersonDayTest, EveryIterationIsBinnedWithTheFullWeight) {
  MonteCarlo(*this, 10);
  a.distributions.g_RdlType[1] = kRdlUniform;
  a.distributions.g_RdlParam[1] = {0, 1, 2, 0};
  OneParticipant(70, {{1, 100, 0}});
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_EQ(a.stats.UserDayCount[1], 10.0);
  EXPECT_EQ(a.stats.PopWeightTotal[1], 1000.0 * 2 * 10);
  double binned = 0;
  for (int b = 0; b < kBinCount; ++b) binned += a.stats.Weight(1, b);
  EXPECT_EQ(binned, 10 * 1000.0);
  EXPECT_FLOAT_EQ(a.BinScale[1], 0.15f);  // the calibration's mean residue 1.5
}

TEST_F(PersonDayTest, ZeroResiduesMakeAUserDayInBinZero) {
  MonteCarlo(*this, 3);
  a.distributions.g_RdlType[1] = kRdlConstant;  // a constant 0
  OneParticipant(70, {{1, 100, 0}});
  ASSERT_TRUE(RunPasses().ok());
  EXPECT_EQ(a.stats.UserDayCount[1], 3.0);
  EXPECT_EQ(a.stats.Weight(1, 0), 3000.0);
  EXPECT_EQ(a.BinScale[1], kEmptyBinScale);
}

}  // namespace
}  // namespace acute
