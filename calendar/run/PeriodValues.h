// The values of a person-iteration over its period, once its days are
// computed: whether it is a user of the period; for types 8 and 9 its
// maximum day or window of X days; its exposure by group and route column
// (PersonPeriodExposure), each value tallied as soon as it is final; and
// on the NOEL basis its aggregate risk index and total margin of exposure.
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

/// Whether every exposure of the finished person-iteration can be held:
/// where all routes sum, with the dietary potency and per body weight as
/// the period values take them, each day's total over the routes of both
/// groups and its dietary and drinking-water exposure (where the day values
/// are kept) and the period's total are finite singles.  Every value that
/// the tallies, the record files and the reports take is part of one of
/// these totals (a single exposure of the day the engine has held already).
/// False after the message naming the person, the iteration and the first
/// day whose total is not held, or the period's days (RunStatus 1).
bool PersonExposureHeld(RunState& run);

/// True when some day had intake records or a residential event; a user
/// is counted in the period's user weight and count.
bool CountPeriodUser(RunState& run);

/// Types 8 and 9: the maximum day (type 8) or the end of the maximum window
/// (type 9) over the included routes, and the treatment rows' contributions
/// on it when CEC records are collected.
void FindPeriodMaximum(RunState& run);

/// The period values of a user, types 1 to 9, tallied as they become final
/// (steps 1 to 8).  The caller then runs the CEC record test, the
/// aggregate margin of exposure and, for types 8 and 9, the maximum record.
void ComputePeriodExposure(RunState& run);

/// The aggregate risk index per group and its total margin of exposure
/// counted into the period's histogram (NOEL basis, residential runs with
/// at least two included routes, not in a second CEC pass).
void CountAggregateMOE(RunState& run);

/// The class 1..6 and step 0..100 of a total margin of exposure M
/// (1 <= M <= 1,000,000 or below 10 down to 0).
void MOEClass(float M, int& decade, int& step);

}  // namespace calendar
