/*
 * Reads the time-allocation file in two passes and turns it into tables of daily schedules and a
 * 365-day calendar. The first pass checks the layout of all age group blocks, counts the groups
 * that match the population's ages and finds the longest block. Those counts dimension the tables;
 * the file is then opened again and the matching groups are stored. The month-to-season assignment
 * gathered at the top of the file finally gives each day its season. A problem at any depth is
 * thrown as Refused, which ReadTimekeeperFile turns into a failed outcome.
 */
#include "calendar/inputs/TimekeeperFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/inputs/InputMessage.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "Reading TimeKeeper.Txt file";
const std::string kC = " Can't continue with this analysis.";
const std::string kH = " If this keyword is present, the error may be just above this point.";

// A refusal: the message to show.  Thrown inside the reader only.
struct Refused {
  std::string text;
};

std::string N(int64_t v) { return numtext::LeadingBlankText(v); }

// The text after a keyword's length, wherever in the line the keyword
// stood: the file puts every keyword at the start of its line.
std::string_view After(std::string_view line, std::string_view keyword) {
  // The result is a view into the caller's line, which must outlive it. "NSEASONS: 4" loses its
  // first 9 characters and leaves " 4".
  return line.substr(std::min(line.size(), keyword.size()));
}

// Refuses a value that does not fit 16 bits instead of letting it wrap, so table sizes and loop
// bounds cannot come from a wrapped number.
int16_t Whole(double v) {
  const std::optional<int16_t> n = numtext::ToInt16(v);
  if (!n) throw Refused{"A number in timekeeper.txt is too large (" + numtext::ShortText(v) + ")." + kC};
  return *n;
}

// A value that must be a number as a whole, rounded; nullopt when it is not.
std::optional<int16_t> WholeNumber(std::string_view text) {
  // Two kinds of failure leave here differently: text that is not a number returns nullopt, so the
  // caller can word its own message, while a number too large throws from Whole. Halves go to the
  // even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const std::optional<double> v = numtext::ParseNumber(text);
  if (!v) return std::nullopt;
  return Whole(numtext::RoundHalfEven(*v));
}

int16_t LeadingWhole(std::string_view text) { return Whole(numtext::RoundHalfEven(numtext::LeadingNumber(text))); }

// Good for one Run only: monthSeason_, rows_ and stored_ build up during the read and are not
// reset. The tables belong to the caller and are filled in place.
class Reader {
 public:
  Reader(int16_t low, int16_t high, TimekeeperTables& t) : low_(low), high_(high), t_(t) {}

  void Run() {
    Open();
    ReadSeasons();
    ReadAgeGroupCount();
    for (int g = 1; g <= groups_; ++g) ReadGroup(g, false);
    DimensionTables();
    Open();
    // Skips the header that the first pass has already taken in: the NSEASONS line, one line per
    // season and the NAGEGROUPS line. Four seasons make 6 lines, which leaves the reader at the
    // first AGEGROUP line.
    for (int line = 0; line < t_.g_TKNSeasons + 2; ++line) in_.ReadLine();
    int16_t counter = 0;
    for (int g = 1; g <= groups_; ++g) {
      counter = static_cast<int16_t>(counter + (ReadGroup(g, true) ? 1 : 0));
      // Once the last selected group is stored, the blocks after it need no second reading; the
      // first pass has checked their layout.
      if (counter == t_.g_TKNAgeGroups) break;
    }
    BuildCalendar();
  }

 private:
  void Open() { (void)in_.Open(kTimekeeperFileName); }

  void CheckRead() {
    if (in_.ok()) return;
    if (in_.status().kind() == files::ErrorKind::kPastEnd) {
      throw Refused{"The timekeeper.txt file ends before its last age group is complete." + kC};
    }
    throw Refused{"Can't read a number in timekeeper.txt at line" + N(in_.LineNumber()) + "." + kC};
  }

  std::string WholeLine() {
    const std::string line = strings::UpperCase(strings::Trim(in_.ReadLine()));
    // The status is tested before the blank-line test so that a read past the end is reported as a
    // file that ends early, not as a blank line.
    CheckRead();
    if (line.empty()) {
      throw Refused{"Blank line encountered in timekeeper.txt file. There should not be any blank lines in this "
                    "file. Can't continue."};
    }
    return line;
  }

  float Number() {
    const double v = in_.ReadNumber();
    CheckRead();
    return static_cast<float>(v);
  }

  void ReadSeasons() {
    const std::string line = WholeLine();
    if (line.find("NSEASONS:") == std::string::npos) {
      throw Refused{"'NSEASONS:' keyword not readable at top of file. " + kC};
    }
    const std::optional<int16_t> seasons = WholeNumber(After(line, "NSEASONS:"));
    if (!seasons) throw Refused{"Number of seasons not readable at top of file. " + kC};
    t_.g_TKNSeasons = *seasons;
    // Each season line must bring at least one month not yet taken, and all 12 months must be
    // covered afterwards. Together these rules hold the season count to 1..12: a count of 0 fails
    // as missing months, and a 13th season finds no free month.
    for (int i = 1; i <= t_.g_TKNSeasons; ++i) ReadSeasonMonths(i);
    std::string missing;
    for (int m = 1; m <= 12; ++m) {
      if (monthSeason_[m] == 0) missing += N(m) + "  ";
    }
    if (!missing.empty()) {
      throw Refused{"The months assignment to seasons in the timekeeper file is missing some months: " + missing +
                    ". Can't continue this analysis."};
    }
  }

  void ReadSeasonMonths(int i) {
    const std::string line = WholeLine();
    const size_t close = line.find("):");
    if (line.find("SEASONMONTHS(") == std::string::npos || close == std::string::npos) {
      throw Refused{"'SEASONMONTHS( )' keyword not readable for season #" + N(i) + ". " + kH + kC};
    }
    // The number is read from behind the bracket and must equal the line's position: for
    // "SEASONMONTHS(2): 3, 4, 5" it is 2, and the months start after "):".
    if (numtext::LeadingNumber(After(line, "SEASONMONTHS(")) != i) {
      throw Refused{"'SEASONMONTHS(x)' index for season #" + N(i) + " is out of sequence. " + kC};
    }
    std::string_view list = std::string_view(line).substr(close + 2);
    for (;;) {
      const size_t comma = list.find(',');
      const bool last = comma == std::string_view::npos;
      const std::string_view entry = list.substr(0, comma);
      // Entries before a comma must be numbers as a whole. The last one is read by its leading
      // number, so text may follow it on the line.
      std::optional<int16_t> month = last ? std::optional<int16_t>(LeadingWhole(entry)) : WholeNumber(entry);
      if (!month || *month < 1 || *month > 12) {
        throw Refused{"At least one month in season #" + N(i) + " is not correct (should be 1-12). " + kC};
      }
      // Also catches a month given twice within the same season, since 0 is the only mark of a
      // free month.
      if (monthSeason_[*month] != 0) {
        throw Refused{"Error assigning months to season. Duplicate month at " + N(*month) + "." + kC};
      }
      monthSeason_[*month] = static_cast<int16_t>(i);
      if (last) break;
      list.remove_prefix(comma + 1);
    }
  }

  void ReadAgeGroupCount() {
    const std::string line = WholeLine();
    if (line.find("NAGEGROUPS:") == std::string::npos) {
      throw Refused{"'NAGEGROUPS:' keyword not readable near top of file. " + kC};
    }
    const std::optional<int16_t> groups = WholeNumber(After(line, "NAGEGROUPS:"));
    if (!groups) throw Refused{"Number of age groups not readable near top of file. " + kH + kC};
    groups_ = *groups;
    t_.g_TKNAgeGroups = 0;
  }

  // One age group block; true when the group is selected.  The first pass
  // counts the selected groups and the most rows of a block; the second
  // stores the selected groups under their number.
  bool ReadGroup(int g, bool second) {
    const std::string line = WholeLine();
    if (line.find("AGEGROUP:") == std::string::npos) {
      throw Refused{"Can't find keyword 'AGEGROUP:' for population #" + N(g) + ". NAGEGROUPS may be specified "
                    "incorrectly." + kH + kC};
    }
    const std::string_view ages = After(line, "AGEGROUP:");
    const size_t first = ages.find(',');
    // A missing first comma leaves this at npos too, so the single test below covers both commas.
    const size_t second_comma = first == std::string_view::npos ? first : ages.find(',', first + 1);
    if (second_comma == std::string_view::npos) {
      throw Refused{"Can't read the ages of population #" + N(g) + ": the 'AGEGROUP:' line needs its index, low age "
                    "and high age separated by commas." + kC};
    }
    // Though its result is dropped, the call still refuses an index too large for 16 bits.
    LeadingWhole(ages.substr(0, first));  // the index is not used
    const int16_t low = LeadingWhole(ages.substr(first + 1, second_comma - first - 1));
    const int16_t high = LeadingWhole(ages.substr(second_comma + 1));
    // One end of the group's age range has to lie within the population's. For a population of 18
    // to 49, the group 13 to 19 is selected by its high age, although 13 lies outside.
    const bool selected = (low >= low_ && low <= high_) || (high >= low_ && high <= high_);
    int k = 0;
    // In the first pass k stays 0, because the tables have no size yet; it only counts. In the
    // second, selected groups are numbered from 1 in file order, and the others keep k = 0 and are
    // read without being stored.
    if (selected && !second) ++t_.g_TKNAgeGroups;
    if (selected && second) {
      k = ++stored_;
      t_.g_TKAgeGroupHigh[static_cast<size_t>(k)] = high;
    }
    for (int s = 1; s <= t_.g_TKNSeasons; ++s) ReadSeasonBlock(g, s, k);
    return selected;
  }

  void ReadSeasonBlock(int g, int s, int k) {
    const std::string line = WholeLine();
    const size_t close = line.find(')');
    // The keyword must open the line here. That also keeps close - 7 from going below 0, as the
    // first 7 characters hold no closing bracket.
    if (line.compare(0, 7, "SEASON(") != 0 || close == std::string::npos ||
        numtext::LeadingNumber(std::string_view(line).substr(7, close - 7)) != s) {
      throw Refused{"Can't find keyword 'SEASON(" + std::to_string(s) + ")' for population #" + N(g) + "." + kH + kC};
    }
    ReadSchedules(g, s, k, 1);
    ReadSchedules(g, s, k, 0);
  }

  // The WEEKDAYS (day type 1) or WEEKENDS (0) block; k is 0 when nothing
  // is stored.
  void ReadSchedules(int g, int s, int k, int dayType) {
    const char* keyword = dayType == 1 ? "WEEKDAYS:" : "WEEKENDS:";
    const std::string line = WholeLine();
    if (line.find(keyword) == std::string::npos) {
      throw Refused{std::string("Can't find keyword '") + (dayType == 1 ? "WEEKDAYS" : "WEEKENDS") +
                    "' for population #" + N(g) + ", season #" + N(s) + "." + kH + kC};
    }
    const std::optional<int16_t> count = WholeNumber(After(line, keyword));
    if (!count) {
      throw Refused{dayType == 1 ? "Can't read the number of weekdays for population #" + N(g) + ", season #" + N(s) +
                                       ". Can't continue this analysis."
                                 : "Can't read the number of weekends for population #" + N(g) + ", season #" + N(s) +
                                       "." + kC};
    }
    const int16_t n = *count;
    // Blocks of unselected groups count as well, so the row dimension may exceed what the stored
    // groups use. The first pass must finish before DimensionTables relies on it.
    rows_ = std::max(rows_, n);
    const char* day = dayType == 1 ? "Weekday" : "Weekend";
    if (k != 0) (dayType == 1 ? t_.g_TKNWeekday : t_.g_TKNWeekend)(k, s) = n;
    float cumulative = 0;
    for (int r = 1; r <= n; ++r) {
      const float p = Number();
      const float inside = Number();
      const float outside = Number();
      const float sum = inside + outside;
      // Tested before the k test, so it applies to unselected groups too. A sum below 24 is
      // accepted.
      if (sum > 24.0f) {
        throw Refused{"Timekeeper file problem: In age group # " + N(g) + " for " + day + " in season #" + N(s) +
                      ", schedule #" + N(r) + " the sum of the inside and outside hours =" +
                      numtext::LeadingBlankText(sum) +
                      ". Can't be more than 24 hours in one day. Can't continue until this is fixed."};
      }
      // The three numbers are read even when nothing is stored, as the reader has to reach the
      // next keyword line.
      if (k == 0) continue;
      cumulative = cumulative + p;
      // Rows with 0.25, 0.5 and 0.25 are stored as 0.25, 0.75 and 1. The order of rows in the file
      // therefore shapes the table.
      t_.g_TKCumProb(k, s, dayType, r) = cumulative;
      t_.g_TKHoursInside(k, s, dayType, r) = inside;
      t_.g_TKHoursOutside(k, s, dayType, r) = outside;
    }
    // A block without schedules adds up to nothing, and fails.
    if (k != 0 && !(n >= 1 && cumulative >= 0.9999f && cumulative <= 1.0001f)) {
      throw Refused{"Timekeeper file problem: In age group # " + N(g) + " for " + day + " in season #" + N(s) +
                    " the probabilities do not add to 1.0. Can't continue until this is fixed."};
    }
  }

  void DimensionTables() {
    const int16_t k = t_.g_TKNAgeGroups;
    const int16_t s = t_.g_TKNSeasons;
    t_.g_TKAgeGroupHigh.assign(static_cast<size_t>(k) + 1, 0);
    t_.g_TKNWeekday.Dim({{1, k}, {1, s}});
    t_.g_TKNWeekend.Dim({{1, k}, {1, s}});
    t_.g_TKCumProb.Dim({{1, k}, {1, s}, {0, 1}, {0, rows_}});
    t_.g_TKHoursInside.Dim({{1, k}, {1, s}, {0, 1}, {0, rows_}});
    t_.g_TKHoursOutside.Dim({{1, k}, {1, s}, {0, 1}, {0, rows_}});
  }

  void BuildCalendar() {
    // Last day of each month in a year of 365 days; element 0 lets the month number be the index.
    // Days advance by one, so a single step is enough: day 60 exceeds 59 and moves the month from
    // 2 to 3.
    static constexpr int kMonthEnd[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    t_.g_DaySeason.assign(366, 0);
    t_.g_IsWeekday.assign(366, 0);
    int month = 1;
    for (int d = 1; d <= 365; ++d) {
      if (d > kMonthEnd[month]) ++month;
      t_.g_DaySeason[static_cast<size_t>(d)] = monthSeason_[month];
      t_.g_IsWeekday[static_cast<size_t>(d)] = DayTypeOfYear(static_cast<int16_t>(d));
    }
  }

  int16_t low_;
  int16_t high_;
  TimekeeperTables& t_;
  files::ItemReader in_;
  int16_t monthSeason_[13] = {};
  int16_t groups_ = 0;
  int16_t rows_ = 0;
  int stored_ = 0;
};

}  // namespace

int16_t DayTypeOfYear(int16_t day) {
  // By the month ends above these are May 29, September 4, November 23 and December 25. They have
  // to be tested first, as the weekday rule below would count each as a weekday: day 149 gives 148
  // % 7 = 1, a Monday.
  if (day == 149 || day == 247 || day == 327 || day == 359) return 0;
  const int weekday = (day - 1) % 7;  // day 1 is a Sunday
  return weekday == 0 || weekday == 6 ? 0 : 1;
}

TimekeeperRead ReadTimekeeperFile(const AskUser& ask, int16_t popAgeLow, int16_t popAgeHigh, int16_t& contactTimeMode,
                                  TimekeeperTables& tables) {
  if (!files::FileExists(kTimekeeperFileName)) {
    const ui::MsgBoxResult answer = ask(
        {"Can't find file timekeeper.txt in main Sorvane folder. This is required for timekeeping calculations as "
         "set up in at least on of the contact libraries used in this analysis. Do you want to continue without "
         "using timekeeper algorithms?",
         ui::vbYesNo | ui::vbInformation, kTitle});
    if (answer != ui::vbYes) return {EngineOutcome::Cancelled(), std::nullopt};
    contactTimeMode = 0;
    return {EngineOutcome::Done(), std::nullopt};
  }
  try {
    Reader(popAgeLow, popAgeHigh, tables).Run();
  } catch (const Refused& refused) {
    // A refusal during the first pass comes before DimensionTables, so the arrays may still hold
    // an earlier read while the season and group counts are already new. The tables are fit for
    // use only after a read that succeeds.
    return {EngineOutcome::Failed(refused.text, ui::vbInformation, kTitle), std::nullopt};
  }
  return {EngineOutcome::Done(), InputMessage{"Timekeeper.txt successfully read", ui::vbInformation, "Sorvane Analysis"}};
}

}  // namespace calendar
