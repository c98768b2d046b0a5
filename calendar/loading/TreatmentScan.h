// The master list editor's scans of treatment scenario files (".RUD"),
// made with the run checker's parse of a treatment file
// (calendar/loading/TreatmentScenarioFile.h): a probe for the routes a file
// makes active, and a scan of its schedules when two files of a list are
// linked.  The editor prepares the tables before each call and reads the
// parse's results from them afterwards:
//   probe (mode 1, route -1): g_RouteCompleted (1..3) and g_RUDHandToMouth(t)
//   schedules (mode 1, route 0): g_RUDRegionProb(t, 0..9), g_NSASchedules(t),
//     g_NPASchedules(t), g_SAScheduleN(t, k) and g_PAScheduleN(t, k)
// A bare file name is looked for in g_AGMFolder.  The parse returns the
// message of every fault in its failed outcome, which the editor shows, and
// sets status 1 (or 2, a route without its contact library).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

/// The parse's arguments as the run checker passes them: path, row t, mode
/// (1 scan), analysed route (-1 probe, 0 schedules only), version flag out
/// (1 for version 7 and later), status out (0 on entry); the outcome of the
/// parse.
using TreatmentScanner = std::function<EngineOutcome(SorvData& data, const std::string& path, int16_t row,
                                                     int16_t mode, int16_t route, int16_t& versionFlag,
                                                     int16_t& status)>;

inline constexpr int16_t kScanMode = 1;
inline constexpr int16_t kProbeRoute = -1;
inline constexpr int16_t kSchedulesOnly = 0;

/// Sizes, and so clears, what a scan of files 1..files fills: the header
/// and schedule tables of those rows (schedules 0..20) and g_RouteCompleted.
void SizeScanTables(ScenarioTables& tables, int16_t files);

}  // namespace calendar
