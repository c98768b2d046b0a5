// The per-person files a calendar run writes besides its reports: the
// critical exposure contribution records (SorvCEC.tmp), the maximum file of
// types 8 and 9 (XDayMax.tmp), the data dump of types 1, 2 and 4 (the
// user's path) and the quarterly maximum file of type 10 (QuartMax.tmp),
// with their headers; and the quarterly analysis of a type-10
// person-iteration that fills the quarterly record.
//
// The maximum and quarterly files are in the write style (items separated
// by commas, no blanks added); the data dump and the CEC records in the
// print style.
#pragma once

#include "calendar/run/RunState.h"

namespace calendar {

inline constexpr const char* kMaximumFileName = "XDayMax.tmp";

/// Creates the file and writes its header (before the persons of a pass).
void StartMaximumFile(RunState& run);
void StartDataDump(RunState& run);
void StartQuarterlyMaxFile(RunState& run);
/// Creates "SorvCEC.tmp" with its run header; from now on the route totals
/// of every group are computed and tallied.
void StartCECRecords(RunState& run);

/// The CEC record of a user when its test value lies within the bounds.
void TestCECRecord(RunState& run);
/// The maximum record of a person-iteration (zeros for a non-user).
void WriteMaximumRecord(RunState& run, bool user);
/// The data dump record of a person-iteration, user or not.
void WriteDataDumpRecord(RunState& run);
/// The quarterly analysis of a type-10 person-iteration: for a user its
/// quarter sums and maxima (or, in a calibration pass, the largest daily
/// values only), for a non-user the zero record.  False after "Error @ 27".
bool AnalyseQuarters(RunState& run, bool user);

}  // namespace calendar
