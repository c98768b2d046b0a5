/*
 * Turns a text series of daily residues into a random-access file of 365 values a year with a
 * small text header beside it, and reads the start of such a header back. Checking and converting
 * share one walk, Sequence, which compares each record with a running calendar; the conversion
 * also gives it a file to write to. The check has to come first: it stores the first and last year
 * through the caller's references, and the header and the conversion take their years from there.
 * Check, Convert and Sequence return an optional message, empty on success, which the entry point
 * turns into an outcome.
 */
#include "calendar/inputs/WaterFiles.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "calendar/inputs/InputMessage.h"
#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kConversion = "Tier 5 Conversion";
constexpr const char* kReading = "Reading Tier 5 Residue file";
// Indexed by month from 1, so element 0 is a filler. February has 28 days in every year, which
// makes a year 365 values long; the record numbers and the day arithmetic in DamagedWaterValue
// rest on that.
constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string Plain(int64_t v) { return numtext::ShortText(v); }

struct Date {
  int16_t month = 0;
  int16_t day = 0;
  int16_t year = 0;
};

// The date stays text here, so that a record that cannot be read and a date that cannot be parsed
// can get different messages.
struct Record {
  std::string date;
  float value = 0;
};

// The number is rounded with halves going to the even neighbour, so 2.5 gives 2; a result that
// does not fit 16 bits gives nullopt.
std::optional<int16_t> Field(std::string_view text) {
  return numtext::ToInt16(numtext::RoundHalfEven(numtext::LeadingNumber(text)));
}

// The date of a record; none when it lacks its two "/" or a number does
// not fit.
std::optional<Date> ParseDate(const std::string& text) {
  const size_t first = text.find('/');
  // A "/" in first place leaves no month, so it is refused like a missing one; an empty day is
  // refused the same way below.
  if (first == std::string::npos || first == 0) return std::nullopt;
  const std::string_view rest = std::string_view(text).substr(first + 1);
  const size_t second = rest.find('/');
  if (second == std::string_view::npos || second == 0) return std::nullopt;
  const std::optional<int16_t> month = Field(std::string_view(text).substr(0, first));
  const std::optional<int16_t> day = Field(rest.substr(0, second));
  std::optional<int16_t> year = Field(rest.substr(second + 1));
  if (!month || !day || !year) return std::nullopt;
  // For example 61 becomes 1961 and 5 becomes 2005. Years 21 to 40 stay as written, so as a first
  // year they fall below the limit of 1900 in Check.
  if (*year >= 41 && *year <= 99) *year = static_cast<int16_t>(*year + 1900);
  if (*year >= 0 && *year <= 20) *year = static_cast<int16_t>(*year + 2000);
  return Date{*month, *day, *year};
}

// The series as an item reader, blank lines at its end dropped.
std::optional<files::ItemReader> OpenSeries(const std::string& path) {
  // The callers loop until AtEnd, and blank lines left at the end could be taken for one more
  // record, which would then fail to read.
  std::string text;
  if (!files::ReadWholeFile(path, text).ok()) return std::nullopt;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return files::ItemReader::FromText(text, path);
}

std::optional<Record> ReadRecord(files::ItemReader& in) {
  Record r;
  r.date = in.ReadItem();
  r.value = in.ReadSingle();
  if (!in.ok()) return std::nullopt;
  return r;
}

// One check or conversion of one series. The path is copied, but years_ holds references, so a
// year assigned to it reaches the caller's variables.
class Series {
 public:
  Series(const std::string& path, WaterYears years) : path_(path), years_(years) {}

  // Mode 1: the first and last record, then the sequence.
  std::optional<InputMessage> Check(int16_t& leapFlag) {
    std::optional<files::ItemReader> in = OpenSeries(path_);
    if (!in) return InputMessage{"Could not open " + path_, ui::vbExclamation, kConversion};
    const std::optional<Record> first = ReadRecord(*in);
    if (!first) return InputMessage{"Problem reading first line of data from " + path_, ui::vbExclamation, kConversion};
    const std::optional<Date> start = ParseDate(first->date);
    if (!start) return FormatError();
    if (start->month != 1 || start->day != 1) return Reading(". First day must be 01/01/xxxx");
    if (start->year < 1900 || start->year > 2012) {
      return Reading(". First year must be between" + numtext::LeadingBlankText(1900) + " and" +
                     numtext::LeadingBlankText(2012) + ".");
    }
    // Starting from the first record gives a one-record file a last record too; being January 1,
    // it is then refused as not December 31.
    Record last = *first;
    // This pass looks for the last date alone. The dates in between are compared later by
    // Sequence, which opens the series afresh.
    while (!in->AtEnd()) {
      const std::optional<Record> r = ReadRecord(*in);
      if (!r) return ProblemReading();
      last = *r;
    }
    const std::optional<Date> end = ParseDate(last.date);
    if (!end) return ProblemReading();
    if (end->month != 12 || end->day != 31) return Reading(". Last day must be 12/31/xxxx");
    if (end->year < start->year) {
      return Reading(". Last year (" + Plain(end->year) + ") must be greater than or equal to first year (" +
                     Plain(start->year) + ") ");
    }
    if (end->year >= 2013) return Reading(". Last year (" + Plain(end->year) + ") cannot be great than " + Plain(2012));
    // The years must be stored before Sequence runs, because it starts its calendar at
    // g_PEFirstYear.
    years_.g_PEFirstYear = start->year;
    years_.g_PELastYear = end->year;
    return Sequence(nullptr, leapFlag);
  }

  // Mode 2: the sequence, written into the value file.
  std::optional<InputMessage> Convert(const std::string& valuePath, int16_t& leapFlag) {
    files::RecordFile values;
    if (!values.Open(valuePath, 4, files::RecordMode::kCreate).ok()) {
      return InputMessage{"Could not create " + valuePath, ui::vbExclamation, kConversion};
    }
    std::optional<InputMessage> failed = Sequence(&values, leapFlag);
    // Close is called whether or not the walk failed, but its own failure is reported only if
    // nothing went wrong earlier, so the first message is the one shown.
    if (!values.Close().ok() && !failed) {
      failed = InputMessage{"Could not write " + valuePath, ui::vbExclamation, kConversion};
    }
    return failed;
  }

 private:
  // Every record from the first, day by day from January 1 of the first
  // year; a February 29 record is passed over.
  std::optional<InputMessage> Sequence(files::RecordFile* values, int16_t& leapFlag) {
    leapFlag = 0;
    std::optional<files::ItemReader> in = OpenSeries(path_);
    if (!in) return InputMessage{"Could not open " + path_, ui::vbExclamation, kConversion};
    int month = 1;
    // Day 0 lets the increment at the top of the loop make January 1 the first expected date.
    int day = 0;
    int year = years_.g_PEFirstYear;
    int64_t record = 0;
    while (!in->AtEnd()) {
      // After January 31 the day reaches 32, passes the limit and becomes February 1; after
      // December 31 the month passes 12 and the next year begins.
      if (++day > kMonthDays[month]) {
        day = 1;
        if (++month > 12) {
          month = 1;
          ++year;
        }
      }
      std::optional<Record> r = ReadRecord(*in);
      if (!r) return ProblemReading();
      std::optional<Date> date = ParseDate(r->date);
      // A February 29 in its place turns up when the calendar expects March 1. The next record is
      // read instead within the same turn, so the expected date does not move and no record number
      // is used up.
      if (date && date->month == 2 && date->day == 29) {
        leapFlag = -1;
        r = ReadRecord(*in);
        if (!r) return ProblemReading();
        date = ParseDate(r->date);
      }
      if (!date) return FormatError();
      // Comparing with the expected date catches gaps, repeats and swapped days alike; the message
      // gives the date that was expected, not the one found.
      if (date->month != month || date->day != day || date->year != year) {
        return Reading("", "Error reading file " + path_ + ". MM/DD/YY out of sequence at " + Plain(month) + "/" +
                               Plain(day) + "/" + Plain(year) + ".");
      }
      if (r->value < 0) {
        return Reading("", "Residue amounts cannot be negative (found " + numtext::LeadingBlankText(r->value) + " on " +
                               Plain(date->month) + "/" + Plain(date->day) + "/" + Plain(date->year) + ").");
      }
      // The check passes no file, so its turn ends here once the record has been compared.
      if (values == nullptr) continue;
      files::RecordBuilder bytes(4);
      bytes.SetSingle(0, r->value);
      // Record 1 is January 1 of the first year; March 1 of that year is record 31 + 28 + 1 = 60,
      // and January 1 of the next is record 366.
      if (!values->Write(++record, bytes.bytes()).ok()) {
        return InputMessage{"Could not write " + path_, ui::vbExclamation, kConversion};
      }
    }
    return std::nullopt;
  }

  // A non-empty `whole` is the entire message and `tail` is then ignored.
  InputMessage Reading(const std::string& tail, const std::string& whole = "") const {
    return {whole.empty() ? "Error in file " + path_ + tail : whole, ui::vbInformation, kReading};
  }
  InputMessage FormatError() const {
    return Reading("", "Date format in " + path_ + " is incorrect. Correct format is 'MM/DD/YYYY'");
  }
  InputMessage ProblemReading() const {
    return {"Problem reading data from " + path_, ui::vbExclamation, kConversion};
  }

  std::string path_;
  WaterYears years_;
};

}  // namespace

EngineOutcome ConvertDailyWaterResidues(const std::string& seriesPath, const std::string& valuePath, int16_t mode,
                                        int16_t& leapFlag, WaterYears years) {
  Series series(seriesPath, years);
  // Any mode other than 1 converts.
  return RefusalOutcome(mode == 1 ? series.Check(leapFlag) : series.Convert(valuePath, leapFlag));
}

std::optional<InputMessage> DamagedWaterValue(const std::string& valuePath, const std::vector<float>& values,
                                              int16_t firstYear, int16_t lastYear) {
  // A last year before the first gives a count of zero or less, so no value is examined. Values
  // that end before the last year are examined as far as they go.
  const int64_t days = 365 * (int64_t{lastYear} - firstYear + 1);
  for (int64_t k = 0; k < days && k < static_cast<int64_t>(values.size()); ++k) {
    const float value = values[static_cast<size_t>(k)];
    // Positive infinity would pass the comparison with zero, hence the separate isfinite.
    if (std::isfinite(value) && value >= 0) continue;
    // Turns the position back into a date by taking off whole months: k = 59 gives day 60, less 31
    // is 29 in February, less 28 is 1 in March. With k = 365 the day is 1 again and the year one
    // higher.
    int64_t day = k % 365 + 1;
    int month = 1;
    while (day > kMonthDays[month]) day -= kMonthDays[month++];
    const std::string date = Plain(month) + "/" + Plain(day) + "/" + Plain(firstYear + k / 365);
    const std::string fault = std::isnan(value) || std::isinf(value)
                                  ? "its residue of " + date + " is not a number"
                                  : "residue amounts cannot be negative (found " + numtext::LeadingBlankText(value) +
                                        " on " + date + ")";
    return InputMessage{"The drinking-water file " + valuePath + " cannot be used: " + fault + ". Can't continue.",
                        ui::vbOKOnly | ui::vbCritical, ""};
  }
  return std::nullopt;
}

EngineOutcome ConvertWaterResidueFile(const std::string& seriesPath, const std::string& headerPath,
                                      const std::string& valuePath, const std::string& documentation,
                                      const std::string& savedAt, WaterYears years) {
  files::PrintWriter header;
  files::Status written = header.Open(headerPath);
  header.Text(ComposeWaterHeader(seriesPath, years.g_PEFirstYear, years.g_PELastYear, savedAt, documentation));
  // The commit is tried only after a successful open, and the value file is not touched until the
  // commit has succeeded.
  if (written.ok()) written = header.Commit();
  if (!written.ok()) {
    return EngineOutcome::Failed("The header file " + headerPath + " could not be written (" + written.message() +
                                     "). The series was not converted.",
                                 ui::vbExclamation, kConversion);
  }
  int16_t leap = 0;
  return ConvertDailyWaterResidues(seriesPath, valuePath, 2, leap, years);
}

std::string ComposeWaterHeader(const std::string& seriesPath, int16_t firstYear, int16_t lastYear,
                               const std::string& savedAt, const std::string& documentation) {
  // The writer serves as a text buffer here and no file is opened. ReadWaterHeaderStart depends on
  // this order of the first two lines.
  files::PrintWriter header;
  header.Text(seriesPath).EndLine();
  header.Number(firstYear).Zone().Number(lastYear).EndLine();
  header.Text(savedAt).EndLine();
  header.Quoted(strings::Trim(documentation)).EndLine();
  return header.text();
}

WaterHeaderStart ReadWaterHeaderStart(files::ItemReader& in) {
  WaterHeaderStart start;
  // The path is written as the caller gave it, so it is read as its whole
  // line: as a delimited item it would end at a comma in a folder's name.
  start.seriesPath = in.ReadLine();
  start.firstYear = in.ReadInteger();
  start.lastYear = in.ReadInteger();
  return start;
}

}  // namespace calendar
