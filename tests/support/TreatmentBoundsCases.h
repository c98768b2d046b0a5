// The treatment file's bounds broken one field at a time, in the sample
// installation's Lawn.RUD and work/Sample.RUD: each case changes one line
// and names the refusal every reader of the format gives, after
// "In file <name> ".  The editor's tests and the calendar program's tests
// read the same cases.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct TreatmentBoundsCase {
  const char* file;  ///< "Lawn.RUD" (program folder) or "Sample.RUD" (working folder)
  int line;          ///< counted from 1
  const char* from;  ///< text of that line ...
  const char* to;    ///< ... and what it becomes
  const char* refusal;
};

inline const std::vector<TreatmentBoundsCase>& TreatmentBoundsCases() {
  static const std::vector<TreatmentBoundsCase> cases = {
      // Header.
      {"Lawn.RUD", 7, " 0 ", " 101 ", "a percentage at line 7 lies outside 0 to 100."},
      {"Lawn.RUD", 8, " 45  45 ", "-5  45 ", "a percentage at line 8 lies outside 0 to 100."},
      {"Lawn.RUD", 8, " 45  45 ", " 150  45 ", "a percentage at line 8 lies outside 0 to 100."},
      {"Sample.RUD", 8, " 0  0 ", " 5  0 ",
       "a region's percentage at line 8 must be 0 beside a percentage for the U.S. overall."},
      {"Lawn.RUD", 9, " 1 ", " 2 ", "a route flag at line 9 lies outside 0 to 1."},
      {"Lawn.RUD", 10, " 1 ", " 2 ", "a normalisation flag at line 10 lies outside 0 to 1."},
      {"Lawn.RUD", 11, " 1 \r", " 2 \r", "a population flag at line 11 lies outside 0 to 1."},
      // Schedules.
      {"Lawn.RUD", 13, " .6 ", "-1 ", "a probability at line 13 lies outside 0 to 1."},
      {"Lawn.RUD", 14, " 1  2 ", " 9  2 ", "a schedule model at line 14 lies outside 1 to 2."},
      {"Lawn.RUD", 14, " 1  2 ", " 1  1 ",
       "the time unit at line 14 must be 2 (weeks) for regular application intervals."},
      {"Lawn.RUD", 22, " 2  2  1 ", " 2  2  2 ", "a same-weekday flag at line 22 lies outside 0 to 1."},
      {"Lawn.RUD", 15, " 2 ", " 0 ", "a count of schedules at line 15 lies outside 1 to 20."},
      {"Lawn.RUD", 16, " 1  4 ", " 1  0 ", "a schedule's interval or count of applications at line 16 lies outside 1 to 52."},
      {"Lawn.RUD", 16, " 1  4 ", " 1  53 ",
       "a schedule's interval or count of applications at line 16 lies outside 1 to 52."},
      {"Sample.RUD", 18, " 3  13 ", " 3  0 ", "a schedule's interval or count of applications at line 18 lies outside 1 to 52."},
      {"Lawn.RUD", 18, " 2  13 ", " 21  13 ", "a schedule number at line 18 lies outside 1 to 20."},
      {"Lawn.RUD", 18, " 2  13 ", " 1  13 ", "schedule number 1 at line 18 is used twice in its section."},
      {"Lawn.RUD", 16, " .7 ", " 1.5 ", "a probability at line 16 lies outside 0 to 1."},
      {"Lawn.RUD", 16, " .7  1 ", " .7  2 ", "a schedule's name flag at line 16 lies outside 0 to 1."},
      // A seasonal schedule's intervals: Lawn.RUD's PA schedule counts weeks,
      // Sample.RUD's days.
      {"Lawn.RUD", 26, " 26 ", " 0 ", "an application interval at line 26 is below 1."},
      {"Lawn.RUD", 26, " 26 ", "-5 ", "an application interval at line 26 is below 1."},
      {"Lawn.RUD", 26, " 26 ", " 53 ", "the application intervals at line 26 add to more than 52 weeks."},
      {"Sample.RUD", 25, " 30  150 ", " 300  150 ", "the application intervals at line 25 add to more than 365 days."},
      {"Lawn.RUD", 28, " .3  .05 ", "-.1  .05 ", "a probability at line 28 lies outside 0 to 1."},
      {"Lawn.RUD", 28, " .3  .05 ", " .1  .05 ", "the day-of-week probabilities at line 28 do not add to 1."},
      {"Lawn.RUD", 33, " 3 ", " 53 ", "a count of first-week rows at line 33 lies outside 0 to 52."},
      {"Lawn.RUD", 35, " 26 ", " 13 ", "a first-week table's week at line 35 is not later than the one before it."},
      {"Lawn.RUD", 36, " 52 ", " 53 ", "a first-week table's week at line 36 lies outside 1 to 52."},
      {"Lawn.RUD", 35, " .7 ", " 1.5 ", "a probability at line 35 lies outside 0 to 1."},
      {"Lawn.RUD", 35, " .7 ", " .1 ", "a first-week probability at line 35 is less than the one before it."},
      {"Lawn.RUD", 36, " 1 ", " .9 ", "the first-week table at line 36 does not end at a probability of 1."},
      // Route blocks.
      {"Lawn.RUD", 66, " 1 ", " 2 ", "a week mode at line 66 lies outside 0 to 1."},
      {"Lawn.RUD", 43, " 3  13 ", " 6  13 ", "a count of contact periods at line 43 lies outside 1 to 5."},
      {"Lawn.RUD", 43, " 13  39 ", " 39  13 ",
       "a contact period's last week at line 43 is not later than the one before it."},
      {"Lawn.RUD", 43, " 52 ", " 53 ", "a contact period's last week at line 43 lies outside 1 to 52."},
      {"Lawn.RUD", 53, " 1 ", " 41 ", "a count of residue scenarios at line 53 lies outside 0 to 40."},
      {"Lawn.RUD", 55, " 3 ", " 5 ", "a post-application mode at line 55 lies outside 3 to 4."},
      {"Lawn.RUD", 56, " 1 -1 ", " 21 -1 ", "a count of assigned schedules at line 56 lies outside 0 to 20."},
      {"Lawn.RUD", 56, " 1 -1 ", " 1  0 ",
       "an assigned schedule at line 56 is neither -1 (all schedules) nor a schedule number 1 to 20."},
      {"Lawn.RUD", 58, " 7 ", " 400 ", "a persistence in days at line 58 lies outside 1 to 365."},
      {"Lawn.RUD", 58, " 7 ", "-7 ", "a persistence in days at line 58 lies outside 1 to 365."},
      {"Sample.RUD", 60, " 30 ", " 0 ", "a persistence in days at line 60 lies outside 1 to 365."},
      {"Lawn.RUD", 60, " 3  0 ", " 0  0 ", "a count of through-day rows at line 60 lies outside 1 to 101."},
      {"Lawn.RUD", 60, " 3  0 ", " 102  0 ", "a count of through-day rows at line 60 lies outside 1 to 101."},
      {"Lawn.RUD", 60, " 2  6 ", " 6  2 ", "a through-day at line 60 is not later than the one before it."},
      {"Lawn.RUD", 60, " 6 ", " 366 ", "a through-day at line 60 lies outside 0 to 365."},
      {"Lawn.RUD", 99, " 1  7 ", " 3  7 ", "a degradation type at line 99 lies outside 1 to 2."},
      {"Lawn.RUD", 99, " 7 ", "-7 ", "a degradation time at line 99 lies outside 0 to 365 days."},
      {"Lawn.RUD", 99, " 7 ", " 365.5 ", "a degradation time at line 99 lies outside 0 to 365 days."},
      {"Lawn.RUD", 101, " 10 ", " 101 ", "a percentage at line 101 lies outside 0 to 100."},
      // Records the route's libraries lack.
      {"Lawn.RUD", 44, " 2  5 ", " 99  5 ",
       "the inhalation exposure route uses contact record 99 at line 44, which contact library Calendar.SCN does "
       "not define."},
      {"Lawn.RUD", 61, " 3 \r", " 99 \r",
       "the inhalation exposure route uses residue record 99 at line 61, which residue library Calendar.SRS does "
       "not define."},
  };
  return cases;
}

/// Changes within the bounds, at their edges, that every reader takes and
/// the editor saves as read (`refusal` empty): no degradation (0 days), a
/// year of application intervals in weeks and in days.
inline const std::vector<TreatmentBoundsCase>& SoundTreatmentEdits() {
  static const std::vector<TreatmentBoundsCase> cases = {
      {"Lawn.RUD", 99, " 7 ", " 0 ", ""},
      {"Lawn.RUD", 99, " 7 ", " 365 ", ""},
      {"Lawn.RUD", 26, " 26 ", " 52 ", ""},
      {"Sample.RUD", 25, " 30  150 ", " 215  150 ", ""},
  };
  return cases;
}

/// The file's text with the case's change made in its line; "" when the
/// line does not hold the case's text.
inline std::string BrokenText(const std::string& text, const TreatmentBoundsCase& c) {
  size_t start = 0;
  for (int line = 1; line < c.line && start != std::string::npos; ++line) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  const size_t end = text.find('\n', start);
  const size_t at = text.find(c.from, start);
  if (at == std::string::npos || (end != std::string::npos && at >= end)) return "";
  return text.substr(0, at) + c.to + text.substr(at + std::string(c.from).size());
}

}  // namespace testing_support
