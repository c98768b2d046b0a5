/*
 * Maps each standard population number to the person code and value that define it, and packs the
 * populations selected for a run into consecutive report positions. Two constant tables, one for
 * data set flag 0 and one for the other flags, are indexed directly by population number.
 * BuildPopulationCodeTable looks up each selected number there and writes three parallel lists,
 * which DecideMembership later reads by report position.
 */
#include "acute/engine/PopulationCodeTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace acute {
namespace {

// Person code 1 season, 2 region, 7 ethnic group, 8 life stage, 12 age and
// sex class, 13 age class, 14 women of child-bearing age.
constexpr std::array<PopulationCode, 34> kCsfii = {{
    {0, 0},                                   // (unused)
    {0, 0},                                   // 1 total
    {1, 1}, {1, 2}, {1, 3}, {1, 4},           // 2-5 seasons
    {2, 1}, {2, 2}, {2, 3}, {2, 4},           // 6-9 regions
    {7, 1}, {7, 2}, {7, 3}, {7, 4},           // 10-13 ethnic groups
    {12, 2},                                  // 14 infants
    {8, 1}, {8, 2}, {8, 5}, {8, 6}, {8, 3}, {8, 4}, {8, 8}, {8, 10},  // 15-22 life stages
    {12, 3},                                  // 23 females 13-50
    {8, 7}, {8, 9},                           // 24, 25 males
    {12, 1},                                  // 26 seniors
    {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6},  // 27-32 age classes
    {14, 1},                                  // 33 women 13-49
}};

// No entry tests code 1 or 2, since season and region exist for CSFII only. The numbering differs
// from the CSFII table: the pair {12, 1} is population 15 here but 26 there, so a number means
// nothing without its data set flag.
constexpr std::array<PopulationCode, 25> kNhanes = {{
    {0, 0},                                   // (unused)
    {0, 0},                                   // 1 total
    {7, 1}, {7, 2}, {7, 3}, {7, 4},           // 2-5 ethnic groups
    {8, 1}, {8, 2}, {8, 3},                   // 6-8 infants, pregnant females
    {8, 5}, {8, 6}, {8, 7}, {8, 8}, {8, 9}, {8, 10},  // 9-14 life stages
    {12, 1}, {12, 2}, {12, 3},                // 15-17 age and sex classes
    {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6},  // 18-23 age classes
    {14, 1},                                  // 24 women 13-49
}};

}  // namespace

int16_t StandardPopulationCount(int16_t dataSetFlag) {
  return static_cast<int16_t>(dataSetFlag == 0 ? kCsfii.size() - 1 : kNhanes.size() - 1);
}

PopulationCode StandardPopulationCode(int16_t dataSetFlag, int16_t population) {
  if (population < 1 || population > StandardPopulationCount(dataSetFlag)) return {};
  return dataSetFlag == 0 ? kCsfii[static_cast<size_t>(population)] : kNhanes[static_cast<size_t>(population)];
}

void BuildPopulationCodeTable(int16_t dataSetFlag, int16_t nStdPopulations, const std::vector<int16_t>& selected,
                              PopulationCodeTable& table) {
  // A count of 33 gives 40 entries, indices 0 to 39; a negative count is treated as 0 and gives 7.
  const size_t size = static_cast<size_t>(std::max<int16_t>(nStdPopulations, 0)) + 7;
  table.g_ReportPopulationIndex.assign(size, 0);
  table.g_PopCodeIndex.assign(size, 0);
  table.g_PopCodeValue.assign(size, 0);
  int16_t n = 0;
  for (int16_t i = 1; i <= nStdPopulations; ++i) {
    if (static_cast<size_t>(i) >= selected.size() || selected[static_cast<size_t>(i)] == 0) continue;
    // Report positions close up over unselected populations. With 1, 3 and 26 selected for CSFII,
    // positions 1 to 3 get the pairs {0, 0}, {1, 2} and {12, 1}.
    ++n;
    const PopulationCode code = StandardPopulationCode(dataSetFlag, i);
    table.g_ReportPopulationIndex[static_cast<size_t>(n)] = i;
    table.g_PopCodeIndex[static_cast<size_t>(n)] = code.code;
    table.g_PopCodeValue[static_cast<size_t>(n)] = code.value;
  }
  table.g_NSelectedStdPopulations = n;
}

}  // namespace acute
