// The type-6 table: the zeros, the LOD residues and the sorted values by
// their shares of the random sampling values.
#include "common/RdfTable.h"

#include <vector>

#include <gtest/gtest.h>

namespace common {
namespace {

// Expected figures: tests/dietary/dist_table_reference.py.

TEST(RdfTableTest, ZerosThenLodResiduesThenTheSortedValues) {
  RdfCounts counts;
  counts.NZeros = 20;
  counts.NLOD = 10;
  counts.LODValue = 0.01f;
  counts.NValuesAll = 100;
  // The 70 values 0.05, 0.06, ... 0.74.
  std::vector<float> sorted(71);
  for (int i = 1; i <= 70; ++i) sorted[static_cast<size_t>(i)] = static_cast<float>((i + 4) / 100.0);
  DistTable table;
  RdfTable(counts, sorted, 70, table);
  // The j-th smallest value of rows 0.30 to 0.99, from the reference: j
  // grows until single(z + d + step * j) passes the row's RSV, the sum
  // rounded once.
  const int j[70] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  9,  11, 12, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                     25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                     49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
  for (int k = 0; k < 20; ++k) EXPECT_EQ(table[static_cast<size_t>(k)], 0) << k;
  for (int k = 20; k < 30; ++k) EXPECT_EQ(table[static_cast<size_t>(k)], 0.01f) << k;
  for (int k = 30; k < 100; ++k) EXPECT_EQ(table[static_cast<size_t>(k)], sorted[static_cast<size_t>(j[k - 30])]) << k;
  EXPECT_EQ(table[32], 0.07f);  // rounding z + d first gave .06 again here
  EXPECT_EQ(table[100], 0.74f);
}

TEST(RdfTableTest, EdgesOfTheShares) {
  RdfCounts counts;
  DistTable table;
  // Zeros make up 99 %: row 0.99 is the value after them.
  counts.NZeros = 99;
  counts.NValuesAll = 100;
  RdfTable(counts, {0, 4.5f}, 1, table);
  EXPECT_EQ(table[98], 0);
  EXPECT_EQ(table[99], 4.5f);
  EXPECT_EQ(table[100], 4.5f);
  // Only zeros and LOD residues: the LOD value to the end.
  counts.NZeros = 50;
  counts.NLOD = 50;
  counts.LODValue = 0.5f;
  RdfTable(counts, {0}, 0, table);
  EXPECT_EQ(table[49], 0);
  EXPECT_EQ(table[50], 0.5f);
  EXPECT_EQ(table[99], 0.5f);
  EXPECT_EQ(table[100], 0.5f);
  // Nothing at all: zeros, and no division by nothing.
  counts = RdfCounts();
  RdfTable(counts, {0}, 0, table);
  for (float v : table) EXPECT_EQ(v, 0);
  // A count beyond the values handed over reads no further than they go.
  counts.NValuesAll = 5;
  RdfTable(counts, {0, 1, 2}, 5, table);
  EXPECT_EQ(table[100], 2);
}

}  // namespace
}  // namespace common
