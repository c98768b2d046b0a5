// The documentation report's blocks, line by line, and its delivery.
#include "distdoc/DocumentationReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/distdoc/DistviewFolder.h"

namespace distdoc {
namespace {

// The counts of one file at position 1.
DistributionFileCounts Counts(int32_t nonZero, int16_t pairs, int32_t zeros = 0, int32_t lod = 0, float lodRes = 0,
                              int16_t chemicals = 0) {
  // Reset must come first: it makes room for position 1, which the assignments below write to.
  DistributionFileCounts c;
  c.Reset(1);
  c.TotalNZ[1] = nonZero;
  c.TotalFreq[1] = pairs;
  c.TotalZ[1] = zeros;
  c.TotalLOD[1] = lod;
  c.LodRes[1] = lodRes;
  c.NChemicals[1] = chemicals;
  return c;
}

// These lists start at index 0, with 1 as the first value; they have no unused first entry like
// the one in DistributionValues.
std::vector<float> Values(int n) {
  std::vector<float> v;
  for (int i = 1; i <= n; ++i) v.push_back(static_cast<float>(i));
  return v;
}

// The block for `n` plain values and no pairs, so the expected text ends in kNoPairs.
std::string ValuesBlock(int n) {
  files::PrintWriter out;
  WriteValuesBlock(out, kSingleRDF, Counts(n, 0), 1, Values(n), {});
  return out.text();
}

// Built before kNoPairs, which uses it; constants of one source file are initialized in the order
// they are written.
const std::string kRule(80, '=');
const std::string kNoPairs = "Total residue values with frequency count =  0 \r\n\r\n\r\n" + kRule + "\r\n";
const std::string kHeadings6 =
    "Residue Amt   Residue Amt   Residue Amt   Residue Amt   Residue Amt   Residue Amt\r\n"
    "------------- ------------- ------------- ------------- ------------- -------------\r\n";

// A full line of six ends itself, and the block then adds its own two line ends. That is why 6
// values are followed by two empty lines, but 5 or 7 by one. The headings follow the same pattern:
// six columns leave an empty line below them, five do not. With no values, headings and rows are
// both left out.
TEST(WriteValuesBlockTest, SixValuesToALine) {
  EXPECT_EQ(ValuesBlock(5),
            "Total declared non-zero residues = 5 \r\n\r\n"
            "Residue Amt   Residue Amt   Residue Amt   Residue Amt   Residue Amt\r\n"
            "------------- ------------- ------------- ------------- -------------\r\n"
            "1             2             3             4             5\r\n\r\n" +
                kNoPairs);
  EXPECT_EQ(ValuesBlock(6), "Total declared non-zero residues = 6 \r\n\r\n" + kHeadings6 +
                                "\r\n1             2             3             4             5             6\r\n"
                                "\r\n\r\n" +
                                kNoPairs);
  EXPECT_EQ(ValuesBlock(7), "Total declared non-zero residues = 7 \r\n\r\n" + kHeadings6 +
                                "\r\n1             2             3             4             5             6\r\n"
                                "7\r\n\r\n" +
                                kNoPairs);
  EXPECT_EQ(ValuesBlock(0), "Total declared non-zero residues = 0 \r\n" + kNoPairs);
}

TEST(WriteValuesBlockTest, AtMostAThousandValuesAreListed) {
  const std::string all = ValuesBlock(1000);
  EXPECT_EQ(all.find("Only the first"), std::string::npos);
  // 1000 is 166 lines of six and four more, so the last line holds 997 to 1000.
  EXPECT_NE(all.find("\r\n997           998           999           1000\r\n"), std::string::npos);
  const std::string more = ValuesBlock(1001);
  EXPECT_NE(more.find("Total declared non-zero residues = 1001 \r\n"
                      "Only the first 1000 non-zero residue values are displayed here:\r\n"),
            std::string::npos);
  // The total line does contain 1001, but with a space before its line end, so this search can
  // only hit a listed value. The next one shows that 1000 now closes the list.
  EXPECT_EQ(more.find("1001\r\n"), std::string::npos);
  EXPECT_NE(more.find("1000\r\n"), std::string::npos);
}

// The source kind picks the word in the heading, Contact for a CDF kind and Exposure for an EDF
// kind. Amounts below one are written without the leading zero, so 1 x 0.5 appears as ".5". Five
// pairs make one full line and one line with a single pair.
TEST(WriteValuesBlockTest, PairsFourToALineUnderTheirKindsHeading) {
  std::vector<FrequencyPair> pairs;
  for (int p = 1; p <= 5; ++p) pairs.push_back({p, 0.5f * static_cast<float>(p)});
  files::PrintWriter out;
  WriteValuesBlock(out, kCDFinRUD, Counts(0, 5), 1, {}, pairs);
  EXPECT_EQ(out.text(),
            "Total declared non-zero residues = 0 \r\n"
            "Total residue values with frequency count =  5 \r\n\r\n"
            "Freq Contact Amt    Freq Contact Amt    Freq Contact Amt    Freq Contact Amt\r\n"
            "---- ------------   ---- ------------   ---- ------------   ---- ------------\r\n"
            "1    .5             2    1              3    1.5            4    2\r\n"
            "5    2.5\r\n\r\n" +
                kRule + "\r\n");

  // The amount 7 occurs nowhere else in the text: the counts are 1 and 1001, the limit is 1000,
  // the plain value is 3 and the frequency is 2. Counting the character therefore counts the pairs
  // written.
  std::vector<FrequencyPair> many(1001, FrequencyPair{2, 7});
  files::PrintWriter exposure;
  WriteValuesBlock(exposure, kSingleEDF, Counts(1, 1001), 1, {3}, many);
  const std::string text = exposure.text();
  EXPECT_NE(text.find("Exposure Amt\r\n"), std::string::npos);
  EXPECT_NE(text.find("Total residue values with frequency count =  1001 \r\n"
                      "Only the first 1000 frequency/residue pairs are shown here:\r\n\r\nFreq Exposure Amt"),
            std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '7'), 1000);
}

// Lines holding a count keyword are dropped because the totals are written out below from the
// counts. The match is case-sensitive, so "totalz = 2" stays as ordinary text. Empty lines go too,
// while a comment keeps its indent.
TEST(WriteDocumentationBlockTest, HeaderTextWithoutTheCountKeywords) {
  files::PrintWriter out;
  WriteDocumentationBlock(out, {"Title line", "", "totalz = 2", "TOTALZ = 2", "  ' a comment", "TOTALLOD = 3  LODRES = 0.05"},
                          Counts(4, 0, 2, 3, 0.05f), 1);
  EXPECT_EQ(out.text(),
            "Documentation:\r\nTitle line\r\ntotalz = 2\r\n  ' a comment\r\nEnd Documentation\r\n\r\n"
            "Total declared zero residues = 2 \r\n"
            "Total declared LOD residues = 3 LOD value = .05 \r\n");

  // Once the keyword and blank lines are gone nothing is left, so the Documentation frame is
  // omitted as well. With no LOD residues the line ends after the count, without an LOD value.
  files::PrintWriter bare;
  WriteDocumentationBlock(bare, {"", "TOTALNZ = 4", "   ", "TOTALFREQ = 1"}, Counts(4, 1), 1);
  EXPECT_EQ(bare.text(), "Total declared zero residues = 0 \r\nTotal declared LOD residues = 0 \r\n");

  // NCHEMICALS is not among the dropped keywords and stays in the text. A chemical count above
  // zero replaces the LOD line with the two lines on the cumulative layout.
  files::PrintWriter cumulative;
  WriteDocumentationBlock(cumulative, {"NCHEMICALS = 3"}, Counts(2, 0, 0, 0, 0, 3), 1);
  EXPECT_EQ(cumulative.text(),
            "Documentation:\r\nNCHEMICALS = 3\r\nEnd Documentation\r\n\r\n"
            "Total declared zero residues = 0 \r\n"
            "This is a cumulative RDF file with 3 rows of chemical-specific residues \r\n"
            "  following the total cumulative residue in the left-most column of each row.\r\n");
}

// A single file is named in the heading and closed with a rule of dashes; a list names the file
// that uses it and closes with the rule of equals signs. The number of files leaves out blank
// names: of the four positions, one is empty and one holds only spaces, which gives 2.
TEST(WriteReportHeadingTest, ASingleFileOrAListWithItsNamedFiles) {
  files::PrintWriter single;
  WriteReportHeading(single, kSingleCDF, "/data/A.CDF", {"", "/data/A.CDF"}, 1, "", "CDF");
  EXPECT_EQ(single.text(), "Documentation of /data/A.CDF\r\n\r\n" + std::string(80, '-') + "\r\n");

  files::PrintWriter list;
  WriteReportHeading(list, kRDFinR08, "", {"", "", "A.RDF", "  ", "B.RDF"}, 4, "/data/R.R08", "RDF");
  EXPECT_EQ(list.text(), "Documentation of RDF files used in /data/R.R08\r\nNumber of RDF files =  2 \r\n" + kRule +
                             "\r\n");

  // The kind decides the wording, not the extension: A.RDF is called a CDF file under kCDFinRUD.
  // The RS7 kind adds the index, the RUD kinds do not, and a single file gets no line because the
  // heading has already named it.
  const struct {
    int16_t kind;
    const char* line;
  } lines[] = {{kRDFinRS7, "RDF file = A.RDF  Index = 7 \r\n"}, {kRDFinRUD, "RDF file = A.RDF\r\n"},
               {kCDFinRUD, "CDF file = A.RDF\r\n"},             {kEDFinRUD, "EDF file = A.RDF\r\n"},
               {kSingleRDF, ""}};
  for (const auto& l : lines) {
    files::PrintWriter out;
    WriteFileLine(out, l.kind, "A.RDF", 7);
    EXPECT_EQ(out.text(), l.line) << l.kind;
  }
}

// ------------------------------------------------------------ delivery

struct Delivery : Distview {
  explicit Delivery(const std::string& script) : Distview(script) {}
  // Runs the two steps in their required order, opening the report file and then delivering the
  // gathered text. A failed opening returns -1, which keeps it apart from the 0 and 1 that
  // DeliverReport gives in these tests.
  int16_t Deliver(int16_t destination, const std::string& file, const std::string& caption = "A caption") {
    cx->settings.g_ReportDestination = destination;
    cx->settings.g_ReportFile = file;
    // The busy flag and the label are set beforehand, so that a test can see the delivery clear
    // them.
    cx->settings.g_Busy = 1;
    cx->main.lblprogress.SetVisible(true);
    files::PrintWriter out;
    if (!OpenReportFile(*cx, out)) return -1;
    out.Text("line one").EndLine().Text("line two").EndLine();
    return DeliverReport(*cx, out, caption);
  }
};

TEST(DeliverReportTest, ToThePrinterInCourierAfterAnEmptyLine) {
  Delivery d("answer OK\n");
  EXPECT_EQ(d.Deliver(kToPrinter, kTempReportFile), 0);
  EXPECT_EQ(d.host.Transcript(),
            "print: font \"Courier\" 10\nprint: \nprint: line one\nprint: line two\nprint: end\n"
            "box \"Report generation completed.\" information [OK]: Report sent to printer.\nanswer OK\n");
  EXPECT_EQ(d.host.LastDocName(), "A caption");
  EXPECT_EQ(d.cx->settings.g_Busy, 0);
  EXPECT_FALSE(d.cx->main.lblprogress.Visible());
  // Printing goes by way of the report file as well. Its name has no folder, so it lands in the
  // current folder, which is d's own.
  EXPECT_EQ(d.folder.Read("temprdf.fil"), "line one\r\nline two\r\n");
  // A printer that fails is said, not announced as done.
  Delivery off("printer off\nanswer OK\n");
  EXPECT_EQ(off.Deliver(kToPrinter, kTempReportFile), 1);
  // After the first line fails, the report's lines are not sent, but the print job is still ended.
  // The completion box does not appear.
  EXPECT_EQ(off.host.Transcript(),
            "print failed: \nprint failed: end\nbox \"Distview\" exclamation [OK]: The report could not be printed: "
            "the printer did not take it.\nanswer OK\n");
}

// One answer is enough for three deliveries, since showing the report in the viewer asks nothing;
// only saving to disk brings a box.
TEST(DeliverReportTest, ToTheViewerWithTheCaptionOrToADiskFile) {
  Delivery d("answer OK\n");
  EXPECT_EQ(d.Deliver(kToScreen, kTempReportFile, "RDF file documentation"), 0);
  EXPECT_TRUE(d.cx->report.Visible());
  EXPECT_EQ(d.cx->report.Caption(), "RDF file documentation");
  EXPECT_EQ(d.cx->report.rtbreport.Text(), "line one\r\nline two\r\n");
  EXPECT_EQ(d.cx->report.Width(), 11880);
  EXPECT_EQ(d.cx->report.Owner(), &d.cx->main);
  // An empty caption leaves the viewer's as it was.
  EXPECT_EQ(d.Deliver(kToScreen, kTempReportFile, ""), 0);
  EXPECT_EQ(d.cx->report.Caption(), "RDF file documentation");

  const std::string mine = d.folder.DataFolder() + "Mine.TXT";
  EXPECT_EQ(d.Deliver(kToDiskFile, mine), 0);
  EXPECT_EQ(d.host.Transcript(),
            "box \"Report generation completed.\" information [OK]: Report saved as " + mine + "\nanswer OK\n");
  EXPECT_EQ(d.folder.Read("data/Mine.TXT"), "line one\r\nline two\r\n");
}

// The first half fails on opening, because the folder "gone" was never made; OpenReportFile shows
// the box itself and nothing is delivered. The second half fails only on writing. Each failure
// uses up one answer.
TEST(DeliverReportTest, AReportFileThatCannotBeWrittenIsSaid) {
  Delivery d("answer OK\nanswer OK\n");
  const std::string nowhere = d.folder.DataFolder() + "gone/Report.TXT";
  EXPECT_EQ(d.Deliver(kToDiskFile, nowhere), -1);
  EXPECT_EQ(d.host.Transcript(), "box \"Distview\" critical [OK]: Could not open file " + nowhere + "\nanswer OK\n");

  // The folder goes between the heading and the delivery.
  std::filesystem::create_directories(d.folder.DataFolder() + "going");
  const std::string going = d.folder.DataFolder() + "going/Report.TXT";
  d.cx->settings.g_ReportFile = going;
  files::PrintWriter out;
  // Opening must succeed while the folder still exists, or the write error would not be reached.
  // The Deliver helper cannot be used here, as it leaves no room to remove the folder between its
  // two steps.
  ASSERT_TRUE(OpenReportFile(*d.cx, out));
  std::filesystem::remove_all(d.folder.DataFolder() + "going");
  d.cx->settings.g_Busy = 1;
  EXPECT_EQ(DeliverReport(*d.cx, out, ""), 1);
  // Searched for rather than compared whole, because the transcript still holds the box of the
  // first half.
  EXPECT_NE(d.host.Transcript().find("box \"Distview\" critical [OK]: Error trying to write to file " + going +
                                     "\nanswer OK\n"),
            std::string::npos);
  // The busy flag is cleared on a failed delivery too; otherwise the tool would stay marked as
  // busy after the error.
  EXPECT_EQ(d.cx->settings.g_Busy, 0);
}

TEST(DocumentationCaptionTest, EachSourceKind) {
  EXPECT_EQ(DocumentationCaption(kSingleEDF), "EDF file documentation");
  EXPECT_EQ(DocumentationCaption(kRDFinR98), "RDF file documentation for R98 file");
  EXPECT_EQ(DocumentationCaption(kCDFinRUD), "CDF file documentation for RUD file");
  // An unknown kind gives an empty caption, which DeliverReport takes as leaving the viewer's
  // caption alone.
  EXPECT_EQ(DocumentationCaption(0), "");
}

}  // namespace
}  // namespace distdoc
