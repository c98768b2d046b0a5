// The release of a run's scenario tables at the end of a run pass, before
// the reports are written.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar/SorvData.h"

namespace calendar {

/// Releases the scenario and library tables of the run (those whose maximum
/// was 0 were never dimensioned and are passed over), and the caller's two
/// day-list tables, unless the analysis type is 3, 5, 6 or 7, the run has
/// no treatment rows, or a critical-exposure pass still needs them
/// (cecPass 0 releases; 1 only with exposure bounds, cecBoundKind 1; 2
/// never).
void EraseScenarioArrays(SorvData& data, int16_t cecPass, int16_t cecBoundKind, std::vector<int16_t>& SavedAppDays,
                         std::vector<int16_t>& SavedAppDays2);

}  // namespace calendar
