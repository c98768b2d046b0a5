/*
 * Checks how pointers into the distribution list follow when list slots are renumbered.
 * PlanCloseUp works out the new number of each defined slot, and RemapStoredPointers and
 * RemapPointerText apply that one plan to the data set and to grid texts, which keeps the two in
 * agreement. RenumberPointers instead changes a single number into another.
 */
#include "dietary/RdlPointers.h"

#include <gtest/gtest.h>

namespace dietary {
namespace {

// Puts the unused element 0 in front, so that a is pointer 1.
PointerArray P(int16_t a, int16_t b = 0, int16_t c = 0, int16_t d = 0, int16_t e = 0) { return {0, a, b, c, d, e}; }

// The defined slots 1, 2, 5 and 9 become 1, 2, 3 and 4. A pointer to an empty slot, such as 7,
// becomes -1, while 0, 600 and -7 lie outside the list and stay as they are.
TEST(CloseUpTest, SlotsOneTwoFiveAndNineRenumberEveryPointer) {
  ResidueDataSet data;
  data.SizeTables(2, 3);
  for (int i : {1, 2, 5, 9}) data.g_RdlType[static_cast<size_t>(i)] = 1;
  const RdlCloseUp plan = PlanCloseUp(data);
  EXPECT_TRUE(plan.gap);
  EXPECT_EQ(plan.defined, 4);
  EXPECT_EQ(plan.last, 9);
  EXPECT_EQ(plan.map[5], 3);
  EXPECT_EQ(plan.map[9], 4);
  EXPECT_EQ(plan.map[7], 0);

  data.g_CommodityRdlPointer[1] = P(1, 2, 5, 9, 7);
  data.g_CommodityRdlPointer[2] = P(0, -1, 9);
  data.g_FoodformRdlPointer[3] = P(5, 600, -7, 2, 1);
  RemapStoredPointers(data, plan);
  EXPECT_EQ(data.g_CommodityRdlPointer[1], P(1, 2, 3, 4, -1));
  EXPECT_EQ(data.g_CommodityRdlPointer[2], P(0, -1, 4));  // an earlier mark stays
  EXPECT_EQ(data.g_FoodformRdlPointer[3], P(3, 600, -7, 2, 1));

  struct Cell {
    const char* before;
    const char* after;
  };
  for (const Cell& c : {Cell{"5", "3"}, Cell{" 9", "4"}, Cell{"7", "-1"}, Cell{"-1", "-1"}, Cell{"", ""},
                        Cell{"0", "0"}, Cell{"x", "x"}, Cell{"600", "600"}, Cell{"1", "1"}})
    EXPECT_EQ(RemapPointerText(c.before, plan), c.after) << c.before;
}

// An empty list has no gap. Type -1 counts as defined; just 0 marks an empty slot.
TEST(CloseUpTest, NoGapWhenTheDefinedSlotsAreTogether) {
  ResidueDataSet data;
  EXPECT_FALSE(PlanCloseUp(data).gap);
  for (int i : {1, 2, 3, 4}) data.g_RdlType[static_cast<size_t>(i)] = -1;
  EXPECT_FALSE(PlanCloseUp(data).gap);
  data.g_RdlType[1] = 0;  // slot 1 empty: slot 2 has a gap before it
  EXPECT_TRUE(PlanCloseUp(data).gap);
}

// Food forms 1 and 2 belong to commodity 1, 3 and 4 to commodity 2, 5 and 6 to commodity 3. Both
// forms of commodity 1 change although its count in use is 1: a count of 0 is what leaves them
// out.
TEST(RenumberPointersTest, OnlyCommoditiesWithAResidueAndTheirFoodForms) {
  ResidueDataSet data;
  data.SizeTables(3, 6);
  common::Catalogue catalogue;
  catalogue.g_CommodityFirstFF = {0, 1, 3, 5};
  catalogue.g_CommodityNFFMaster = {0, 2, 2, 2};
  data.g_NPointerColumnsShown = 2;
  data.g_CommodityResidue = {0, 1.5f, 0, 2};
  data.g_CommodityNFF = {0, 1, 2, 0};
  for (size_t c = 1; c <= 3; ++c) data.g_CommodityRdlPointer[c] = P(3, 3, 3);
  for (size_t f = 1; f <= 6; ++f) data.g_FoodformRdlPointer[f] = P(3, 4, 3);

  RenumberPointers(data, catalogue, 3, 3, 12);
  EXPECT_EQ(data.g_CommodityRdlPointer[1], P(12, 12, 3));  // pairs beyond those shown stay
  EXPECT_EQ(data.g_CommodityRdlPointer[2], P(3, 3, 3));    // residue 0
  EXPECT_EQ(data.g_CommodityRdlPointer[3], P(12, 12, 3));
  EXPECT_EQ(data.g_FoodformRdlPointer[1], P(12, 4, 3));
  EXPECT_EQ(data.g_FoodformRdlPointer[2], P(12, 4, 3));
  EXPECT_EQ(data.g_FoodformRdlPointer[3], P(3, 4, 3));  // of the commodity without residue
  EXPECT_EQ(data.g_FoodformRdlPointer[5], P(3, 4, 3));  // no food forms in use

  RenumberPointers(data, catalogue, 3, 12.5, 1);  // a fraction matches nothing
  EXPECT_EQ(data.g_CommodityRdlPointer[1], P(12, 12, 3));
  data.g_CommodityRdlPointer[1] = P(-1, 5);
  RenumberPointers(data, catalogue, 3, -1, 0);
  EXPECT_EQ(data.g_CommodityRdlPointer[1], P(0, 5));
  RenumberPointers(data, catalogue, 9, 5, 6);  // more commodities than the tables hold
  EXPECT_EQ(data.g_CommodityRdlPointer[1], P(0, 6));
}

}  // namespace
}  // namespace dietary
