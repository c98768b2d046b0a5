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
  const std::string residential = " 8 \r\nN, 0 Y\r\n/agm/Sample.AGM\r\n 0  1  1 \r\n 2 \r\n";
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

TEST_F(IndividualReportTest, AMissingTraceIsSaid) {
  int16_t status = 0;
  WriteIndividualRecordReport(Host("answer OK\n"), data, status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(Transcript().find("Can't read the individual trace file PidTemp.txt."), std::string::npos);
}

}  // namespace
}  // namespace calendar
