// The run driver's records of the individual trace file "PidTemp.txt" of a
// single-person run: the header, the person and iteration records, the
// dietary day and item records and the framing of the residential part, in
// the platform's print layout.  The residential engine writes its own
// records inside the framing.  Every function writes only while the trace
// is open.
#pragma once

#include <cstdint>

#include "calendar/run/RunState.h"

namespace calendar {

inline constexpr const char* kTraceFileName = "PidTemp.txt";

/// Creates the trace file and writes H1, the header, from the person's
/// index record (survey participant number).
void StartTrace(RunState& run, int32_t participantNumber);
/// Empties the trace and writes H1 and P1 to P4 again, before the second
/// pass of a person-iteration (only the last pass stays in the file).
void RestartTrace(RunState& run);
/// P1 to P4, once the person's body height is known.
void TracePerson(RunState& run);
/// I1 to I7 of the target iteration, and "FOODS" for a dietary run.
void TraceIteration(RunState& run);
/// The day record of day index i using survey day d.
void TraceDay(RunState& run, int i, int d);
/// Item records: a water item of the series (kind 1), an item with a drawn
/// residue (kind 2), an item with its food form's point residue (kind 3).
void TraceWaterItem(RunState& run, int16_t f, float amount, float factor, float residue, float exposure, float total);
void TraceDrawnItem(RunState& run, int16_t f, float amount, float factor, float residue, int rdl, float exposure,
                    float total);
void TracePointItem(RunState& run, int16_t f, float amount, float factor, float residue, float exposure, float total);
/// The residential framing: the number of treatment files, a treatment
/// block per file (with the file's potencies for the three routes as the
/// master list gives them), and the "RUD=", "DAY=" and route lines.
void TraceTreatmentFiles(RunState& run);
void TraceFileLine(RunState& run, int16_t t);
void TraceDayLine(RunState& run, int16_t d);
void TraceRouteLines(RunState& run, int16_t n, int16_t r);

}  // namespace calendar
