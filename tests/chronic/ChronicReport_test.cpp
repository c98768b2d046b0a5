/*
 * Checks the chronic exposure report against figures small enough to work out by hand. The fixture
 * stores known mean consumptions, reads a one-row residue file and lets SumExposure form the
 * totals; the report is then composed from that data and compared line by line. The order matters,
 * since the report prints what SumExposure left behind. The endpoint code decides which heading
 * lines and result columns appear, and so at which index the population rows start.
 */
#include "chronic/ChronicReport.h"

#include <gtest/gtest.h>

#include "chronic/ChronicResidueFile.h"
#include "chronic/SumExposure.h"
#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

const ui::DateTime kNow{2001, 2, 3, 4, 5, 6};

// A line of items placed at columns (counted from 1).
struct Line {
  std::string text;
  // Columns must be given in rising order, because resize also cuts off text that already reaches
  // past the column.
  Line& At(int column, const std::string& item) {
    text.resize(static_cast<size_t>(column - 1), ' ');
    text += item;
    return *this;
  }
  // Adds the item right behind the last one, for a sign such as "%" whose place depends on the
  // number before it.
  Line& Then(const std::string& item) {
    text += item;
    return *this;
  }
};

// One commodity (2) at 0.5 ppm; its mean consumptions are 2.0, 0 and 4.0
// g/kg bw/day for the populations Everyone, Children and Adults.
struct Report : ChronicFixture {
  // Written to the mean-consumption file at construction, so it is in place before Data sums the
  // exposure.
  Report() { SetCommodityMean(2, {2.0f, 0.0f, 4.0f}); }

  // The endpoint values come from the arguments and are set after the residue file is read, so a
  // test can choose them freely whatever the file's header holds. Each call starts from freshly
  // loaded data, which lets one test go through several endpoints.
  ChronicData Data(const std::string& code, float rfd, float noel = 0, float qStar = 0) const {
    ChronicData data = Loaded();
    data.residue.g_ResidueFileName = WriteResidueFile("hand.R08", {{2, 0.5f}});
    EXPECT_EQ(ReadChronicResidueFile(data).status, 0);
    data.startUp.g_VersionText = "3.16";
    data.run.g_EndpointCode = code;
    data.run.g_ChronicRfD = rfd;
    data.run.g_ChronicNoel = noel;
    data.run.g_QStar = qStar;
    data.run.g_RunComment.clear();
    int16_t status = 0;
    MeanFileError error;
    // Needs the residues read above.
    SumExposure(data, status, error);
    EXPECT_EQ(status, 0) << error.text;
    return data;
  }
};

TEST(ChronicReportTest, HandWorkedPercentOfTheRfD) {
  Report report;
  ChronicData data = report.Data("R", 0.05f);
  const std::vector<std::string> lines = Lines(ComposeChronicReport(data, kNow));
  ASSERT_EQ(lines.size(), 22u);  // the file name line ends before column 50 on a line of its own
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], Line{"Synthetic Installation Inc."}.At(65, "Ver. 3.16, 05-10-a").text);
  EXPECT_EQ(lines[3], Line{"PELQ-VIVU Chronic analysis for HANDCHLOR"}.At(60, "NHANES 2003-2008 2-day").text);
  EXPECT_EQ(lines[4], "Residue file name: " + data.residue.g_ResidueFileName);
  EXPECT_EQ(lines[5], Line{}.At(50, "Adjustment factor #2 NOT used.").text);
  EXPECT_EQ(lines[6], Line{"Analysis Date 02-03-2001/04:05:06"}.At(39, "Residue file dated: 03-04-2005/06:07:08").text);
  EXPECT_EQ(lines[7], "Reference dose (RfD, Chronic) = .05 mg/kg bw/day");
  EXPECT_EQ(lines[8], std::string(79, '='));
  EXPECT_EQ(lines[9], "                    Total exposure by population subgroup");
  EXPECT_EQ(lines[15], "           Subgroup                       body wt/day             Rfd       ");
  // 2.0 g/kg x 0.5 ppm / 1000 = 0.001 mg/kg bw/day, 100 x 0.001 / 0.05 = 2 %.
  EXPECT_EQ(lines[17], Line{"Everyone"}.At(43, "  0.001000").At(64, "      2.0%").text);
  // A mean consumption of zero gives no exposure, and the words stand in place of both the amount
  // and the percentage.
  EXPECT_EQ(lines[18], Line{"Children"}.At(43, "  no exposure").text);
  // 4.0 x 0.5 / 1000 = 0.002, and 100 x 0.002 / 0.05 = 4 %.
  EXPECT_EQ(lines[19], Line{"Adults"}.At(43, "  0.002000").At(64, "      4.0%").text);
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], std::string(79, '-'));
  EXPECT_EQ(data.report.g_ReportLineCount, 21);  // the wrapped line counts once
}

TEST(ChronicReportTest, MarginOfExposureWithItsCap) {
  Report report;
  // NOEL / 0.001 = 999,999.4: the number at column 69.
  ChronicData data = report.Data("N", 0, 999.9994f);
  std::vector<std::string> lines = Lines(ComposeChronicReport(data, kNow));
  EXPECT_EQ(lines[7], "NOEL (Chronic) = 999.9994 mg/kg bw/day");
  EXPECT_EQ(lines[17], Line{"Everyone"}.At(43, "  0.001000").At(57, "    0.00").Then("%").At(69, "  999,999").text);
  // With N or Q alone the words are capitalised; with R, NR and NP they are in lower case. The
  // comparisons depend on it.
  EXPECT_EQ(lines[18], Line{"Children"}.At(43, "  No Exposure").text);

  // 2000 / 0.001 = 2,000,000 is over the cap, so the limit is printed instead of the number and
  // starts two columns further left.
  data = report.Data("N", 0, 2000);
  lines = Lines(ComposeChronicReport(data, kNow));
  EXPECT_EQ(lines[17], Line{"Everyone"}.At(43, "  0.001000").At(57, "    0.00").Then("%").At(67, ">1,000,000)").text);

  // Both endpoints together take two heading lines, so the population rows move down by one, from
  // 17 to 18. The margin now stands at column 57 and the percentage of the RfD, 100 x 0.001 / 0.05
  // = 2.0, at column 68.
  data = report.Data("NR", 0.05f, 999.9994f);
  lines = Lines(ComposeChronicReport(data, kNow));
  EXPECT_EQ(lines[7], "Reference dose (RfD, Chronic) = .05 mg/kg bw/day");
  EXPECT_EQ(lines[8], "NOEL (Chronic) = 999.9994 mg/kg bw/day");
  EXPECT_EQ(lines[18], Line{"Everyone"}.At(43, "  0.001000").At(57, "  999,999").At(68, "      2.0").Then("%").text);
  EXPECT_EQ(lines[19], Line{"Children"}.At(43, "  no exposure").text);
}

TEST(ChronicReportTest, PadsReplaceTheRfDOfTheirPopulations) {
  Report report;
  ChronicData data = report.Data("NP", 0.05f, 1);
  // Element 0 is unused and the populations follow from 1, so just Adults gets a PAD. A zero
  // leaves the RfD in force: Everyone is still measured against 0.05.
  data.pad.g_PadValue = {0, 0, 0, 0.1f};
  const std::vector<std::string> lines = Lines(ComposeChronicReport(data, kNow));
  EXPECT_EQ(lines[7], "Reference dose (RfD, Chronic) = .05 mg/kg bw/day");
  EXPECT_EQ(lines[16], "           Subgroup                       body wt/day    Exposure    of PAD ");
  EXPECT_EQ(lines[19], Line{"Children"}.At(43, "  no exposure").text);
  // The margin is 1 / 0.001 = 1,000 here and 1 / 0.002 = 500 for Adults; the PAD changes the
  // percentage but not the margin.
  EXPECT_EQ(lines[18], Line{"Everyone"}.At(43, "  0.001000").At(57, "    1,000").At(68, "      2.0").Then("%").text);
  // 100 x 0.002 / 0.1 = 2 % of the population's own PAD.
  EXPECT_EQ(lines[20], Line{"Adults (.1*)"}.At(43, "  0.002000").At(57, "      500").At(68, "      2.0").Then("%").text);
  EXPECT_EQ(lines[21], "");
  // The footnote explains the star that marks Adults, after a blank line.
  EXPECT_EQ(lines[22], " *PAD in mg/kg-bw-day");
  EXPECT_EQ(lines[23], std::string(79, '-'));
}

TEST(ChronicReportTest, LifetimeRiskFromQStar) {
  Report report;
  ChronicData data = report.Data("Q", 0, 0, 0.05f);
  const std::vector<std::string> lines = Lines(ComposeChronicReport(data, kNow));
  EXPECT_EQ(lines[7], "Q* = .05 ");
  EXPECT_EQ(lines[15], "           Subgroup                       body wt/day       (Q*= .05)");
  // 0.05 x 0.001 = 5E-05, aligned on "###.######".
  EXPECT_EQ(lines[17], Line{"Everyone"}.At(43, "  0.001000").At(60, "  5.00E-05").text);
  EXPECT_EQ(lines[18], Line{"Children"}.At(43, "  No Exposure").text);
}

TEST(ChronicReportTest, WideValuesAndNamesStillLineUp) {
  Report report;
  // 2,000,000 x 0.5 / 1000 = 1000 mg/kg bw/day, and against an RfD of 1 that is 100,000 %.
  report.SetCommodityMean(2, {2000000.0f});
  ChronicData data = report.Data("R", 1);
  // 45 characters run past column 43, where the exposure starts. Names count from 1, so this is
  // the first population.
  data.support.g_StdPopulationName[1] = std::string(45, 'n');
  const std::vector<std::string> lines = Lines(ComposeChronicReport(data, kNow));
  // 1000 mg/kg bw/day no longer fits its mask; a long name pushes the
  // values to a new line, counted as one.
  EXPECT_EQ(lines[17], std::string(45, 'n'));
  EXPECT_EQ(lines[18], Line{}.At(43, "1000.").At(64, "100,000.0%").text);
  EXPECT_EQ(data.report.g_ReportLineCount, 21);
}

TEST(ChronicReportTest, TheCommentHeadsThePageAndEveryPageOnceAChronicRunWasMade) {
  Report report;
  ChronicData data = report.Data("R", 0.05f);
  data.run.g_RunComment = "first try";
  files::PrintWriter out;
  // A counter that doesn't start at zero shows that the header adds to it: 5 becomes 12, seven
  // lines for a page without the comment.
  int16_t counter = 5;
  PrintChronicReportHeader(out, data, 2, counter, 0, kNow);
  EXPECT_EQ(counter, 12);  // no comment on page 2 before any chronic run
  // Set by hand here; with it page 2 carries the comment too, and the count from zero rises from 7
  // to 9.
  data.report.g_CommentOnEveryPage = 2;
  counter = 0;
  files::PrintWriter again;
  PrintChronicReportHeader(again, data, 2, counter, 0, kNow);
  EXPECT_EQ(Lines(again.text())[8], "COMMENT 1: first try");
  EXPECT_EQ(counter, 9);
  // A comment over lines prints and counts each line the box shows, a lone
  // LF or CR ending one too.
  data.run.g_RunComment = "first try\r\nsecond\nthird";
  counter = 0;
  files::PrintWriter lines;
  PrintChronicReportHeader(lines, data, 2, counter, 0, kNow);
  const std::vector<std::string> printed = Lines(lines.text());
  EXPECT_EQ(std::vector<std::string>(printed.begin() + 8, printed.begin() + 11),
            (std::vector<std::string>{"COMMENT 1: first try", "second", "third"}));
  // Finds a line that ends in a bare LF; "third" followed by CR LF doesn't match.
  EXPECT_EQ(lines.text().find("third\n"), std::string::npos);
  // Two more than with the one-line comment, one for each added line.
  EXPECT_EQ(counter, 11);
}

}  // namespace
}  // namespace chronic
