// The acute engine's sort of an index list by single-precision keys, used
// for the critical exposure contribution records and summaries.
#pragma once

#include <cstdint>
#include <vector>

namespace acute {

/// SortIndexByValue: reorders index[1..n] so that key[index[i]] does not
/// decrease; a quicksort without recursion (an explicit stack of segment
/// ends, the middle position's entry as pivot, segments of two ordered
/// directly).  Not stable: the order of equal keys follows from the
/// partitions.  index[0] is not used; the keys are not changed.
void SortIndexByValue(int32_t n, std::vector<int32_t>& index, const std::vector<float>& key);

}  // namespace acute
