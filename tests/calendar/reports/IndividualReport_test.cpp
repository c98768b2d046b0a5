// The individual exposure report made from hand-written traces; every
// figure below is worked from the trace's values by hand.
#include "calendar/reports/IndividualReport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calendar/run/TraceRecords.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

/// H1, P1 to P4 of a woman of 30, 60 kg, in a type 4 run from week 2.
const std::string kPersonRecords =
    " 3  1001  1001  1 \r\n 30  2  4  2  60  165.5  1 \r\n 4  2  2  1 \r\n 7 \r\n 16 \r\n";

/// I1 to I7 and the dietary part of a two-day period from day 8 with
/// dietary residues and a water series: day 1 a drawn residue (food form
/// 5), a point residue (food form 6, residue .1 times factor .5) and a
/// water item (food form 7); day 2 one drawn residue.
const std::string kDietAndWater =
    " 8 \r\nY, 2 N\r\n/res/Sample.R08\r\n/pe/A.PE1,/pe/A.PE2\r\n 2 \r\nFOODS\r\n"
    " 1  2  8  3             1 \r\n"
    " 2  5  150  1  .2  4  .03  .03 \r\n"
    " 3  6  200  .05  .1  0  .01  .04 \r\n"
    " 1  7  1000  1  1999  .002  .002  .002 \r\n"
    " 2  1  8  1             0 \r\n"
    " 2  5  100  1  .3  4  .03  .03 \r\n";

struct IndividualReportTest : testing::InputsTest {
  IndividualReportTest() {
    data.support.g_TitleSuffix = "-VIVU";
    data.support.g_SurveyName = "NHANES 2003-2008";
    data.support.g_WaterFoodCode = "8602000000";
    data.run.g_PerBodyWeight = 1;
    data.run.g_DietaryPotency = 0.5f;
    RunFoodformCodes& codes = data.foodforms;
    codes.g_RunFFCommodityText = {"", "", "", "", "", "0101000", "02000000", "0"};
    codes.g_RunFFCodes = {0, 0, 0, 0, 0, 101, 200, 532};
  }

  /// The report of `trace`, with the status it leaves.
  std::string Report(const std::string& trace, int16_t& status, const std::string& script = "") {
    folder.Write(kTraceFileName, trace);
    status = 0;
    WriteIndividualRecordReport(Host(script), data, status);
    return folder.Read(kIndividualReportFileName);
  }
};

void ExpectLines(const std::string& report, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_NE(report.find("\r\n" + line + "\r\n"), std::string::npos) << line;
}

/// A report line of texts at their columns (counted from 1); a column the
/// line is already past starts a new line.
std::string Columns(std::initializer_list<std::pair<int, std::string>> items, std::string line = "") {
  std::string done;
  for (const auto& [column, text] : items) {
    const size_t before = static_cast<size_t>(column - 1);
    if (line.size() > before) {
      done += line + "\r\n";
      line.clear();
    }
    line += std::string(before - line.size(), ' ') + text;
  }
  return done + line;
}

/// A total line: the words, the amount at column 50 and, per kg, the
/// amount per kg at column 70.
std::string Total(const std::string& words, const std::string& mg, const std::string& kg = "") {
  if (kg.empty()) return Columns({{50, mg + " mg/day"}}, words);
  return Columns({{50, mg + " mg/day"}, {70, kg + " mg/kg-BodyWt/day"}}, words);
}

TEST_F(IndividualReportTest, FoodsAndWaterArePrintedInTheirColumnsWithDayAndPeriodTotals) {
  int16_t status = 0;
  const std::string report = Report(kPersonRecords + kDietAndWater, status);
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(report.rfind("SORVANE-VIVU Individual Exposure Report\r\n", 0), 0u) << report;
  ExpectLines(report, {
      "NHANES 2003-2008", "Sequential Participant ID (PID): 3 ", "Survey Participant Number: 1001 ",
      "Target iteration:  1 ", "Age (years): 30 ", "Sex: Female", "Region: N/A",
      "Pregnant/Lactating Status: Not Pregnant or Lactating", "Race: Non-Hispanic White", "Body Weight (kg): 60 ",
      "Body Height (cm): 165.5 ", "Statistical Weight in NHANES: 1 ",
      "  4. Multiple Week Period (Week Specific) ", "     First Week = 2 , Number of weeks in period = 1 ",
      "     Daily Exposure averaged over 1 week(s)", "     First Day (of 365) = 8 , Total number of days =  7 ",
      "Include Dietary Analysis: Yes  Dietary Residue File: /res/Sample.R08",
      // the second path in the next print zone, column 71
      Columns({{71, "/pe/A.PE2"}}, "Include PRZM-EXAMS Water Analysis: Yes  PRZM-EXAMS File: /pe/A.PE1"),
      "Include Residential (non-dietary) Analysis: No", "Contributions to Dietary Exposure",
      "Dietary Potency Factor =  .5 ",
      "Day of analysis: 1 of 2 (Day of year: 8 of 365)  ", "Food Consumption from Survey day 2  of 2",
      // three items, one of them water
      "Number of target foods consumed on this day =  2 ",
      "        Food   FF   Amount(g)  RD      Residue    Adj     Exposure ",
      // a seven-character code gets its eighth; a point residue's factor is .05 / .1
      Columns({{6, "01010000"}, {18, "101"}, {22, " 150.00000"}, {34, "  4"}, {39, "   0.2000000"}, {52, " 1.000"},
               {59, "   0.0300000"}}),
      Columns({{6, "02000000"}, {18, "200"}, {22, " 200.00000"}, {34, "   "}, {39, "   0.1000000"}, {52, " 0.500"},
               {59, "   0.0100000"}}),
      // two days: the daily lines do not split by potency; .04 / 60 kg
      Total("Total Dietary Exposure on day 1 =", "   0.0400000", "   0.0006667"),
      Total("Total Dietary Exposure on day 2 =", "   0.0300000", "   0.0005000"),
      // .07 over 2 days is .035; times .5 is .0175; per kg / 60
      Total("Total Dietary Exposure for 2  days =", "   0.0700000", "   0.0011667"),
      Total("Average Daily Dietary Exposure (unadjusted for Dietary Potency) over 2 days =", "   0.0350000",
            "   0.0005833"),
      Total("Average Daily Dietary Exposure (adjusted for Dietary Potency) over 2 days   =", "   0.0175000",
            "   0.0002917"),
      "Contributions to PRZM-EXAMS Water Exposure", "Dietary Potency Factor (used for water) =  .5 ",
      "Day of analysis: 1 of 2 (Day of year: 8 of 365)   ", "Water Consumption from Survey day 2  of 2",
      "Number of target water types consumed on this day = 1 ",
      // a water code that reads as 0 is the direct-water code
      Columns({{6, "8602000000"}, {18, "532"}, {22, "1000.00000"}, {33, "1999"}, {39, "   0.0020000"},
               {52, "   0.0020000"}}),
      "Number of target water types consumed on this day = 0 ",
      Total("Total Water Exposure on day 2 =", "   0.0000000", "   0.0000000"),
      Total("Total Water Exposure for 2  days =", "   0.0020000", "   0.0000333"),
  });
  // The water item is no food line, and a day without water has no headings.
  EXPECT_EQ(report.find("1999"), report.rfind("1999"));
  EXPECT_EQ(report.find("  PE      Residue"), report.rfind("  PE      Residue"));
  EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");
}

TEST_F(IndividualReportTest, AOneDayPeriodSplitsTheDayTotalByPotencyUnlessThePotencyIsOne) {
  const std::string oneDay =
      " 8 \r\nY, 0 N\r\n/res/Sample.R08\r\n 1 \r\nFOODS\r\n 1  1  8  1             0 \r\n"
      " 2  5  150  1  .2  4  .03  .03 \r\n";
  data.run.g_PerBodyWeight = 0;
  int16_t status = 0;
  std::string report = Report(kPersonRecords + oneDay, status);
  EXPECT_EQ(status, 0);
  ExpectLines(report, {
      // the empty per-kg column still moves to column 70
      Columns({{50, "   0.0300000 mg/day"}, {70, ""}}, "Total Dietary Exposure (unadjusted for dietary potency) on day 1 ="),
      Total("Total Dietary Exposure (adjusted for dietary potency) on day 1   =", "   0.0150000"),
  });
  EXPECT_EQ(report.find("Total Dietary Exposure for"), std::string::npos);
  EXPECT_EQ(report.find("PRZM-EXAMS Water Exposure"), std::string::npos);
  data.run.g_DietaryPotency = 1;
  report = Report(kPersonRecords + oneDay, status);
  ExpectLines(report, {Total("Total Dietary Exposure on day 1 =", "   0.0300000")});
  EXPECT_EQ(report.find("unadjusted"), std::string::npos);
}

TEST_F(IndividualReportTest, PersonLinesFollowAgeSexAndStatus) {
  struct Case {
    const char* person;  // P1
    std::vector<std::string> lines;
    const char* absent;
  };
  const Case cases[] = {
      // an infant of 0 months: no applicator line
      {" 0  1  5  1  8  70  1 ", {"Age (months): 0 ", "Sex: Male", "Nursing Status: Nursing", "Race: Hispanic"},
       "Applicator"},
      {" 12  2  4  3  40  150  2 ", {"Age (years): 12 ", "Potential Home Applicator: No (Under Age)",
                                     "Pregnant/Lactating Status: Not Pregnant or Lactating"}, "Nursing"},
      {" 56  2  1  4  70  160  2 ", {"Age (years): 56 ", "Potential Home Applicator: Yes", "Race: Other"},
       "Pregnant"},
      {" 25  2  2  9  70  160  2 ", {"Pregnant/Lactating: Lactating"}, "Race:"},
  };
  const std::string residential = " 8 \r\nN, 0 Y\r\n/agm/Sample.AGM\r\n 0  1  1 \r\n 2 \r\ng_NAGXFiles, 0 \r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    int16_t status = 0;
    const std::string report =
        Report(std::string(" 3  1001  1001  1 \r\n") + c.person + "\r\n 1  8  8  1 \r\n 7 \r\n 16 \r\n" + residential,
               status);
    EXPECT_EQ(status, 0);
    ExpectLines(report, c.lines);
    EXPECT_EQ(report.find(c.absent), std::string::npos) << report;
    ExpectLines(report, {"  1. Single Day (General)  Day =  8 of 365",
                         "Routes included in total exposure calculation for this individual: Inhalation Dermal ",
                         "  (As specified by user; some routes may not be encountered in RUD files): ",
                         "Include Dietary Analysis: No", "Include PRZM-EXAMS Water Analysis: No",
                         "Include Residential (non-dietary) Analysis: Yes  AGM File: /agm/Sample.AGM"});
  }
}

TEST_F(IndividualReportTest, ATraceThatDoesNotFitStopsTheReportWithTheFileMatchError) {
  const std::string box = testing::OkBox("Individual records", "critical",
                                "File match error reading individual records. Please report to the supplier of this "
                                "program, with the run parameters and the input files of this run.");
  const std::string water = " 8 \r\nN, 2 N\r\n/pe/A.PE1,/pe/A.PE2\r\n 2 \r\n 1  2  8  0             0 \r\n";
  const std::string secondDayFirst = " 8 \r\nY, 0 N\r\n/r.R08\r\n 2 \r\nFOODS\r\n 2  1  8  0             0 \r\n";
  const struct {
    std::string trace;
    const char* lastLine;
  } cases[] = {
      // a nursing code other than 5 or 6 for an infant
      {" 3  1001  1001  1 \r\n-4  1  3  1  8  70  1 \r\n 1  8  8  1 \r\n 7 \r\n 16 \r\n" + water, "Region: N/A"},
      // a water run without dietary part has no "FOODS"
      {kPersonRecords + water, "Include Residential (non-dietary) Analysis: No"},
      {kPersonRecords + secondDayFirst, "Dietary Potency Factor =  .5 "},
      // a series type has no individual report
      {" 3  1001  1001  1 \r\n 30  1  0  1  60  170  1 \r\n 3  1  1  1 \r\n 7 \r\n 16 \r\n" + water,
       "Analysis type:"},
      // the trace ends early: nothing is written before the opening records are read
      {kPersonRecords + " 8 \r\nY, 0 N\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLine);
    int16_t status = 0;
    const std::string report = Report(c.trace, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Transcript(), box);
    const std::string last = c.lastLine;
    if (last.empty()) EXPECT_EQ(report, "");
    else EXPECT_EQ(report.size() - report.rfind(last + "\r\n"), last.size() + 2) << report;
  }
}

/// I1 to I7 of a residential run of `days` days from day 8.
std::string ResidentialIteration(int days) {
  return " 8 \r\nN, 0 Y\r\n/agm/Sample.AGM\r\n 0  1  1 \r\n " + std::to_string(days) + " \r\n";
}

/// One treatment file, Lawn.RUD, on dermal only (AGM row 1), potency .5,
/// with the person its applicator, over two days.  Day 1: a regional test
/// that passes and a self-application of two applications on days 3 and 8,
/// the first degraded from the day of application (contact 2.5, residue .4:
/// exposure 1, all dermal), the second the contact day itself (1.5 shared
/// .8 dermal and .2 hand-to-mouth) with the applicator's exposure 2 x .25.
/// Day 2: the schedule of day 1, outside the contact weeks.
const std::string kLawn =
    "g_NAGXFiles, 1 \r\nTREAT\r\n 1 \r\nLawn.RUD\r\nChem, A\r\nTurf, granular\r\n 1 \r\n 8 \r\n 0  .5  0 \r\n"
    " 0  1  0 \r\n"
    "RUD= 1 \r\nDAY= 1 \r\n 0 \r\nROUTE= 0 \r\n 1 \r\nROUTE= 2 \r\n"
    " 8 \r\n, 100  0 \r\n 19 \r\n 17 \r\n .25  18 \r\n .5 SA\r\n 30 \r\n .3  1  1  2  0  1 \r\n"
    " 20 \r\n .1  1 \r\n .6  3  3 \r\n 22 \r\n 2 \r\n 23 \r\n 2  8  0 \r\n 26 \r\n 1 \r\n 2599  0 \r\n"
    " 1 \r\n 101 \r\n 103  3 \r\n 104 \r\n 5  1  4  0  1 \r\n"
    "COMPUTEC\r\n 201 \r\n 12 \r\n 210 \r\nCONTACTCALCS\r\n 411  7  2             2.5 \r\n 221 \r\n 2.5 \r\n"
    " 204 \r\n 205 \r\nEXPOSCALCS\r\n 404           3 \r\n 411  4  1  .8 \r\n"
    "DEGRADATION\r\n 301  .5 \r\n 303  .4 \r\n 1 \r\n 800 \r\n 700  2  100 \r\n 0  1  0  0 \r\n 111 \r\n"
    " 103  8 \r\n 104 \r\n 0  1  3  0  1 \r\nCOMPUTEC\r\n 202  2.5 \r\n 203 \r\nEXPOSCALCS\r\n 404           3 \r\n"
    " 410           .6 \r\n 1.5 \r\n 800 \r\n 701  .8  .2 \r\n 0  2.2  .3  0 \r\n"
    " 110 \r\n 3102  12 \r\nCONTACTCALCS\r\n 411  9  3             2 \r\n 1001  2 \r\nEXPOSCALCS\r\n"
    " 411  5  1  .25 \r\n 1002  2  .25 \r\n 0 \r\nROUTE= 0 \r\n"
    "DAY= 2 \r\n 0 \r\nROUTE= 0 \r\n 1 \r\nROUTE= 2 \r\n"
    " 9 \r\n, 100  1 \r\n 19 \r\n 8 \r\n 9  1  1  2 \r\n 1 \r\n 101 \r\n 103  3 \r\n 104 \r\n 6  1  4  0  1 \r\n"
    "COMPUTEC\r\n 201 \r\n 207 \r\n 0 \r\n 801 \r\n 111 \r\n 103  8 \r\n 105 \r\n"
    " 0 \r\nROUTE= 0 \r\n";

TEST_F(IndividualReportTest, ResidentialStoryOfOneFileWithTheApplicatorsExposure) {
  data.agm.g_RunRUDVersion7 = {0, 1};  // row 1: a contact period before the applications
  int16_t status = 0;
  const std::string report = Report(kPersonRecords + ResidentialIteration(2) + kLawn, status);
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(status, 0);
  const std::string rule(68, '_');
  ExpectLines(report, {
      "Contributions to Residential Exposure", "Number of RUD files = 1 ", "RUD files used in this analysis: ",
      "RUD file #1:  Lawn.RUD", "Chemical Name = Chem, A", "Treatment Type = Turf, granular",
      "Adult Applicator = Yes", "Exposure Routes and Potency Factors:", "Dermal      Potency Factor =  .5 ",
      "Residential Exposure Calculations:",
      "Results from RUD file #1:  Lawn.RUD", std::string(36, '-'),
      "Day 1 of 2 in this analysis", std::string(30, '-'),
      "Exposure calculations for this contact day -- Route = Dermal", std::string(65, '-'),
      "Contact Day (of 365) = 8 ", "Regional test passes. This RUD file is used as follows:",
      "Self-Application treatment", "Maximum Active Residue Period (days) = 30 ", "Application Schedule # = 1 ",
      "Residue Schedule # = 2 ", "Applications in current year:", "Week of year for initial application = 1 ",
      "Day of week for initial application = 3 ", "Day of year for initial application = 3 ",
      "Follow-on application schedule (day of year):", "Application # 2   Day 8 ",
      "Exposure from applications made in previous calendar year",
      "Number of applications in previous calendar year still active in current year (if any) = 0 ",
      "For application # 1 on day 3 there were 5 days between application and this contact day.",
      "This is considered an 'active use' event.", "Post-App Exposure for this contact day calculated as follows:",
      "Contact week number =  12 ",
      // the contact block's line holds its value in the next print zone, not written
      "Contact library index = 7   Contact distribution type = 2 ", "Contact amount = 2.5 ",
      "Residue amount for application 1 computed at day of application and degraded to day of contact:",
      "Residue library index = 4   Residue distribution type = 1 Initial Residue amount = .8 ",
      "Degradation factor = .5   Residue amount on day of contact = .4 ",
      "Post-App Exposure for this application on day 1 = 1 ",
      "Contact amount used for this day (same as from previous appl) = 2.5 ",
      "Residue amount for application 2 computed directly for day of contact:",
      // 410 shows the last index and residue type read
      "Residue library index = 4   Residue distribution type = 1 Initial Residue amount = .6 ",
      "Post-App Exposure for this application on day 1 = 1.5 ",
      "Dermal and HtoM shared exposure: Dermal ratio = .8   HtoM ratio = .2 ",
      "Applicator Exposure Calculations (day of application only) calculated as follows:",
      "Contact library index = 9   Contact distribution type = 3 ",
      "Residue library index = 5   Residue distribution type = 1 Initial Residue amount = .25 ",
      "Contact amount = 2   Residue amount = .25 ", "Applicator Exposure = .5 ",
      // dermal 1 + 1.5 x .8, oral 1.5 x .2
      "Total post-application inhalation exposure for day 1 of 2 days = 0 ",
      "Total post-application dermal exposure for day 1 of 2 days = 2.2 ",
      "Total post-application oral exposure for day 1 of 2 days = .3 ",
      "Total application dermal exposure for day 1 of 2 days = .5 ",
      "Day 2 of 2 in this analysis", "Contact Day (of 365) = 9 ", "Residue Scenario # 2 ",
      "Contact on this day is outside the contact weeks defined for this age group. No exposure possible",
      "Post-App Exposure for this application on day 2 = 0 ",
      "Total post-application dermal exposure for day 2 of 2 days = 0 ",
      "Summary for RUD file #1:  Lawn.RUD",
      "Total post-application inhalation exposure for 2 days = 0 ",
      // 2.2 over 2 days and 60 kg; potency .5
      "Total post-application dermal exposure for 2 days = 2.2 ",
      "Average daily post-app dermal exposure for 2 days = 1.1 ",
      "Average daily post-app dermal exposure for 2 days (divided by body wght) = .01833333 ",
      "Average daily post-app dermal exposure for 2 days (divided by body wght, potency wghtd) = .009166667 ",
      "Total post-application oral exposure for 2 days = .3 ",
      "Average daily post-app oral exposure for 2 days = .15 ",
      "Average daily post-app oral exposure for 2 days (divided by body wght) = .0025 ",
      "Average daily post-app oral exposure for 2 days (divided by body wght, potency wghtd) = 0 ",
      "Total applicator inhalation exposure for 2 days = 0 ",
      "Total applicator dermal exposure for 2 days = .5 ",
      "Average daily applicator dermal exposure for 2 days = .25 ",
      "Average daily applicator dermal exposure for 2 days (divided by body wght) = .004166667 ",
      "Average daily applicator dermal exposure for 2 days (divided by body wght, potency wghtd) = .002083333 ",
      "Total applicator oral exposure for 2 days = 0 ",
      rule,
  });
  // the first day only shows the schedule, and one file has no note nor all-file summary
  EXPECT_EQ(report.find("Application Schedule #"), report.rfind("Application Schedule #"));
  EXPECT_EQ(report.find("Average daily post-app inhalation"), std::string::npos);
  EXPECT_EQ(report.find("Note: The residential"), std::string::npos);
  EXPECT_EQ(report.find("Summary Exposure for all RUD files:"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");
}

/// Two files over one day, the person no applicator.  File 1 fails its
/// regional test on its first route and is left; file 2, linked by code 2
/// to a file not used (with no record of the row above), is a professional
/// application on the oral route: contact 3 adjusted by a body factor 2 to
/// 6, residue .5, exposure 3, potency .4.
const std::string kTwoFiles =
    "g_NAGXFiles, 2 \r\n"
    "TREAT\r\n 1 \r\nPetSpot.RUD\r\nChem B\r\nSpot-on\r\n 0 \r\n 8 \r\n .1  0  0 \r\n 1  0  0 \r\n"
    "TREAT\r\n 2 \r\nIndoor.RUD\r\nChem C\r\nFogger\r\n 0 \r\n 8 \r\n 0  0  .4 \r\n 0  0  2 \r\n"
    "RUD= 1 \r\nDAY= 1 \r\n 1 \r\nROUTE= 1 \r\n 8 \r\n, 100  0 \r\n 19 \r\n 17 \r\n .9  1299 \r\n"
    "RUD= 2 \r\nDAY= 1 \r\n 0 \r\nROUTE= 0 \r\n 0 \r\nROUTE= 0 \r\n 2 \r\nROUTE= 3 \r\n"
    " 8 \r\n2, 50  0 \r\n 1 \r\n .3  4 \r\n .7 PA\r\n 10 \r\n .2  1  2  1  0  2 \r\n"
    " 21 \r\n 8 \r\n 22 \r\n 1 \r\n 24 \r\n 2 \r\n 2799 \r\n 101 \r\n 103  8 \r\n 104 \r\n 0  1  3  1  1 \r\n"
    "COMPUTEC\r\n 201 \r\n 5 \r\n 210 \r\nCONTACTCALCS\r\n 411  6  1             3 \r\n 220 \r\n 6  2 \r\n 6 \r\n"
    " 203 \r\nEXPOSCALCS\r\n 404           1 \r\n 410           .5 \r\n 3 \r\n 800 \r\n 700  3  100 \r\n"
    " 0  0  0  3 \r\n 2699  8  0 \r\n";

TEST_F(IndividualReportTest, ResidentialStoryOfTwoFilesWithAFileNotUsedAndTheAllFileSummary) {
  data.run.g_PerBodyWeight = 0;
  int16_t status = 0;
  const std::string report = Report(kPersonRecords + ResidentialIteration(1) + kTwoFiles, status);
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(status, 0);
  ExpectLines(report, {
      "Number of RUD files = 2 ", "RUD file #1:  PetSpot.RUD", "Adult Applicator = No",
      "Inhalation  Potency Factor =  .1 ", "RUD file #2:  Indoor.RUD", "Oral        Potency Factor =  .4 ",
      "Note: The residential exposure calculations are shown separately for each RUD file,",
      "by contact day and exposure route.",
      "Regional test fails; this RUD file not used by this individual",
      // a file not used: its summary has totals 0 and no averages
      "Summary for RUD file #1:  PetSpot.RUD", "Total post-application inhalation exposure for 1 days = 0 ",
      "Results from RUD file #2:  Indoor.RUD", "Exposure calculations for this contact day -- Route = Oral",
      "Professional-Application treatment", "Maximum Active Residue Period (days) = 10 ",
      "Contact Schedule # = 2 ", "Resdiue Schedule # = 1 ",
      "Day of year for initial application = 8   (Same application date as previous RUD file for first application only)",
      "Follow on applications (if any) dates are determined separatedly per link code 3)",
      "Exposure from applications in current year:", "App # 1 App day 8 ",
      "For application # 1 on day 8 there were 0 days between application and contact.",
      "Contact amount before body factor adjustment = 3 ", "Body factor adjustment for this individual = 2 ",
      "Adjusted contact amount used = 6 ",
      "Residue library index = 6   Residue distribution type = 0 Initial Residue amount = .5 ",
      "Post-App Exposure for this application on day 1 = 3 ",
      "Applications in previous calendar year still active (if any):",
      "No more applications in previous year still active this day.",
      "Total post-application oral exposure for day 1 of 1 days = 3 ",
      "Average daily post-app oral exposure for 1 days (potency weighted) = 1.2 ",
      "Summary Exposure for all RUD files:",
  });
  // file 1 has one day and one route; the all-file summary repeats file 2's oral lines
  EXPECT_EQ(report.find("Day 1 of 1"), report.find("Day 1 of 1 in this analysis\r\n"));
  const size_t all = report.find("Summary Exposure for all RUD files:");
  ASSERT_NE(all, std::string::npos);
  EXPECT_NE(report.find("Average daily post-app oral exposure for 1 days (potency weighted) = 1.2 ", all),
            std::string::npos);
  EXPECT_EQ(report.find("Total application"), std::string::npos);
  EXPECT_EQ(report.find("applicator"), std::string::npos);
  EXPECT_EQ(report.find("Regional test passes"), std::string::npos);
}

/// File 2 of `kTwoFiles` linked by code 3 to a file in use (state 1 a
/// self-application, 2 a professional one) that passes its 100 percent draw
/// (5): the treatment kind 7 is a professional application, whose path
/// starts with its (u, "PA") record; kind 6 a self-application, without a
/// kind record (and, after its application, the mark 111 of a person who
/// is no applicator).  Either way the block that follows is file 2's of
/// `kTwoFiles`: exposure 3, potency .4.
TEST_F(IndividualReportTest, ALinkCodeThreeRowReadsTheTreatmentBlockOfItsKind) {
  data.run.g_PerBodyWeight = 0;
  const std::string decision = "2, 50  0 \r\n 1 \r\n .3  4 \r\n .7 PA\r\n";
  const std::string applied = " 0  0  0  3 \r\n";
  const struct {
    std::string records;
    const char* block;
  } cases[] = {
      {"3, 100  2 \r\n 1 \r\n .9421421  5 \r\n 7 \r\n .9421421 PA\r\n", "Professional-Application treatment"},
      {"3, 100  1 \r\n 1 \r\n .25  5 \r\n 7 \r\n .25 PA\r\n", "Professional-Application treatment"},
      {"3, 100  1 \r\n 1 \r\n .25  5 \r\n 6 \r\n", "Self-Application treatment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    std::string trace = kTwoFiles;
    trace.replace(trace.find(decision), decision.size(), c.records);
    if (c.block[0] == 'S') trace.insert(trace.find(applied) + applied.size(), " 111 \r\n");
    int16_t status = 0;
    const std::string report = Report(kPersonRecords + ResidentialIteration(1) + trace, status);
    EXPECT_EQ(Transcript(), "");
    EXPECT_EQ(status, 0);
    ExpectLines(report, {
        "Application link type 3 to previous RUD file; same application schedule", c.block,
        "Maximum Active Residue Period (days) = 10 ",
        "Day of year for initial application = 8   (Same application date as previous RUD file for first application only)",
        "Post-App Exposure for this application on day 1 = 3 ",
        "Total post-application oral exposure for day 1 of 1 days = 3 ",
        // 3 x .4 over one day
        "Average daily post-app oral exposure for 1 days (potency weighted) = 1.2 ",
    });
  }
}

/// One inhalation file over one day, a professional application on the
/// contact day whose contact block draws 0; `afterBlock` holds what the
/// engine wrote after that block up to the end of the application.
std::string ZeroContact(const std::string& afterBlock) {
  return "g_NAGXFiles, 1 \r\nTREAT\r\n 1 \r\nIndoor.RUD\r\nChem C\r\nFogger\r\n 0 \r\n 8 \r\n .4  0  1 \r\n"
         " 1  0  0 \r\nRUD= 1 \r\nDAY= 1 \r\n 1 \r\nROUTE= 1 \r\n"
         " 8 \r\n2, 50  0 \r\n 1 \r\n .3  4 \r\n .7 PA\r\n 10 \r\n .2  1  2  1  0  2 \r\n"
         " 21 \r\n 8 \r\n 22 \r\n 1 \r\n 24 \r\n 2 \r\n 2799 \r\n 101 \r\n 103  8 \r\n 104 \r\n 0  1  3  1  1 \r\n"
         "COMPUTEC\r\n 201 \r\n 5 \r\n 210 \r\nCONTACTCALCS\r\n 411  1  5             0 \r\n" +
         afterBlock + " 2699  8  0 \r\n 0 \r\nROUTE= 0 \r\n 0 \r\nROUTE= 0 \r\n";
}

/// A contact block of 0 ends the block and its exposure 0 follows; but a
/// time of kind TIME@IN drawn as 0 is taken as 1 by the engine, which goes
/// on with 220 or 221, the amount used (13 hours), a residue part (.5) and
/// the exposure 6.5, potency .4.
TEST_F(IndividualReportTest, AContactBlockOfZeroEndsTheBlockUnlessTheEngineWentOn) {
  data.run.g_PerBodyWeight = 0;
  const std::string residue = " 203 \r\nEXPOSCALCS\r\n 404           1 \r\n 410           .5 \r\n 6.5 \r\n 800 \r\n"
                              " 700  1  100 \r\n 6.5  6.5  0  0 \r\n";
  const std::string exposed[] = {"Post-App Exposure for this application on day 1 = 6.5 ",
                                 "Total post-application inhalation exposure for day 1 of 1 days = 6.5 ",
                                 "Average daily post-app inhalation exposure for 1 days (potency weighted) = 2.6 "};
  const struct {
    std::string afterBlock;
    std::vector<std::string> lines;
  } cases[] = {
      {" 221 \r\n 13 \r\n" + residue, {"Contact amount = 0 ", exposed[0], exposed[1], exposed[2]}},
      {" 220 \r\n 0  2 \r\n 13 \r\n" + residue,
       {"Contact amount before body factor adjustment = 0 ", "Body factor adjustment for this individual = 2 ",
        "Adjusted contact amount used = 0 ", exposed[0], exposed[1], exposed[2]}},
      {" 0 \r\n 801 \r\n", {"Contact amount = 0", "Post-App Exposure for this application on day 1 = 0 ",
                               "Total post-application inhalation exposure for 1 days = 0 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.afterBlock.substr(0, 6));
    int16_t status = 0;
    const std::string report = Report(kPersonRecords + ResidentialIteration(1) + ZeroContact(c.afterBlock), status);
    EXPECT_EQ(Transcript(), "");
    EXPECT_EQ(status, 0);
    ExpectLines(report, c.lines);
    EXPECT_NE(report.find("Summary for RUD file #1:  Indoor.RUD"), std::string::npos) << report;
    EXPECT_EQ(report.find("Residue amount for application") == std::string::npos, c.lines.size() == 3) << report;
  }
}

/// A contact day past the year's last active residue period ends the first
/// route, and the file's other route that day repeats the same end.
TEST_F(IndividualReportTest, AContactDayBeyondTheResiduePeriodNeedsNoFurtherComputationThatDay) {
  const std::string route =
      " 8 \r\n, 100  0 \r\n 19 \r\n 17 \r\n .1  18 \r\n .5 SA\r\n 14 \r\n .3  1  1  1  0  1 \r\n"
      " 20 \r\n .1  1 \r\n .6  3  3 \r\n 2299 \r\n 20  37 \r\n";
  const std::string trace =
      "g_NAGXFiles, 1 \r\nTREAT\r\n 1 \r\nYard.RUD\r\nChem\r\nYard\r\n 0 \r\n 8 \r\n .2  .3  0 \r\n 1  2  0 \r\n"
      "RUD= 1 \r\nDAY= 1 \r\n 1 \r\nROUTE= 1 \r\n" + route + " 2 \r\nROUTE= 2 \r\n" + route + " 0 \r\nROUTE= 0 \r\n";
  int16_t status = 0;
  const std::string report = Report(kPersonRecords + ResidentialIteration(1) + trace, status);
  EXPECT_EQ(status, 0);
  ExpectLines(report, {
      "Exposure calculations for this contact day -- Route = Inhalation",
      "Contact date is beyond the last day of the Maximum Active Residue Period for the last treatment this year.",
      "(Based on: elapsed days to last application = 20  Active residue period (days) = 14 )",
      "No further computation necessary for other routes in this RUD file.",
      "Total post-application inhalation exposure for 1 days = 0 ",
      "Total post-application dermal exposure for 1 days = 0 ",
  });
  EXPECT_EQ(report.find("Route = Dermal"), std::string::npos);
  EXPECT_EQ(report.find("exposure for day"), std::string::npos);
  EXPECT_EQ(report.find("Average daily"), std::string::npos);
}

TEST_F(IndividualReportTest, AResidentialTraceThatDoesNotFitStopsWithTheFileMatchError) {
  const std::string box = testing::OkBox("Individual records", "critical",
                                "File match error reading individual records. Please report to the supplier of this "
                                "program, with the run parameters and the input files of this run.");
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const struct {
    std::string trace;
    std::string lastLine;
  } cases[] = {
      {replaced(kTwoFiles, "g_NAGXFiles", "NAGXFiles"), "Include Residential (non-dietary) Analysis: Yes  AGM File: /agm/Sample.AGM"},
      {replaced(kTwoFiles, "TREAT\r\n 2 ", "TREAT\r\n 3 "), ""},
      // file 1's summary ends with its rule and two empty lines
      {replaced(kTwoFiles, "RUD= 2 ", "RUD= 3 "), std::string(68, '_') + "\r\n\r\n"},
      {replaced(kTwoFiles, "ROUTE= 3 ", "ROUTE= 2 "), "------------------------------"},
      {replaced(kTwoFiles, " 2799 ", " 2798 "),
       "Follow on applications (if any) dates are determined separatedly per link code 3)"},
      {replaced(kTwoFiles, "COMPUTEC", "COMPUTE"), "Post-App Exposure for this contact day calculated as follows:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace.substr(0, 20));
    int16_t status = 0;
    const std::string report = Report(kPersonRecords + ResidentialIteration(1) + c.trace, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Transcript(), box);
    const std::string& last = c.lastLine;
    if (!last.empty()) {
      EXPECT_EQ(report.size() - report.rfind(last + "\r\n"), last.size() + 2) << report;
    }
  }
}

TEST_F(IndividualReportTest, AMissingTraceIsSaid) {
  int16_t status = 0;
  WriteIndividualRecordReport(Host("answer OK\n"), data, status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(Transcript().find("Can't read the individual trace file PidTemp.txt."), std::string::npos);
}

}  // namespace
}  // namespace calendar
