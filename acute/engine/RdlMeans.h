// The mean residue of every entry of a run's residue distribution list,
// which the calibration pass uses in place of draws.
#pragma once

#include <vector>

#include "common/EngineOutcome.h"
#include "acute/engine/RdfValueStore.h"
#include "acute/engine/RunDistributionList.h"

namespace acute {

using common::EngineOutcome;
using common::kReportProblemSentence;

/// ComputeRdlMeans: fills RdlMean[0..g_HighestRDL] (0 for indices without
/// an entry).  Type 6: the listed values plus LOD value x LOD count, over
/// all values of the distribution (g_RdfCount7: the zeros count in the
/// divisor only), 0 for an empty one; type -1: parameter 1; uniform: its
/// value at u = 0.5; types 2 to 5: the mean of the sampler at u = 0.05,
/// 0.15, ..., 0.95, summed in single precision.  A negative or undefined
/// mean is 0.  Values not in memory are read from the store's file, whose
/// absence stops with "Can't find file ..."; a type outside -1 and 1..6
/// stops with its message, and so does an entry whose draws or mean a
/// single cannot hold (common::DrawsAreHeld), naming the entry.
EngineOutcome ComputeRdlMeans(const RunDistributionList& list, const RdfValueStore& store, std::vector<float>& RdlMean);

}  // namespace acute
