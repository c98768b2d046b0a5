/*
 * Tests how pointer and ratio pairs are tidied and checked, first on plain arrays and then through
 * the grid window that stores its cells into the data set. The window tests set up the data first,
 * show the grid, change cells by script or directly, and then store, either by clicking cmdOkay or
 * by calling GridToArray. GridToArray takes a status: 0 asks for the checks and 1 stores without
 * them, and it comes back 0 on success or 3 after a failure. Arrays count from 1, so index 0 stays
 * unused.
 */
#include "dietary/ResGridStore.h"

#include <gtest/gtest.h>

#include "dietary/ResGridLayout.h"
#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

// ------------------------------------------------------------ pair rules

struct TidyCase {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  int shown;
  PointerArray pointers;  // index 0 unused
  RatioArray ratios;
  PointerArray wantPointers;
  RatioArray wantRatios;
};

class TidyTest : public ::testing::TestWithParam<TidyCase> {};

// The case is copied because TidyPointerPairs changes both arrays in place.
TEST_P(TidyTest, TidiesThePairs) {
  TidyCase c = GetParam();
  TidyPointerPairs(c.pointers, c.ratios, c.shown);
  EXPECT_EQ(c.pointers, c.wantPointers);
  EXPECT_EQ(c.ratios, c.wantRatios);
}

// A gap can remain: in GapsClose 7 moves from pair 4 to pair 3 and stops there, since 5 stood in
// pair 2, and 5 then moves to pair 1. A pair with pointer 0 gives way with its ratio, so .7 is
// lost when 4 and .3 move down. Ratio 1 is supplied only if the lone pointer has ratio 0 and no
// other pair is in use, shown or not. A negative pointer neither moves nor lets others past.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TidyTest,
    ::testing::Values(
        TidyCase{"GapsClose", 4, {0, 0, 5, 0, 7, 0}, {0, 0, .5f, 0, .5f, 0}, {0, 5, 0, 7, 0, 0}, {0, .5f, 0, .5f, 0, 0}},
        TidyCase{"TravelsSeveralPlaces", 3, {0, 0, 0, 9, 0, 0}, {0, 0, 0, .3f, 0, 0}, {0, 9, 0, 0, 0, 0},
                 {0, .3f, 0, 0, 0, 0}},
        TidyCase{"ZeroPointerDropsItsRatio", 2, {0, 0, 4, 0, 0, 0}, {0, .7f, .3f, 0, 0, 0}, {0, 4, 0, 0, 0, 0},
                 {0, .3f, 0, 0, 0, 0}},
        TidyCase{"LonePointerGetsRatioOne", 1, {0, 5, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0},
                 {0, 1, 0, 0, 0, 0}},
        TidyCase{"LoneRuleSeesPairsNotShown", 1, {0, 5, 0, 0, 0, 8}, {0, 0, 0, 0, 0, .2f}, {0, 5, 0, 0, 0, 8},
                 {0, 0, 0, 0, 0, .2f}},
        TidyCase{"LoneRatioKeptWhenSet", 1, {0, 5, 0, 0, 0, 0}, {0, .4f, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0},
                 {0, .4f, 0, 0, 0, 0}},
        TidyCase{"NegativePointerBlocks", 3, {0, 0, -1, 6, 0, 0}, {0, 0, .5f, .5f, 0, 0}, {0, 0, -1, 6, 0, 0},
                 {0, 0, .5f, .5f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// One flag more than there are slots, so that a slot number is its own index.
std::vector<bool> Defined(std::initializer_list<int> slots) {
  std::vector<bool> defined(kRdlSlots + 1, false);
  for (int s : slots) defined[static_cast<size_t>(s)] = true;
  return defined;
}

// Both pointers are bad here, and the ratios are fine; the lower pair is reported. The pointer of
// pair i sits in column 6 + 2i, so pair 1 gives 8 and pair 2 gives 10.
TEST(PairCheckTest, PointerFailuresComeFirstAndNameTheirColumn) {
  PointerArray p{0, -1, 7, 0, 0, 0};
  RatioArray r{0, .5f, .5f, 0, 0, 0};
  PairCheck check = CheckPointerPairs(p, r, 2, Defined({5}));
  EXPECT_EQ(check.failure, PairCheck::kTemporaryPointer);
  EXPECT_EQ(check.column, 8);

  p = {0, 5, 7, 0, 0, 0};
  check = CheckPointerPairs(p, r, 2, Defined({5}));
  EXPECT_EQ(check.failure, PairCheck::kUndefinedSlot);
  EXPECT_EQ(check.column, 10);
  EXPECT_EQ(check.pointer, 7);

  // An empty list defines no slot at all.
  p = {0, 1, 0, 0, 0, 0};
  r = {0, 1, 0, 0, 0, 0};
  EXPECT_EQ(CheckPointerPairs(p, r, 1, Defined({})).failure, PairCheck::kUndefinedSlot);
}

// The check writes to the pointers: 600 lies beyond the last slot and becomes 0 instead of failing
// as undefined. Its ratio still counts, as .5 + .5 passes where .5 alone would fall short.
TEST(PairCheckTest, PointersAboveTheListBecomeZeroSilently) {
  PointerArray p{0, 5, 600, 0, 0, 0};
  RatioArray r{0, .5f, .5f, 0, 0, 0};
  EXPECT_EQ(CheckPointerPairs(p, r, 2, Defined({5})).failure, PairCheck::kNone);
  EXPECT_EQ(p[2], 0);
  // Pointer #1 cleared this way leaves the sum unchecked.
  p = {0, 501, 0, 0, 0, 0};
  // With pointer #1 still set, a sum of .2 would be refused.
  r = {0, .2f, 0, 0, 0, 0};
  EXPECT_EQ(CheckPointerPairs(p, r, 2, Defined({})).failure, PairCheck::kNone);
  EXPECT_EQ(p[1], 0);
}

TEST(PairCheckTest, TheSumPassesWithinAMillionth) {
  struct Sum {
    float a, b;
    PairCheck::Failure want;
  };
  // .5 + .4999995 misses 1 by half a millionth and passes; .5 + .499998 misses it by two
  // millionths and fails.
  for (const Sum& s : {Sum{.3f, .3f, PairCheck::kSumBelow}, Sum{.6f, .6f, PairCheck::kSumAbove},
                       Sum{.5f, .5000005f, PairCheck::kNone}, Sum{.5f, .4999995f, PairCheck::kNone},
                       Sum{.5f, .499998f, PairCheck::kSumBelow}, Sum{.25f, .75f, PairCheck::kNone}}) {
    PointerArray p{0, 5, 6, 0, 0, 0};
    const RatioArray r{0, s.a, s.b, 0, 0, 0};
    const PairCheck check = CheckPointerPairs(p, r, 2, Defined({5, 6}));
    EXPECT_EQ(check.failure, s.want) << s.a << " + " << s.b;
    if (s.want != PairCheck::kNone) {
      // Too low or too high, the sum is reported at the first ratio's column.
      EXPECT_EQ(check.column, 9);
    }
  }
  // Without pointer #1 no sum is asked for.
  PointerArray p{0, 0, 0, 0, 0, 0};
  EXPECT_EQ(CheckPointerPairs(p, RatioArray{0, .3f, 0, 0, 0, 0}, 2, Defined({})).failure, PairCheck::kNone);
}

// ------------------------------------------------------------ the store

TEST(GridToArrayTest, GapsAreTidiedAndTheSumPassesOnClose) {
  GridFixture f(EnterCell(1, 10, "5") + EnterCell(1, 11, "0.5") + EnterCell(1, 14, "7") + EnterCell(1, 15, ".5") +
                "click frmResGrid.cmdOkay\n");
  // The fixture shows one pair; columns 10 to 15, which the script types into, need four. Set
  // before the grid is shown.
  f.d.g_NPointerColumnsShown = 4;
  f.DefineSlots({5, 7});
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(), "");
  EXPECT_FALSE(f.grid.Loaded());
  EXPECT_EQ(f.d.g_CommodityRdlPointer[1], (PointerArray{0, 5, 0, 7, 0, 0}));
  EXPECT_EQ(f.d.g_CommodityRdlRatio[1], (RatioArray{0, .5f, 0, .5f, 0, 0}));
  // The highest pair in use, not the number of pairs: pairs 1 and 3 give 3, where the untidied 2
  // and 4 would have given 4.
  EXPECT_EQ(f.d.g_NPointerColumns, 3);  // counted after the tidying
}

// With one pair shown there is no column to type a ratio into, so the tidying has to supply the 1
// that lets the sum pass.
TEST(GridToArrayTest, ALonePointerGetsRatioOne) {
  GridFixture f(EnterCell(1, 8, "5") + "click frmResGrid.cmdOkay\n");
  f.DefineSlots({5});
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(), "");
  EXPECT_EQ(f.d.g_CommodityRdlPointer[1][1], 5);
  EXPECT_EQ(f.d.g_CommodityRdlRatio[1][1], 1.0f);
  EXPECT_EQ(f.d.g_NPointerColumns, 1);
}

TEST(GridToArrayTest, RatiosPointThreeTwiceFailAtColumnNine) {
  GridFixture f(EnterCell(2, 8, "5") + EnterCell(2, 9, ".3") + EnterCell(2, 10, "6") + EnterCell(2, 11, ".3") +
                "click frmResGrid.cmdOkay\nanswer OK\n");
  f.d.g_NPointerColumnsShown = 2;
  f.DefineSlots({5, 6});
  f.Include(1, 1);
  f.Include(2, 1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript, Box("Distribution ratio error", "information", "[OK]",
                            "The sum of distribution ratios for non-zero RDL pointers (.6) for commodity code " +
                                f.Master(2).code + " is less than 1.0.  You must change this now.") +
                            "answer OK\n");
  // A failure keeps the window open and puts the cursor on the cell to correct: row 2 is the
  // second included commodity, column 9 its first ratio.
  EXPECT_TRUE(f.grid.Loaded());
  EXPECT_TRUE(f.grid.grdRes.Visible());
  EXPECT_EQ(f.grid.grdRes.Row(), 2);
  EXPECT_EQ(f.grid.grdRes.Col(), 9);
  // Stored all the same.
  EXPECT_EQ(f.d.g_CommodityRdlRatio[2][2], .3f);
}

// Commodities 2 and 3 both have a bad pointer. Only the first gets a box, yet the loop goes on and
// stores row 3.
TEST(GridToArrayTest, OnlyTheFirstFailureIsReportedAndLaterRowsAreStored) {
  GridFixture f("answer OK\n");
  f.DefineSlots({5});
  for (int c : {1, 2, 3}) f.Include(c, 1);
  f.d.g_CommodityRdlPointer[2][1] = 9;  // no such slot
  f.d.g_CommodityRdlPointer[3][1] = -1;
  f.d.g_CommodityComment[3] = "old";
  // Show leaves the script alone, so its one answer is still there for the box that GridToArray
  // opens.
  f.Show();
  f.grid.grdRes.SetTextMatrix(3, 9, "new");
  f.grid.grdRes.SetTextMatrix(3, 5, "4");
  int16_t status = 0;
  f.grid.GridToArray(status);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(f.host.Transcript(), Box("RDL pointer error", "information", "[OK]",
                                     "The RDL does not have a valid distribution function for pointer 9 used in "
                                     "this residue file.  Use 'Show RDL' to display a current list of RDL "
                                     "distribution functions.") +
                                     "answer OK\n");
  EXPECT_EQ(f.d.g_CommodityComment[3], "new");
  EXPECT_EQ(f.d.g_CommodityResidue[3], 4.0f);
}

TEST(GridToArrayTest, FoodformFailuresNameTheCommodityAndTheFoodform) {
  GridFixture f("answer OK\n");
  int c = 1;
  while (f.Master(c).nFoodforms == 0) ++c;
  // Food form numbers start at 1 like the data set's arrays, while the catalogue's vector starts
  // at 0, hence the ff - 1 below.
  const int ff = f.Master(c).firstFoodform;
  f.d.g_NPointerColumnsShown = 2;
  f.DefineSlots({5, 6});
  f.Include(c, 1);
  // The residue matters: pairs of a food form with residue 0 are not checked. The commodity's own
  // pairs stay empty, so the food form's .6 + .6 = 1.2 is the first failure.
  f.d.g_FoodformResidue[ff] = 1;
  f.d.g_FoodformRdlPointer[ff] = {0, 5, 6, 0, 0, 0};
  f.d.g_FoodformRdlRatio[ff] = {0, .6f, .6f, 0, 0, 0};
  f.Show();
  int16_t status = 0;
  f.grid.GridToArray(status);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(f.host.Transcript(),
            Box("Distribution ratio error", "information", "[OK]",
                "The sum of RDL ratios (1.2) for commodity code " + f.Master(c).code + ", food form " +
                    std::to_string(f.folder.catalogue().foodforms.at(ff - 1).code) +
                    " exceeds 1.0.  You must change this now.") +
                "answer OK\n");
}

// With the checks on, -1 would be refused and 777 set to 0; here both are stored as they are. The
// count of 3 comes from pair 3 of the second commodity.
TEST(GridToArrayTest, PlainStoreChecksNothingButCountsThePairs) {
  GridFixture f("");
  f.d.g_NPointerColumnsShown = 3;
  f.Include(1, 1);
  f.Include(2, 1);
  f.d.g_CommodityRdlPointer[1] = {0, -1, 0, 0, 0, 0};
  f.d.g_CommodityRdlPointer[2] = {0, 0, 0, 777, 0, 0};
  f.d.g_CommodityRdlRatio[2] = {0, 0, 0, 0, 0, 0};
  f.ShowIncluded();
  int16_t status = 1;
  f.grid.GridToArray(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(f.host.Transcript(), "");
  EXPECT_EQ(f.d.g_CommodityRdlPointer[1][1], -1);
  EXPECT_EQ(f.d.g_CommodityRdlPointer[2][3], 777);
  EXPECT_EQ(f.d.g_NPointerColumns, 3);
  EXPECT_FALSE(f.grid.grdRes.Visible());  // the caller shows it again
}

// Neither -1 is refused, because both rows have residue 0 by the time of the store. The
// commodity's pairs are then cleared, while the food form keeps its own.
TEST(GridToArrayTest, ZeroResiduesClearPairsOfCommoditiesButNotOfFoodforms) {
  GridFixture f("");
  int c = 1;
  while (f.Master(c).nFoodforms < 2) ++c;
  const int ff = f.Master(c).firstFoodform;
  f.Include(c, 1);
  f.d.g_FoodformResidue[ff] = 1;
  f.d.g_FoodformRdlPointer[ff + 1][1] = -1;  // residue 0: keeps its pairs
  f.d.g_CommodityRdlPointer[c][1] = -1;
  f.ShowIncluded();
  // An empty residue cell is stored as 0.
  f.grid.grdRes.SetTextMatrix(1, 5, "");  // the commodity leaves the file
  int16_t status = 0;
  f.grid.GridToArray(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(f.d.g_CommodityRdlPointer[c][1], 0);
  EXPECT_EQ(f.d.g_FoodformRdlPointer[ff + 1][1], -1);
  EXPECT_EQ(f.d.g_NPointerColumns, 1);  // counted before the clearing
}

TEST(GridToArrayTest, FoodformRowsOfACommodityWithoutFoodformsAreEmptied) {
  GridFixture f("");
  int c = 1;
  while (f.Master(c).nFoodforms == 0) ++c;
  const int ff = f.Master(c).firstFoodform;
  f.Include(c, 1);
  f.d.g_FoodformResidue[ff] = 2;
  f.d.g_FoodformComment[ff] = "note";
  f.d.g_FoodformRdlPointer[ff][1] = 3;
  f.ShowIncluded();
  // Set after the grid was filled, so the food form rows are still listed when the store finds the
  // count at 0.
  f.d.g_CommodityNFF[c] = 0;  // as the right-click removal leaves it
  int16_t status = 1;
  f.grid.GridToArray(status);
  EXPECT_EQ(f.d.g_FoodformResidue[ff], 0.0f);
  EXPECT_EQ(f.d.g_FoodformAdj1[ff], 0.0f);
  EXPECT_EQ(f.d.g_FoodformComment[ff], "");
  // Residue, factor and comment are emptied, but the pointer stays.
  EXPECT_EQ(f.d.g_FoodformRdlPointer[ff][1], 3);
}

// Commodity 5 has no residue, so the included-only view gives it no row, and the store must not
// touch what it has no row for.
TEST(GridToArrayTest, RowsOutsideTheViewKeepTheirData) {
  GridFixture f("");
  f.Include(1, 1);
  f.d.g_CommodityComment[5] = "not in the file";
  f.d.g_CommodityAdj2[5] = 3;
  f.ShowIncluded();
  int16_t status = 0;
  f.grid.GridToArray(status);
  EXPECT_EQ(f.d.g_CommodityComment[5], "not in the file");
  EXPECT_EQ(f.d.g_CommodityAdj2[5], 3.0f);
}

// A commodity of two checked crop groups is listed twice; the copy that
// was edited is the one stored, whichever it is.
class TwoCopiesTest : public ::testing::TestWithParam<bool> {};

TEST_P(TwoCopiesTest, TheEditedCopyWins) {
  // Rows: the commodity under its first group, then again under its second.
  const int row = GetParam() ? 2 : 1;
  // The script is written before the commodity is known. That works because only one commodity is
  // included, so its two copies are rows 1 and 2 whichever it is.
  GridFixture f(EnterCell(row, 5, "7") + EnterCell(row, 9, "edited") + "click frmResGrid.cmdOkay\n");
  const int c = f.CheckAllCropGroups(false);
  f.Include(c, 1);
  f.d.g_ViewByCropGroup = 1;
  f.ShowIncluded();
  ASSERT_FALSE(f.grid.Loaded());
  EXPECT_EQ(f.d.g_CommodityResidue[c], 7.0f);
  EXPECT_EQ(f.d.g_CommodityComment[c], "edited");
}

// Runs with false for the first copy and true for the second, so a store that simply let the last
// or the first row win would fail one of them.
INSTANTIATE_TEST_SUITE_P(Copies, TwoCopiesTest, ::testing::Bool());

}  // namespace
}  // namespace dietary
