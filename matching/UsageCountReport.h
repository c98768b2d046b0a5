// The usage report "CountRecs.tmp" of a finished matching file: how often
// each participant's first and second survey day is named by the day
// entries of all records, against the frequency expected for it (182.5
// days, or by its statistical weight within its cohort), with a summary of
// the survey days not used and those that deviate by more than half.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "matching/MatchData.h"
#include "platform/ui/Host.h"

namespace matching {

inline constexpr const char* kUsageCountReportFile = "CountRecs.tmp";

/// What the matching file's records give, participants 1..n.
struct DayUse {
  bool weightsUsed = false;
  int16_t cohortCount = 0;
  std::vector<std::array<int16_t, 3>> dayCount;  ///< [0..n][1..2]: entries naming the day
  std::vector<int32_t> weightUnits;              ///< [0..n]
  std::vector<int16_t> cohort;                   ///< [0..n]: the record's cohort number
  std::vector<int32_t> cohortCode;               ///< [0..n]
  std::vector<int32_t> averageUnits;             ///< [0..cohortCount]; 0 for a cohort without members
};

/// Reads records 1..participants of the matching file.  False when the file
/// is missing or short, or a record names a cohort outside 0..the count of
/// record 1, a participant above `participants`, or a day more than 32767
/// times.
bool CountDayUse(const std::string& matchFileName, int16_t participants, DayUse& use);

/// The report's text; `seqn` [1..n] from the participant index.
std::string ComposeUsageCountReport(const std::string& matchFileName, const ui::DateTime& now, const DayUse& use,
                                    const std::vector<int32_t>& seqn);

/// Writes the report of the documentation's matching file.  Status 1 after
/// "Error reading file ..." when the matching file or the participant index
/// cannot be read (nothing is written then); `status` is left as the
/// caller set it (0) otherwise.
void CountIntakeRecords(ui::Host& host, const MatchData& data, int16_t& status);

}  // namespace matching
