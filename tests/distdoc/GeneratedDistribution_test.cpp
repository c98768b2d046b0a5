// The generated distribution of one distribution file: the value drawn at
// each random sampling value, and its report.
//
// Expected tables: tests/distdoc/distribution_reference.py.
#include "distdoc/GeneratedDistribution.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/distdoc/DistviewFolder.h"

namespace distdoc {
namespace {

// The distribution of `text` (a file of the data folder) written to the
// disk file "dist.txt".
struct Generated : Distview {
  // Construction does the whole run: it writes the file, makes the report and reads it back, so a
  // test only has to look at `lines`. The default script holds a single answer, enough for the one
  // box that a finished, faulty or empty run shows.
  explicit Generated(const std::string& text, const std::string& script = "answer OK\n") : Distview(script) {
    const std::string file = folder.Write("d.RDF", text);
    cx->settings.g_SourceKind = kSingleRDF;
    cx->settings.g_ReportDestination = kToDiskFile;
    cx->settings.g_ReportFile = folder.DataFolder() + "dist.txt";
    // The list is counted from 1: slot 0 is a blank filler and the file sits at index 1, which a
    // count of 1 reaches.
    cx->source.g_FileList = {"", file};
    cx->source.g_FileCount = 1;
    ReportDistribution(*cx);
    std::istringstream in(folder.Read("data/dist.txt"));
    // Report lines end in CR LF. getline removes the LF and the substr drops the CR. Where no
    // report was written `lines` stays empty, which the fault tests look for.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));
  }
  /// The value column of RSV row k (0..99), or of the 1.00 row (100).
  std::string Row(int k) const {
    // Eight heading lines come first, so row 0 is lines[8] and the 1.00 row is lines[108].
    const size_t at = static_cast<size_t>(8 + k);
    // In "    0.30,        2 " the text from column 16 on is " 2 ". A missing or short row gives
    // "?", so the comparison fails with its row number instead of substr throwing.
    return at < lines.size() && lines[at].size() > 16 ? lines[at].substr(16) : std::string("?");
  }
  /// Rows a..b all hold `value` (a printed number: a blank, the number, a
  /// blank).
  void ExpectRows(int a, int b, const std::string& value) const {
    for (int k = a; k <= b; ++k) EXPECT_EQ(Row(k), value) << "row " << k;
  }

  std::vector<std::string> lines;
};

// The title and three blank lines fill the four heading lines of a distribution file; the values
// start on the fifth.
std::string Listed(const std::vector<std::string>& values) {
  std::string text = "Generated\r\n\r\n\r\n\r\n";
  for (const std::string& v : values) text += v + "\r\n";
  return text;
}

TEST(ReportDistributionTest, TheWholeReportOfEightValuesAfterTwoZeros) {
  // Two zeros and eight values make ten equal shares of ten rows each. The values are given out of
  // order to show the sorting. The 113 lines are 8 of heading, 101 rows and 4 of notes.
  Generated g("Two zeros\r\nTOTALZ = 2\r\n\r\n\r\n8\r\n3\r\n1\r\n2\r\n7\r\n5\r\n4\r\n6\r\n");
  ASSERT_EQ(g.lines.size(), 113u) << g.host.Transcript();
  const std::string file = g.folder.DataFolder() + "d.RDF";
  EXPECT_EQ(g.lines[0], "Distribution computed from RDF file " + file);
  EXPECT_EQ(g.lines[1], "Total declared zeros = 2");
  EXPECT_EQ(g.lines[2], "Total declared LOD values = 0");
  EXPECT_EQ(g.lines[3], "Total declared residue values = 8");
  EXPECT_EQ(g.lines[4], "");
  EXPECT_EQ(g.lines[5], "Random sampling values (RSV) from 0 to 1.00* and resulting residue values");
  EXPECT_EQ(g.lines[6], "    RSV,        Residue Val");
  EXPECT_EQ(g.lines[7], "    ---,        -----------");
  EXPECT_EQ(g.lines[8], "    0.00,        0 ");
  EXPECT_EQ(g.lines[38], "    0.30,        2 ");
  EXPECT_EQ(g.lines[107], "    0.99,        8 ");
  EXPECT_EQ(g.lines[108], "    1.00,        8 ");
  EXPECT_EQ(g.lines[109], "");
  EXPECT_EQ(g.lines[110], "*Highest RSV is actually 0.9999999; 1.0 cannot be generated.");
  EXPECT_EQ(g.lines[111], "Note that residue data from this file have been sorted in ascending order before computing "
                          "this distribution. ");
  EXPECT_EQ(g.lines[112], "Residue sorting is not performed during a Monte Carlo analysis in PELQ and Sorvane.");
  g.ExpectRows(0, 19, " 0 ");
  // Value v follows the twenty zero rows: v = 1 fills rows 20 to 29 and v = 6 fills rows 70 to 79.
  for (int v = 1; v <= 6; ++v) g.ExpectRows(10 + 10 * v, 19 + 10 * v, " " + std::to_string(v) + " ");
  // The seventh value's share rounds to just above 0.9, the RSV 0.90 to
  // just below it.
  g.ExpectRows(80, 90, " 7 ");
  g.ExpectRows(91, 100, " 8 ");
  EXPECT_EQ(g.host.Transcript(), "box \"Report generation completed.\" information [OK]: Report saved as " +
                                     g.folder.DataFolder() + "dist.txt\nanswer OK\n");
}

TEST(ReportDistributionTest, ZerosThenLodResiduesThenTheSortedValues) {
  // One zero, one LOD value and two listed values take a quarter each, and 10 comes before 20
  // although it is listed after it.
  Generated g("Z and LOD\r\nTOTALZ = 1\r\nTOTALLOD = 1  LODRES = 0.005\r\n\r\n20\r\n10\r\n");
  EXPECT_EQ(g.lines[2], "Total declared LOD values = 1  LODRES = .005 ppm");
  g.ExpectRows(0, 24, " 0 ");
  g.ExpectRows(25, 49, " .005 ");
  g.ExpectRows(50, 74, " 10 ");
  g.ExpectRows(75, 100, " 20 ");

  // Of 200 values the zeros reach 0.985, 5 reaches 0.99, 7 reaches 0.995 and 9 the end. The rows
  // step by 0.01, so the share of 5 falls between rows 98 and 99 and is not printed.
  Generated mostly("Mostly zeros\r\nTOTALZ = 197\r\n\r\n\r\n5\r\n7\r\n9\r\n");
  mostly.ExpectRows(0, 98, " 0 ");
  mostly.ExpectRows(99, 99, " 7 ");
  mostly.ExpectRows(100, 100, " 9 ");

  // Declared counts are enough without listed values: three zeros of five give 0.6, so the LOD
  // residue starts at row 60.
  Generated counted("Counts only\r\nTOTALZ = 3\r\nTOTALLOD = 2  LODRES = .25\r\n");
  counted.ExpectRows(0, 59, " 0 ");
  counted.ExpectRows(60, 100, " .25 ");

  Generated zeros("Zeros only\r\nTOTALZ = 4\r\n");
  zeros.ExpectRows(0, 100, " 0 ");
}

TEST(ReportDistributionTest, APairCountsAsItsFrequencyOfValues) {
  // "3,2.5" stands for three values of 2.5. With the single 1 that makes four, so 1 takes the
  // first quarter.
  Generated g(Listed({"3,2.5", "1"}));
  EXPECT_EQ(g.lines[3], "Total declared residue values = 4");
  g.ExpectRows(0, 24, " 1 ");
  g.ExpectRows(25, 100, " 2.5 ");
}

TEST(ReportDistributionTest, AWarningAboveAThousand) {
  // Exactly 1000 is still accepted. Only a value above it puts the warning and a blank line where
  // the footnote otherwise begins.
  Generated at(Listed({"1000", "2"}));
  EXPECT_EQ(at.lines[110], "*Highest RSV is actually 0.9999999; 1.0 cannot be generated.");
  Generated above(Listed({"1000.5", "2"}));
  EXPECT_EQ(above.lines[110],
            "WARNING!! The higher residue values derived from this distribution appear to be too high (>1000 ppm).");
  EXPECT_EQ(above.lines[111], "");
  EXPECT_EQ(above.Row(100), " 1000.5 ");
}

TEST(ReportDistributionTest, ACumulativeFileShowsItsChemicals) {
  // The first number of each line is the cumulative value that is drawn; the three after it belong
  // to the chemicals and do not add to the count of 2.
  Generated g("Cumulative\r\nNCHEMICALS = 3\r\n\r\n\r\n3, 1, 1, 1\r\n6, 2, 2, 2\r\n");
  EXPECT_EQ(g.lines[2], "This file contains chemical-specific residue data for 3 chemicals to be used for cumulative "
                        "analysis.");
  EXPECT_EQ(g.lines[3], "Total cumulative residue values = 2 (not counting chemical-specific residue contributions.)");
  g.ExpectRows(0, 49, " 3 ");
  g.ExpectRows(50, 100, " 6 ");
}

TEST(ReportDistributionTest, NothingIsWrittenForAFaultOrAnEmptyDistribution) {
  Generated fault(Listed({"1", "x"}));
  EXPECT_TRUE(fault.lines.empty());
  EXPECT_NE(fault.host.Transcript().find("non-numeric character string where a residue value is expected"),
            std::string::npos);
  Generated empty("Nothing at all\r\n' a comment\r\n");
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_EQ(empty.host.Transcript(), "box \"Distview\" exclamation [OK]: File " + empty.folder.DataFolder() +
                                         "d.RDF declares no zero or LOD residues and lists no values, so no "
                                         "distribution can be generated from it.\nanswer OK\n");
  // The early return for an empty distribution must also leave the busy count at zero, or the
  // window's buttons would stay dead.
  EXPECT_EQ(empty.cx->settings.g_Busy, 0);
}

TEST(ReportDistributionTest, TheViewerCaptionNamesTheSingleFilesKind) {
  Generated g(Listed({"1"}));
  // Only the kind changes, while the file is still d.RDF, so the caption is shown to come from
  // g_SourceKind and not from the file's name.
  g.cx->settings.g_SourceKind = kSingleCDF;
  g.cx->settings.g_ReportDestination = kToScreen;
  g.cx->settings.g_ReportFile = kTempReportFile;
  ReportDistribution(*g.cx);
  EXPECT_EQ(g.cx->report.Caption(), "CDF file distribution");
  EXPECT_NE(g.cx->report.rtbreport.Text().find("    0.50,        1 "), std::string::npos);
}

}  // namespace
}  // namespace distdoc
