// The time-allocation file "timekeeper.txt" that comes with an installation,
// in the program folder: the seasons of the year (whole months), and for
// age groups of people, seasons and weekdays or weekend days a set of daily
// schedules with their probability and hours inside and outside.
//
// The file, in order (lines read whole are trimmed and taken in upper case,
// and none may be blank; a keyword is looked for anywhere in its line and
// the value starts after the keyword's length):
//   NSEASONS: S
//   S lines  SEASONMONTHS(i): m1, m2, ...        months 1..12, each in one season
//   NAGEGROUPS: G
//   G blocks AGEGROUP: index, low age, high age
//            per season s = 1..S:
//              SEASON(s) ...                       the rest of the line is not read
//              WEEKDAYS: n, then n rows  probability, hours inside, hours outside
//              WEEKENDS: m, then m rows
// The hours of a row add up to at most 24; the probabilities of each block
// of a selected age group add up to 1 (within 0.9999 to 1.0001).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

inline constexpr const char* kTimekeeperFileName = "timekeeper.txt";

/// What a read keeps of the file: the age groups selected for the run's
/// population, numbered 1..K in file order, and the calendar of the year.
/// Day type d: 1 weekday, 0 weekend day.
struct TimekeeperTables {
  int16_t g_TKNSeasons = 0;
  int16_t g_TKNAgeGroups = 0;
  std::vector<int16_t> g_TKAgeGroupHigh;  ///< [1..K]
  DimArray<int16_t, 2> g_TKNWeekday;      ///< (k, season)
  DimArray<int16_t, 2> g_TKNWeekend;
  /// (k, season, day type, row 0..R): cumulative probability of rows 1..r
  /// (row 0 is 0); R is the most rows of any block of the file.
  DimArray<float, 4> g_TKCumProb;
  DimArray<float, 4> g_TKHoursInside;   ///< rows 1..R
  DimArray<float, 4> g_TKHoursOutside;
  std::vector<int16_t> g_DaySeason;     ///< [1..365]
  std::vector<int16_t> g_IsWeekday;     ///< [1..365]: 1 weekday, 0 weekend day or holiday
};

/// The day type of day 1..365 of the year: 1 a weekday, 0 a weekend day
/// or one of the four fixed holidays (day 1 is a Sunday).
int16_t DayTypeOfYear(int16_t day);

/// What a read of the file leaves for the caller to show: its outcome, and
/// after a read the notice that says so (none when the user chose to go on
/// without the file).
struct TimekeeperRead {
  EngineOutcome outcome;
  std::optional<InputMessage> notice;
};

/// Reads "timekeeper.txt" from the current folder, selecting the age groups
/// whose low or high age lies within popAgeLow..popAgeHigh.  When the file
/// is missing it asks `ask` whether to go on without it: Yes sets
/// contactTimeMode to 0 and leaves the tables as they were, No cancels the
/// outcome.  A file that does not follow the format fails the outcome with
/// its message (the tables may then be partly rebuilt).
[[nodiscard]] TimekeeperRead ReadTimekeeperFile(const AskUser& ask, int16_t popAgeLow, int16_t popAgeHigh,
                                                int16_t& contactTimeMode, TimekeeperTables& tables);

}  // namespace calendar
