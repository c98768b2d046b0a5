// The individual exposure report "IndRec.tmp" of a single-person run, made
// from the run's trace file "PidTemp.txt" after the run: the person and the
// analysis settings, then each food and each drinking-water item of every
// day of the period with its residue and exposure, and the day and period
// totals; for a residential run then each treatment file's story by day
// and route with its totals (ResidentialReport.h).  The trace is read from
// the top in the order the run wrote it; a record that does not fit stops
// the report.
#pragma once

#include <cstdint>

#include "calendar/SorvData.h"
#include "platform/ui/Host.h"

namespace calendar {

inline constexpr const char* kIndividualReportFileName = "IndRec.tmp";

/// Writes "IndRec.tmp" from "PidTemp.txt" in the current folder.  `status`
/// (0 on entry) stays 0 when the report was written, and becomes 1 after
/// the file-match message when the trace does not fit (the report then
/// keeps the lines written so far) or after its message when the trace
/// cannot be read, or when the report cannot be written (OutputWritten).
/// The trace's run flags and paths are stored into
/// data.run; the food forms' texts come from data.foodforms, filled by the
/// run.
void WriteIndividualRecordReport(ui::Host& host, SorvData& data, int16_t& status);

}  // namespace calendar
