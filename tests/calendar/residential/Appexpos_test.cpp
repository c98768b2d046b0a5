// The person-day engine over a year on treatment files read as a run reads
// them.  Figures worked by hand from the scenarios; the draws of the
// platform generator and the single-precision figures are printed by
// engine_reference.py beside this file.
#include "calendar/residential/Appexpos.h"

#include <gtest/gtest.h>

#include "platform/text/Strings.h"
#include "tests/calendar/residential/EngineFixture.h"

namespace calendar {
namespace {

using testing::Days;
using testing::EngineTest;
using testing::Joined;
using testing::OkBox;
using testing::Rud;

// Every 13 weeks, a window of 7 days, contact 2 times residue .5.
TEST_F(EngineTest, ARegularScheduleExposesEachWindowAndTheApplicatorOnTheDaysOfApplication) {
  isApplicator = 1;
  Load({Rud()});
  const auto rows = Person();
  // The fourth draw (.2895625) puts the first application in week 4 of the
  // first 13, on its Sunday (all day weight there): day 22; then 113, 204
  // and 295.  No application of the year before reaches into this year.
  const std::vector<int16_t> windows = Joined({Days(22, 28), Days(113, 119), Days(204, 210), Days(295, 301)});
  EXPECT_EQ(DaysWith(rows.at(1), 1, 1.0f), windows);
  EXPECT_EQ(DaysWith(rows.at(1), 0, 1.0f), windows);
  std::vector<int16_t> applied;
  for (int16_t d = 1; d <= 365; ++d) {
    if (rows.at(1)[d].applicator[1] != 0.0f) {
      EXPECT_EQ(rows.at(1)[d].applicator[1], 2.0f);  // applicator contact .5 times residue 4
      applied.push_back(d);
    }
    EXPECT_EQ(rows.at(1)[d].exposed, rows.at(1)[d].res[1] != 0.0f ? 1 : 0) << d;
  }
  EXPECT_EQ(applied, (std::vector<int16_t>{22, 113, 204, 295}));
  EXPECT_EQ(args.Abort, 0);
}

// A seasonal professional schedule: the first application on day 350 (week
// 50, Saturday), the second 21 days later, day 6 of this year; windows of
// 30 days.  The first one's window of the year before covers days 1..14.
TEST_F(EngineTest, ASeasonalScheduleCarriesItsLateApplicationsIntoTheYear) {
  Rud r;
  r.sa = " 0\n";
  r.pa = " 1\n 2  1  0\n 1\n 1  2  1  0\n 21\n";
  r.days = " 0  0  0  0  0  0  1\n";
  r.weeksPA = " 2\n 49  0\n 50  1\n";
  r.scenarios = " 1\nASSIGN.1\n 3\n 1 -1\n 1 -1\n 30\n 2\n 1  29\n 1  1\n";
  isApplicator = 1;
  Load({r});
  const auto rows = Person();
  EXPECT_EQ(DaysWith(rows.at(1), 1, 1.0f), Joined({Days(1, 5), Days(15, 35), Days(350, 365)}));
  EXPECT_EQ(DaysWith(rows.at(1), 1, 2.0f), Days(6, 14));  // two windows, one contact of the day
  EXPECT_EQ(args.YearShifted, 1);
  EXPECT_EQ(args.SavedAppDays2[1], 14);
  for (int16_t d = 1; d <= 365; ++d) EXPECT_EQ(rows.at(1)[d].applicator[1], 0.0f) << d;  // never for PA
}

// One professional application on day 1; degradation from a day-0 residue
// of 2 with contact 3.
TEST_F(EngineTest, TheDegradationModeDrawsTheDayZeroResidueOnceAndDeclinesIt) {
  Rud r;
  r.sa = " 0\n";
  r.pa = " 1\n 2  1  0\n 1\n 1  1  1  0\n";
  r.weeksPA = " 1\n 1  1\n";
  const std::string halfLife = " 1\nASSIGN.1\n 4\n 1 -1\n 1 -1\n 60\n 2\n 1  1  1  10\n";
  r.scenarios = halfLife;
  contacts = "1,0,3,\"Point 3\",\"\",\"\",0\n3,0,0,\"Applicator\",\"\",\"\",0\n";
  residues = "1,0,2,\"Point 2\",\"\",\"\",0\n2,1,1,3,\"Uniform 1 to 3\",\"\",\"\",0\n";
  Load({r});
  auto rows = Person();
  const struct {
    int16_t day;
    float value;
  } halfLives[] = {{1, 6.0f}, {8, 3.6934332847595215f}, {11, 3.0f}, {21, 1.5f}, {61, 0.0f}};
  for (const auto& c : halfLives) EXPECT_EQ(rows.at(1)[c.day].res[1], c.value) << c.day;

  // A straight line over 10 days: 4.2 on day 3 after, half on day 5, 0 from day 10.
  r.scenarios = " 1\nASSIGN.1\n 4\n 1 -1\n 1 -1\n 60\n 2\n 1  1  2  10\n";
  Load({r});
  rows = Person();
  const struct {
    int16_t day;
    float value;
  } lines[] = {{1, 6.0f}, {4, 4.199999809265137f}, {6, 3.0f}, {11, 0.0f}, {13, 0.0f}};
  for (const auto& c : lines) EXPECT_EQ(rows.at(1)[c.day].res[1], c.value) << c.day;

  // A drawn day-0 residue serves every later day: half of it ten days on.
  r.scenarios = " 1\nASSIGN.1\n 4\n 1 -1\n 1 -1\n 60\n 2\n 1  2  1  10\n";
  Load({r});
  rows = Person();
  EXPECT_GT(rows.at(1)[1].res[1], 3.0f);
  EXPECT_EQ(rows.at(1)[11].res[1], rows.at(1)[1].res[1] / 2);
  EXPECT_EQ(rows.at(1)[21].res[1], rows.at(1)[1].res[1] / 4);
}

TEST_F(EngineTest, HandToMouthMovesTheOralShareOfTheDermalValue) {
  Rud r;
  r.route = 2;
  r.oral = " 1  25  0\n";
  Load({r});
  auto rows = Person();
  const std::vector<int16_t> windows = Joined({Days(22, 28), Days(113, 119), Days(204, 210), Days(295, 301)});
  EXPECT_EQ(DaysWith(rows.at(1), 2, .75f), windows);
  EXPECT_EQ(DaysWith(rows.at(1), 3, .25f), windows);
  EXPECT_EQ(DaysWith(rows.at(1), 0, 1.0f), windows);

  // A contact record gives the percent: 105 is cut back to 100.  (The
  // days differ: the generator has gone on.)
  r.oral = " 1  0  4\n";
  contacts += "4,0,105,\"Hand-to-mouth percent\",\"\",\"\",0\n";
  Load({r});
  rows = Person();
  const std::vector<int16_t> exposed = DaysWith(rows.at(1), 0, 1.0f);
  ASSERT_EQ(exposed.size(), 28u);
  EXPECT_EQ(DaysWith(rows.at(1), 3, 1.0f), exposed);
  EXPECT_EQ(rows.at(1)[exposed[0]].res[2], 0.0f);

  // 110 stops the run on the first exposed day.
  contacts = "1,0,2,\"\",\"\",\"\",0\n3,0,.5,\"\",\"\",\"\",0\n4,0,110,\"\",\"\",\"\",0\n";
  Load({r});
  rows = Person("answer OK\n");
  EXPECT_EQ(args.Abort, 1);
  EXPECT_EQ(rows.at(1)[args.DayIndex].res[0], 1.0f);  // what was added before the fault stays
  EXPECT_EQ(DaysWith(rows.at(1), 0, 1.0f), std::vector<int16_t>{args.DayIndex});
  EXPECT_EQ(Transcript(), OkBox("Sorvane computational module problem", "information",
                                "In RUD file " + Folder() + "T1.RUD, dermal with hand-to-mouth, the ratio of oral to "
                                "dermal is greater than 1.0. Check your data input for population Infants (<1 yr)"));
}

// Normalised contacts: the area of one percent of the body surface (70 kg,
// 170 cm: 183.12894 cm2), or the resting breathing rate of a man of 35
// and 70 kg (.39448127 an hour).
TEST_F(EngineTest, BodySizeFactorsScaleNormalisedContacts) {
  state.g_BodyWeight = 70;
  state.g_BodyHeight = 170;
  Rud dermal;
  dermal.route = 2;
  dermal.normalised = 1;
  Rud inhalation;
  inhalation.normalised = 1;
  entries = {{1}, {2}};
  Load({dermal, inhalation});
  const auto rows = Person();
  EXPECT_EQ(rows.at(1)[22].res[2], 183.12893676757812f);
  float inhaled = 0;
  for (int16_t d = 1; d <= 365; ++d) inhaled = std::max(inhaled, rows.at(2)[d].res[1]);
  EXPECT_EQ(inhaled, .39448127150535583f);
}

TEST_F(EngineTest, LinkedRowsFollowTheRowAbove) {
  // A further route of the file ("1") has the schedule of the row above.
  entries = {{1, 2}};
  Load({Rud(), Rud()}, {"", "1"});
  auto rows = Person();
  EXPECT_EQ(DaysWith(rows.at(2), 1, 1.0f), DaysWith(rows.at(1), 1, 1.0f));
  EXPECT_FALSE(DaysWith(rows.at(2), 1, 1.0f).empty());

  // Same first date ("3"): the row's own schedule of one application a
  // year starts on the first application day of the row above.
  Rud once;
  once.sa = " 1\n 1  2  0\n 1\n 1  52  1  0\n";
  entries = {};
  Load({Rud(), once}, {"", "3"}, {0, 100});
  rows = Person();
  const std::vector<int16_t> first = DaysWith(rows.at(1), 1, 1.0f);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(DaysWith(rows.at(2), 1, 1.0f), Days(first[0], static_cast<int16_t>(first[0] + 6)));

  // "4" with a link percent of 0 is never used while the row above is.
  Load({Rud(), Rud()}, {"", "4"}, {0, 0});
  rows = Person();
  EXPECT_TRUE(DaysWith(rows.at(2), 1, 1.0f).empty());

  // A further route of a file that is not used is not used either.
  Rud none;
  none.treated = " 0";
  entries = {};
  Load({none, Rud()}, {"", "1"});
  rows = Person();
  EXPECT_TRUE(DaysWith(rows.at(2), 1, 1.0f).empty());
}

// A row linked by date ("3") below a row applied every 13 weeks from day 64,
// whose application 13 weeks before fell on day 338 of the year before.
// The linked row applies weekly from day 64, with 60 days of persistence and
// a half-life of 7 days from a day-0 residue 1 at contact 2.  Its weekly
// applications before day 64 would lie in this year: they never happened.
// Of the year before it keeps the row above's day 338 and its own weekly
// days 359, 352, 345, 331, ... 310 (303's window ends on day 361): its own
// day 338 is the one taken over, counted once.  Worked by hand: on day 1
// their ages are 7, 14, ... 56 days, so 2 * (1/2 + 1/4 + ... + 1/256); on
// day 8 the window of day 310 has ended, 2 * (1/4 + ... + 1/256); on day 50
// only day 359's (56 days on) is left; after day 53 none, until this year's
// first application on day 64.
TEST_F(EngineTest, ALinkedRowsApplicationsOfTheYearBeforeLieInThatYear) {
  Rud weekly;
  weekly.route = 2;
  weekly.sa = " 1\n 1  2  0\n 1\n 1  1  1  0\n";
  weekly.scenarios = " 1\nASSIGN.1\n 4\n 1 -1\n 1 -1\n 60\n 2\n 1  1  1  7\n";
  residues = "1,0,1,\"Point 1\",\"\",\"\",0\n2,0,4,\"Applicator\",\"\",\"\",0\n";
  entries = {{2}};
  Load({Rud(), weekly}, {"", "3"}, {0, 100});
  // The row above as its first day left it (in use, its day lists saved).
  args.TreatKind = 1;
  args.SavedAppDays.assign(53, 0);
  args.SavedAppDays2.assign(53, 0);
  args.SavedAppDays[1] = 64;
  args.SavedAppDays2[1] = 338;
  const auto rows = Person();
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(args.Abort, 0);
  const auto& linked = rows.at(2);
  const struct {
    int16_t day;
    float dermal;
  } days[] = {{1, 2 * 255 / 256.0f}, {8, 2 * 127 / 256.0f}, {50, 2 / 256.0f}, {64, 2.0f}, {71, 3.0f}};
  for (const auto& d : days) EXPECT_EQ(linked[static_cast<size_t>(d.day)].res[2], d.dermal) << "day " << d.day;
  EXPECT_GT(linked[53].res[2], 0.0f);  // day 359's last day
  for (int16_t d = 54; d <= 63; ++d) EXPECT_EQ(linked[static_cast<size_t>(d)].res[2], 0.0f) << d;
}

// Rows of one mutually exclusive group: 30 and 70 percent of households.
// Each person-iteration uses exactly one of them.
TEST_F(EngineTest, AMutuallyExclusiveGroupUsesExactlyOneOfItsRows) {
  Rud a;
  a.treated = " 30";
  Rud b;
  b.treated = " 70";
  Load({a, b}, {"A", "A"});
  int first = 0;
  constexpr int kPersons = 200;
  for (int p = 0; p < kPersons; ++p) {
    const auto rows = Person();
    const bool used1 = !DaysWith(rows.at(1), 1, 1.0f).empty();
    const bool used2 = !DaysWith(rows.at(2), 1, 1.0f).empty();
    EXPECT_NE(used1, used2) << p;
    first += used1 ? 1 : 0;
  }
  EXPECT_NEAR(first / static_cast<double>(kPersons), .3, .08);
}

// The records of days 1 and 22 of the regular schedule, the person being
// the applicator.  Day 1 starts the treatment; day 22 is its first day of
// application.
TEST_F(EngineTest, TheTraceRecordsEveryStepInItsForm) {
  isApplicator = 1;
  Load({Rud()});
  Host();
  traceOn = true;
  args.SavedAppDays.assign(53, 0);
  Call(1, 1, 1, 1);
  EXPECT_EQ(trace.text(),
            " 1 \r\n"
            ", 0  0 \r\n"
            " 19 \r\n"
            " 17 \r\n"
            " .7055475  18 \r\n"
            " .533424 SA\r\n"
            " 7 \r\n"
            " .5795186  1  0  1  0  1 \r\n"
            " 20 \r\n"
            " .2895625  4 \r\n"
            " .301948  1  22 \r\n"
            " 22 \r\n"
            " 4 \r\n"
            " 23 \r\n"
            " 2  113  0 \r\n"
            " 26 \r\n"
            " 3  204  0 \r\n"
            " 26 \r\n"
            " 4  295  0 \r\n"
            " 26 \r\n"
            " 1 \r\n"
            " 2599  0 \r\n"
            " 1 \r\n"
            " 101 \r\n"
            " 102  22 \r\n");
  traceOn = false;
  for (int16_t d = 2; d <= 21; ++d) Call(1, 1, d, 1);
  trace = files::PrintWriter();
  traceOn = true;
  Call(1, 1, 22, 1);
  EXPECT_EQ(trace.text(),
            " 22 \r\n"
            ", 0  1 \r\n"
            " 19 \r\n"
            " 8 \r\n"
            " 22  1  0  1 \r\n"
            " 1 \r\n"
            " 101 \r\n"
            " 103  22 \r\n"
            " 104 \r\n"
            " 0  1  3  0  1 \r\n"
            "COMPUTEC\r\n"
            " 201 \r\n"
            " 1 \r\n"
            " 210 \r\n"
            "CONTACTCALCS\r\n"
            " 411  1 -1     2 \r\n"
            " 221 \r\n"
            " 2 \r\n"
            " 203 \r\n"
            "EXPOSCALCS\r\n"
            " 404           1 \r\n"
            " 411  1 -1  .5 \r\n"
            " 1 \r\n"
            " 800 \r\n"
            " 700  1  100 \r\n"
            " 1  1  0  0 \r\n"
            " 110 \r\n"
            " 3102  1 \r\n"
            "CONTACTCALCS\r\n"
            " 411  3 -1     .5 \r\n"
            " 1001  .5 \r\n"
            "EXPOSCALCS\r\n"
            " 411  2 -1  4 \r\n"
            " 1002  1  4 \r\n"
            " 102  113 \r\n");
}

TEST_F(EngineTest, AScenarioFaultStopsTheRunWithItsMessage) {
  const std::string tail =
      " This problem indicates a problem in " + Folder() +
      "T1.RUD that should have been automatically checked when this file was set up. Is if possible that you edited "
      "this file outside of the RUD file editor? If not, this file should be given to Wexmoor Software for "
      "diagnosis.";
  const struct {
    const char* section;  // sa, weeks
    const char* text;
    const char* message;
  } cases[] = {
      // No scenario serves schedule 1.
      {"scenarios", " 1\nASSIGN.1\n 3\n 1  2\n 1 -1\n 7\n 2\n 1  6\n 1  1\n",
       "Error with SA in Sub Appexpos: ContactScenario = 0"},
      // A regular schedule counted in days, and a first-week table that
      // never reaches the draw: the treatment file's bounds refuse both at
      // reading, so they reach the engine only through its tables.
      {"sa", "", "Error with time units in Sub Appexpos: g_tu(t, 1) = 1"},
      {"weeks", "", "w52a = 0 in Sub Appexpos. "},
  };
  for (const auto& c : cases) {
    Rud r;
    if (std::string(c.section) == "scenarios") r.scenarios = c.text;
    if (std::string(c.section) == "weeks") r.sa = " 1\n 2  1  0\n 1\n 1  1  1  0\n";
    Load({r});
    if (std::string(c.section) == "sa") data.scenario.g_tu(1, 1) = 1;
    if (std::string(c.section) == "weeks") {
      for (int16_t w = 0; w <= 52; ++w) data.scenario.g_WeekProb(1, w, 1) = 0;
    }
    Person("answer OK\n");
    EXPECT_EQ(args.Abort, 1) << c.message;
    EXPECT_EQ(Transcript(), OkBox("Sorvane computational module problem", "information", c.message + tail));
    args.Abort = 0;
  }

  // A group code that is no capital letter is an internal fault.
  Load({Rud()}, {"a"});
  EXPECT_THROW(Person("answer OK\n"), ui::ProgramEnded);
  EXPECT_EQ(Transcript(), OkBox("Sorvane", "none", "Error @ 33"));
}

}  // namespace
}  // namespace calendar
