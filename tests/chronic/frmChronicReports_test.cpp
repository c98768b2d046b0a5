// The chronic run, the residue file listing and the last reports through
// the main window and the output chooser.
#include <filesystem>

#include <gtest/gtest.h>

#include "chronic/ChronicDiskFile.h"
#include "common/ReportCopies.h"
#include "platform/files/Paths.h"
#include "tests/chronic/ChronicScript.h"
#include "tests/support/FileSizeLimit.h"

namespace chronic {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Opens the residue file, ticks one endpoint and starts the run. Lines appended by a test answer
// whatever comes next, usually the output chooser frmSPD. The file must exist by then, which the
// fixture below sees to.
const std::string kChooseChronic = OpenLines("hand.R08") + "click frmChronic.chkMOE2\nclick frmChronic.mnuStart\n";

// One commodity at 0.5 ppm with a known consumption, in a file to open.
struct Reports : ChronicFixture {
  // Gives the first column 2.0 x 0.5 / 1000 = 0.001, the figure the first test looks for in the
  // report's line for Everyone.
  Reports() {
    SetCommodityMean(2, {2.0f, 0.0f, 4.0f});
    WriteResidueFile("hand.R08", {{2, 0.5f}});
  }
  // Copies saved by the user land in the residues folder, while the run itself keeps its last
  // report as chrntemp.txt in the program folder. Comparing the two shows that a copy is complete.
  std::string Saved(const std::string& name) const { return installation.folder().Read("residues/" + name); }
  std::string Report() const { return installation.folder().Read("chrntemp.txt"); }
};

// Builds the transcript line of a save dialog. The file argument is the name the dialog proposes,
// not the one the script then picks; it is empty when nothing is proposed.
std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& file,
                       const std::string& filter) {
  return "save \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter + "\" index 1\n";
}

TEST(frmChronicReportsTest, ARunOffersItsReportForTheScreen) {
  Reports fixture;
  ChronicScript run(kChooseChronic + "show frmSPD.cmdScreen\nclick frmSPD.cmdScreen\n");
  EXPECT_TRUE(Contains(run.Play(), "frmSPD.cmdScreen: &Screen\n"));
  EXPECT_TRUE(run.context->reportForm.Visible());
  EXPECT_EQ(run.context->reportForm.Caption(), "Last Chronic Report");
  const std::string report = fixture.Report();
  EXPECT_TRUE(Contains(report, "Everyone                                    0.001000                 2.0%\r\n"));
  // The viewer must hold the file's text unchanged, line ends included.
  EXPECT_EQ(run.context->reportForm.rtbreport.Text(), report);
}

TEST(frmChronicReportsTest, PrintingShowsTheNoteWhileItPrintsAndAsksAgainNextTime) {
  Reports fixture;
  // The first print succeeds. The printer is then switched off and the last report is sent again
  // from the main window, so one transcript holds both outcomes.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdPrinter\nanswer OK\nprinter off\n"
                    "click frmChronic.cmdPrintChronicAnalysis\nclick frmSPD.cmdPrinter\nanswer OK\n");
  const std::string& transcript = run.Play();
  EXPECT_TRUE(Contains(transcript, "print: font \"Courier New\" 8\nprint: \nprint: \nprint: Synthetic Installation"));
  EXPECT_TRUE(Contains(transcript, "print: end\n" + Box("Action completed", "information [OK]", "Report sent to Printer") +
                                       "answer OK\n"));
  EXPECT_TRUE(Contains(transcript, "print failed: \nprint failed: end\n" +
                                       Box("Printing failed", "exclamation [OK]",
                                           "The report could not be sent to the printer. Please check the printer "
                                           "and try again.")))
      << transcript;
  // The last attempt was the failed one, so this shows that the note is taken down after a failure
  // too.
  EXPECT_FALSE(run.form().lblPrinterMsg.Visible());
  // A destination left over from this report would answer for the next one; at 0 the chooser has
  // to ask again.
  EXPECT_EQ(run.context->output.g_ReportDestination, 0);
  EXPECT_EQ(run.host->LastDocName(), "Last Chronic Report");
}

TEST(frmChronicReportsTest, DiskFileSavesACopyAndAsksBeforeWritingOver) {
  Reports fixture;
  const std::string res = fixture.Residues();
  // The file has to be there beforehand, or the dialog would have nothing to ask about. Its old
  // text also lets the last comparison show that it was replaced.
  fixture.installation.folder().Write("residues/old.CH8", "old");
  const std::string dialog = "Save Chronic Analysis report as:";
  const std::string filter = "Chronic Analysis reports (*.CH8)|*.CH8";
  const std::string question =
      Box("Warning!", "question Yes/[No]/Cancel", "File " + res + "old.CH8 already exists. Write over?");
  // No brings the save dialog straight back. Cancel, and cancelling the dialog itself, return to
  // the chooser, which is why the script clicks the disk button again after each of them. Only the
  // final Yes writes the file.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdDiskFile\nfile \"old.CH8\"\nanswer No\nfile \"old.CH8\"\n"
                    "answer Cancel\nclick frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdDiskFile\n"
                    "file \"old.CH8\"\nanswer Yes\nanswer OK\n");
  const std::string& transcript = run.Play();
  // Must be built after the script has played: the closing message quotes the date of old.CH8,
  // which the run has just rewritten.
  const std::string expectedEnd =
      SaveDialog(dialog, res, "", filter) + "file \"old.CH8\"\n" + question + "answer No\n" +
      SaveDialog(dialog, res, "", filter) + "file \"old.CH8\"\n" + question + "answer Cancel\n" +
      SaveDialog(dialog, res, "", filter) + "file cancel\n" + SaveDialog(dialog, res, "", filter) +
      "file \"old.CH8\"\n" + question + "answer Yes\n" +
      Box("Action completed", "information [OK]",
          "Report saved as file " + res + "old.CH8\\nNote that this file is dated " + files::FileGeneralDateTime(res + "old.CH8")) +
      "answer OK\n";
  // Stops the test before the subtraction below could wrap round on a transcript that is too
  // short.
  ASSERT_GE(transcript.size(), expectedEnd.size());
  EXPECT_EQ(transcript.substr(transcript.size() - expectedEnd.size()), expectedEnd);
  EXPECT_EQ(fixture.Saved("old.CH8"), fixture.Report());
  // The save dialog must not leave the program in another folder, since reports such as
  // chrntemp.txt are looked for in the program folder.
  EXPECT_EQ(files::CurrentFolder(), fixture.installation.folder().path());
}

TEST(frmChronicReportsTest, ACopyThatCannotBeWrittenSaysSoUnderAFailureTitle) {
  Reports fixture;
  const std::string res = fixture.Residues();
  std::filesystem::create_directory(res + "taken.CH8");  // a folder of that name: no file can replace it
  // The script has a single answer, the OK for the failure box: a folder in the file's place does
  // not bring up the question about writing over.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdDiskFile\nfile \"taken.CH8\"\nanswer OK\n");
  const std::string& transcript = run.Play();
  EXPECT_TRUE(Contains(transcript, "box \"Saving failed\" exclamation [OK]: ")) << transcript;
  // A failure must not appear under the title used for success, even with the right text below it.
  EXPECT_FALSE(Contains(transcript, "Action completed")) << transcript;
}

TEST(frmChronicReportsTest, ReportsSavedUnderTheirNameGetTheirExtension) {
  Reports fixture;
  const std::string res = fixture.Residues();
  fixture.installation.folder().Write("residues/run2.CH8", "old");
  const std::string done = "Chronic analysis completed. Press 'Show Last Chronic Rpt' to view report. \\nChronic "
                           "analysis report also saved as file ";
  // Tries the name box in four states. An empty name only brings a warning. A report extension is
  // replaced, so run1.cc8 becomes run1.CH8, but an unknown one is kept and added to, so run1.txt
  // becomes run1.txt.CH8. The name run2 meets an existing file: No leaves it alone, and the next
  // start asks again before Yes replaces it.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdCancel\nclick frmChronic.chkSaveRpt\nclick frmChronic.mnuStart\n"
                    "answer OK\ntype frmChronic.txtRptFile \"run1.cc8\"\nclick frmChronic.mnuStart\nanswer OK\n"
                    "type frmChronic.txtRptFile \"run1.txt\"\nclick frmChronic.mnuStart\nanswer OK\n"
                    "type frmChronic.txtRptFile \"run2\"\nclick frmChronic.mnuStart\nanswer No\n"
                    "click frmChronic.mnuStart\nanswer Yes\nanswer OK\n");
  const std::string& transcript = run.Play();
  EXPECT_TRUE(Contains(transcript, Box("Warning", "information [OK]",
                                       "If you want Chronic reports to be saved to a file, you must specify a valid "
                                       "file name (without path or extension).")));
  EXPECT_TRUE(Contains(transcript, Box("Chronic Analysis", "information [OK]", done + res + "run1.CH8")));
  EXPECT_TRUE(Contains(transcript, Box("Chronic Analysis", "information [OK]", done + res + "run1.txt.CH8")));
  // Written out by hand because this box has no icon and offers Yes as the default button, unlike
  // the question in the save dialog, where No is the default.
  const std::string question = "box \"PELQ-VIVU Chronic Module\" none [Yes]/No/Cancel: Report file " + res +
                               "run2.CH8 already exists. Do you want to write over this file?\n";
  EXPECT_TRUE(Contains(transcript, question + "answer No\n" + question + "answer Yes\n")) << transcript;
  // The copy comes from an earlier run than the last report, yet both must be equal because every
  // run here works on the same file and settings.
  EXPECT_EQ(fixture.Saved("run1.CH8"), fixture.Report());
  EXPECT_EQ(fixture.Saved("run2.CH8"), fixture.Report());
  // After a saved run the focus moves to the button that shows the report, as the message tells
  // the user to press it.
  EXPECT_EQ(run.form().ActiveControl(), &run.form().cmdPrintChronicAnalysis);
}

// A run started from the menu, the focus still in the name box, checks the
// name the box has not checked yet: once, and nothing is saved.
TEST(frmChronicReportsTest, ARunFromTheMenuRefusesAnIllegalReportNameOnce) {
  Reports fixture;
  // A doubled quote inside a script string stands for one quote, so the name typed here is Ana
  // "best".
  ChronicScript run(kChooseChronic + "click frmSPD.cmdCancel\nclick frmChronic.chkSaveRpt\n"
                    "type frmChronic.txtRptFile \"Ana \"\"best\"\"\"\nclick frmChronic.mnuStart\nanswer OK\n");
  const std::string& transcript = run.Play();
  EXPECT_TRUE(Contains(transcript, Box("Illegal filename", "none [OK]",
                                       "Illegal character in filename Ana \"best\"  Do not use the following "
                                       "characters: ?*/<>|\"")))
      << transcript;
  EXPECT_FALSE(std::filesystem::exists(fixture.installation.folder() / "residues/Ana \"best\".CH8"));
  // The focus returns to the name box so that the name can be corrected at once.
  EXPECT_EQ(run.form().ActiveControl(), &run.form().txtRptFile);
}

// The name refused at the start, the focus back in its box: File > Exit and
// the close box end the program without checking the box again.
TEST(frmChronicReportsTest, ARefusedReportNameIsNotRefusedAgainOnTheWayOut) {
  // Both ways out end the program, so each one needs a fixture and a script of its own.
  for (const char* leave : {"click frmChronic.mnuExit\n", "close frmChronic\n"}) {
    Reports fixture;
    ChronicScript run(kChooseChronic + "click frmSPD.cmdCancel\nclick frmChronic.chkSaveRpt\n"
                      "type frmChronic.txtRptFile \"a|b\"\nclick frmChronic.mnuStart\nanswer OK\n" + leave);
    // Playing ends with an exception here and returns nothing, so the transcript has to be taken
    // from the host.
    EXPECT_THROW(run.Play(), ui::ProgramEnded);
    const std::string& transcript = run.host->Transcript();
    const std::string box = "box \"Illegal filename\"";
    // Without this check the search for a second box would also succeed when no box had appeared
    // at all.
    ASSERT_NE(transcript.find(box), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find(box, transcript.find(box) + 1), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("error:"), std::string::npos) << transcript;
  }
}

TEST(frmChronicReportsTest, AReportFileThatCannotBeWrittenIsNamed) {
  Reports fixture;
  // A name with a path is taken as typed and only gets its extension. The missing folder is
  // noticed when the copy is written, after the analysis is done.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdCancel\nclick frmChronic.chkSaveRpt\n"
                    "type frmChronic.txtRptFile \"c:\\no-such-folder\\x\"\nclick frmChronic.mnuStart\nanswer OK\n");
  EXPECT_TRUE(Contains(run.Play(), Box("PELQ-VIVU Chronic", "information [OK]",
                                       "Report file name (or path\\filename) c:\\no-such-folder\\x.CH8 is invalid. "
                                       "Specifiy a valid filename or path\\filename.")));
  // The failed copy costs the user nothing: the finished report is still there to be shown or
  // saved elsewhere.
  EXPECT_TRUE(Contains(fixture.Report(), "Total exposure by population subgroup"));
  EXPECT_EQ(run.form().ActiveControl(), &run.form().txtRptFile);
}

TEST(frmChronicReportsTest, AReportCopyThatCannotBeWrittenSaysWhy) {
  Reports fixture;
  const std::string target = fixture.Residues() + "run1.CH8";
  // With 4000 bytes the report is longer than the limit of 1000 set below, so the copy has to
  // break off partway.
  fixture.installation.folder().Write("report.txt", std::string(4000, 'x'));
  files::Status copied;
  {
    // A disk with room for 1000 bytes.
    testing_support::FileSizeLimit full(1000);
    // The limit holds only inside this block; the copies further down must fail for their own
    // reasons, not for lack of room.
    copied = common::CopyReportFile("report.txt", target);
  }
  ASSERT_FALSE(copied.ok());
  const std::string text = ReportCopyFailureText(copied, target, "invalid");
  // Searching backwards from position 0 can only match at the start, so this tests that the text
  // begins with the phrase. The reason follows in the bracket.
  EXPECT_EQ(text.rfind("The report could not be written to file " + target + " (", 0), 0u) << text;
  EXPECT_NE(text.find("File too large"), std::string::npos) << text;
  // The part already written must be removed, or a cut-off file would pass for a saved report.
  EXPECT_FALSE(std::filesystem::exists(target));
  // A file that cannot be made in a folder that is there says why too (a
  // read-only folder, a folder in the file's place); a name whose folder is
  // not there is told otherwise.
  const std::string taken = fixture.Residues() + "taken.CH8";
  std::filesystem::create_directory(taken);
  const std::string refused = ReportCopyFailureText(common::CopyReportFile("report.txt", taken), taken, "invalid");
  EXPECT_EQ(refused.rfind("The report could not be written to file " + taken + " (", 0), 0u) << refused;
  EXPECT_NE(refused.find("is a folder"), std::string::npos) << refused;
  // Here the caller's own text comes back unchanged: a missing folder means the name is wrong, and
  // a reason from the system would add nothing.
  EXPECT_EQ(ReportCopyFailureText(common::CopyReportFile("report.txt", "/no-such-folder/x.CH8"), "/no-such-folder/x.CH8",
                                  "invalid"),
            "invalid");
}

TEST(frmChronicReportsTest, AMeanFileMismatchStopsTheRunAndKeepsTheLastReport) {
  Reports fixture;
  fixture.installation.folder().Write("chrntemp.txt", "last report\r\n");
  // Replaces the good record from the fixture's constructor, so that commodity 2 no longer matches
  // its code in the catalogue.
  fixture.SetMean(1, 2, "1", 0, {1});
  ChronicScript run(kChooseChronic + "answer OK\n");
  EXPECT_TRUE(Contains(run.Play(), "box \"support file error\" critical [OK]: MEAN FILE ERROR: 1 <> "));
  // The mean files are therefore checked before the last report is opened for writing; in the
  // other order a failed run would wipe it.
  EXPECT_EQ(fixture.Report(), "last report\r\n");
}

TEST(frmChronicReportsTest, LastReportsAreShownFromTheProgramFolder) {
  Reports fixture;
  // No file is opened and no run made, so neither report exists yet. The buttons must work without
  // either.
  ChronicScript run("click frmChronic.cmdPrintChronicAnalysis\nanswer OK\nclick frmChronic.cmdCommodity\nanswer OK\n");
  // The whole transcript is compared, so an extra box or an opened chooser would fail the test.
  // The two spaces in the first title belong to the expected text.
  EXPECT_EQ(run.Play(),
            Box("Show last  Chronic Analysis", "information [OK]",
                "There is no 'last' Chronic analysis in the current PELQ directory to display.") +
                "answer OK\n" +
                Box("Show last Chronic Analysis", "information [OK]",
                    "There is no 'last' Commodity Contribution report in the current PELQ directory to display.") +
                "answer OK\n");
}

TEST(frmChronicReportsTest, ALastReportOfAnEarlierSessionIsPrintedPageByPage) {
  Reports fixture;
  fixture.installation.folder().Write("chrntemp.txt", "chronic\r\n\r\n");
  // The form feed stands on a line of its own. It must turn into a page break and not print a
  // line, neither blank nor with the character in it.
  fixture.installation.folder().Write("tempcomm.txt", "page one\r\n\f\r\npage two\r\n");
  ChronicScript run("click frmChronic.cmdPrintChronicAnalysis\nclick frmSPD.cmdPrinter\nanswer OK\n"
                    "click frmChronic.cmdCommodity\nshowform frmSPD\nclick frmSPD.cmdPrinter\nanswer OK\n");
  // The empty second line of the chronic report still prints as a blank line, whereas the form
  // feed line does not. The closing box names the commodity report but calls the chronic one just
  // a report.
  EXPECT_EQ(run.Play(), "print: font \"Courier New\" 8\nprint: chronic\nprint: \nprint: end\n" +
                            Box("Action completed", "information [OK]", "Report sent to Printer") + "answer OK\n" +
                            "form frmSPD \"Send Commodity Contribution Report to:\"\n  cmdScreen: &Screen\n"
                            "  cmdPrinter: &Printer\n  cmdDiskFile: &Disk File\n  cmdCancel: Cancel\n"
                            "print: page one\nprint: newpage\nprint: page two\nprint: end\n" +
                            Box("Action completed", "information [OK]", "Commodity Contribution Report sent to Printer") +
                            "answer OK\n");
}

TEST(frmChronicReportsTest, AProposedNameIsOfferedOnlyForItsOwnKind) {
  Reports fixture;
  fixture.installation.folder().Write("tempcomm.txt", "commodity\r\n");
  const std::string res = fixture.Residues();
  // Saves x.ch8 first, then opens the save dialog once for each kind of report. Cancelling the
  // dialog leads back to the chooser, so that has to be cancelled as well before the next button
  // can be clicked.
  ChronicScript run(kChooseChronic + "click frmSPD.cmdDiskFile\nfile \"x.ch8\"\nanswer OK\n"
                    "click frmChronic.cmdPrintChronicAnalysis\nclick frmSPD.cmdDiskFile\nfile cancel\n"
                    "click frmSPD.cmdCancel\nclick frmChronic.cmdCommodity\nclick frmSPD.cmdDiskFile\nfile cancel\n"
                    "click frmSPD.cmdCancel\n");
  const std::string& transcript = run.Play();
  // The proposal is the full path with the extension in the case in which it was typed.
  EXPECT_TRUE(Contains(transcript, SaveDialog("Save Chronic Analysis report as:", res, res + "x.ch8",
                                              "Chronic Analysis reports (*.CH8)|*.CH8")));
  // A chronic name offered here would put a commodity report under the wrong extension, so the box
  // starts out empty.
  EXPECT_TRUE(Contains(transcript, SaveDialog("Save commodity contribution report as:", res, "",
                                              "Commodity Contribution reports (*.CC8)|*.CC8")))
      << transcript;
}

// ------------------------------------------------------------ commodity runs

TEST(frmChronicReportsTest, ACommodityRunIsSavedOrOffered) {
  Reports fixture;
  const std::string res = fixture.Residues();
  // Runs the same analysis twice. The first run saves a copy and so skips the chooser; with the
  // save box cleared again, the second run shows it.
  ChronicScript run(OpenLines("hand.R08") + "click frmChronic.chkMOE2\nclick frmChronic.chkComplete\n"
                    "click frmChronic.chkCritical\ntype frmChronic.txtCrit1 \"5\"\ntype frmChronic.txtCrit2 \"10\"\n"
                    "click frmChronic.chkStandard(1)\nclick frmChronic.chkSaveRpt\ntype frmChronic.txtRptFile \"run1.ch8\"\n"
                    "click frmChronic.mnuCommodity\nanswer OK\nclick frmChronic.chkSaveRpt\n"
                    "click frmChronic.mnuCommodity\nshowform frmSPD\nclick frmSPD.cmdCancel\n");
  const std::string& transcript = run.Play();
  // The name was typed with the extension of chronic reports, which is exchanged for the one that
  // commodity reports use.
  EXPECT_TRUE(Contains(transcript, Box("Commodity Analysis", "information [OK]",
                                       "Commodity analysis completed. Press 'Show Last Commodity Rpt' to view report. "
                                       "\\nCommodity analysis report also saved as file " +
                                           res + "run1.CC8")))
      << transcript;
  EXPECT_TRUE(Contains(transcript, "form frmSPD \"Send Commodity Contribution Report to:\"\n"));
  const std::string report = fixture.installation.folder().Read("tempcomm.txt");
  // The second run has written tempcomm.txt again, so equality also shows that repeating the run
  // gives the same report.
  EXPECT_EQ(fixture.Saved("run1.CC8"), report);
  EXPECT_TRUE(Contains(report, "Complete commodity contribution analysis for \r\n" + std::string(35, ' ') + "Children"));
  EXPECT_TRUE(Contains(report, "Critical Commodity Contribution Analysis for\r\n" + std::string(35, ' ') + "Children"));
  // Ticking chkStandard(1) fills element 2 and leaves the others empty: the boxes count from 0,
  // the codes from one place further on.
  EXPECT_EQ(run.context->run.g_PopulationAnalysisCode, (std::vector<std::string>{"", "", "C", ""}));
}

TEST(frmChronicReportsTest, AMeanFileMismatchStopsACommodityRunToo) {
  Reports fixture;
  fixture.installation.folder().Write("tempcomm.txt", "last\r\n");
  // The same mismatch as in the chronic run, reached through the other menu entry; both must stop
  // with the same box and leave their last report alone.
  fixture.SetMean(1, 2, "1", 0, {1});
  ChronicScript run(OpenLines("hand.R08") + "click frmChronic.chkMOE2\nclick frmChronic.chkComplete\n"
                    "click frmChronic.chkStandard(0)\nclick frmChronic.mnuCommodity\nanswer OK\n");
  EXPECT_TRUE(Contains(run.Play(), "box \"support file error\" critical [OK]: MEAN FILE ERROR: 1 <> "));
  EXPECT_EQ(fixture.installation.folder().Read("tempcomm.txt"), "last\r\n");
}

// ------------------------------------------------------------ the listing

TEST(frmChronicReportsTest, TheListingNeedsAFileAndEndpointsWithValues) {
  Reports fixture;
  const char* title = "PELQ-VIVU Chronic Module";
  ChronicScript run("answer OK\n");
  // Calls the handler directly, since a script could not click a button that is hidden. The
  // script's only line still answers the box.
  run.form().cmdPrintResFl_Click();  // the button shows only once a file is open
  EXPECT_EQ(run.host->Transcript(),
            Box("Warning", "information [OK]", "You need to open a residue file before you print the file.") +
                "answer OK\n");
  // Clicks the listing button three times: with no endpoint ticked, with both values empty, and
  // with only the RfD filled in. The second message names both endpoints and the third just NOEL,
  // so the text lists what is still missing.
  ChronicScript opened(OpenLines("hand.R08") + "click frmChronic.cmdPrintResFl\nanswer OK\n"
                       "type frmChronic.txtMOE1 \"\"\ntype frmChronic.txtMOE2 \"\"\nclick frmChronic.chkMOE1\n"
                       "click frmChronic.chkMOE2\nclick frmChronic.cmdPrintResFl\nanswer OK\n"
                       "type frmChronic.txtMOE2 \"1\"\nclick frmChronic.cmdPrintResFl\nanswer OK\n");
  const std::string& transcript = opened.Play();
  EXPECT_TRUE(Contains(transcript, Box(title, "information [OK]",
                                       "You must indicate the toxicology endpoint(s) that will be used so that it "
                                       "can be printed with residue file listing.")));
  EXPECT_TRUE(Contains(transcript, Box(title, "information [OK]", "You must enter a valid value for NOEL RfD")));
  // The box text ends with a line break right after the blank, so the longer message about NOEL
  // and RfD cannot satisfy this check.
  EXPECT_TRUE(Contains(transcript, Box(title, "information [OK]", "You must enter a valid value for NOEL ")));
  // The focus goes to the one box that is still empty.
  EXPECT_EQ(opened.form().ActiveControl(), &opened.form().txtMOE1);
}

TEST(frmChronicReportsTest, TheListingGoesToThePrinterWithTheBoxesAsTyped) {
  Reports fixture;
  // The script never ticks chkMOE2 itself, yet a reference dose is expected in the listing. The
  // value is typed with a leading blank to show that it is not reformatted.
  ChronicScript run(OpenLines("hand.R08") + "click frmChronic.chkMOE4\nclick frmChronic.chkMOE1\n"
                    "type frmChronic.txtMOE2 \" .05\"\nclick frmChronic.cmdPrintResFl\nclick frmSPD.cmdPrinter\n"
                    "answer OK\n");
  const std::string& transcript = run.Play();
  // Two blanks stand before .05, one from the label and one from the typed text. A value turned
  // into a number and back would lose the second and might gain a leading zero.
  EXPECT_TRUE(Contains(transcript, "print: Reference dose (RfD) =  .05  (NOEL) = 0.5 mg/kg bw/day\n")) << transcript;
  EXPECT_TRUE(Contains(transcript, Box("Action completed", "information [OK]", "Residue File Report sent to Printer")));
  // PAD comes with RfD, so NOEL and RfD decide first.
  EXPECT_EQ(run.context->run.g_EndpointCode, "NR");
}

}  // namespace
}  // namespace chronic
