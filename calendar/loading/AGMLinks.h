// The links of a master list (calendar/AGMFile.h) held to the treatment
// files they tie together: an entry with link code 1 to 4 and the entry
// above it must have treatment files that can be linked.  The master list
// editor asks it before it saves a list, the run check of every list it
// runs, so that a run never takes a link the editor would not save.
//
// Every link code compares the probabilities of treatment (elements 0 to
// 9): for code 1 each must equal the file above's; for the others the
// link percentage times the file above's, over 100 (in single precision),
// must not exceed the entry's own.  Codes 1 and 2 also compare the number
// of SA schedules, their applications per year schedule by schedule, then
// the same for the PA schedules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "calendar/loading/TreatmentScan.h"

namespace calendar {

/// What a schedule scan of one treatment file gives the link checks.
struct AGMLinkFacts {
  std::array<float, 10> regionProb{};
  std::vector<int16_t> sa;  ///< [1..number of SA schedules]: applications per year; [0] unused
  std::vector<int16_t> pa;
};

/// Scans `path` for its schedules into row 1 of data.scenario, which is
/// sized for one file first; nullopt when the scan failed, with its outcome
/// (whose message the caller shows) in `scan`.
std::optional<AGMLinkFacts> ScanAGMLinkFacts(const TreatmentScanner& scanner, SorvData& data, const std::string& path,
                                             EngineOutcome& scan);

/// The message after a failed scan of a linked pair's file `name`: the
/// file above (`above`) or the entry's own, ending in `tail`.
std::string AGMLinkScanFailed(const std::string& name, bool above, const std::string& tail);

/// The link of `entry` (number `n` in the list, from 1; code 1 to 4) to
/// `above`, given the facts of both files: nullopt when it holds, else the
/// editor's message of the first comparison that fails, each message ending
/// in `tail` ("Can't save until this is corrected." in the editor).
std::optional<std::string> AGMLinkBreach(const AGMEntry& above, const AGMEntry& entry, size_t n,
                                         const AGMLinkFacts& kept, const AGMLinkFacts& own, const std::string& tail);

}  // namespace calendar
