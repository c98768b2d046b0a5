/*
 * Checks the text that the report header and population block print, by writing each to a
 * temporary file and reading it back. The fixture fills one baseline run, and each test changes
 * only the fields it is about before printing again. Expected strings carry explicit \r\n, so line
 * endings are tested too. The line counter is passed by reference, which lets tests compare what a
 * header adds to it as well as its text.
 */
#include "calendar/reports/ReportHeader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

struct ReportHeaderTest : ::testing::Test {
  ReportHeaderTest() {
    data.run.g_ProgramTitle = "Calendar exposure";
    data.program.g_VersionText = "9.14";
    data.support.g_MakeCode = "05-10-a";
    data.support.g_TitleSuffix = "-VIVU";
    data.run.g_AnalysisName = "lawn";
    data.run.g_DietaryYN = "N";
    data.run.g_NonDietaryYN = "Y";
    data.run.g_AGMFileRun = folder.Write("Run.AGM", "x");
    data.run.g_ToxBasis = "R";
    data.run.g_AnalysisType = 1;
    // Only selection[1] is handed to the report context, so element 0 stays all zero.
    selection[1][1][0] = 1;
  }

  /// The header's lines and the counter it leaves.
  std::string Header(int16_t& lineCount, int16_t kind = 2, bool mainReport = false) {
    files::PrintWriter out;
    EXPECT_TRUE(out.Open(folder / "h.txt").ok());
    const ReportContext context{data, selection[1], {2001, 2, 3, 4, 5, 6}};
    PrintReportHeader(context, 1, lineCount, 1, 0, data.run.g_AnalystComments, kind, out, mainReport);
    // Commit comes before the read, so that the text read back is the finished file. Every call
    // reuses h.txt, so the result is returned as a string.
    EXPECT_TRUE(out.Commit().ok());
    return folder.Read("h.txt");
  }

  testing_support::TempFolder folder;
  SorvData data;
  std::array<PopulationSelection, 2> selection{};
};

TEST_F(ReportHeaderTest, ACounterOfZeroAsksForALeadingBlankLine) {
  int16_t fromZero = 0, fromOne = 1;
  const std::string a = Header(fromZero), b = Header(fromOne);
  EXPECT_EQ(a, "\r\n" + b);
  EXPECT_EQ(fromZero, fromOne);  // the blank line took the counter from 0 to 1
  EXPECT_NE(b.find("SORVANE-VIVU Analysis for LAWN"), std::string::npos) << b;
  EXPECT_NE(b.find("No dietary analysis\r\nAGM file: "), std::string::npos) << b;
  EXPECT_NE(b.find("Analysis Date 02-03-2001/04:05:06/0\r\n"), std::string::npos) << b;
}

TEST_F(ReportHeaderTest, ThePeriodLineOfTheMainReportNamesTheCurrentPeriod) {
  struct Case {
    int16_t type, first, last, weeks, start;
    bool main;
    // Searched for with \r\n appended, so extra text after the expected wording fails the case.
    const char* line;
  } cases[] = {
      {3, 5, 9, 1, 7, true, "Exposure analysis for specific Contact day  7 (of 365)"},
      {3, 5, 9, 1, 7, false, "Exposure analysis for Contact days  5 to  9 (of 365)"},
      {7, 2, 4, 1, 3, true, "Exposure analysis for single week starting on day 10"},
      {9, 1, 7, 4, 2, false, "Maximum 7-Day Exposure over 4 combined weeks, starting week 2 (of 52)"},
  };
  for (const Case& c : cases) {
    data.run.g_AnalysisType = c.type;
    data.run.g_FirstDayWeek = c.first;
    data.run.g_LastDayWeek = c.last;
    data.run.g_WeeksCombined = c.weeks;
    data.run.g_PeriodStart = c.start;
    // Starting at 1 keeps out the leading blank line that a counter of 0 brings.
    int16_t count = 1;
    const std::string text = Header(count, 2, c.main);
    EXPECT_NE(text.find(std::string(c.line) + "\r\n"), std::string::npos) << c.line << "\n" << text;
  }
}

TEST_F(ReportHeaderTest, AnUnknownBasisPrintsTheUnitAloneAndCountsOneLine) {
  int16_t reference = 1, unknown = 1;
  // Has to run while the basis is still "R": it supplies the line count that the unknown basis is
  // measured against, one line more.
  Header(reference);
  data.run.g_ToxBasis = "X";
  const std::string text = Header(unknown);
  EXPECT_NE(text.find("No PRZM-EXAMS analysis\r\n mg/day\r\n"), std::string::npos) << text;
  EXPECT_EQ(unknown, reference - 1);
}

TEST_F(ReportHeaderTest, ThePopulationBlock) {
  // A reference, so the flags set here and further down reach the lambda, which captures S and
  // text by reference and prints their state at each call.
  PopulationSelection& S = selection[1];
  S[1][0] = 1, S[2][0] = 1, S[3][0] = 1, S[4][0] = 1, S[4][1] = 1;
  S[5][1] = 1, S[5][2] = 1;  // both nursing options, not "both"
  PopulationText text;
  text[1] = "Children 1-2";
  const std::array<std::string, 10> names{};
  auto block = [&](int16_t ageMode) {
    files::PrintWriter out;
    EXPECT_TRUE(out.Open(folder / "p.txt").ok());
    int16_t count = 0;
    PrintPopulationParameters(out, count, text, S, names, ageMode);
    EXPECT_TRUE(out.Commit().ok());
    return folder.Read("p.txt");
  };
  EXPECT_EQ(block(2),
            "Population parameters:   Children 1-2All Seasons\r\n  All RegionsSex: M F-all \r\nAll Races\r\n"
            "Nursing Status: Nursing onlyNon-Nursing only\r\n");
  // Custom ages from 3 years on leave the nursing line out.
  S[6][2] = 3;
  text[1] = "Ages 3 to 9";
  // Same call as before: only the nursing line is gone and the new age label appears, while the
  // other flags still print as they did.
  EXPECT_EQ(block(2), "Population parameters:   Ages 3 to 9All Seasons\r\n  All RegionsSex: M F-all \r\nAll Races\r\n");
}

}  // namespace
}  // namespace calendar
