// The report buttons of the main window: the last reports of a run and the
// listings, to the screen, the printer or a disk file; the distribution
// file summary.
#include <filesystem>

#include <gtest/gtest.h>

#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/inputs/CumulativeChemicals.h"
#include "acute/reports/RdfSummary.h"
#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// No file is opened here, as the last reports can be shown without one. Tests that need a residue
// file put its name first in their script and open it themselves.
struct Reports : AcuteProgram {
  explicit Reports(const std::string& script) : AcuteProgram(script), f(context->acuteForm) {}
  // Puts a report of a last run into the program folder: the analysis is acute.tmp, the CEC report
  // cec4.tmp and the plot file plot.tmp.
  std::string Temp(const std::string& name, const std::string& text) const {
    return installation.folder().Write(name, text);
  }
  frmAcute& f;
};

std::string Completed(const std::string& text) { return InfoBox("Action completed", text); }

// Gives the line the transcript holds for a save dialog. `file` is the name it proposes, empty
// when there is none.
std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& file,
                       const std::string& filter) {
  return "save \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter + "\" index 1\n";
}

// The file is looked for before the user is asked where the report should go, so each click leads
// straight to its box.
TEST(frmAcuteReportsTest, AMissingLastReportIsSaidWithoutTheChooser) {
  Reports r("answer OK\nanswer OK\nanswer OK\n");
  r.f.cmdCECReport.UserClick();
  r.f.cmdPrintAnalysis.UserClick();
  r.f.cmdPlotFile.UserClick();
  EXPECT_EQ(r.Transcript(),
            Box("Show Last CEC File", "none [OK]", "There is no CEC file in the current directory to display.") +
                "answer OK\n" +
                Box("Show last Acute Analysis", "none [OK]",
                    "There is no Acute analysis in the current directory to display.") +
                "answer OK\n" +
                Box("Show Last Plot File", "none [OK]", "There is no last plot file in the current directory to display.") +
                "answer OK\n");
  // The form that offers screen, printer and disk was not even loaded.
  EXPECT_FALSE(r.context->spdForm.Loaded());
}

// The line with the form feed is used up by the page change: "PAGE 2 header" is not printed, and
// the next line out is "Page two". The empty line before it is printed as an empty line.
TEST(frmAcuteReportsTest, AFormFeedLineStartsANewPrinterPage) {
  Reports r("click frmSPD.cmdPrinter\nanswer OK\n");
  r.Temp("acute.tmp", "Page one\r\n\r\n\fPAGE 2 header\r\nPage two\r\n");
  r.f.cmdPrintAnalysis.UserClick();
  EXPECT_EQ(r.Transcript(), "print: font \"Courier New\" 8\nprint: Page one\nprint: \nprint: newpage\n"
                            "print: Page two\nprint: end\n" +
                                Completed("Report sent to Printer"));
  EXPECT_EQ(r.host->LastDocName(), "Last Acute Analysis");
  // The printing message must be gone once the job is done.
  EXPECT_FALSE(r.f.lblPrinterMsg.IsShown());
  EXPECT_EQ(r.context->report.g_ReportDestination, 0);
}

// The two boxes exclude each other: after a failed print the user must not read that the report
// was sent. The printing message is taken away on this path as well.
TEST(frmAcuteReportsTest, APrinterThatFailsGetsTheFailureNotThePrintedNotice) {
  Reports r("printer off\nclick frmSPD.cmdPrinter\nanswer OK\n");
  r.Temp("acute.tmp", "Page one\r\n");
  r.f.cmdPrintAnalysis.UserClick();
  const std::string t = r.Transcript();
  EXPECT_EQ(t.find("Report sent to Printer"), std::string::npos) << t;
  EXPECT_NE(t.find("box \"Warning\" exclamation [OK]: The report could not be printed: the printer did not take it.\n"),
            std::string::npos)
      << t;
  EXPECT_FALSE(r.f.lblPrinterMsg.IsShown());
}

// The viewer leaves no trace in the transcript, so the test looks at the form itself: its caption
// names the report, and the text is that of the file with its line breaks.
TEST(frmAcuteReportsTest, TheScreenShowsTheReportInTheViewer) {
  Reports r("click frmSPD.cmdScreen\n");
  r.Temp("plot.tmp", "bins\r\n");
  r.f.cmdPlotFile.UserClick();
  EXPECT_EQ(r.Transcript(), "");
  EXPECT_TRUE(r.context->reportForm.Visible());
  EXPECT_EQ(r.context->reportForm.Caption(), "Last Plot File");
  EXPECT_EQ(r.context->reportForm.rtbreport.Text(), "bins\r\n");
}

// Each report kind remembers its own last name. Cancelling the save dialog leads back to the
// chooser, which is why each "file cancel" is followed by a click on its Cancel button.
TEST(frmAcuteReportsTest, ADiskSaveCopiesTheReportAndTheNextOneProposesItsName) {
  Reports r("click frmSPD.cmdDiskFile\nfile \"run1.AC8\"\nanswer OK\n"
            "click frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n"
            "click frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n");
  r.Temp("acute.tmp", "the report\r\n");
  r.Temp("cec4.tmp", "the CEC report\r\n");
  r.f.cmdPrintAnalysis.UserClick();
  const std::string saved = r.Residues() + "run1.AC8";
  EXPECT_EQ(r.installation.folder().Read("residues/run1.AC8"), "the report\r\n");
  const std::string filter = "Acute analysis reports (*.AC8)|*.AC8";
  // The transcript writes a line break inside a box as a backslash and an n, hence the doubled
  // backslash.
  EXPECT_EQ(r.Transcript(), SaveDialog("Save Acute Analysis report as:", r.Residues(), "", filter) +
                                "file \"run1.AC8\"\n" +
                                Completed("Report saved as file " + saved + "\\nNote that this file is dated " +
                                          PanelFileDate(saved)));
  const size_t first = r.Transcript().size();
  r.f.cmdPrintAnalysis.UserClick();
  r.f.cmdCECReport.UserClick();
  // The second analysis save proposes the full path of the first one, while the CEC save still
  // proposes nothing.
  EXPECT_EQ(r.Transcript().substr(first),
            SaveDialog("Save Acute Analysis report as:", r.Residues(), saved, filter) + "file cancel\n" +
                SaveDialog("Save CEC report as:", r.Residues(), "", "CEC reports (*.CEC)|*.CEC") + "file cancel\n");
}

// No returns to the save dialog, and Cancel returns to the chooser; the script therefore goes on
// with a file name in the one case and a click on the chooser in the other.
TEST(frmAcuteReportsTest, WritingOverAsksFirstAndNeverCopiesAReportOntoItself) {
  // The last save names the program folder's own temporary report.
  Reports r("click frmSPD.cmdDiskFile\nfile \"old.AC8\"\nanswer No\nfile \"old.AC8\"\nanswer Cancel\n"
            "click frmSPD.cmdDiskFile\nfile \"../acute.tmp\"\nanswer Yes\nanswer OK\n");
  r.Temp("acute.tmp", "the report\r\n");
  r.WriteResidueFolderFile("old.AC8", "old");
  r.f.cmdPrintAnalysis.UserClick();
  const std::string old = r.Residues() + "old.AC8";
  const std::string question = Box("Warning!", "question Yes/[No]/Cancel", "File " + old + " already exists. Write over?");
  const std::string filter = "Acute analysis reports (*.AC8)|*.AC8";
  // After No the dialog again proposes no name: a file that was not written is not remembered.
  EXPECT_NE(r.Transcript().find(question + "answer No\n" +
                                SaveDialog("Save Acute Analysis report as:", r.Residues(), "", filter) +
                                "file \"old.AC8\"\n" + question + "answer Cancel\n"),
            std::string::npos)
      << r.Transcript();
  // Neither No nor Cancel may touch the existing file.
  EXPECT_EQ(r.installation.folder().Read("residues/old.AC8"), "old");
  // The residue folder lies in the program folder, so "../acute.tmp" is the report's own source. A
  // copy onto itself could empty it; the text must be whole, and the user still gets the usual
  // notice.
  EXPECT_EQ(r.installation.folder().Read("acute.tmp"), "the report\r\n");
  EXPECT_NE(r.Transcript().find("Report saved as file " + r.Residues() + "../acute.tmp"), std::string::npos)
      << r.Transcript();
}

// The summary looks at the number of RDF entries before it asks whether a file is open. With no
// file the first click therefore speaks of missing RDF files.
TEST(frmAcuteReportsTest, TheListingsWantTheirFileOpen) {
  // The buttons are hidden without a file: their handlers are run as the
  // program would.
  Reports r("answer OK\nanswer OK\nanswer OK\n");
  r.f.cmdPrintResFl.Click();
  r.f.cmdPrintRdfSum.Click();
  // With an entry counted the first check passes, and the second one, for an open file, is
  // reached.
  r.context->residue.tables.g_NRdlEntries = 1;
  r.f.cmdPrintRdfSum.Click();
  EXPECT_EQ(r.Transcript(),
            Box("Warning", "information [OK]", "You need to open a residue file before you print the file.") +
                "answer OK\n" +
                Box("Sorry!", "exclamation [OK]", "The current residue file has no RDF files to summarize.") +
                "answer OK\n" +
                Box("Warning", "information [OK]",
                    "You need to open a residue file before you can summarize the RDF files in a residue file.") +
                "answer OK\n");
}

// The option is taken over when the listing is really made and not when the box is clicked.
TEST(frmAcuteReportsTest, TheResidueListingTakesItsUnitsFromTheBodyWeightBoxAtTheClick) {
  Reports r("file \"Sample.R08\"\nclick frmSPD.cmdScreen\nclick frmSPD.cmdCancel\n");
  r.f.mnuOpenRes.UserClick();
  r.f.cmdPrintResFl.UserClick();
  const std::string withWeight = r.installation.folder().Read("acuteres.tmp");
  EXPECT_EQ(r.context->options.g_DivideByBodyWeight, 1);
  EXPECT_EQ(r.context->reportForm.Caption(), "Current Residue File");
  // Unchecks the box, but the option in the context is still 1 after the cancelled listing below.
  r.f.chkBW.UserClick();
  r.f.cmdPrintResFl.UserClick();  // cancelled: the listing is not written
  EXPECT_EQ(r.installation.folder().Read("acuteres.tmp"), withWeight);
  EXPECT_EQ(r.context->options.g_DivideByBodyWeight, 1);
}

// A folder is cut off at a backslash, a slash or a colon, but only when the name itself has an
// extension. A dot in a folder name does not count: "C:\RDF.OLD\X1" keeps its whole path, as
// "C:\RDF\X1" does.
TEST(RdfSummaryTest, FileNamesLoseTheirFolders) {
  EXPECT_EQ(RdfSummaryFileName("C:\\RDF\\X1.RDF"), "X1.RDF");
  EXPECT_EQ(RdfSummaryFileName("/home/u/rdf/x1.rdf"), "x1.rdf");
  EXPECT_EQ(RdfSummaryFileName("c:x1.rdf"), "x1.rdf");
  EXPECT_EQ(RdfSummaryFileName("C:\\RDF.OLD\\X1.RDF"), "X1.RDF");
  EXPECT_EQ(RdfSummaryFileName("C:\\RDF.OLD\\X1"), "C:\\RDF.OLD\\X1");
  EXPECT_EQ(RdfSummaryFileName("C:\\RDF\\X1"), "C:\\RDF\\X1");
  EXPECT_EQ(RdfSummaryFileName("x1.rdf"), "x1.rdf");
}

// Entries count from 1, so the first value of each list is a filler. Neither of the two real
// entries names a file, and so no row follows the headings. The column for chemicals is missing as
// well.
TEST(RdfSummaryTest, AParametricListHasOnlyTheHeadings) {
  AcuteRdlTable rdl;
  rdl.g_RdlType = {0, 1, 5};
  rdl.g_RdlRdfName = {"", "", ""};
  AcuteRdfTables rdf;
  rdf.Size(2);
  const AcuteCumulativeChemicals none;
  const std::string text = ComposeRdfSummary({"c:\\res\\x.R08", rdl, 2, rdf, none, false});
  EXPECT_EQ(text,
            "\r\n   Summary of Residue Distribution Files (RDF) listed in c:\\res\\x.R08\r\n\r\n"
            " RDF      File        N residues   N residues  N LODs     LOD      N Zeros\r\n"
            "  #       Name         w freq's    w/o freq's            Value            \r\n"
            " ----  ------------   ----------   ----------  ------  ----------  -------\r\n");
}

// The summary reads the RDF files, and only then is it known that they hold several chemicals.
// That is why Cumulative CEC is disabled before the click and enabled after it, although Monte
// Carlo and the CEC file were checked beforehand.
TEST(RdfSummaryTest, TheCumulativeSampleWithItsChemicals) {
  Reports r("file \"SampleCum.R08\"\nclick frmSPD.cmdScreen\nclick frmSPD.cmdScreen\n");
  r.f.mnuOpenRes.UserClick();
  r.f.chkMonteCarlo.UserClick();
  r.f.chkSaveCEC.UserClick();
  EXPECT_FALSE(r.f.chkCumulative.Enabled());
  r.f.cmdPrintRdfSum.UserClick();
  const std::string header =
      "\r\n   Summary of Residue Distribution Files (RDF) listed in " + r.Residues() +
      "SampleCum.R08\r\n\r\n"
      " RDF      File        N residues   N residues  N LODs     LOD      N Zeros  N Chems\r\n"
      "  #       Name         w freq's    w/o freq's            Value            \r\n"
      " ----  ------------   ----------   ----------  ------  ----------  -------  -------\r\n";
  // Entry, name, pairs, values, LODs, LOD, zeros, chemicals at columns 2,
  // 8, 25, 36, 48, 56, 70 and 80.
  const auto row = [](const std::string& entry, const std::string& name, const std::string& values) {
    std::string line = " " + entry + std::string(6 - entry.size(), ' ') + name;
    line += std::string(24 - line.size(), ' ') + " 0 ";
    line += std::string(35 - line.size(), ' ') + values;
    line += std::string(47 - line.size(), ' ') + " 0 ";
    line += std::string(55 - line.size(), ' ') + " 0 ";
    line += std::string(69 - line.size(), ' ') + " 0 ";
    return line + std::string(79 - line.size(), ' ') + " 2 \r\n";
  };
  const std::vector<std::string>& names = r.context->residue.rdl.g_RdlRdfName;
  // A chemical found in both files is listed once, with the numbers of both entries behind it.
  const std::string expected = header + row(" 1 ", names[1], " 6 ") + row(" 2 ", names[2], " 4 ") +
                               "\r\n\r\nSummary of chemicals included in one or more of these RDF files (for "
                               "cumulative analysis):\r\nIndex Name\r\n"
                               " 1    Samplechlor in RDF # 1\r\n"
                               " 2    Otherchlor in RDF # 1 2\r\n"
                               " 3    Thirdchlor in RDF # 2\r\n\r\n";
  EXPECT_EQ(r.installation.folder().Read("rdf.tmp"), expected);
  EXPECT_EQ(r.context->reportForm.Caption(), "RDF Summary");
  EXPECT_TRUE(r.f.chkCumulative.Enabled());
  EXPECT_EQ(r.f.RdfFilesRead, 1);
  // A second summary reuses what was read.
  std::filesystem::remove(r.Residues() + r.context->residue.rdl.g_RdlRdfName[1]);
  r.f.cmdPrintRdfSum.UserClick();
  EXPECT_EQ(r.installation.folder().Read("rdf.tmp"), expected);
}

}  // namespace
}  // namespace acute
