// The dietary and drinking-water days of a person-iteration: whose survey
// day each calendar day eats (one of the person's own two days drawn anew
// every day, or the participant and day that the dietary matching file
// names), the kept food items of that day, and the day's dietary and
// drinking-water exposure from the residue tables, the residue
// distributions and the daily water series.
//
// The intake data, the participant index, the residue distribution values
// and the water series are held in memory (RunState), so a day reads no
// file; the matching file is read once per person.
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

/// Reads what the person's days need before the iterations: the own survey
/// days' items, or, with a matching file, the own direct water (when the
/// direct-water option is on) and the person's matching record.  False
/// after a message (RunStatus 1).
bool ReadPersonSurveyDays(RunState& run);

/// The dietary and drinking-water exposure of every day of the period into
/// the person-iteration's sums and day values, DietaryUser and the quarter
/// flags.  False after a message (RunStatus 1), among them one naming the
/// distribution list entry of a draw beyond the single range.
bool ComputeDietaryDays(RunState& run);

/// Whether every entry 1..g_MaxRDL of the run's residue distribution list
/// draws only residues that a single holds: each point value and each
/// parametric entry tested at the ends of [0, 1] as the acute program tests
/// its list (common::DrawsAreHeld).  False after the message naming the
/// first entry that does not (RunStatus 1); the run's start calls it before
/// any person is computed.
bool CheckDietaryDraws(RunState& run);

/// The residue of RDL entry `ii` for the draw u: the entry's distribution
/// drawn as every program draws it (common::DrawEntry, uniform and
/// triangular not floored), or a value of its distribution file.  False for
/// an entry of unknown type or a distribution file value beyond the store.
bool RdlResidue(const RunState& run, int ii, float u, float& residue);

}  // namespace calendar
