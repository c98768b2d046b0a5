/*
 * Tests a table whose dimensions each carry an inclusive low and high bound: call-style indexing
 * throws outside them, where Value() gives zero.
 */
#include "calendar/DimArray.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace calendar {
namespace {

TEST(DimArrayTest, EachDimensionHasItsOwnBoundsAndDimensioningClears) {
  DimArray<int16_t, 3> t;
  EXPECT_FALSE(t.Allocated());
  EXPECT_FALSE(t.Contains(0, 0, 0));
  t.Dim({{1, 2}, {0, 52}, {1, 2}});
  EXPECT_TRUE(t.Allocated());
  t(2, 52, 2) = 7;
  t(1, 0, 1) = 3;
  EXPECT_EQ(t(2, 52, 2), 7);
  EXPECT_EQ(t(1, 0, 1), 3);
  // Never written since Dim, so it still holds the zero that dimensioning left.
  EXPECT_EQ(t(2, 0, 1), 0);
  EXPECT_TRUE(t.Contains(2, 52, 2));
  EXPECT_FALSE(t.Contains(0, 0, 1));
  EXPECT_FALSE(t.Contains(1, 53, 1));
  EXPECT_EQ(t.Bounds(1).high, 52);
  // Repeating the same bounds still discards the 7 stored at (2, 52, 2).
  t.Dim({{1, 2}, {0, 52}, {1, 2}});
  EXPECT_EQ(t(2, 52, 2), 0);
}

TEST(DimArrayTest, AnIndexOutsideTheTableOrAReleasedTableThrows) {
  DimArray<float, 2> t;
  t.Dim({{0, 3}, {1, 1}});
  EXPECT_THROW(t(4, 1), std::out_of_range);
  // Index 0 fits the first dimension (0 to 3) but lies below the second's only index, 1.
  EXPECT_THROW(t(0, 0), std::out_of_range);
  // Value() reads such an element as empty.
  t(3, 1) = 2.5f;
  EXPECT_EQ(t.Value(3, 1), 2.5f);
  EXPECT_EQ(t.Value(4, 1), 0.0f);
  EXPECT_EQ(t.Value(-1, 1), 0.0f);
  t.Erase();
  EXPECT_FALSE(t.Allocated());
  EXPECT_THROW(t(0, 1), std::out_of_range);
  EXPECT_EQ(t.Value(0, 1), 0.0f);
  // An empty dimension holds nothing but the table exists.
  t.Dim({{1, 0}, {1, 3}});
  EXPECT_TRUE(t.Allocated());
  EXPECT_FALSE(t.Contains(1, 1));
}

}  // namespace
}  // namespace calendar
