/*
 * Plays scripted clicks on the command buttons of frmZaZi and checks the boxes, saved files and
 * window state that result. A test builds a SetUpScript, writes the temporary files its buttons
 * will look for, and then calls PlayAll, so those files must be in place before that call. The
 * returned transcript is compared whole where the exact sequence matters and searched for one box
 * where earlier steps add lines of their own. Window state is read afterwards through run.cx.
 */
#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// A report of 100 characters is accepted, while the 99 written in the first test are refused, so
// the two lengths hold the limit from both sides. A shorter string here would bring up the refusal
// box.
const std::string kReport(100, 'r');

TEST(frmZaZiCommandsTest, AShortReportIsTheTraceOfAStoppedRun) {
  SetUpScript run("click frmZaZi.cmdreport\nanswer OK\nclick frmZaZi.cmdLastPlot\nanswer OK\n"
                  "click frmZaZi.cmdShowCECRecs\nshow frmSPD.lblmessage\nclick frmSPD.cmdCancel\n");
  run.folder().Write("sorvrept.tmp", std::string(99, 'r'));
  // An empty file is enough for cmdShowCECRecs to ask for a file name, unlike the report above.
  // PlotFile.tmp is left out, which brings up the "No plot file" box.
  run.folder().Write("PIDRec2.tmp", "");
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript,
            Box("Last Sorvane Analysis", "none [OK]", "The last Sorvane analysis was not completed. There is no report.") +
                Answer("OK") + Box("Sorry", "none [OK]", "No plot file available to show.") + Answer("OK") +
                // The group exposures are offered whatever their length.
                "frmSPD.lblmessage: Enter CEC Records filename (*.CRC); then press Enter or double click to "
                "continue. (hidden)\n");
}

TEST(frmZaZiCommandsTest, TheScreenShowsTheReportInTheViewer) {
  SetUpScript run("click frmZaZi.cmdreport\nshow frmSPD.lblmessage\nclick frmSPD.cmdScreen\n");
  run.folder().Write("sorvrept.tmp", kReport);
  EXPECT_EQ(run.PlayAll(), "frmSPD.lblmessage: Enter Sorvane report filename (*.TXT); then press Enter or double "
                           "click to continue. (hidden)\n");
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Last Sorvane Exposure Analysis generated");
}

// The copy goes to the working folder; the next button proposes the bare
// name with its own extension.
TEST(frmZaZiCommandsTest, ADiskCopyAndTheNextProposal) {
  // The typed name carries no extension: run1 is saved as run1.TXT, then cmdLastPlot proposes
  // run1.PLT and cmdShowCEC proposes run1.TXT.
  SetUpScript run("click frmZaZi.cmdreport\nclick frmSPD.cmdDiskFile\ntype frmSPD.txtDiskFile \"run1\"\n"
                  "key frmSPD.txtDiskFile Enter\nanswer OK\n"
                  "click frmZaZi.cmdLastPlot\nshow frmSPD.txtDiskFile\nclick frmSPD.cmdCancel\n"
                  "click frmZaZi.cmdShowCEC\nshow frmSPD.txtDiskFile\nclick frmSPD.cmdCancel\n");
  run.folder().Write("sorvrept.tmp", kReport);
  run.folder().Write("PlotFile.tmp", kReport);
  run.folder().Write("CECRept.tmp", kReport);
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript, Box("Action completed", "information [OK]",
                            "Sorvane Report saved as file " + run.Work() + "run1.TXT") +
                            Answer("OK") + "frmSPD.txtDiskFile: run1.PLT (hidden)\nfrmSPD.txtDiskFile: run1.TXT (hidden)\n");
  EXPECT_EQ(run.ProgramFile(run.Work() + "run1.TXT"), kReport);
}

TEST(frmZaZiCommandsTest, ACancelledSaveSaysSo) {
  SetUpScript run("type frmZaZi.txtAnalysis \"Saved\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                  "click frmZaZi.cmdSaveRun\nfile cancel\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  // A search, not a whole comparison, because loading List.AGM has already put lines in the
  // transcript.
  EXPECT_NE(transcript.find(Box("Save Run Parameters", "information [OK]",
                                "The file of current settings from this screen could not be saved.")),
            std::string::npos)
      << transcript;
}

TEST(frmZaZiCommandsTest, NoToTheRecallQuestionChangesNothing) {
  SetUpScript run("type frmZaZi.txtAnalysis \"Kept\"\nclick frmZaZi.cmdRecallRun\nanswer No\n");
  run.PlayAll();
  EXPECT_EQ(run.cx->analysis.zaziForm.txtAnalysis.Text(), "Kept");
}

// Type 10 totals every route: the boxes are ticked before the check, even
// when the check then fails.
TEST(frmZaZiCommandsTest, TypeTenIncludesEveryRoute) {
  // List positions count from 0, so #9 is type 10. The three OKs answer the box after the list is
  // loaded, the type 10 notice and the failed check.
  SetUpScript run("click frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nselect frmZaZi.cmbType #9\n"
                  "click frmZaZi.chkIncludeDermal\nclick frmZaZi.cmdRun\nanswer OK\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box("Sorvane Analysis", "information [OK]",
                                "'Include in total exposure calc' check boxes' will all be checked for type 10 "
                                "analysis")),
            std::string::npos)
      << transcript;
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.chkIncludeDermal.Value(), ui::vbChecked);
  EXPECT_TRUE(w.Enabled());  // the empty analysis name failed the check
  EXPECT_TRUE(w.Visible());
}

TEST(frmZaZiCommandsTest, TolbrinMustBeInTheFolder) {
  // Position #7 is type 8, one of the two types that enable cmdTolbrin; under the load-time type 1
  // the button is disabled.
  SetUpScript run("select frmZaZi.cmbType #7\nclick frmZaZi.cmdTolbrin\nanswer OK\n");
  EXPECT_EQ(run.PlayAll(),
            Box("Run Tolbrin", "information [OK]", "Program Tolbrin.exe is not available in the Sorvane Folder") +
                Answer("OK"));
}

}  // namespace
}  // namespace calendar
