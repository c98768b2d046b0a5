// The dietary residue and drinking-water tables of a run, from small residue
// files over a lookup table of a few commodities.
#include "calendar/run/RunResidueTables.h"

#include <gtest/gtest.h>

#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;
using testing::ResidueHeader;

// Commodity 1: food forms 1..3; 2: food forms 4..5; 3: none; 532 direct
// water (food form 6); 549..552 direct by source (7 tap .. 8 bottled);
// 533 indirect water (food forms 9..10).
struct RunResidueTest : InputsTest {
  RunResidueTest() {
    SupportSettings& s = data.support;
    s.g_MakeCode = "05-10-a";
    s.g_HighRACIndex = 600;
    s.g_NRACFF = 12;
    s.g_WaterFFCode = 532, s.g_WaterFFRangeLow = 549, s.g_WaterFFRangeHigh = 552;
    s.g_WaterFFDirectAll = 6, s.g_WaterFFDirectTap = 7, s.g_WaterFFDirectBottled = 8;
    s.g_WaterFFIndirectAll = 9, s.g_NFFWaterIndirect = 2;
    data.lookup.g_RACIndex1.assign(601, 0);
    data.lookup.g_RACIndex2.assign(601, 0);
    data.lookup.g_RACFFCode.assign(13, 0);
    Owns(1, 1, 3);
    Owns(2, 4, 2);
    Owns(532, 6, 1);
    Owns(549, 7, 1);
    Owns(550, 8, 1);
    Owns(533, 9, 2);
    for (int f = 1; f <= 12; ++f) data.lookup.g_RACFFCode[static_cast<size_t>(f)] = static_cast<int16_t>(100 + f);
    data.run.g_DietaryYN = "Y";
    data.run.g_ResidueFile = "chem.R08";
  }
  void Owns(int i, int16_t first, int16_t count) {
    data.lookup.g_RACIndex2[static_cast<size_t>(i)] = first;
    data.lookup.g_RACIndex1[static_cast<size_t>(i)] = count;
  }
  /// Rows after a plain header, or after a distribution list `list` (its
  /// count, entries, end marker and the row-count and pair line).
  int16_t Build(const std::string& rows, const std::string& script = "", const std::string& list = "") {
    folder.Write("chem.R08", ResidueHeader(list.empty() ? "05-10-aNH2" : "05-10-aMCNH2") +
                                 (list.empty() ? " 999  0 \r\n" : list) + rows);
    MarkWaterFoodforms(data.support, data.run.g_NWaterYears, t);
    int16_t status = 0;
    BuildRunResidueTables(Host(script), data, settings, t, status);
    return status;
  }
  RunSettings settings;
  RunResidueTables t;
};

/// A commodity row without distribution pairs: index, code, crop group,
/// residue, factors 1 and 2, food-form rows.
std::string Commodity(int i, const char* residue, const char* f1, const char* f2, int foodforms) {
  return " " + std::to_string(i) + " \"0" + std::to_string(i) + "000000\",\"1\", " + residue + "  " + f1 + "  " + f2 +
         "  " + std::to_string(foodforms) + " \"Name\", \"\"\r\n";
}

/// A distribution list of two constants, 1 (.5) and 2 (.7).
const std::string kTwoEntries = " 2 \r\n 1 -1  .5  0 \r\n 2 -1  .7  0 \r\n-1  \"\"\r\n";

std::string Foodform(int code, const char* residue, const char* f1, const char* f2) {
  return "     " + std::to_string(code) + " \"Form\", " + residue + "  " + f1 + "  " + f2 + " \"\"\r\n";
}

TEST_F(RunResidueTest, ACommodityRowSpreadsOverItsFoodFormsWithTheResidueInTheFactor) {
  for (int16_t second : {int16_t{1}, int16_t{0}}) {
    data.run.g_UseSecondAdjustment = second;
    ASSERT_EQ(Build(Commodity(1, "2", "1.5", "2", 0)), 0) << Transcript();
    for (int f = 1; f <= 3; ++f) {
      EXPECT_EQ(t.FoodformResidue(f), 2.0f);
      // 1.5 / 1000 x 2.0 (factor 2, when used) x 2.0 (the residue)
      EXPECT_FLOAT_EQ(t.FFFactor[static_cast<size_t>(f)], second ? 0.006f : 0.003f);
      // the food forms' report texts stay in the program data after the run
      EXPECT_EQ(data.foodforms.g_RunFFCodes[static_cast<size_t>(f)], 100 + f);
      EXPECT_EQ(data.foodforms.g_RunFFCommodityText[static_cast<size_t>(f)], t.file.commodityCode[1]);
    }
    EXPECT_EQ(t.FFFactor[4], 0);
  }
}

TEST_F(RunResidueTest, FoodFormRowsKeepTheirOwnValuesAndZeroResiduesGiveNoFactor) {
  ASSERT_EQ(Build(Commodity(1, ".5", "1", "1", 1) + Foodform(102, ".4", "2", "1") + Commodity(2, "0", "1", "1", 1) +
                  Foodform(104, ".9", "1", "1") + Commodity(3, "1", "1", "1", 0)),
            0)
      << Transcript();
  EXPECT_FLOAT_EQ(t.FFFactor[2], 2.0f / 1000 * 0.4f);
  EXPECT_EQ(t.FFFactor[1], 0);  // no row of its own
  EXPECT_EQ(t.FFFactor[4], 0);  // its commodity's residue is 0
  EXPECT_EQ(t.file.commodityResidue[3], 0);  // no food forms: the residue is dropped
}

TEST_F(RunResidueTest, RunningRatiosChooseTheDistributionsAndLeaveTheResidueOut) {
  const std::string rows = " 1 \"01000000\",\"1\", 1  1  .25  2  .75  1  1  0 \"Name\", \"\"\r\n";
  ASSERT_EQ(Build(rows, "", kTwoEntries + " 999  2 \r\n"), 0) << Transcript();
  ASSERT_EQ(t.g_NRDLColumns, 2);
  EXPECT_FLOAT_EQ(t.CumRatio(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(t.CumRatio(1, 2), 1.0f);
  EXPECT_EQ(t.Pointer(1, 2), 2);
  EXPECT_FLOAT_EQ(t.FFFactor[1], 0.001f);  // the residue comes from the distributions
}

TEST_F(RunResidueTest, WaterResiduesAndTheirDistributionGroups) {
  const std::string rows =
      " 533 \"86020000\",\"1\", 1  1  1  1  1  0 \"Water\", \"\"\r\n"
      " 550 \"86012000\",\"1\", 1  2  1  1  1  0 \"Bottled\", \"\"\r\n";
  ASSERT_EQ(Build(rows, "", kTwoEntries + " 999  1 \r\n"), 0) << Transcript();
  EXPECT_EQ(settings.WaterResidueGiven, 1);
  EXPECT_EQ(t.NWaterGroups, 2);
  EXPECT_EQ(t.WaterDistGroup[8], 1);  // the first qualifying water form, bottled, opens group 1
  EXPECT_EQ(t.WaterDistGroup[9], 2);
  EXPECT_EQ(t.WaterDistGroup[10], 2);  // same pointer as 9: the same group
}

TEST_F(RunResidueTest, PrzmExamsWaterReplacesItemizedNonBottledWater) {
  data.run.g_NWaterYears = 3;
  ASSERT_EQ(Build(Commodity(533, ".2", "3", "3", 0) + Commodity(549, ".3", "1", "1", 0), "answer OK\n"), 0);
  EXPECT_EQ(Transcript(), OkBox("Note:", "information",
                                "PRZM-EXAMS residue data will be used for all water other than bottled water (direct "
                                "and/or indirect, if any) specifically itemized  in the current dietary residue file."));
  EXPECT_EQ(t.FoodformResidue(9), 1.0f);
  EXPECT_EQ(t.file.foodformAdj1[9], 1.0f);
  EXPECT_EQ(data.run.g_PEIndirectApplied, 1);
  EXPECT_EQ(data.run.g_PEDirectApplied, 2);
  // The factors are formed before the set-up: the file's factor 1 stays in
  // the multiplier, the residue comes from the series.
  EXPECT_FLOAT_EQ(t.FFFactor[9], 0.003f);
  EXPECT_EQ(t.CumRatio(9, 1), 0);
  // Direct water of all sources and tap water together (the file reader
  // refuses that pair; the set-up handles it all the same): 2 after 1.  A
  // negative indirect residue is replaced, a negative tap residue is not.
  t.file.foodformResidue[6] = 0.1f;
  t.file.foodformResidue[7] = -0.3f;
  t.file.foodformResidue[10] = -0.2f;
  int16_t status = 0;
  PreparePEWater(Host("answer OK\n"), data, t, status);
  EXPECT_EQ(data.run.g_PEDirectApplied, 1);
  EXPECT_EQ(t.FoodformResidue(10), 1.0f);
  EXPECT_EQ(t.FoodformResidue(7), -0.3f);
  t.file.foodformResidue[7] = 0.3f;
  PreparePEWater(Host("answer OK\n"), data, t, status);
  EXPECT_EQ(data.run.g_PEDirectApplied, 2);
}

TEST_F(RunResidueTest, PrzmExamsRefusals) {
  data.run.g_NWaterYears = 3;
  EXPECT_EQ(Build(Commodity(550, ".3", "1", "1", 0), "answer OK\n"), 1);
  EXPECT_NE(Transcript().find("box \"Warning!\" information [OK]: In order to use PRZM-EXAMS residue data for water"),
            std::string::npos);
  data.run.g_DietaryYN = "N";
  MarkWaterFoodforms(data.support, 3, t);
  int16_t status = 0;
  PreparePEWater(Host("answer OK\n"), data, t, status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(Transcript().find("\"Setting Up PRZM-EXAMS\""), std::string::npos);
}

TEST_F(RunResidueTest, TheDirectWaterOptionNeedsDirectWaterWithAResidue) {
  data.run.g_DMFDirectWater = 1;
  ASSERT_EQ(Build(Commodity(1, "1", "1", "1", 0)), 0);
  EXPECT_EQ(settings.DMFWaterKind, 0);
  EXPECT_EQ(data.run.g_DMFDirectWater, 0);
  data.run.g_DMFDirectWater = 1;
  ASSERT_EQ(Build(Commodity(549, "1", "1", "1", 0)), 0);
  EXPECT_EQ(settings.DMFWaterKind, 4);
}

}  // namespace
}  // namespace calendar
