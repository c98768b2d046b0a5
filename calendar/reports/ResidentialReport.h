// The residential half of the individual exposure report: the treatment
// files of the run with their potency factors, then for each file, day and
// route the residential engine's decisions and calculations in words, the
// day's totals per route, a summary per file and, for several files, a
// summary over all files.  It reads the trace's residential part from the
// treatment-file count on, in the order the run wrote it.
#pragma once

#include <cstdint>

#include "calendar/SorvData.h"
#include "calendar/reports/TraceInput.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

/// Writes the residential section for a period of `days` days and a person
/// of `bodyWeight` kg; data.agm.g_RunRUDVersion7 says, by AGM row, whether
/// a route's applications are preceded by their contact period.  Throws
/// TraceMismatch when the trace does not fit (lines written so far stay).
void WriteResidentialSection(const SorvData& data, TraceInput& in, files::PrintWriter& out, int16_t days,
                             float bodyWeight);

}  // namespace calendar
