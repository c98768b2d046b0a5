// A documentation run over listed distribution files, and the loading of one
// file's values: the order of the passes, the checks before any file is
// read, the faults that stop a run and what the run leaves.
#include "distdoc/DocumentFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/distdoc/DistviewFolder.h"
#include "tests/support/TickingHost.h"

namespace distdoc {
namespace {

// A run of the tool's documentation procedure in its folder, the report to
// the disk file "report.txt" of the data folder.
struct DocumentationRun : Distview {
  // The base class has already made the temporary folder current and loaded the main window, so
  // only the settings remain to be filled. With the disk file as destination, a completed
  // documentation run ends in a message box, and the script needs one "answer OK" for it.
  explicit DocumentationRun(const std::string& script = "") : Distview(script) {
    cx->settings.g_DefaultPath = folder.DataFolder();
    cx->settings.g_SourceKind = kRDFinR08;
    cx->settings.g_ReportDestination = kToDiskFile;
    cx->settings.g_ReportFile = folder.DataFolder() + "report.txt";
  }
  // The caller's list starts at 0 and the procedure's at 1, so an empty name goes in front and
  // fileCount leaves it out. {"a.RDF", "", "b.RDF"} becomes four names with fileCount 3, and b.RDF
  // has index 3 in the counts. The member `result` serves every call made on the same run object.
  int16_t Document(const FileList& names, int16_t mode = kDocumentMode) {
    DocumentationCall call;
    call.mode = mode;
    call.fileCount = static_cast<int16_t>(names.size());
    call.names = FileList{""};
    call.names.insert(call.names.end(), names.begin(), names.end());
    call.sourceFile = "SOURCE.R08";
    call.kindWord = "RDF";
    return DocumentResidueFile(*cx, call, result);
  }
  std::string Report() const { return folder.Read("data/report.txt"); }

  DocumentedValues result;
};

TEST(DocumentResidueFileTest, CountsOfEachListedFileAndTheReportDelivered) {
  DocumentationRun r("answer OK\n");
  r.folder.Write("a.RDF", "Title\r\nTOTALZ = 3\r\nTOTALLOD = 2  LODRES = .05\r\n\r\n1.5\r\n2.5\r\n");
  r.folder.Write("b.RDF", "Pairs\r\nTOTALFREQ = 2\r\n\r\n\r\n3, .4\r\n2, .6 ' a comment\r\n");
  ASSERT_EQ(r.Document({"a.RDF", "", "b.RDF"}), 0) << r.host.Transcript();
  const DistributionFileCounts& c = r.result.counts;
  // Each list compared here has fileCount + 1 = 4 entries. Entry 0 is unused; entry 2 belongs to
  // the blank name, which is skipped but keeps its place.
  EXPECT_EQ(c.TotalZ, (std::vector<int32_t>{0, 3, 0, 0}));
  EXPECT_EQ(c.TotalNZ, (std::vector<int32_t>{0, 2, 0, 0}));
  EXPECT_EQ(c.TotalLOD, (std::vector<int32_t>{0, 2, 0, 0}));
  EXPECT_EQ(c.LodRes, (std::vector<float>{0, 0.05f, 0, 0}));
  EXPECT_EQ(c.TotalFreq, (std::vector<int16_t>{0, 0, 0, 2}));
  EXPECT_EQ(r.host.Transcript(), "box \"Report generation completed.\" information [OK]: Report saved as " +
                                     r.folder.DataFolder() + "report.txt\nanswer OK\n");
  // The index is the position in the list with blanks included: b.RDF is the second real file but
  // number 3.
  EXPECT_NE(r.Report().find("RDF file = b.RDF  Index = 3 "), std::string::npos) << r.Report();
  EXPECT_EQ(r.cx->settings.g_Busy, 0);
  EXPECT_FALSE(r.cx->main.lblprogress.Visible());
}

TEST(DocumentResidueFileTest, MissingFilesAreListedAfterTheSizeQuestion) {
  DocumentationRun r("answer Yes\nanswer OK\n");
  r.folder.Write("big.RDF", "Big\r\n\r\n\r\n\r\n" + std::string(1000000, ' ') + "\r\n1\r\n");
  const std::string data = r.folder.DataFolder();
  EXPECT_EQ(r.Document({"big.RDF", "x.RDF", data + "y.RDF"}), 2);
  EXPECT_EQ(r.host.Transcript(),
            "box \"Acute Monte Carlo Analysis\" exclamation [Yes]/No: There is a very large RDF file being accessed "
            "in this run. It may take several minutes to process. Do you want to continue?\nanswer Yes\n"
            "box \"PELQ Acute Module\" critical [OK]: Error: Can't find the following RDF file(s): " +
                data + "x.RDF  " + data + "y.RDF   Can't continue.\nanswer OK\n");
  EXPECT_EQ(r.Report(), "");

  // While both tools live, this one's folder is the current one. It is destroyed before `r`, so
  // the current folder goes back to r's first and then to the one before.
  DocumentationRun no("answer No\n");
  no.folder.Write("big.RDF", "Big\r\n\r\n\r\n\r\n" + std::string(1000000, ' ') + "\r\n1\r\n");
  EXPECT_EQ(no.Document({"big.RDF", "x.RDF"}), 1);
  EXPECT_EQ(no.cx->settings.g_Busy, 0);
}

TEST(DocumentResidueFileTest, ExactlyAMillionBytesAskNothing) {
  DocumentationRun r("answer OK\n");
  const std::string head = "Just a million bytes\r\n\r\n\r\n\r\n1\r\n";
  // The head takes 31 bytes, so 999,969 line feeds bring the file to exactly 1,000,000. The limit
  // itself is still allowed, and the long tail of empty lines does not fail the run.
  r.folder.Write("m.RDF", head + std::string(1000000 - head.size(), '\n'));
  EXPECT_EQ(r.Document({"m.RDF"}), 0) << r.host.Transcript();
  EXPECT_EQ(r.host.Transcript().find("Acute Monte Carlo"), std::string::npos);
}

TEST(DocumentResidueFileTest, EveryFileIsCheckedBeforeTheReportIsBegun) {
  DocumentationRun r("answer OK\n");
  r.folder.Write("good.RDF", "Good\r\n\r\n\r\n\r\n1\r\n");
  // A space alone does not make a pair: the 2 is taken as stray text, unlike the comma form "3,
  // .4" used above.
  r.folder.Write("bad.RDF", "Bad\r\n\r\n\r\n\r\n1 2\r\n");
  // The old text is the witness. Had the report been begun after good.RDF passed, this file would
  // have been replaced before bad.RDF was refused.
  r.folder.Write("report.txt", "the last report");
  EXPECT_EQ(r.Document({"good.RDF", "bad.RDF"}), 1);
  EXPECT_EQ(r.host.Transcript(), "box \"RDF file error\" critical [OK]: In RDF file " + r.folder.DataFolder() +
                                     "bad.RDF at line  5 there are comments or some other characters which are not "
                                     "set off with a (') or (DOC).\nanswer OK\n");
  EXPECT_EQ(r.Report(), "the last report");
  // What was read stays; the progress label keeps its place.
  EXPECT_EQ(r.result.counts.TotalNZ[1], 1);
  EXPECT_TRUE(r.cx->main.lblprogress.Visible());
  EXPECT_EQ(r.cx->settings.g_Busy, 0);
}

TEST(DocumentResidueFileTest, EachFileIsJudgedByItsOwnHeaderInTheSecondPass) {
  DocumentationRun r("answer OK\nanswer OK\n");
  r.folder.Write("zeros.RDF", "Zeros listed\r\n\r\n\r\n\r\n0\r\n1\r\n");
  r.folder.Write("declared.RDF", "Zeros declared\r\nTOTALZ = 10\r\n\r\n\r\n0\r\n1\r\n");
  r.folder.Write("report.txt", "the last report");
  EXPECT_EQ(r.Document({"zeros.RDF", "declared.RDF"}), 1);
  EXPECT_EQ(r.host.Transcript(),
            "box \"Distview program\" information [OK]: If you declare TOTALZ in header of file, you cannot place "
            "zero values in the list of residues. " +
                r.folder.DataFolder() + "declared.RDF is an invalid file. Please edit.\nanswer OK\n");
  EXPECT_EQ(r.Report(), "the last report");
  EXPECT_EQ(r.Document({"zeros.RDF"}), 0);
}

// The tolerance of 0.01% allows a difference of 0.0003 on a total of 3. 1.0 + 1.9999 is off by
// 0.0001 and passes; 1.0 + 1.999 is off by 0.001 and fails. TotalNZ is 2 for ok.RDF because a row
// counts once, whatever the number of its components.
TEST(DocumentResidueFileTest, CumulativeRowsAreCheckedAgainstTheirTotals) {
  DocumentationRun r("answer OK\nanswer OK\n");
  const std::string header = "Cumulative\r\nNCHEMICALS = 2\r\nCHEMICAL(1) = A\r\nCHEMICAL(2) = B\r\n";
  r.folder.Write("ok.RDF", header + "3.0,1.0,1.9999\r\n3.0, 1.0, 2.0\r\n");
  r.folder.Write("off.RDF", header + "3.0,1.0,1.999\r\n");
  EXPECT_EQ(r.Document({"ok.RDF"}), 0) << r.host.Transcript();
  EXPECT_EQ(r.result.counts.NChemicals[1], 2);
  EXPECT_EQ(r.result.counts.TotalNZ[1], 2);
  EXPECT_EQ(r.Document({"off.RDF"}), 1);
  // The transcript still begins with the completion box of the first run, so the comparison starts
  // at the error box.
  EXPECT_EQ(r.host.Transcript().substr(r.host.Transcript().find("box \"Cumulative")),
            "box \"Cumulative RDF file error\" exclamation [OK]: Error reading cumulative RDF file " +
                r.folder.DataFolder() +
                "off.RDF at line  5 (from top of file). Sum of component residues on this line ( 2.999) do not add "
                "up to the cumulative residue in the first column ( 3). (Tolerance = 0.01%.) Can't continue.\n"
                "answer OK\n");
}

TEST(DocumentResidueFileTest, ValueLoadingExpandsPairsAndTakesTheFirstFileOnly) {
  DocumentationRun r;
  r.folder.Write("p.RDF", "Pairs and a value\r\n\r\n\r\n\r\n5,0.3\r\n0.7\r\n");
  r.folder.Write("q.RDF", "Another\r\n\r\n\r\n\r\n9\r\n");
  ASSERT_EQ(r.Document({"", "p.RDF", "q.RDF"}, kLoadValuesMode), 0) << r.host.Transcript();
  // The pair 5,0.3 stands for five values and the plain 0.7 for one, which makes 6. The vector has
  // 7 entries because entry 0 is unused. Loading takes the first name that is not blank, here at
  // position 2.
  EXPECT_EQ(r.result.NValues, 6);
  EXPECT_EQ(r.result.DistributionValues, (std::vector<float>{0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.7f}));
  EXPECT_EQ(r.result.counts.TotalFreq[2], 1);
  EXPECT_EQ(r.result.counts.TotalNZ[3], 1);  // counted in the first pass, not loaded
  EXPECT_EQ(r.host.Transcript(), "");
  EXPECT_EQ(r.Report(), "");
}

TEST(DocumentResidueFileTest, ValueLoadingRefusesARowWhoseTotalIsNoNumber) {
  DocumentationRun r("answer OK\n");
  // Both rows are counted in the first pass, but "abc" yields no total when the values are read.
  // Refusing the file keeps a caller from getting a list shorter than its count.
  r.folder.Write("c.RDF", "Cumulative\r\nNCHEMICALS = 1\r\n\r\n\r\n1, 1\r\nabc, 0\r\n");
  EXPECT_EQ(r.Document({"c.RDF"}, kLoadValuesMode), 1);
  EXPECT_EQ(r.host.Transcript(), "box \"Distview\" critical [OK]: Error in file " + r.folder.DataFolder() +
                                     "c.RDF: 1 residue values could be read where 2 were counted (a row whose "
                                     "total is not a number?). Can't continue.\nanswer OK\n");
}

// Residue distribution files hold no negative residue; contact and exposure
// files keep their values whatever their sign.
TEST(DocumentResidueFileTest, ANegativeResidueIsRefusedOnlyInAResidueDistributionFile) {
  const std::string text = "Hand-edited\r\n\r\n\r\n\r\n1, 0.5\r\n2, -1\r\n";
  for (const int16_t kind : {kSingleRDF, kRDFinR08, kRDFinRUD}) {
    // A new tool for each kind starts with an empty transcript, so the whole of it can be
    // compared.
    DocumentationRun r("answer OK\n");
    r.cx->settings.g_SourceKind = kind;
    r.folder.Write("f.RDF", text);
    EXPECT_EQ(r.Document({"f.RDF"}, kLoadValuesMode), 1) << kind;
    EXPECT_EQ(r.host.Transcript(), "box \"Distview file error\" critical [OK]: Error in file " + r.folder.DataFolder() +
                                       "f.RDF at line 6. The residue -1 is negative; residue amounts cannot be "
                                       "negative. Can't continue.\nanswer OK\n")
        << kind;
  }
  for (const int16_t kind : {kSingleCDF, kSingleEDF, kCDFinRUD, kEDFinRUD}) {
    DocumentationRun r;
    r.cx->settings.g_SourceKind = kind;
    r.folder.Write("f.CDF", text);
    ASSERT_EQ(r.Document({"f.CDF"}, kLoadValuesMode), 0) << r.host.Transcript();
    // The pair 2, -1 expands to two entries of -1 after the unused entry 0.
    EXPECT_EQ(r.result.DistributionValues, (std::vector<float>{0, 0.5f, -1, -1})) << kind;
  }
}

TEST(DocumentResidueFileTest, ProgressIsShownAndEventsRunWhileFilesAreRead) {
  // Distview has a fixed host type, so its parts are set up by hand here, in the same order: the
  // context is declared last and goes before the host and the folder.
  DistviewFolder folder;
  testing_support::TickingHost host("");
  DistviewContext cx(host);
  cx.main.Load();
  cx.settings.g_DefaultPath = folder.DataFolder();
  cx.settings.g_ReportDestination = kToDiskFile;
  cx.settings.g_ReportFile = folder.DataFolder() + "report.txt";
  folder.Write("a.RDF", "Title\r\n\r\n\r\n\r\n1\r\n2\r\n");
  DocumentationCall call;
  call.mode = kLoadValuesMode;
  call.fileCount = 1;
  call.names = {"", "a.RDF"};
  cx.main.lblprogress.SetCaption("");
  DocumentedValues result;
  ASSERT_EQ(DocumentResidueFile(cx, call, result), 0);
  EXPECT_EQ(cx.main.lblprogress.Caption(), folder.DataFolder() + "a.RDF\n\r Second pass @ line 6");
  EXPECT_TRUE(cx.main.lblprogress.Visible());
}

TEST(SortResiduesTest, SortsTheRangeAndClearsTheBusyFlag) {
  DistviewSettings settings;
  std::vector<float> values{9, 3, 1, 2, 2, -1, 0.5f};
  // Both bounds are inclusive: entries 1 to 5 are sorted, while the 9 at index 0 and the 0.5 at
  // index 6 stay where they are.
  SortResidues(settings, values, 1, 5);
  EXPECT_EQ(values, (std::vector<float>{9, -1, 1, 2, 2, 3, 0.5f}));
  // An upper bound past the end is cut to the last entry, index 6, so 0.5 now moves into place and
  // index 0 is still left alone.
  SortResidues(settings, values, 1, 100);
  EXPECT_EQ(values, (std::vector<float>{9, -1, 0.5f, 1, 2, 2, 3}));
  EXPECT_EQ(settings.g_Busy, 0);
}

}  // namespace
}  // namespace distdoc
