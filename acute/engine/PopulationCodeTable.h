// The standard populations of an acute run: which person code and value
// make a member of each standard population of the support file, and the
// list of report positions of the populations the user selected.
//
// The assignment is fixed by data set: 33 populations for CSFII, 24 for the
// NHANES sets, in the support file's order; population 1 is the whole
// survey population and has no code test.
#pragma once

#include <cstdint>
#include <vector>

namespace acute {

struct PopulationCodeTable {
  int16_t g_NSelectedStdPopulations = 0;
  /// By report position 1..P (custom populations appended by the caller
  /// after the selected standard ones): the population's number in the
  /// population name list.
  std::vector<int16_t> g_ReportPopulationIndex;
  /// By report position: the person code (1..14) that decides membership,
  /// 0 for none, and the value it must have.
  std::vector<int16_t> g_PopCodeIndex;
  std::vector<int16_t> g_PopCodeValue;
};

/// The person code and value of standard population `population`
/// (1-based) of a data set; {0, 0} for population 1 and for numbers beyond
/// the data set's table.
struct PopulationCode {
  int16_t code = 0;
  int16_t value = 0;
};
PopulationCode StandardPopulationCode(int16_t dataSetFlag, int16_t population);

/// The number of standard populations of the data set's table: 33 or 24.
int16_t StandardPopulationCount(int16_t dataSetFlag);

/// Sizes the three lists to nStdPopulations + 7 entries (report positions
/// 0..P + 6, room for six custom populations) and numbers the selected
/// standard populations 1, 2, ... in list order.  `selected` holds the
/// check flags of populations 1..nStdPopulations at indices 1.. (non-zero:
/// selected); entries it lacks count as not selected.
void BuildPopulationCodeTable(int16_t dataSetFlag, int16_t nStdPopulations, const std::vector<int16_t>& selected,
                              PopulationCodeTable& table);

}  // namespace acute
