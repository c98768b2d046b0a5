// The breakdown by chemical of a cumulative CEC report: every food line of
// a selected record whose residue came from a row of a cumulative
// distribution file is split into that row's chemical components; each
// population gets the chemical make-up of each food/food-form pair and of
// its whole exposure in the band.
#pragma once

#include <vector>

#include "acute/cec/CecReport.h"

namespace acute {

/// DisaggregateCumulativeCec: reads each list entry's cumulative file once
/// (a missing one is passed over) and adds the chemical lines, the pairs'
/// chemicals and the shares to `populations`.  A pair outside the food and
/// food-form code ranges, and a food line left without its breakdown (its
/// residue came from no cumulative file), end the program with their
/// messages.  A residue from the LOD tail of its file (row 0) has no
/// chemical lines.
EngineOutcome DisaggregateCumulativeCec(const CecReportContext& report, std::vector<CecPopulationSummary>& populations,
                                        const PassProgress& progress);

}  // namespace acute
