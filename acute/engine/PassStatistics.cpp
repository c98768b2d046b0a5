/*
 * Sizes and clears a pass's tables, then folds exposure sums into the pass totals one intake file
 * at a time; ResetPassStatistics must come first, since the other two functions work only through
 * the sizes it set.
 */
#include "acute/engine/PassStatistics.h"

#include <algorithm>

namespace acute {

void ResetPassStatistics(int populations, PassStatistics& s) {
  const size_t n = static_cast<size_t>(std::max(populations, 0)) + 1;
  s.populations = std::max(populations, 0);
  for (std::vector<double>* sums : {&s.SumExposure, &s.SumSquares, &s.WeightedUserDays, &s.UserDayCount,
                                    &s.PopWeightTotal, &s.PopPersonDays, &s.FileSumExposure, &s.FileSumSquares}) {
    sums->assign(n, 0.0);
  }
  s.LargestExposure.assign(n, 0.0f);
  s.MeanPerUser.assign(n, 0.0f);
  s.BinUpperBound.assign(n * kBinCount, 0.0f);
  s.BinWeight.assign(n * kBinCount, 0.0);
}

void BeginIntakeFile(PassStatistics& s) {
  std::fill(s.FileSumExposure.begin(), s.FileSumExposure.end(), 0.0);
  std::fill(s.FileSumSquares.begin(), s.FileSumSquares.end(), 0.0);
}

void EndIntakeFile(PassStatistics& s) {
  // Ending a file twice without BeginIntakeFile in between would add its sums twice.
  for (size_t p = 1; p < s.SumExposure.size(); ++p) {
    s.SumExposure[p] += s.FileSumExposure[p];
    s.SumSquares[p] += s.FileSumSquares[p];
  }
}

}  // namespace acute
