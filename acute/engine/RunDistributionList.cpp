/*
 * Sizes the parallel tables of the distribution list together, so that one index is valid in all
 * of them, and evaluates parametric entries through the shared sampler.
 */
#include "acute/engine/RunDistributionList.h"

#include <algorithm>

#include "common/Distributions.h"

namespace acute {

void RunDistributionList::Resize(int16_t highest) {
  // A negative highest index counts as 0, so every table keeps at least its unused element 0.
  g_HighestRDL = std::max<int16_t>(highest, 0);
  const size_t n = static_cast<size_t>(g_HighestRDL) + 1;
  g_RdlType.assign(n, 0);
  g_RdlParam.assign(n, {0, 0, 0, 0});
  g_RdfLodValue.assign(n, 0.0f);
  g_RdfValueA.assign(n, 0.0f);
  for (std::vector<int32_t>* counts :
       {&g_RdfNLods, &g_RdfNValueRecords, &g_RdfNResidues, &g_RdfCount7, &g_RdfFirstRecord, &RdfCheckRecord}) {
    counts->assign(n, 0);
  }
}

float ParametricValue(int16_t type, float u, float p1, float p2, float p3) {
  return common::DrawEntry(type, u, p1, p2, p3, common::BelowZero::kFloored).value_or(0.0f);
}

}  // namespace acute
