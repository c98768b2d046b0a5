// The contact-time limit of a person-iteration: when the contact times that
// the residential engine summed over a day's treatments exceed the hours
// the person spends inside or outside that day, the person-iteration is
// computed once more with those contacts scaled down to the hours.
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

/// After the first pass of a person-iteration whose contact libraries give
/// time in and time out: sets the engine's scale factors by day and route
/// (hours / summed time where the time exceeds the hours, strictly; -1
/// elsewhere; inside only for dermal and oral, inhalation inside being
/// scaled by the engine in every pass) and returns true when some factor
/// was set, that is when a second pass is due.  False without checking in
/// a second pass or when no library uses time in and out.  After false the
/// factors may be those of an earlier person-iteration: only the second
/// pass reads them.
bool ContactTimeExceeded(RunState& run);

}  // namespace calendar
