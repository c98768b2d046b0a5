// The person level of a calendar run: the set-up of one survey participant
// (keys, water-reporting skip, body weight and height, the population
// test and count), then the person's iterations, each with its draws, its
// days, its period values, tallies and records.
#pragma once

#include "calendar/run/RunState.h"
#include "common/SurveyIntakeFile.h"

namespace calendar {

enum class PersonOutcome {
  kSkipped,   ///< not selected, or water reporting missing: on with the next household
  kSelected,  ///< selected and counted; its iterations follow (not in a population count)
  kStop,      ///< the run stops (RunStatus 1, after the message)
};

/// The set-up of the person of `block` and `days` (steps 1 to 11); the
/// caller has set PersonPID, HouseholdId and where the person's items are.
PersonOutcome SetUpPerson(RunState& run, const common::IntakePersonBlock& block, const common::IntakeDayCounts& days);

/// The population test of the person in hand.
bool SelectsPerson(const RunState& run);

/// Reads the person's survey days and runs the person's iterations.  False
/// when the run stops.
bool RunPersonIterations(RunState& run);

/// Sizes the person-iteration tables for the period (no allocation in the
/// loops after this).
void SizePersonIterationTables(RunState& run);

}  // namespace calendar
