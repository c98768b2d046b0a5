// The calendar program's two parsers of treatment scenario files (".RUD",
// the layout of version 7 and later as the treatment editor writes it).
// Both fill row t of the scenario tables (ScenarioTables.h) from the file
// and store only the route block of the analysed route, whose libraries
// they load through LibraryLoaders.h; the other route blocks are read past.
//
// Before a call the caller has dimensioned the tables the call fills: for a
// scan, DimensionRowTables (and, for a fill, DimensionScenarioTables from
// the maxima and the library tables), for the run driver's load
// DimensionScenarioTables and the library tables from the pass file's
// maxima; it has dimensioned g_RouteCompleted (0..3, which clears it) and
// passes status 0.  Both read the file whole and keep nothing of it but
// what they store.
//
// A number where the layout wants one that does not read, a file that ends
// before its data, a value outside the treatment file's bounds
// (common/TreatmentBounds.h, the treatment editor's own), more than 20
// residue scenarios in the analysed route's block, a record the analysed
// route names that its library does not define, or a value that a fill
// finds beyond the tables of its scan, fails the parse with status 1 and a
// message naming the file and the line.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

/// The run checker's and the master-list editor's parse.  mode 1 scans
/// (checks, raises the maxima, stores the header, the schedule numbers and
/// the week mode), mode 0 fills.  analysedRoute 1..3 stores that route's
/// block; 0 stores none; -1 probes: reads the header and, only when the
/// dermal route is complete, on to the first hand-to-mouth value of the
/// dermal block, which sets g_RUDHandToMouth(row).  A bare name lies in
/// g_AGMFolder.  versionFlag comes back 1 for version 7 and later.
/// Status: 0 done; 1 the file is missing or not in the layout; 2 when the
/// analysed route names no contact library; a library loader's own status
/// as it returned it.  Every status but 0 comes with a failed outcome that
/// holds the message of the fault (a library loader's own for its status).
[[nodiscard]] EngineOutcome ScanTreatmentScenarioFile(SorvData& data, const std::string& path, int16_t row,
                                                      int16_t mode, int16_t analysedRoute, int16_t& versionFlag,
                                                      int16_t& status);

/// The run driver's load of a run row: fills row `row` for `analysedRoute`
/// (1..3) and converts what the exposure engine reads (fractions of the
/// households treated, follow-on offsets in days, cumulative schedule and
/// day-of-week probabilities, weekly probabilities of the first
/// application, the residue row of each post-application day, the hand-to-
/// mouth distributions).  A bare name lies in g_WorkingFolder; the library
/// loaders run in fill mode with g_ContactTimeMode as their time flag.
/// Status: 0 done; 1 a fault; a library loader's status; each fault with
/// its message in the failed outcome.
[[nodiscard]] EngineOutcome LoadTreatmentScenarioFile(SorvData& data, const std::string& path, int16_t row,
                                                      int16_t analysedRoute, int16_t& status);

}  // namespace calendar
