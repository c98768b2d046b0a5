/*
 * Names a batch entry's value file and resets the per-entry tables to one common length, so that
 * the same list index fits them all.
 */
#include "acute/inputs/AcuteRdfFiles.h"

#include <algorithm>

namespace acute {

std::string BatchRdfTempFileName(int entry) { return "rdfl" + std::to_string(entry) + ".TMP"; }

void AcuteRdfTables::Size(int16_t highestRdl) {
  // A highest index of 3 gives 4 elements; a negative one counts as 0 and leaves 1.
  const size_t n = static_cast<size_t>(std::max<int16_t>(highestRdl, 0)) + 1;
  for (auto* counts : {&g_RdfNZeros, &g_RdfNNoFreq, &g_RdfNLods, &g_RdfFirstRecord, &g_RdfNValueRecords,
                       &g_RdfNResidues, &g_RdfCount7, &g_RdfCountB})
    counts->assign(n, 0);
  for (auto* counts : {&g_RdfHeaderLines, &g_RdfNFreqPairs, &g_RdfNChemicals}) counts->assign(n, 0);
  for (auto* values : {&g_RdfLodValue, &g_RdfValueA}) values->assign(n, 0.0f);
  g_RdfChemicalName.assign(n, {});
}

}  // namespace acute
