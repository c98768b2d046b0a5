// Drinking-water residues of a calendar run: a daily series computed by the
// PRZM-EXAMS models (usually ".CSV") is converted once into a pair of files
// of the same base name, a text header (".PE1") and a random-access file of
// daily values (".PE2").
//
// The series: one record per day, a date "MM/DD/YYYY" (two-digit years 41 to
// 99 are 1941 to 1999, 0 to 20 are 2000 to 2020) and a residue, day by day
// from January 1 of the first year to December 31 of the last; a record of
// February 29 may stand in any year and is dropped.
//
// The header, four lines: the series path; the first year from column 1
// and the last year from column 15 (print zones, each number with its sign
// blank and a trailing blank); the conversion's date and time
// "MM-DD-YYYY/HH:MM:SS"; the documentation text in double quotes.
//
// The value file: 4-byte single records numbered from 1, no header; the
// residue of day d (1..365, February 29 not counted) of year y is record
// 365 x (y - first year) + d.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "platform/files/ItemReader.h"

namespace calendar {

/// The first and last year of the last series checked.
struct WaterYears {
  int16_t& g_PEFirstYear;
  int16_t& g_PELastYear;
};

/// Mode 1 checks the series (first record January 1 of a year in
/// 1900..2012, last record December 31 of a year not before it and before
/// 2013, every day in sequence, no negative residue) and sets the years;
/// mode 2 writes its values into `valuePath` (emptied first), counting the
/// calendar from g_PEFirstYear, so a conversion follows a successful check
/// of the same series.  leapFlag comes back -1 when a February 29 record
/// was dropped, else 0.  A fault fails the outcome with its message.
[[nodiscard]] EngineOutcome ConvertDailyWaterResidues(const std::string& seriesPath, const std::string& valuePath,
                                                      int16_t mode, int16_t& leapFlag, WaterYears years);

/// Writes the header `headerPath` for a conversion at `savedAt` (the
/// "MM-DD-YYYY/HH:MM:SS" text; replacing any file of that name; the
/// documentation text trimmed, a double quote in it written as an
/// apostrophe) and then converts the series into `valuePath`.  A header that
/// cannot be written fails the outcome, naming it and the reason, before
/// any value is written.
[[nodiscard]] EngineOutcome ConvertWaterResidueFile(const std::string& seriesPath, const std::string& headerPath,
                                                    const std::string& valuePath, const std::string& documentation,
                                                    const std::string& savedAt, WaterYears years);

/// A daily value of a value file read into `values` (record 1 at 0) that no
/// residue can be, among the days of the years firstYear..lastYear that the
/// file holds: a negative one or one that is not a number (NaN, infinite).
/// The first such names the file and its day; none: no message.
[[nodiscard]] std::optional<InputMessage> DamagedWaterValue(const std::string& valuePath,
                                                            const std::vector<float>& values, int16_t firstYear,
                                                            int16_t lastYear);

/// The header's four lines for a series converted at `savedAt` (the
/// "MM-DD-YYYY/HH:MM:SS" text), lines ended by CR LF.
std::string ComposeWaterHeader(const std::string& seriesPath, int16_t firstYear, int16_t lastYear,
                               const std::string& savedAt, const std::string& documentation);

/// The first two lines of a header.
struct WaterHeaderStart {
  std::string seriesPath;
  int16_t firstYear = 0;
  int16_t lastYear = 0;
};

/// Reads line 1 (the series path, whole: the commas and blanks of its
/// folders are part of it) and the two years of line 2 from `in`, which
/// stands at the header's start; `in` then stands at line 3 and holds the
/// status of the first read that failed.
WaterHeaderStart ReadWaterHeaderStart(files::ItemReader& in);

}  // namespace calendar
