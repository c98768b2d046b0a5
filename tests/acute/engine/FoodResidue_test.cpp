// The residue and exposure of an eaten food form: the preparation of the
// per-food-form tables and the draws of a Monte Carlo iteration.
#include "acute/engine/FoodResidue.h"

#include <gtest/gtest.h>

#include "acute/engine/RdlMeans.h"
#include "common/Distributions.h"
#include "tests/acute/RunFixture.h"

namespace acute {
namespace {

/// A small run: commodity 1 has food forms 1 and 2, commodity 2 food form
/// 3, commodity 3 none.
struct SmallRun {
  SmallRun() {
    master.g_CommodityNFFMaster = {0, 2, 1, 0};
    master.g_CommodityFirstFF = {0, 1, 3, 0};
    master.g_FfCode = {0, 101, 102, 201};
    SizeRunResidueTables(3, 3, residues);
    list.Resize(4);
  }

  /// Prepares the tables as a run does, with a uniform generator seeded 7.
  EngineOutcome Prepare(int16_t monteCarlo, int16_t hold = 0, int16_t secondFactor = 0) {
    EngineOutcome outcome = ComputeRdlMeans(list, store, means);
    if (outcome.ok()) outcome = PrepareResidueTables(residues, master, list, means, monteCarlo, hold, 0, tables);
    if (!outcome.ok()) return outcome;
    ComputeFoodFactors(residues, master, secondFactor, tables);
    tables.RdfValues = store.RdfValues;
    SizeIterationResidues(tables, 8, state);
    draws.Seed(false, 7, 0);
    return outcome;
  }
  void Entry(int16_t r, int16_t type, float p1, float p2 = 0, float p3 = 0) {
    list.g_RdlType[static_cast<size_t>(r)] = type;
    list.g_RdlParam[static_cast<size_t>(r)] = {0, p1, p2, p3};
  }
  float Item(size_t k, int16_t f, float grams, bool calibration = false) {
    return ItemExposure(tables, state, draws, calibration, k, f, grams);
  }

  MasterListTables master;
  RunResidueTables residues;
  RunDistributionList list;
  std::vector<float> means;
  RdfValueStore store{"", 0, 1, {}};
  FoodResidueTables tables;
  IterationResidues state;
  UniformDraws draws;
};

/// The draws a second generator with the same seed gives, to count what an
/// item consumed.
std::vector<float> Draws(int n) {
  UniformDraws d;
  d.Seed(false, 7, 0);
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(d.Next());
  return v;
}

TEST(FoodResidueTest, CommodityRowWithoutFoodformRowsGivesEveryFoodformItsFactor) {
  SmallRun run;
  run.residues.g_RowResidue[1] = 2.0f;
  run.residues.g_RowAdj1[1] = 1.5f;
  run.residues.g_RowAdj2[1] = 3.0f;  // the second factor is off
  run.residues.g_RowResidue[3] = 4.0f;  // no food forms: drops out
  ASSERT_TRUE(run.Prepare(0).ok());
  EXPECT_EQ(run.tables.foodforms[1].factor, 0.0015f * 2.0f);
  EXPECT_EQ(run.tables.foodforms[2].factor, 0.0015f * 2.0f);
  EXPECT_EQ(run.tables.foodforms[3].factor, 0.0f);
  EXPECT_EQ(run.residues.g_RowResidue[3], 0.0f);
  EXPECT_EQ(run.residues.g_RowNFF[1], 2.0f);
  BeginIteration(run.tables, 1, run.state);
  EXPECT_FLOAT_EQ(run.Item(0, 2, 100), 0.3f);
  EXPECT_EQ(run.state.ItemResidue[0], 2.0f);
  EXPECT_EQ(run.tables.g_WaterResidues, 0);
}

TEST(FoodResidueTest, SecondFactorWhenTheRunAsks) {
  SmallRun run;
  run.residues.g_RowNFF[2] = 1;
  run.residues.g_FfResidue[3] = 1.0f;
  run.residues.g_FfAdj1[3] = 1.0f;
  run.residues.g_FfAdj2[3] = 0.5f;
  ASSERT_TRUE(run.Prepare(0, 0, 1).ok());
  EXPECT_EQ(run.tables.foodforms[3].factor, 0.001f * 0.5f);
}

TEST(FoodResidueTest, AFoodformOfACommodityWithoutResidueKeepsNoPointers) {
  SmallRun run;
  run.Entry(1, kRdlConstant, 5.0f);
  run.residues.g_RowNFF[1] = 2;  // commodity residue 0, food-form rows of its own
  run.residues.g_FfResidue[1] = 0.2f;
  run.residues.g_FfAdj1[1] = 1.0f;
  run.residues.g_FfRdlPointer[1] = {0, 1, 0, 0, 0, 0};
  run.residues.g_FfRdlRatio[1] = {0, 1, 0, 0, 0, 0};
  run.residues.g_FfRdlPointer[2] = {0, 1, 0, 0, 0, 0};
  run.residues.g_FfRdlRatio[2] = {0, 1, 0, 0, 0, 0};
  run.residues.g_NPointerColumns = 1;
  ASSERT_TRUE(run.Prepare(1).ok());
  EXPECT_FALSE(run.tables.foodforms[1].hasPointers);
  EXPECT_EQ(run.tables.foodforms[1].factor, 0.001f * 0.2f);
  EXPECT_EQ(run.tables.foodforms[2].factor, 0.0f);  // residue 0: not counted at all
  BeginIteration(run.tables, 1, run.state);
  EXPECT_EQ(run.Item(0, 1, 10), 0.001f * 0.2f * 10);
  EXPECT_EQ(run.draws.Next(), Draws(1)[0]);  // no draw taken
}

TEST(FoodResidueTest, EmpiricalEntryValuesLodsAndZerosByTheDraw) {
  SmallRun run;
  run.Entry(2, kRdlValues, 0);
  run.list.g_RdfFirstRecord[2] = 2;
  run.list.g_RdfNValueRecords[2] = 3;
  run.list.g_RdfNResidues[2] = 5;
  run.list.g_RdfCount7[2] = 10;
  run.list.g_RdfLodValue[2] = 0.01f;
  run.store.RdfValues = {0, 9, 1, 2, 3, 9};
  ASSERT_TRUE(run.Prepare(1).ok());
  struct Case {
    float u, residue;
  };
  for (const Case& c : {Case{0.0f, 1}, Case{0.15f, 2}, Case{0.299f, 3}, Case{0.3f, 0.01f}, Case{0.499f, 0.01f},
                        Case{0.5f, 0}, Case{0.99999988f, 0}}) {
    EXPECT_EQ(DrawnResidue(run.tables, run.state, 0, 2, c.u), c.residue) << c.u;
  }
}

/// Commodity 1 (food forms 1, 2) with residue 1 and `columns` pointer
/// columns to entries 1 and 2 with the given ratios.
SmallRun PointedRun(int16_t columns, float ratio1, float ratio2, int16_t hold = 0) {
  SmallRun run;
  run.Entry(1, kRdlUniform, 0, 10);
  run.Entry(2, kRdlConstant, 0);
  run.residues.g_NPointerColumns = columns;
  run.residues.g_RowResidue[1] = 1.0f;
  run.residues.g_RowAdj1[1] = 1.0f;
  run.residues.g_RowRdlPointer[1] = {0, 1, 2, 0, 0, 0};
  run.residues.g_RowRdlRatio[1] = {0, ratio1, ratio2, 0, 0, 0};
  EXPECT_TRUE(run.Prepare(1, hold).ok());
  return run;
}

TEST(FoodResidueTest, ASinglePointerColumnTakesNoEntryChoiceDraw) {
  SmallRun run = PointedRun(1, 0.5f, 0);
  BeginIteration(run.tables, 1, run.state);
  const float u = Draws(2)[0];
  EXPECT_EQ(run.Item(0, 1, 100), 0.001f * 100 * common::UniformQuantile(u, 0, 10));
  EXPECT_EQ(run.draws.Next(), Draws(2)[1]);  // one draw: the residue's
}

TEST(FoodResidueTest, EntryChoiceByCumulativeRatios) {
  SmallRun run = PointedRun(2, 0.25f, 0.75f);
  const std::vector<float> u = Draws(2);
  BeginIteration(run.tables, 1, run.state);
  const float exposure = run.Item(0, 1, 100);
  if (u[0] < 0.25f) {
    EXPECT_EQ(exposure, 0.001f * 100 * common::UniformQuantile(u[1], 0, 10));
  } else {
    EXPECT_EQ(exposure, 0.0f);  // entry 2, a constant 0; it still takes its draw
  }
  EXPECT_EQ(run.draws.Next(), Draws(3)[2]);
}

TEST(FoodResidueTest, AChosenColumnWithoutPointerTakesTheFoodformsOwnResidue) {
  SmallRun run = PointedRun(2, 0.5f, 0.5f);
  run.residues.g_RowRdlPointer[1] = {0, 0, 1, 0, 0, 0};  // column 1 points nowhere
  run.residues.g_RowNFF[1] = 0;
  run.residues.g_RowResidue[1] = 0.4f;
  ASSERT_TRUE(run.Prepare(1).ok());
  bool nowhere = false, drawn = false;
  for (int32_t seed = 1; seed <= 20; ++seed) {
    UniformDraws reference;
    reference.Seed(false, seed, 0);
    const float choice = reference.Next(), u = reference.Next();
    run.draws.Seed(false, seed, 0);
    BeginIteration(run.tables, 1, run.state);
    const float exposure = run.Item(0, 1, 100);
    if (choice < 0.5f) {
      nowhere = true;
      EXPECT_EQ(exposure, 0.001f * 100 * 0.4f) << seed;
      EXPECT_EQ(run.state.ItemResidue[0], 0.4f) << seed;
    } else {
      drawn = true;
      EXPECT_EQ(exposure, 0.001f * 100 * common::UniformQuantile(u, 0, 10)) << seed;
    }
  }
  EXPECT_TRUE(nowhere && drawn);
}

// Ratios that add to 1 within the residue file's tolerance: a draw above
// their sum takes the last pair, never an error that ends the program.
TEST(FoodResidueTest, ADrawJustAboveRatiosWithinTheToleranceTakesTheLastPair) {
  const float second = 0.4999992f;
  ASSERT_LT(0.5f + second, 1.0f);
  // The largest draw the generators give, above the ratios' sum.
  struct HighDraws {
    float Next() { return 1.0f - 1.0f / 16777216; }
  } high;
  SmallRun run = PointedRun(2, 0.5f, second);
  BeginIteration(run.tables, 1, run.state);
  EXPECT_EQ(ItemExposure(run.tables, run.state, high, false, 0, 1, 100), 0.0f);  // entry 2, the constant 0
  EXPECT_FALSE(run.state.errorSelecting);
  // Ratios that add to less than the tolerance stay an error.
  SmallRun short_ = PointedRun(2, 0.5f, 0.499f);
  BeginIteration(short_.tables, 1, short_.state);
  EXPECT_EQ(ItemExposure(short_.tables, short_.state, high, false, 0, 1, 100), 0.0f);
  EXPECT_TRUE(short_.state.errorSelecting);
}

TEST(FoodResidueTest, ADrawBeyondTheRatiosIsAnErrorSelecting) {
  // Ratios summing to 0.9: find a seed whose first draw is 0.9 or more.
  int32_t seed = 1;
  for (UniformDraws probe;; ++seed) {
    probe.Seed(false, seed, 0);
    if (probe.Next() >= 0.9f) break;
  }
  SmallRun run = PointedRun(2, 0.5f, 0.4f);
  run.draws.Seed(false, seed, 0);
  BeginIteration(run.tables, 1, run.state);
  EXPECT_EQ(run.Item(0, 1, 100), 0.0f);
  EXPECT_TRUE(run.state.errorSelecting);
  const EngineOutcome outcome = ErrorSelecting();
  EXPECT_TRUE(outcome.endProgram);
  EXPECT_EQ(outcome.message.text, "Error selecting ii");
  EXPECT_EQ(outcome.message.style, ui::vbOKOnly);
}

TEST(FoodResidueTest, HeldResiduesLastTheIterationOnly) {
  SmallRun run = PointedRun(1, 1.0f, 0, 1);
  const std::vector<float> u = Draws(2);
  BeginIteration(run.tables, 2, run.state);
  const float first = run.Item(0, 1, 100);
  EXPECT_EQ(run.Item(1, 1, 100), first);  // held, not drawn again
  EXPECT_EQ(run.state.ItemResidue[1], common::UniformQuantile(u[0], 0, 10));
  BeginIteration(run.tables, 2, run.state);
  EXPECT_EQ(run.Item(0, 1, 100), 0.001f * 100 * common::UniformQuantile(u[1], 0, 10));  // drawn afresh
}

TEST(FoodResidueTest, AHeldZeroContributesNothingAndIsNotDrawnAgain) {
  SmallRun run;
  run.Entry(1, kRdlConstant, 0);
  run.residues.g_NPointerColumns = 1;
  run.residues.g_RowResidue[1] = 1.0f;
  run.residues.g_RowAdj1[1] = 1.0f;
  run.residues.g_RowRdlPointer[1] = {0, 1, 0, 0, 0, 0};
  run.residues.g_RowRdlRatio[1] = {0, 1, 0, 0, 0, 0};
  ASSERT_TRUE(run.Prepare(1, 1).ok());
  BeginIteration(run.tables, 2, run.state);
  EXPECT_EQ(run.Item(0, 2, 50), 0.0f);
  EXPECT_EQ(run.Item(1, 2, 50), 0.0f);
  EXPECT_EQ(run.draws.Next(), Draws(2)[1]);  // the constant took one draw, the held zero none
}

TEST(FoodResidueTest, CalibrationTakesTheRatioWeightedMeanWithoutDraws) {
  SmallRun run = PointedRun(2, 0.25f, 0.75f);  // means 5 (uniform 0..10) and 0 (skipped)
  EXPECT_EQ(run.tables.foodforms[1].meanResidue, 5.0f);  // 1.25 over the ratio 0.25
  BeginIteration(run.tables, 1, run.state);
  EXPECT_EQ(run.Item(0, 1, 100, true), 0.001f * 100 * 5.0f);
  EXPECT_EQ(run.draws.Next(), Draws(1)[0]);
  SmallRun halves = PointedRun(2, 0.5f, 0.5f);
  halves.Entry(2, kRdlConstant, 1);
  ASSERT_TRUE(halves.Prepare(1).ok());
  EXPECT_EQ(halves.tables.foodforms[1].meanResidue, 3.0f);  // 5 x 0.5 + 1 x 0.5, ratios summing to 1
}

TEST(FoodResidueTest, APointerToAnEntryWithoutDistributionStopsTheRun) {
  SmallRun run = PointedRun(1, 1.0f, 0);
  run.residues.g_RowRdlPointer[1] = {0, 3, 0, 0, 0, 0};  // entry 3 is empty
  run.residues.g_RowNFF[1] = 0;
  const EngineOutcome outcome = run.Prepare(1);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.message.text.find("entry 3"), std::string::npos) << outcome.message.text;
}

// The drinking-water food forms of a generated catalogue: commodity 532's
// first, all of 533's and the first of 549..556.
TEST(FoodResidueTest, WaterFoodformsWithTheSameFirstPointerShareTheirDraw) {
  const installation::Catalogue catalogue = installation::MakeCatalogue({});
  SmallRun run;
  run.master = MasterOf(catalogue);
  SizeRunResidueTables(static_cast<int16_t>(catalogue.nCommodities()), static_cast<int16_t>(catalogue.nFoodforms()),
                       run.residues);
  run.Entry(1, kRdlUniform, 0, 10);
  run.Entry(2, kRdlUniform, 0, 10);
  run.residues.g_NPointerColumns = 1;
  for (const auto& [c, entry] : {std::pair<size_t, int16_t>{532, 1}, {533, 1}, {549, 2}}) {
    run.residues.g_RowResidue[c] = 1.0f;
    run.residues.g_RowAdj1[c] = 1.0f;
    run.residues.g_RowRdlPointer[c] = {0, entry, 0, 0, 0, 0};
    run.residues.g_RowRdlRatio[c] = {0, 1, 0, 0, 0, 0};
  }
  ASSERT_TRUE(run.Prepare(1).ok());
  const int16_t tap = catalogue.commodities[531].firstFoodform;
  const int16_t indirect = catalogue.commodities[532].firstFoodform;
  const int16_t source = catalogue.commodities[548].firstFoodform;
  EXPECT_EQ(run.tables.foodforms[static_cast<size_t>(tap)].waterGroup, 1);
  EXPECT_EQ(run.tables.foodforms[static_cast<size_t>(indirect)].waterGroup, 1);
  EXPECT_EQ(run.tables.foodforms[static_cast<size_t>(source)].waterGroup, 2);
  EXPECT_EQ(run.tables.g_WaterResidues, 1);
  SizeIterationResidues(run.tables, 3, run.state);
  BeginIteration(run.tables, 3, run.state);
  run.Item(0, tap, 100);
  run.Item(1, indirect, 100);
  run.Item(2, source, 100);
  const std::vector<float> u = Draws(2);
  EXPECT_EQ(run.state.ItemResidue[0], common::UniformQuantile(u[0], 0, 10));
  EXPECT_EQ(run.state.ItemResidue[1], run.state.ItemResidue[0]);
  EXPECT_EQ(run.state.ItemResidue[2], common::UniformQuantile(u[1], 0, 10));
}

}  // namespace
}  // namespace acute
