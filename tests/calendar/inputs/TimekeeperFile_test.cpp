/*
 * Feeds ReadTimekeeperFile complete timekeeper texts and checks the tables, the calendar and the
 * messages that result. Group and File build a valid two-season text, which the tests vary by
 * ages, by schedule rows or by replacing a piece of it. Read writes that text and calls Take,
 * which runs the reader and shows its outcome and any notice on the scripted host. Tests without a
 * file call Take directly after Host. Results land in data.timekeeper, and declining the file also
 * changes data.library.g_ContactTimeMode.
 */
#include "calendar/inputs/TimekeeperFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

constexpr const char* kTitle = "Reading TimeKeeper.Txt file";
// Begins with a blank of its own, so a message that ends in ". " before it has two blanks there.
// The transcripts are compared exactly, so that spacing matters.
const std::string kC = " Can't continue with this analysis.";
const std::string kH = " If this keyword is present, the error may be just above this point.";

// An age group of two seasons: the weekday rows of season 1 as given, one
// schedule elsewhere.
std::string Group(int index, int low, int high, const std::string& weekdays1 = "2\r\n0.4, 10, 2\r\n0.6, 12, 4") {
  // A schedule row holds a probability, the hours inside and the hours outside. The mixed case of
  // the keywords and the word after SEASON(1) are deliberate parts of valid input. With the
  // default weekdays a group takes 12 lines.
  const std::string n = std::to_string(index);
  return "AGEGROUP: " + n + ", " + std::to_string(low) + ", " + std::to_string(high) + "\r\n" +
         "SEASON(1) winter\r\nWEEKDAYS: " + weekdays1 + "\r\nWEEKENDS: 1\r\n1, 8, 6\r\n" +
         "Season(2)\r\nweekdays: 1\r\n1, 9, 5\r\nWEEKENDS: 1\r\n1, 6, 8\r\n";
}

std::string File(const std::vector<std::string>& groups) {
  std::string text = "NSEASONS: 2\r\nSEASONMONTHS(1): 12, 1, 2\r\n  SeasonMonths(2): 3,4,5,6,7,8,9,10,11  \r\n";
  text += "NAGEGROUPS: " + std::to_string(groups.size()) + "\r\n";
  for (const std::string& g : groups) text += g;
  return text;
}

const std::string kSuccess = OkBox("Sorvane Analysis", "information", "Timekeeper.txt successfully read");

struct TimekeeperTest : InputsTest {
  int16_t Read(const std::string& text, int16_t low, int16_t high, const std::string& script = "answer OK\n") {
    folder.Write("timekeeper.txt", text);
    Host(script);
    return Take(low, high);
  }
  // The read through the last host, as the run driver shows it: 0 read or
  // gone on without the file, 1 stopped.
  int16_t Take(int16_t low, int16_t high) {
    // Ask() hands the reader a way to put its question during the read, whereas the outcome and
    // the notice are shown after it returns.
    const TimekeeperRead read = ReadTimekeeperFile(Ask(), low, high, data.library.g_ContactTimeMode, data.timekeeper);
    if (!Show(read.outcome)) return 1;
    // Reached when the read may go on; the success message arrives as this notice.
    if (read.notice) ShowMessage(*host, *read.notice);
    return 0;
  }
  void ExpectRefused(const std::string& text, const std::string& message) {
    EXPECT_EQ(Read(text, 20, 49), 1) << message;
    EXPECT_EQ(Transcript(), OkBox(kTitle, "information", message));
  }
};

TEST_F(TimekeeperTest, GroupsWithAnEndInsideThePopulationAreSelectedAndStored) {
  // For ages 20 to 49, group 2 qualifies with both ends and 13-25 through its high end 25. 18-64
  // spans the whole population but has neither end inside it, so it is left out.
  ASSERT_EQ(Read(File({Group(1, 13, 19), Group(2, 20, 49, "1\r\n1, 7, 3"), Group(7, 13, 25), Group(4, 50, 99),
                       Group(5, 18, 64)}),
                 20, 49),
            0);
  EXPECT_EQ(Transcript(), kSuccess);
  const TimekeeperTables& t = data.timekeeper;
  EXPECT_EQ(t.g_TKNSeasons, 2);
  EXPECT_EQ(t.g_TKNAgeGroups, 2);
  // Selected groups fill slots 1 and 2 in file order; the group labelled 7 in the file becomes
  // slot 2.
  EXPECT_EQ(t.g_TKAgeGroupHigh, (std::vector<int16_t>{0, 49, 25}));
  EXPECT_EQ(t.g_TKNWeekday(1, 1), 1);
  EXPECT_EQ(t.g_TKNWeekday(2, 1), 2);
  EXPECT_EQ(t.g_TKNWeekend(2, 2), 1);
  // Rows run to the most rows of any block of the file.
  EXPECT_EQ(t.g_TKCumProb.Bounds(3).high, 2);
  // The subscripts are group, season, day type (1 weekday, 0 weekend) and row. Row 0 holds the 0
  // from which the cumulative probabilities start.
  EXPECT_EQ(t.g_TKCumProb(2, 1, 1, 0), 0.0f);
  EXPECT_EQ(t.g_TKCumProb(2, 1, 1, 1), 0.4f);
  // Added as singles, since the stored sum is compared exactly.
  EXPECT_EQ(t.g_TKCumProb(2, 1, 1, 2), 0.4f + 0.6f);
  EXPECT_EQ(t.g_TKHoursInside(2, 1, 1, 2), 12.0f);
  EXPECT_EQ(t.g_TKHoursOutside(2, 1, 1, 2), 4.0f);
  EXPECT_EQ(t.g_TKHoursInside(1, 2, 0, 1), 6.0f);
  // This block has one row, so the second row, there because another block needs it, stays 0.
  EXPECT_EQ(t.g_TKCumProb(1, 1, 1, 2), 0.0f);
}

TEST_F(TimekeeperTest, NoGroupSelectedStillSucceedsAndPopulationZeroTakesGroupsWithAZeroEnd) {
  ASSERT_EQ(Read(File({Group(1, 18, 64)}), 20, 49), 0);
  EXPECT_EQ(data.timekeeper.g_TKNAgeGroups, 0);
  EXPECT_EQ(Transcript(), kSuccess);
  // With population 0 to 0, groups 0-0 and 0-5 have an end at 0 and 1-2 has none. The leading 0 in
  // the expected list is the unused index.
  ASSERT_EQ(Read(File({Group(1, 0, 0), Group(2, 1, 2), Group(3, 0, 5)}), 0, 0), 0);
  EXPECT_EQ(data.timekeeper.g_TKAgeGroupHigh, (std::vector<int16_t>{0, 0, 5}));
}

TEST_F(TimekeeperTest, TheCalendarGivesSeasonsByMonthAndWeekdaysWithTheFourHolidays) {
  ASSERT_EQ(Read(File({Group(1, 20, 49)}), 20, 49), 0);
  const TimekeeperTables& t = data.timekeeper;
  // The year has 365 days: day 59 is February 28, day 60 March 1, day 334 November 30 and day 335
  // December 1.
  for (int d : {1, 31, 32, 59, 335, 365}) EXPECT_EQ(t.g_DaySeason[static_cast<size_t>(d)], 1) << d;
  for (int d : {60, 200, 334}) EXPECT_EQ(t.g_DaySeason[static_cast<size_t>(d)], 2) << d;
  // Day 1 is a Sunday, so days 7 and 8 form a weekend. The others fall on weekdays but are
  // holidays: 149 is May 29, 247 September 4, 327 November 23 and 359 December 25.
  for (int d : {1, 7, 8, 14, 15, 149, 247, 327, 359}) EXPECT_EQ(t.g_IsWeekday[static_cast<size_t>(d)], 0) << d;
  for (int d : {2, 3, 4, 5, 6, 150, 151, 326}) EXPECT_EQ(t.g_IsWeekday[static_cast<size_t>(d)], 1) << d;
}

TEST_F(TimekeeperTest, AMissingFileAsksWhetherToGoOnWithout) {
  const std::string question =
      "Can't find file timekeeper.txt in main Sorvane folder. This is required for timekeeping calculations as set up "
      "in at least on of the contact libraries used in this analysis. Do you want to continue without using "
      "timekeeper algorithms?";
  data.library.g_ContactTimeMode = -1;
  // Read would create the file, so the test sets up the host and calls Take itself. Yes turns the
  // contact time mode off, and no success box follows; No stops the run and leaves the mode at -1.
  Host("answer Yes\n");
  EXPECT_EQ(Take(20, 49), 0);
  EXPECT_EQ(data.library.g_ContactTimeMode, 0);
  EXPECT_EQ(Transcript(), Box(kTitle, "information", "[Yes]/No", question, "Yes"));
  data.library.g_ContactTimeMode = -1;
  Host("answer No\n");
  EXPECT_EQ(Take(20, 49), 1);
  EXPECT_EQ(data.library.g_ContactTimeMode, -1);
  EXPECT_EQ(Transcript(), Box(kTitle, "information", "[Yes]/No", question, "No"));
}

TEST_F(TimekeeperTest, ProbabilitiesAddUpToOneWithinATenThousandth) {
  // The sum 0.99995 misses 1 by 0.00005 and passes; 0.999 misses it by 0.001 and is refused.
  EXPECT_EQ(Read(File({Group(1, 20, 49, "2\r\n0.5, 10, 2\r\n0.49995, 12, 4")}), 20, 49), 0);
  ExpectRefused(File({Group(1, 20, 49, "2\r\n0.5, 10, 2\r\n0.499, 12, 4")}),
                "Timekeeper file problem: In age group #  1 for Weekday in season # 1 the probabilities do not add to "
                "1.0. Can't continue until this is fixed.");
  // A block of zero rows sums to 0, so in a selected group it fails the same check.
  ExpectRefused(File({Group(1, 13, 19), Group(2, 20, 49, "0")}),
                "Timekeeper file problem: In age group #  2 for Weekday in season # 1 the probabilities do not add to "
                "1.0. Can't continue until this is fixed.");
  // Not checked in a group that is not selected.
  EXPECT_EQ(Read(File({Group(1, 13, 19, "0"), Group(2, 20, 49)}), 20, 49), 0);
}

TEST_F(TimekeeperTest, HoursOfMoreThanADayAreRefusedInEveryGroup) {
  // The faulty group, 50-99, is not selected for ages 20 to 49, yet its 20 + 5 = 25 hours are
  // refused. Probabilities, by contrast, are checked for selected groups alone.
  ExpectRefused(File({Group(1, 50, 99, "2\r\n0.5, 10, 2\r\n0.5, 20, 5"), Group(2, 20, 49)}),
                "Timekeeper file problem: In age group #  1 for Weekday in season # 1, schedule # 2 the sum of the "
                "inside and outside hours = 25. Can't be more than 24 hours in one day. Can't continue until this is "
                "fixed.");
}

// One refusal a row: the file with one text replaced, and the message.
struct Refusal {
  std::string from;
  std::string to;
  std::string message;
};

TEST_F(TimekeeperTest, EachFaultOfTheFormatHasItsMessage) {
  // Many rows below damage group 1, which is not selected for 20 to 49, so they also show that the
  // format is checked in groups that are skipped.
  const std::string good = File({Group(1, 13, 19), Group(2, 20, 49)});
  const std::vector<Refusal> cases = {
      {"NSEASONS: 2\r\n", "NSEASONS: 2\r\n\r\n",
       "Blank line encountered in timekeeper.txt file. There should not be any blank lines in this file. Can't "
       "continue."},
      {"NSEASONS: 2", "SEASONS 2", "'NSEASONS:' keyword not readable at top of file. " + kC},
      {"NSEASONS: 2", "NSEASONS: two", "Number of seasons not readable at top of file. " + kC},
      {"SEASONMONTHS(1): 12", "SEASONMONTHS(1) 12",
       "'SEASONMONTHS( )' keyword not readable for season # 1. " + kH + kC},
      {"SEASONMONTHS(1)", "SEASONMONTHS(2)", "'SEASONMONTHS(x)' index for season # 1 is out of sequence. " + kC},
      {"12, 1, 2", "12, 13, 2", "At least one month in season # 1 is not correct (should be 1-12). " + kC},
      {"12, 1, 2", "12, x, 2", "At least one month in season # 1 is not correct (should be 1-12). " + kC},
      {"12, 1, 2", "", "At least one month in season # 1 is not correct (should be 1-12). " + kC},
      {"12, 1, 2", "12, 1, 3", "Error assigning months to season. Duplicate month at  3." + kC},
      {"12, 1, 2", "12, 1", "The months assignment to seasons in the timekeeper file is missing some months:  2  . "
                            "Can't continue this analysis."},
      {"NAGEGROUPS: 2", "AGEGROUPS: 2", "'NAGEGROUPS:' keyword not readable near top of file. " + kC},
      {"NAGEGROUPS: 2", "NAGEGROUPS: 2x", "Number of age groups not readable near top of file. " + kH + kC},
      {"NAGEGROUPS: 2", "NAGEGROUPS: 3",
       "The timekeeper.txt file ends before its last age group is complete." + kC},
      {"AGEGROUP: 2, 20, 49", "GROUP: 2, 20, 49",
       "Can't find keyword 'AGEGROUP:' for population # 2. NAGEGROUPS may be specified incorrectly." + kH + kC},
      {"AGEGROUP: 2, 20, 49", "AGEGROUP: 2, 20",
       "Can't read the ages of population # 2: the 'AGEGROUP:' line needs its index, low age and high age "
       "separated by commas." + kC},
      {"Season(2)", "Season(3)", "Can't find keyword 'SEASON(2)' for population # 1." + kH + kC},
      {"Season(2)", "SEASONS 2)", "Can't find keyword 'SEASON(2)' for population # 1." + kH + kC},
      {"weekdays: 1", "weekday 1",
       "Can't find keyword 'WEEKDAYS' for population # 1, season # 2." + kH + kC},
      {"weekdays: 1", "weekdays: one",
       "Can't read the number of weekdays for population # 1, season # 2. Can't continue this analysis."},
      {"WEEKENDS: 1\r\n1, 8, 6", "WEEKEND: 1\r\n1, 8, 6",
       "Can't find keyword 'WEEKENDS' for population # 1, season # 1." + kH + kC},
      {"WEEKENDS: 1\r\n1, 8, 6", "WEEKENDS: a\r\n1, 8, 6",
       "Can't read the number of weekends for population # 1, season # 1." + kC},
      {"0.4, 10, 2", "0.4, ten, 2", "Can't read a number in timekeeper.txt at line 8." + kC},
      {"NAGEGROUPS: 2", "NAGEGROUPS: 40000", "A number in timekeeper.txt is too large (40000)." + kC},
  };
  for (const Refusal& c : cases) {
    // Each case starts from a new copy, so faults do not pile up.
    std::string text = good;
    const size_t at = text.find(c.from);
    // Stops on a row whose text is absent; replace would throw std::out_of_range for npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    // Changes the first occurrence alone, so "weekdays: 1" hits season 2 of group 1, the place its
    // message names.
    text.replace(at, c.from.size(), c.to);
    ExpectRefused(text, c.message);
  }
}

}  // namespace
}  // namespace calendar
