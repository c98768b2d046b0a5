#include "calendar/loading/TreatmentScenarioFile.h"

#include <gtest/gtest.h>

#include "platform/text/Strings.h"
#include "tests/calendar/RunRows.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;
using testing::RunRow;

// A file of the current layout: inhalation with weekday and weekend
// contact sets, a through-day and a degradation scenario; dermal with one
// set, one scenario and hand-to-mouth; groups 1, 2 and 6 included.  SA:
// regular schedules 1 (every 13 weeks) and 3 (every 5 weeks); PA: one
// seasonal schedule of three applications 4 and 6 weeks apart.
const char* const kLawn = R"(Lawn treatment of the tests
START
Version 9.02
01-02-2024/03:04:05
Lawn care
 12.5
 0  0  0  0  0  0  0  0  0
 1             1             0
 1             1             0
 1  1  0  0  0  1
SA
 .75
 1  2  0
 2
 1  13  .4  1
Quarterly
 3  5  .6  0
PA
 .25
 2  2  1
 1
 1  3  1  0
 4  6
DAYS
 .1  .1  .1  .2  .2  .2  .1
 0  .2  .2  .2  .2  .2  0
WEEKS.SA
 0
WEEKS.PA
 2
 10  .5
 20  1
OCCEXPOS
ROUTE: Inhalation
"C.SCN"
"R.SRS"
CONTACT
 1
 2  26  52
 1  1  2
 2  1  2
 6  3  3
 4
 4
 1  52
 1  2
 2  2
 6  2
 4
 2
ASSIGN.1
 3
 2  1  3
 0
 10
 2
 3  0  3  7
 1  1  2  3
ASSIGN.2
 4
 0
 1 -1
 60
 3
 1  1  2  7.5
ROUTE: Dermal
"C.SCN"
"R.SRS"
CONTACT
 0
 1  52
 1  1
 2  2
 6  3
 4
 1
ASSIGN.1
 3
 1 -1
 1 -1
 14
 2
 2  0  14
 1  1  2
ORAL
 1  0  3
 2  25  0
 6  0  0
Chem X
For the tests
)";

const char* const kContacts = R"(Contact subset of the tests
CONTACTSUBSET
1,0,2,"Point","","",0
2,0,3,"Point","","",0
3,1,10,20,"Uniform","","",0
4,0,.5,"Applicator","","",0
)";

const char* const kResidues = R"(Residue subset of the tests
RESIDUESUBSET
1,0,1,"Day 0","","",0
2,0,.5,"Week","","",0
3,0,.25,"Month","","",0
)";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct TreatmentParseTest : InputsTest {
  TreatmentParseTest() {
    folder.Write("C.SCN", kContacts);
    folder.Write("R.SRS", kResidues);
    data.program.g_AGMFolder = Folder();
    data.setup.g_WorkingFolder = Folder();
  }
  std::string Lawn(const std::string& text = kLawn) { return folder.Write("Lawn.RUD", text); }
  std::vector<RunRow> Rows() { return {{Lawn(), 1}, {Lawn(), 2}}; }
  // The probe of the master list's entry; `box` is the message it shows.
  int16_t Probe(const std::string& name, const std::string& box = "") {
    DimensionRowTables(data.scenario, 1);
    int16_t version = 0;
    int16_t status = 0;
    ShowOutcome(Host(box.empty() ? "" : "answer OK\n"), ScanTreatmentScenarioFile(data, name, 1, 1, -1, version, status));
    EXPECT_EQ(Transcript(), box);
    return status;
  }
  const ScenarioTables& s() const { return data.scenario; }
};

TEST_F(TreatmentParseTest, TheProbeReadsTheHeaderAndStopsAtTheFirstHandToMouthValue) {
  EXPECT_EQ(Probe(Lawn()), 0) << Transcript();
  EXPECT_EQ(s().g_RUDHandToMouth(1), 1);
  EXPECT_EQ(s().g_RUDFormatClass(1), 4);
  EXPECT_EQ(s().g_RUDTreatmentType(1), "Lawn care");
  EXPECT_EQ(s().g_RUDRegionProb(1, 0), 12.5f);
  EXPECT_EQ((std::array<int16_t, 3>{s().g_RouteCompleted(1), s().g_RouteCompleted(2), s().g_RouteCompleted(3)}),
            (std::array<int16_t, 3>{1, 1, 0}));
  EXPECT_EQ(s().g_RUDPopulation(1, 6), 1);
  EXPECT_EQ(s().g_ProbSA(1), .75f);
  EXPECT_EQ(s().g_NSASchedules(1), 2);
  EXPECT_EQ(s().g_SAScheduleN(1, 1), 0);  // a probe stores no schedule values
  EXPECT_EQ(data.sizes.g_MaxSASchedules, 0);
  EXPECT_EQ(data.sizes.g_MaxContactPeriodsFound, 0);

  // Without a complete dermal route the probe ends after the normalisation
  // flags: no population flags, no schedules, no hand-to-mouth.
  EXPECT_EQ(Probe(Lawn(Replaced(kLawn, " 1             1             0\n 1", " 1             0             0\n 1"))),
            0);
  EXPECT_EQ(s().g_RUDHandToMouth(1), 0);
  EXPECT_EQ(s().g_RUDPopulation(1, 1), 0);
  EXPECT_EQ(s().g_ProbSA(1), 0.0f);
}

TEST_F(TreatmentParseTest, TheCheckMeasuresTheSizesAndFillsTheValuesAsRead) {
  ASSERT_EQ(testing::CheckRows(Host(), data, Rows()), 0) << Transcript();
  const ScenarioTableSizes& z = data.sizes;
  EXPECT_EQ(z.g_MaxSASchedules, 3);
  EXPECT_EQ(z.g_MaxSAFollowOn, 11);  // every 5 weeks: 52 / 5 = 10.4, 11 applications
  EXPECT_EQ(z.g_MaxPASchedules, 1);
  EXPECT_EQ(z.g_MaxPAFollowOn, 3);
  EXPECT_EQ(z.g_MaxWeekRows, 2);
  EXPECT_EQ(z.g_MaxContactPeriodsFound, 2);
  EXPECT_EQ(z.g_MaxResidueScenarios, 2);
  EXPECT_EQ(z.g_MaxSAAssign, 2);
  EXPECT_EQ(z.g_MaxPAAssign, 1);
  EXPECT_EQ(z.g_MaxActivePeriod, 60);  // raised by the fill pass
  EXPECT_EQ(z.g_ResidueRowsFound, 1);
  EXPECT_EQ(z.g_MaxOralRows, 3);
  EXPECT_EQ(z.g_MaxContactIndex, 4);
  EXPECT_EQ(z.g_MaxResidueIndex, 3);

  // The fill keeps what it reads: the interval of a regular schedule, the
  // intervals of a seasonal one, percents, thru-weeks, library names.
  EXPECT_EQ(s().g_SAScheduleN(1, 1), 13);
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 2), 4);
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 3), 6);
  EXPECT_EQ(s().g_RUDRegionProb(1, 0), 12.5f);
  EXPECT_EQ(s().g_WeekThru(2, 2), 20);
  EXPECT_EQ(s().g_RUDContactLibPath(1), "C.SCN");
  EXPECT_EQ(s().g_RUDContactWeekMode(1), 1);
  EXPECT_EQ(s().g_RUDContactIndex(1, 2, 6, 1), 2);
  EXPECT_EQ(s().g_ActiveExp(1, 2), 60);
  EXPECT_EQ(s().g_ThroughDayWork(1, 3), 7);
  EXPECT_EQ(s().g_DegradationParam(1, 2, 1), 7.5f);
  EXPECT_EQ(s().g_ScenarioPostAppMode(2, 1), 3);
  EXPECT_EQ(s().g_SameWeekdayFlag(1, 2), 1);
}

TEST_F(TreatmentParseTest, TheLoadConvertsSchedulesWeeksAndDaysForTheEngine) {
  ASSERT_EQ(testing::CheckAndLoad(Host(), data, Rows()), 0) << Transcript();
  // Households treated: fractions, the overall value in every region.
  EXPECT_EQ(s().g_RUDRegionProb(1, 0), .125f);
  EXPECT_EQ(s().g_RUDRegionProb(1, 9), .125f);
  // Every 13 weeks: 4 applications 91, 182 and 273 days after the first;
  // every 5 weeks: 11 applications, 35 .. 350 days.
  EXPECT_EQ(s().g_SAScheduleN(1, 1), 4);
  EXPECT_EQ(s().g_SAFollowOnTable(1, 1, 4), 273);
  EXPECT_EQ(s().g_SAScheduleN(1, 3), 11);
  EXPECT_EQ(s().g_SAFollowOnTable(1, 3, 2), 35);
  EXPECT_EQ(s().g_SAFollowOnTable(1, 3, 11), 350);
  // Seasonal, 4 and 6 weeks apart: 28 and 70 days.
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 2), 28);
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 3), 70);
  // Schedules 1 and 3 with .4 and .6: 0, .4, .4, 1; the count is the last number.
  EXPECT_EQ(s().g_NSASchedules(1), 3);
  EXPECT_EQ(s().g_SAScheduleProb(1, 1), .4f);
  EXPECT_EQ(s().g_SAScheduleProb(1, 2), .4f);
  EXPECT_EQ(s().g_SAScheduleProb(1, 3), .4f + .6f);
  EXPECT_EQ(s().g_SADayCumProb(1, 4), .1f + .1f + .1f + .2f);
  EXPECT_EQ(s().g_PADayCumProb(1, 1), 0.0f);
  // No week rows: 1/52 a week; rows (10, .5) and (20, 1): .05 a week to 20.
  EXPECT_EQ(s().g_WeekProb(1, 1, 1), 1.0f / 52.0f);
  EXPECT_NEAR(s().g_WeekProb(1, 52, 1), 1.0f, 1e-6);
  EXPECT_EQ(s().g_WeekProb(1, 1, 2), .05f);
  EXPECT_NEAR(s().g_WeekProb(1, 20, 2), 1.0f, 1e-6);
  EXPECT_EQ(s().g_WeekProb(1, 21, 2), s().g_WeekProb(1, 20, 2));
  EXPECT_EQ(s().g_SameWeekdayFlag(1, 2), 1);  // kept: the intervals are weeks
  EXPECT_EQ(s().g_RUDRunRoute(2), 2);
  EXPECT_EQ(s().g_RUDRouteOption(1), 2);
  EXPECT_EQ(s().g_RUDRouteOption(2), 1);
  EXPECT_EQ(s().g_RUDChemicalName(1), "Chem X");
  EXPECT_EQ(s().g_RUDComment(1), "For the tests");
  // Bare library names get the treatment file's folder, in its own case.
  EXPECT_EQ(s().g_RUDResidueLibPath(1), Folder() + "R.SRS");
  EXPECT_EQ(data.library.g_ContactDistType(1, 3), 1);
}

TEST_F(TreatmentParseTest, TheLoadBuildsEachScenariosDayTableAndTheHandToMouthValues) {
  ASSERT_EQ(testing::CheckAndLoad(Host(), data, Rows()), 0) << Transcript();
  // Through-days 0, 3, 7 and a persistence of 10 days.
  const int16_t rows[] = {1, 2, 2, 2, 3, 3, 3, 3, 0, 0};
  for (int16_t day = 0; day < 10; ++day) EXPECT_EQ(s().g_ResidueDegradation(1, 1, day), rows[day]) << day;
  EXPECT_EQ(s().g_ResidueIndexRows(1, 1, 1, 3), 3);
  EXPECT_EQ(s().g_NResidueScenarios(1), 2);
  EXPECT_EQ(s().g_AssignSAList(1, 1, 2), 3);
  EXPECT_EQ(s().g_AssignPAList(1, 2, 1), -1);
  EXPECT_EQ(s().g_ScenarioApplicatorIndex(1, 2), 3);
  // The degradation scenario: day 0 only; its record and type, its days.
  EXPECT_EQ(s().g_ResidueDegradation(1, 2, 0), 1);
  EXPECT_EQ(s().g_ResidueDegradation(1, 2, 1), 0);
  EXPECT_EQ(s().g_ResidueIndexRows(1, 2, 1, 2), 2);
  EXPECT_EQ(s().g_DegradationParam(1, 2, 1), 7.5f);
  // Contact sets of the inhalation row.
  EXPECT_EQ(s().g_NContactPeriods(1, 1), 2);
  EXPECT_EQ(s().g_RUDContactThruWeek(1, 1, 1), 26);
  EXPECT_EQ(s().g_RUDContactIndex(1, 1, 2, 2), 2);
  EXPECT_EQ(s().g_RUDApplicatorContactIndex(1, 2, 1), 4);
  EXPECT_EQ(s().g_NContactPeriods(2, 2), 0);
  // Hand-to-mouth: group 1 names contact record 3 (uniform 10 to 20),
  // group 2 a percent, group 6 nothing; only the dermal row keeps them.
  EXPECT_EQ(s().g_RunHandToMouth(2), 1);
  EXPECT_EQ(s().g_RunHandToMouth(1), 0);
  EXPECT_EQ(s().g_OralPopIndex(2, 1), 1);
  EXPECT_EQ(s().g_OralValues(2, 1, 2), 20.0f);
  EXPECT_EQ(s().g_OralPopIndex(2, 2), -1);
  EXPECT_EQ(s().g_OralValues(2, 2, 1), 25.0f);
  EXPECT_EQ(s().g_OralPopIndex(2, 6), 0);
  EXPECT_EQ(s().g_OralPopIndex(1, 1), 0);
}

TEST_F(TreatmentParseTest, DaysAsIntervalsClearTheSameWeekdayFlagInTheLoadOnly) {
  const std::string text = Replaced(kLawn, " 2  2  1\n", " 2  1  1\n");
  const std::vector<RunRow> rows{{Lawn(text), 1}};
  ASSERT_EQ(testing::CheckRows(Host(), data, rows), 0) << Transcript();
  EXPECT_EQ(s().g_SameWeekdayFlag(1, 2), 1);
  ASSERT_EQ(testing::LoadRows(Host(), data, rows), 0) << Transcript();
  EXPECT_EQ(s().g_SameWeekdayFlag(1, 2), 0);
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 2), 4);
  EXPECT_EQ(s().g_PAFollowOnTable(1, 1, 3), 10);
}

TEST_F(TreatmentParseTest, NamesStartLinesAndVersions) {
  // A bare name lies in the master list's folder for the check and in the
  // working folder for the load.
  folder.Write("list/Lawn.RUD", kLawn);
  data.program.g_AGMFolder = Folder() + "list/";
  EXPECT_EQ(Probe("Lawn.RUD"), 0);
  DimensionRowTables(data.scenario, 1);
  data.library.g_NEDFiles.Dim({{1, 1}});
  int16_t status = 0;
  data.setup.g_WorkingFolder = Folder() + "work/";
  ShowOutcome(Host("answer OK\n"), LoadTreatmentScenarioFile(data, "Lawn.RUD", 1, 1, status));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Transcript(), OkBox("Warning", "none", "Can't find file " + Folder() + "work/Lawn.RUD"));

  // START in lower case is found; with a leading blank it is not.
  EXPECT_EQ(Probe(Lawn(Replaced(kLawn, "START", "start"))), 0);
  const std::string noStart = Lawn(Replaced(kLawn, "START", " START"));
  EXPECT_EQ(Probe(noStart, OkBox("Sorvane Computational Module", "critical",
                                 "Reached end of file without encountering START in " + noStart +
                                     ". Can't continue.")),
            1);

  // 6.04 counts as version 7; 6.03 and a line without a number are refused.
  int16_t version = 0;
  ShowOutcome(Host(), ScanTreatmentScenarioFile(data, Lawn(Replaced(kLawn, "9.02", "6.04")), 1, 1, -1, version, status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(version, 1);
  for (const char* old : {"6.03", "x"}) {
    const std::string name = Lawn(Replaced(kLawn, "9.02", old));
    EXPECT_EQ(Probe(name, OkBox("Reading RUD files", "information",
                                "Sorry. When using the advanced Sorvane computation method you cannot use an "
                                "old-style RUD file (" + name + ") built with the RUD file editor before version "
                                "7.0.")),
              1)
        << old;
  }
}

TEST_F(TreatmentParseTest, AFileWithoutRoutesAndAZeroOverallProbability) {
  std::string text = Replaced(kLawn, " 1             1             0\n 1", " 0             0             0\n 1");
  text = Replaced(text, " 12.5\n 0  0  0  0  0  0  0  0  0", " 0\n 10  20  30  40  50  60  70  80  90");
  text = text.substr(0, text.find("ROUTE: Inhalation")) + "Chem X\nFor the tests\n";
  ASSERT_EQ(testing::CheckAndLoad(Host(), data, {{Lawn(text), 1}}), 0) << Transcript();
  EXPECT_EQ(s().g_RUDRegionProb(1, 0), 0.0f);
  EXPECT_EQ(s().g_RUDRegionProb(1, 3), .3f);
  EXPECT_EQ(s().g_RUDChemicalName(1), "Chem X");
}

TEST_F(TreatmentParseTest, ARouteThatIsNotAnalysedIsReadPast) {
  // The dermal block's empty library names and wrong group numbers are
  // not looked at when inhalation is analysed; its ORAL line is.
  std::string text = Replaced(kLawn, "ROUTE: Dermal\n\"C.SCN\"\n\"R.SRS\"", "ROUTE: Dermal\n\"\"\n\"\"");
  text = Replaced(text, " 2  2\n 6  3\n 4\n 1", " 5  2\n 3  3\n 4\n 1");
  ASSERT_EQ(testing::CheckAndLoad(Host(), data, {{Lawn(text), 1}}), 0) << Transcript();
  EXPECT_EQ(s().g_RUDContactLibPath(1), Folder() + "C.SCN");
  EXPECT_EQ(data.sizes.g_MaxContactPeriodsFound, 2);
}

// Each refusal of a file, by the parser that finds it.
TEST_F(TreatmentParseTest, EachFaultOfTheLayoutIsNamedWithItsMessage) {
  const struct {
    const char* from;
    const char* to;
    bool checker;  // else the run driver's load
    const char* title;
    const char* icon;
    const char* text;  // %s: the file; %f: its folder
    int16_t status;
  } cases[] = {
      {"SA\n .75", "XA\n .75", true, "Warning", "none", "File %s: code SA is missing or out of place.", 1},
      {"SA\n .75", "XA\n .75", false, "Sorvane computational module", "critical",
       "QA check SA <> XA in %s. Can't continue.", 1},
      {"PA\n .25", "Pa\n .25", true, "", "", "", 0},
      {"PA\n .25", "QA\n .25", true, "Warning", "none", "In file %s code PA is missing or out of place.", 1},
      {"PA\n .25", "QA\n .25", false, "Sorvane computational module", "critical",
       "QA check PA <> QA in %s. Can't continue.", 1},
      {"DAYS", "DAZE", true, "Warning", "none", "File %s: code DAYS is missing or out of place.", 1},
      {"DAYS", "DAZE", false, "Sorvane computational module", "critical", "QA check DAYS <> DAZE in %s. Can't continue.",
       1},
      {"WEEKS.SA", "WEEKS,SA", true, "Warning", "none", "File %s: code WEEKS.SA is missing or out of place.", 1},
      {"WEEKS.SA", "weeks.sx", false, "Sorvane computational module", "critical",
       "QA check WEEKS.SA <> WEEKS.SX in %s. Can't continue.", 1},
      {"WEEKS.PA", "WEEKS.XX", true, "Warning", "none", "File %s: code WEEKS.PA is missing or out of place.", 1},
      {"WEEKS.PA", "WEEKS.XX", false, "", "", "", 0},
      {"OCCEXPOS", "OCCUPIED", true, "Warning", "none", "In file %s code OCCEXPOS is missing or out of place.", 1},
      {"OCCEXPOS", "OCCUPIED", false, "Sorvane computational module", "critical",
       "QA check OCCEXPOS <> OCCUPIED in %s. Can't continue.", 1},
      {"ROUTE: Dermal", "RUTE: Dermal", true, "Reading RUD file", "information",
       "RUD File %s does not have keyword 'ROUTE' in proper location. Can't continue.", 1},
      {"CONTACT\n 0", "CONTRACT\n 0", false, "Reading RUD file", "information",
       "In RUD file %s the contact key word is missing or out of place. Version 7 and higher only. Can't continue.", 1},
      {" 2  1  2\n 6  3  3", " 6  1  2\n 2  3  3", true, "Reading RUD file", "information",
       "In RUD file %s the population code for contact weeks is incorrect. Can't use this RUD file until this is "
       "corrected. Can't continue.",
       1},
      {"ASSIGN.2", "assign.02", true, "", "", "", 0},
      {"ASSIGN.2", "ASSIGN.3", true, "Warning", "none", "In file %s code ASSIGN.2 is missing or out of place.", 1},
      {"ASSIGN.2", "ASSIGN.3", false, "", "", "", 0},
      {" 1  1  2  3\n", " 2  1  2  3\n", true, "Reading RUD file", "information",
       "In RUD file %s at ASSIGN.1 the row of residue values is not initiated properly. Can't continue.", 1},
      {" 1  1  2  3\n", " 2  1  2  3\n", false, "Reading RUD file", "information",
       "In file %s at ASSIGN.1 the row of residue values is not initiated properly.", 1},
      {"ORAL", "Oral", true, "Warning", "none", "In file %s code ORAL is missing or out of place.", 1},
      {"ORAL", "Oral", false, "", "", "", 0},
      {" 2  25  0", " 3  25  0", true, "Warning", "none", "In file %s at ORAL the population code is incorrect.", 1},
      {" 2  25  0", " 3  25  0", false, "Sorvane computational module", "critical",
       "Population type mismatch in %s. Can't continue.", 1},
      {"\"C.SCN\"\n\"R.SRS\"\nCONTACT\n 1", "\"\"\n\"R.SRS\"\nCONTACT\n 1", true, "Set up error", "information",
       "The contact file needed for this analysis does not have a file name.", 2},
      {"\"C.SCN\"\n\"R.SRS\"\nCONTACT\n 1", "\"C.SCN\"\n\"\"\nCONTACT\n 1", true, "Set up error", "information",
       "The residue file needed for this analysis does not have a file name.", 1},
      {" 2\n 1  13", " 0\n 1  13", false, "Reading RUD file", "information",
       "In file %s a count of schedules at line 14 lies outside 1 to 20.", 1},
      {" 1\n 1  3  1  0", " 0\n 1  3  1  0", false, "Reading RUD file", "information",
       "In file %s a count of schedules at line 21 lies outside 1 to 20.", 1},
      {" 10  .5", " 10  x", true, "Reading RUD file", "information", "In file %s a number is expected at line 31.", 1},
      {" 3  5  .6  0", " 21  5  .6  0", true, "Reading RUD file", "information",
       "In file %s a schedule number at line 17 lies outside 1 to 20.", 1},
      {" 20  1\n", " 9  1\n", true, "Reading RUD file", "information",
       "In file %s a first-week table's week at line 32 is not later than the one before it.", 1},
      {"ASSIGN.2\n 4", "ASSIGN.2\n 5", false, "Reading RUD file", "information",
       "In file %s a post-application mode at line 60 lies outside 3 to 4.", 1},
      {"Chem X\nFor the tests\n", "", false, "", "", "", 0},
      // A library that does not load stops the parse with the load's status.
      {"\"C.SCN\"", "\"Gone.SCN\"", true, "Warning", "none", "Can't find file %fGone.SCN", 2},
      {"\"R.SRS\"", "\"Gone.SRS\"", true, "Warning", "none", "Can't find file %fGone.SRS", 2},
  };
  for (const auto& c : cases) {
    const std::string name = Lawn(Replaced(kLawn, c.from, c.to));
    std::string text = c.text;
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
    if (const size_t at = text.find("%f"); at != std::string::npos) text.replace(at, 2, Folder());
    const std::string answer = c.status == 0 ? "" : "answer OK\n";
    int16_t status = 0;
    if (c.checker) {
      status = testing::CheckRows(Host(answer), data, {{name, 1}, {name, 2}});
    } else {
      // The load reads the changed file after a check of the sound one.
      Lawn();
      ASSERT_EQ(testing::CheckRows(Host(), data, {{name, 1}, {name, 2}}), 0) << Transcript();
      Lawn(Replaced(kLawn, c.from, c.to));
      status = testing::LoadRows(Host(answer), data, {{name, 1}, {name, 2}});
    }
    EXPECT_EQ(status, c.status) << c.from << " -> " << c.to;
    EXPECT_EQ(Transcript(), c.status == 0 ? "" : OkBox(c.title, c.icon, text)) << c.from << " -> " << c.to;
  }
}

// Every record the analysed route names, and every record those name,
// must be in its library: the contact records of the contact sets and the
// applicator, the hand-to-mouth record, the residue records of the
// scenarios' rows and the applicator's.  Record 0, a parameter of 0 and the
// kind of decline of a degradation scenario name none.
TEST_F(TreatmentParseTest, ARecordTheRoutesLibraryLacksStopsTheCheck) {
  const std::string contacts = kContacts, residues = kResidues;
  const std::string uniform = "3,1,10,20,\"Uniform\",\"\",\"\",0\n";
  const struct {
    std::string contacts, residues, lawn;
    int16_t route;
    std::string box;  ///< after "In RUD file <Lawn.RUD> the "; "" accepted
  } cases[] = {
      {Replaced(contacts, "4,0,.5,\"Applicator\",\"\",\"\",0\n", ""), residues, kLawn, 1,
       "inhalation exposure route uses contact record 4 at line 43, which contact library C.SCN does not define."},
      {contacts, Replaced(residues, "3,0,.25,\"Month\",\"\",\"\",0\n", ""), kLawn, 1,
       "inhalation exposure route uses residue record 3 at line 58, which residue library R.SRS does not define."},
      {contacts, residues, Replaced(kLawn, " 10\n 2\n 3  0  3  7", " 10\n 5\n 3  0  3  7"), 1,
       "inhalation exposure route uses residue record 5 at line 56, which residue library R.SRS does not define."},
      {contacts, residues, Replaced(kLawn, "ORAL\n 1  0  3", "ORAL\n 1  0  7"), 2,
       "dermal exposure route uses contact record 7 at line 86, which contact library C.SCN does not define."},
      // Either 1 or record 5, which adds records 1 and 6.
      {Replaced(contacts, uniform, "3,14,.5,1,5,\"\",\"\",\"\",0\n5,9,1,6,0,\"\",\"\",\"\",0\n"), residues, kLawn, 1,
       "inhalation exposure route uses contact record 3 at line 42, which through record 5 names record 6, which contact library "
       "C.SCN does not define."},
      {Replaced(contacts, uniform, "3,10,2,9,\"\",\"\",\"\",0\n"), residues, kLawn, 2,
       "dermal exposure route uses contact record 3 at line 74, which names record 9, which contact library C.SCN does not "
       "define."},
      // Accepted: a product with no third record, records naming each other
      // and a contact set of no record.
      {Replaced(contacts, uniform, "3,8,1,5,0,\"\",\"\",\"\",0\n5,9,3,2,1,\"\",\"\",\"\",0\n"), residues,
       Replaced(kLawn, " 6  3  3\n", " 6  0  3\n"), 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    folder.Write("C.SCN", c.contacts);
    folder.Write("R.SRS", c.residues);
    const std::string name = Lawn(c.lawn);
    const bool refused = !c.box.empty();
    EXPECT_EQ(testing::CheckRows(Host(refused ? "answer OK\n" : ""), data, {{name, c.route}}), refused ? 1 : 0);
    EXPECT_EQ(Transcript(), refused ? OkBox("Reading RUD file", "information",
                                            "In file " + name + " the " + c.box)
                                    : "");
  }
  // A library that lost a record after the check stops the run's load too.
  folder.Write("C.SCN", contacts);
  folder.Write("R.SRS", residues);
  const std::string name = Lawn();
  ASSERT_EQ(testing::CheckRows(Host(), data, {{name, 2}}), 0) << Transcript();
  folder.Write("C.SCN", Replaced(contacts, "2,0,3,\"Point\",\"\",\"\",0\n", ""));
  EXPECT_EQ(testing::LoadRows(Host("answer OK\n"), data, {{name, 2}}), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading RUD file", "information",
                                "In file " + name + " the dermal exposure route uses contact record 2 at line 73, which "
                                "contact library C.SCN does not define."));
}

TEST_F(TreatmentParseTest, AFileCutShortEndsTheParseWithAMessage) {
  const std::string text = kLawn;
  const std::string name = Lawn(text.substr(0, text.find("ASSIGN.2") + 12));
  EXPECT_EQ(testing::CheckRows(Host("answer OK\n"), data, {{name, 1}}), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading RUD file", "information",
                                "File " + name + " ends before all of its data have been read."));
}

}  // namespace
}  // namespace calendar
