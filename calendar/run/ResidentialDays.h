// The residential part of a person-iteration: whether the person acts as
// applicator, the either-or groups and the constant-library values of the
// person-iteration, then one call of the residential engine for each
// treatment file, day and route of the run, its results weighted by the
// run-list row's potency per route and added into the person-iteration's
// period values, day values and critical exposure contributions.
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

/// Runs the residential part (a run with treatment files only).  False
/// when the engine or the constant-library draw ended the run (RunStatus 1).
bool ComputeResidentialDays(RunState& run);

/// The engine's call arguments at run start: the kept values cleared and
/// the two follow-on lists sized from the table maxima.
void StartEngineCarryState(const ScenarioTableSizes& sizes, AppexposArgs& call);

}  // namespace calendar
