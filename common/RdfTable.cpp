#include "common/RdfTable.h"

#include <algorithm>

namespace common {

float DistRsv(int k) { return static_cast<float>(k / 100.0); }

void RdfTable(const RdfCounts& counts, const std::vector<float>& sorted, int32_t n, DistTable& table) {
  n = std::clamp<int32_t>(n, 0, static_cast<int32_t>(sorted.size()) - 1);
  table.fill(0);
  if (counts.NValuesAll <= 0) return;
  const double all = counts.NValuesAll;
  const float z = static_cast<float>(counts.NZeros / all);
  const float d = static_cast<float>(counts.NLOD / all);
  const float zd = z + d;
  const float step = n > 0 ? static_cast<float>((1.0f - z - d) / static_cast<double>(n)) : 0.0f;
  // What the rows take when the RSVs reach past the listed values (only
  // when there are none, or through rounding at the top).
  const float last = n > 0 ? sorted[static_cast<size_t>(n)] : (counts.NLOD != 0 ? counts.LODValue : 0.0f);
  int k = 0;
  for (; k < 100 && DistRsv(k) < z; ++k) table[static_cast<size_t>(k)] = 0;
  for (; k < 100 && zd > DistRsv(k); ++k) table[static_cast<size_t>(k)] = counts.LODValue;
  int32_t j = 1;
  for (; k < 100; ++k) {
    const float u = DistRsv(k);
    // One rounding of the whole sum: z + d is not rounded on its own first.
    while (j < n && !(static_cast<float>(static_cast<double>(z) + d + static_cast<double>(step) * j) > u)) ++j;
    table[static_cast<size_t>(k)] = n > 0 ? sorted[static_cast<size_t>(j)] : last;
  }
  table[100] = last;
}

}  // namespace common
