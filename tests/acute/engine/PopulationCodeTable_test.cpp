// The fixed population code tables and the list of selected populations.
#include "acute/engine/PopulationCodeTable.h"

#include <gtest/gtest.h>

namespace acute {
namespace {

// Flags are indexed by population number, so the vector has count + 1 elements and element 0 stays
// unused: Selected(24, {1, 24}) gives 25 flags with ones at 1 and 24. The numbers passed must lie
// within 0..count.
std::vector<int16_t> Selected(int16_t count, std::initializer_list<int16_t> populations) {
  std::vector<int16_t> flags(static_cast<size_t>(count) + 1, 0);
  for (int16_t p : populations) flags[static_cast<size_t>(p)] = 1;
  return flags;
}

TEST(PopulationCodeTableTest, SelectedPopulationsInListOrderWithTheirCodes) {
  PopulationCodeTable table;
  BuildPopulationCodeTable(2, 24, Selected(24, {1, 24}), table);
  EXPECT_EQ(table.g_NSelectedStdPopulations, 2);
  // Result rows are packed from 1 in the order of the populations, so population 24 lands in row
  // 2, not row 24.
  EXPECT_EQ(table.g_ReportPopulationIndex[1], 1);
  EXPECT_EQ(table.g_PopCodeIndex[1], 0);
  EXPECT_EQ(table.g_PopCodeValue[1], 0);
  EXPECT_EQ(table.g_ReportPopulationIndex[2], 24);
  EXPECT_EQ(table.g_PopCodeIndex[2], 14);
  EXPECT_EQ(table.g_PopCodeValue[2], 1);
  // 24 + 7 = 31 elements: the unused element 0, the 24 standard populations and the six custom
  // ones.
  EXPECT_EQ(table.g_ReportPopulationIndex.size(), 24u + 7);  // room for six custom populations
}

TEST(PopulationCodeTableTest, NothingSelected) {
  PopulationCodeTable table;
  BuildPopulationCodeTable(0, 33, Selected(33, {}), table);
  EXPECT_EQ(table.g_NSelectedStdPopulations, 0);
  // The size follows the count, not the selection: 33 + 7 = 40 even with nothing chosen.
  EXPECT_EQ(table.g_ReportPopulationIndex.size(), 40u);
}

// Every population of both tables: (code, value) as the tables fix them.
TEST(PopulationCodeTableTest, FixedTablesOfBothDataSets) {
  // A pair's position is its population number minus one, so the order matters: the 14th pair {12,
  // 2} is population 14.
  const std::vector<std::pair<int16_t, int16_t>> csfii = {
      {0, 0},  {1, 1},  {1, 2},  {1, 3},  {1, 4},  {2, 1},  {2, 2},  {2, 3},  {2, 4},  {7, 1},  {7, 2},
      {7, 3},  {7, 4},  {12, 2}, {8, 1},  {8, 2},  {8, 5},  {8, 6},  {8, 3},  {8, 4},  {8, 8},  {8, 10},
      {12, 3}, {8, 7},  {8, 9},  {12, 1}, {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6}, {14, 1}};
  const std::vector<std::pair<int16_t, int16_t>> nhanes = {
      {0, 0},  {7, 1},  {7, 2},  {7, 3},  {7, 4},  {8, 1},  {8, 2},  {8, 3},  {8, 5},  {8, 6},  {8, 7},  {8, 8},
      {8, 9},  {8, 10}, {12, 1}, {12, 2}, {12, 3}, {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6}, {14, 1}};
  // Data sets 1 and 2 share the second table.
  for (int16_t dataSet : {0, 1, 2}) {
    const auto& expected = dataSet == 0 ? csfii : nhanes;
    ASSERT_EQ(StandardPopulationCount(dataSet), static_cast<int16_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      const PopulationCode code = StandardPopulationCode(dataSet, static_cast<int16_t>(i + 1));
      EXPECT_EQ(code.code, expected[i].first) << dataSet << " population " << i + 1;
      EXPECT_EQ(code.value, expected[i].second) << dataSet << " population " << i + 1;
    }
    // One past the end, such as population 25 of data set 2, yields code 0. Population 1 has code
    // 0 too, so the code alone does not tell them apart.
    const PopulationCode beyond = StandardPopulationCode(dataSet, static_cast<int16_t>(expected.size() + 1));
    EXPECT_EQ(beyond.code, 0);
  }
}

}  // namespace
}  // namespace acute
