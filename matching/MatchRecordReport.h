// The 365-day matching record report "Show365.tmp": what the open
// documentation's matching file holds for one participant, its stored
// demographics and, week by week, whose survey day each calendar day uses.
#pragma once

#include <cstdint>
#include <string>

#include "common/DietaryMatchFile.h"
#include "matching/MatchData.h"
#include "platform/ui/Host.h"

namespace matching {

inline constexpr const char* kMatchRecordReportFile = "Show365.tmp";

/// The report of record `pid` of the matching file `matchFileName`.  The
/// record must be one the generator writes (IsGeneratedRecord).
std::string ComposeMatchRecordReport(int16_t pid, const std::string& matchFileName,
                                     const common::DietaryMatchRecord& record);

/// True for a record the generator writes: sex 1 or 2, ethnicity 1..4, an
/// index above 0 or -1, and no day entry 0.
bool IsGeneratedRecord(const common::DietaryMatchRecord& record);

/// Writes the report of `pid` (1..participants, checked by the caller).
/// Status 1 after its message when no documentation is loaded, or when the
/// matching file is missing, has no generated record for the PID or the
/// report cannot be written; nothing is written then.  `status` is left as
/// the caller set it (0) otherwise.
void ShowMatchRecord365(ui::Host& host, const MatchData& data, int16_t pid, int16_t& status);

}  // namespace matching
