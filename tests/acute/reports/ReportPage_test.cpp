// The shared parts of the acute report pages: the header's lines by
// endpoint and options, the page end at 60 lines, and the percentile
// table's limits and layouts.
#include "acute/reports/ReportPage.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/acute/ReportLines.h"

namespace acute {
namespace {

// Calls the header, the page end and the percentile table with prepared settings and compares the
// lines they write. Settings describes a complete run whose endpoint letters the test picks, and
// the tests then change single fields before a call. A report position is not a population number:
// g_ReportPopulationIndex sends position 2 to population 6, the one with an aPAD of 0.01. Line
// count and page number go in and come back by reference, so a later call starts from what the
// earlier one left.
AcuteReportSettings Settings(const std::string& code) {
  AcuteReportSettings s;
  s.g_CompanyName = "Company";
  s.g_LinesPerPage = 60;
  s.g_PageNumbersYN = "Y";
  s.g_SurveyLabel = "Survey";
  s.g_DataBaseVersionId = "05-10-a";
  s.g_VersionText = "3.15";
  s.g_ResFl = "c:\\res\\Apples.R08";
  s.g_ChemicalName = "Chem";
  s.g_ResidueFileDate = "01-15-2024/09:30:00";
  s.g_ARfD = 0.05f;
  s.g_AcuteNoel = 5;
  s.g_EndpointCode = code;
  s.g_DivideByBodyWeight = 1;
  s.g_PadValue.assign(41, 0.0f);
  s.g_PadValue[6] = 0.01f;
  s.g_ReportPopulationIndex = {0, 1, 6};
  s.g_RunComment = {"", "\"Comment\"", "", ""};
  s.analysisTime = {2001, 2, 3, 4, 5, 6};
  return s;
}

// lineCount tells the header what is already on the page and comes back advanced, from 0 to 15 in
// the first test. From 0 the header opens with two blank lines, from 1 with one, so the tests that
// start at 1 find the same line one index earlier.
std::string Header(const AcuteReportSettings& s, int position, int16_t& lineCount, int16_t kind = kAcuteReportKind) {
  files::PrintWriter out;
  WriteReportHeader(out, s, position, lineCount, kind);
  return out.text();
}

TEST(ReportPageTest, TheHeaderOfTheFirstPage) {
  AcuteReportSettings s = Settings("NR");
  s.g_McListCount = 6;
  s.g_Iterations = 500;
  s.g_Seed = 7;
  s.g_HoldResidue = 1;
  s.g_EatingOccasion = 1;
  s.g_Reversal = 1;
  s.g_HalfLifeHours = 2;
  s.g_TwoDayAverage = 1;
  int16_t lineCount = 0;
  // NR puts the NOEL line before the aRfD line. The residue file loses its folder, the chemical
  // name turns to capitals, and the time {2001, 2, 3, 4, 5, 6} becomes 02-03-2001/04:05:06.
  EXPECT_EQ(ReportLines(Header(s, 1, lineCount)),
            (std::vector<std::string>{
                "",
                "",
                "Company                                                     Ver. 3.15, 05-10-a",
                "PELQ-VIVU ACUTE Analysis for CHEM                        Survey",
                "Residue file: Apples.R08                          Adjustment factor #2 NOT used.",
                "Analysis Date: 02-03-2001/04:05:06    Residue file dated: 01-15-2024/09:30:00",
                "NOEL (Acute) =   5.000000 mg/kg body-wt/day",
                "Acute Reference Dose (aRfD) =   0.050000 mg/kg body-wt/day",
                "Two-Day Average Results Reported",
                "RAC/FF intake reported by eating occasion",
                "Reversal analysis used with half life = 2 hr(s)",
                "MC iterations =500; MC list in residue file; MC seed =7; RNG = System LCG",
                "MC residues held constant for each RAC/FF intake on same day/iteration",
                "Run Comment: \"Comment\"",
                std::string(79, '=')}));
  // Every line is counted, the two-day, eating-occasion and reversal lines
  // too.
  EXPECT_EQ(lineCount, 15);
}

TEST(ReportPageTest, EndpointLinesByCodeAndPosition) {
  struct Case {
    const char* code;
    int position;
    const char* line;  ///< the line after the date line
  };
  // P at position 1 means population 1, whose aPAD is 0, so the aRfD is printed in its place.
  // Position 0 belongs to no single population: P then refers to the individual reports, and R has
  // no dose line, which brings the intake line up to this place.
  for (const Case& c : {Case{"P", 0, "Acute Pop Adjusted Dose (aPAD) varies with population; see individual reports"},
                        Case{"P", 1, "Acute Reference Dose (aRfD) =   0.050000 mg/kg body-wt/day"},
                        Case{"NP", 2, "NOEL (Acute) =   5.000000 mg/kg body-wt/day"},
                        Case{"R", 0, "RAC/FF intake summed over 24 hours"},
                        Case{"", 1, "Toxicology endpoints not specified."},
                        Case{"N", 1, "NOEL (Acute) =   5.000000 mg/kg body-wt/day"}}) {
    // Set anew for each case, because the header changes it.
    int16_t lineCount = 1;
    const std::vector<std::string> lines = ReportLines(Header(Settings(c.code), c.position, lineCount));
    // Indexes 0 to 4 are one blank line, company, title, residue file and date.
    EXPECT_EQ(lines[5], c.line) << c.code << " " << c.position;
  }
  int16_t lineCount = 1;
  // NP writes two endpoint lines, so the aPAD comes at index 6. Position 2 is population 6, hence
  // 0.010000.
  EXPECT_EQ(ReportLines(Header(Settings("NP"), 2, lineCount))[6], "Acute Pop Adjusted Dose (aPAD) =   0.010000 mg/kg body-wt/day");
  AcuteReportSettings perPerson = Settings("NR");
  // Without division by body weight the endpoint letters no longer count: NR would otherwise give
  // a NOEL line here.
  perPerson.g_DivideByBodyWeight = 0;
  EXPECT_EQ(ReportLines(Header(perPerson, 1, lineCount))[5], "No body weight adjustment; Toxicology endpoints not used");
}

TEST(ReportPageTest, ALongResidueFileNameTakesALineOfItsOwn) {
  AcuteReportSettings s = Settings("N");
  s.g_SecondAdjFactor = 1;
  // With the 14 characters of the label this makes 52, too long to share the line with the
  // adjustment text.
  s.g_ResFl = "c:\\res\\" + std::string(35, 'a') + ".R0";  // 38 characters
  int16_t lineCount = 1;
  std::vector<std::string> lines = ReportLines(Header(s, 1, lineCount, kPlotFileKind));
  EXPECT_EQ(lines[2], "PELQ-VIVU ACUTE PLOT FILE for CHEM                       Survey");
  EXPECT_EQ(lines[3], "Residue file: " + std::string(35, 'a') + ".R0");
  // Four blanks bring this wording to the 30 characters of "Adjustment factor #2 NOT used.", so
  // both end in the same column.
  EXPECT_EQ(lines[4], "    Adjustment factor #2 used.");
  s.g_ResFl = "c:\\res\\" + std::string(32, 'a') + ".R0";  // 35 characters: 49 with the label
  lines = ReportLines(Header(s, 1, lineCount));
  EXPECT_EQ(lines[3], "Residue file: " + std::string(32, 'a') + ".R0 " + "    Adjustment factor #2 used.");
}

TEST(ReportPageTest, ThePageEndPadsTo57LinesAndNumbersThePage) {
  AcuteReportSettings s = Settings("NR");
  s.g_HeaderAndPageNumbers = 1;
  files::PrintWriter out;
  int16_t page = 0, lineCount = 20;
  // The first flag asks for the footnotes, the final one marks the last page of the report.
  WriteReportFootnotes(out, s, true, page, lineCount, false);
  std::vector<std::string> lines = ReportLines(out.text());
  // The three footnote lines take the count from 20 to 23, 34 blank lines take it to 57, and the
  // page number and the page break follow: 39 lines.
  ASSERT_EQ(lines.size(), 3u + (57 - 23) + 2);
  EXPECT_EQ(lines[0], std::string(79, '-'));
  EXPECT_EQ(lines[1], "a/ Analysis based on all two-day participant records in Survey survey.");
  EXPECT_EQ(lines[2], "2/ Margin of Exposure = NOEL/ Dietary Exposure.");
  EXPECT_EQ(lines[lines.size() - 2], std::string(37, ' ') + " 1 ");
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(page, 1);
  // After a break the count restarts at 1, the value from which the header writes one blank line
  // instead of two.
  EXPECT_EQ(lineCount, 1);

  // The last page has no page break; page number -1 no number; without
  // page numbers one blank line ends the page.
  files::PrintWriter last;
  // page and lineCount still hold the 1 that the call above left, so this page gets number 2.
  WriteReportFootnotes(last, s, false, page, lineCount, true);
  EXPECT_EQ(ReportLines(last.text()).back(), std::string(37, ' ') + " 2 ");
  files::PrintWriter unnumbered;
  int16_t none = -1;
  // Seven blank lines lead from 50 to 57. The break still follows, since this is not the last
  // page.
  lineCount = 50;
  WriteReportFootnotes(unnumbered, s, false, none, lineCount, false);
  EXPECT_EQ(ReportLines(unnumbered.text()), (std::vector<std::string>{"", "", "", "", "", "", "", "\f"}));
  s.g_PageNumbersYN = "N";
  s.g_WaterInRun = 1;
  // R has no NOEL, so the Margin of Exposure footnote must be missing below.
  s.g_EndpointCode = "R";
  files::PrintWriter plain;
  // The three footnote lines bring the count to 59, already past 57, so the one blank line
  // expected at the end is not padding.
  lineCount = 56;
  WriteReportFootnotes(plain, s, true, page, lineCount, false);
  EXPECT_EQ(ReportLines(plain.text()), (std::vector<std::string>{std::string(79, '-'),
                                                           "a/ Analysis based on all two-day participant records in Survey",
                                                           "   with 2 days of valid drinking water records.", ""}));
  // Without headers and page numbers only the footnotes.
  s.g_HeaderAndPageNumbers = 0;
  files::PrintWriter once;
  // page and lineCount are left over from the call above; with no footnotes asked for, nothing at
  // all is written.
  WriteReportFootnotes(once, s, false, page, lineCount, false);
  EXPECT_EQ(once.text(), "");
}

/// The table of one population with values v at every row.
std::vector<std::string> Table(const AcuteReportSettings& s, int position, double v, int32_t moe, float percent,
                               int16_t complement = 0) {
  // Percent and MOE are passed in and not worked out from v, so each limit can be tried alone and
  // the three figures need not agree.
  std::array<double, kPercentileEntries> values{};
  std::array<int32_t, kPercentileEntries> moes{};
  std::array<float, kPercentileEntries> percents{};
  values.fill(v);
  moes.fill(moe);
  percents.fill(percent);
  files::PrintWriter out;
  int16_t lineCount = 0;
  WritePercentileTable(out, s, position, values, moes, percents, PercentileTargets(), 15, lineCount, complement);
  // The 15 entries fill eight rows on the left and seven on the right. With three lines above them
  // that makes 11, whatever columns the endpoint code selects.
  EXPECT_EQ(lineCount, 11);
  return ReportLines(out.text());
}

TEST(ReportPageTest, PercentileTableLayoutsAndLimits) {
  // Both columns: a percent of exactly 10,000 is still a number, an MOE of
  // exactly 1,000,000 is written one column to the left.
  std::vector<std::string> lines = Table(Settings("NR"), 1, 0.5, 1000000, 10000);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], "Perc.   Exposure    % aRfD     MOE       Perc.  Exposure    % aRfD      MOE");
  EXPECT_EQ(lines[3], "90.00     0.500000  10000.  >1,000,000   10.00    0.500000  10000.  >1,000,000");
  EXPECT_EQ(lines[10], "20.00     0.500000  10000.  >1,000,000");  // the eighth row has no right half
  // The other side of both limits: 10000.5 percent is replaced by >10,000, while an MOE of 999,999
  // is still written as a number.
  lines = Table(Settings("NR"), 1, 0.5, 999999, 10000.5f);
  EXPECT_EQ(lines[3], "90.00     0.500000  >10,000    999,999   10.00    0.500000  >10,000    999,999");
  // Percent only: 10,000 is the limit; the population's aPAD names the column.
  lines = Table(Settings("P"), 2, 0.5, 0, 10000, 1);
  EXPECT_EQ(lines[1], " Percentile   Exposure     % aPAD          Percentile   Exposure     % aPAD ");
  // The complement flag prints 100 less the percentile, so the row that read 90 and 10 above now
  // reads 10 and 90.
  EXPECT_EQ(lines[3], "    10.00      0.500000    >10,000            90.00      0.500000    >10,000");
  lines = Table(Settings("N"), 1, 0.5, 10, 0);
  EXPECT_EQ(lines[3], "    90.00      0.500000         10            10.00      0.500000         10");
  lines = Table(Settings(""), 1, 0.5, 0, 0);
  EXPECT_EQ(lines[1], "      Percentile   Exposure                Percentile   Exposure  ");
  EXPECT_EQ(lines[3], "         90.00      0.500000                  10.00      0.500000");
}

}  // namespace
}  // namespace acute
