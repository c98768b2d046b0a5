// The editor's views, crop-group chooser, print commands and help.
#include <gtest/gtest.h>

#include <filesystem>

#include "dietary/frmResidue.h"
#include "tests/dietary/EditorScript.h"

namespace dietary {
namespace {

const std::string kNotOpen = "Can't start residue file until file is opened,";

// Nothing may happen beyond the message: no chooser, no grid, and g_FileSaved still at 1, so a
// refused command doesn't make the editor think there is something to save.
TEST(frmResidueViewsTest, CommandsWithoutAFileAreRefused) {
  EditorScript run(2,
                   "click frmResidueNH.mnuFoodSelTAS\nanswer OK\n"
                   "click frmResidueNH.mnuFoodIncCG\nanswer OK\n"
                   "click frmResidueNH.mnuCGDrop\nanswer OK\n"
                   "click frmResidueNH.mnuPrintIncCG\nanswer OK\n");
  const std::string refused = Box("Warning", "information [OK]", kNotOpen) + "answer OK\n";
  EXPECT_EQ(run.Play(), refused + refused + refused +
                            Box("Warning", "information [OK]", "Can't print residue file until file is opened,") +
                            "answer OK\n");
  EXPECT_FALSE(run.editor().frameCGChoice.Visible());
  EXPECT_FALSE(run.context->gridForm.Loaded());
  EXPECT_EQ(run.data().g_FileSaved, 1);
}

TEST(frmResidueViewsTest, IncludedCodeOrderNeedsACommodity) {
  EditorScript run(2, "click frmResidueNH.mnuFoodIncTAS\nanswer OK\n");
  run.NewFile("x.R08");
  // Both flags are set to 1 so that a change can be seen. The command clears g_FileSaved even
  // though it ends in the message, but leaves the view's order and its included-only setting as
  // they were.
  run.data().g_FileSaved = 1;
  run.data().g_ViewAlphabetic = 1;
  EXPECT_EQ(run.Play(), Box("Sorry!", "information [OK]",
                            "There are no commodities with residues in the current residue file. You can't use "
                            "the view included only mode.") +
                            "answer OK\n");
  EXPECT_EQ(run.data().g_FileSaved, 0);
  EXPECT_EQ(run.data().g_ViewAlphabetic, 1);
  EXPECT_EQ(run.data().g_ViewIncludedOnly, 0);
  EXPECT_FALSE(run.context->gridForm.Loaded());
}

// Opening the chooser disables the File menu but not Help. Checking 33 unchecks 30, yet box 0
// checks both of them, so that rule applies to single clicks and not to the group fill. Box 9
// stays empty because it isn't among the groups of box 0. The click on 10 then unchecks it, and in
// this data set box 0 keeps its check. After Clear all, Display has no group to show, so it gives
// the message and the chooser stays open.
TEST(frmResidueViewsTest, CsfiiChooserRules) {
  // Groups 9, 18, 27 and 36 are not among "All crop groups" in the generated
  // names file.
  EditorScript run(0,
                   "click frmResidueORV.mnuFoodSelCrop\n"
                   "show frmResidueORV.mnuFile\n"
                   "show frmResidueORV.mnuHlp\n"
                   "click frmResidueORV.chkCG(30)\n"
                   "click frmResidueORV.chkCG(33)\n"
                   "show frmResidueORV.chkCG(30)\n"
                   "show frmResidueORV.chkCG(33)\n"
                   "click frmResidueORV.chkCG(0)\n"
                   "show frmResidueORV.chkCG(9)\n"
                   "show frmResidueORV.chkCG(30)\n"
                   "show frmResidueORV.chkCG(33)\n"
                   "click frmResidueORV.chkCG(10)\n"
                   "show frmResidueORV.chkCG(0)\n"
                   "click frmResidueORV.cmdClearAll\n"
                   "click frmResidueORV.cmdDisplay\n"
                   "answer OK\n"
                   "show frmResidueORV.frameCGChoice\n");
  run.NewFile("x.R98");
  EXPECT_EQ(run.Play(),
            "frmResidueORV.mnuFile: &File   (disabled)\n"
            "frmResidueORV.mnuHlp: &Help  \n"
            "frmResidueORV.chkCG(30): [ ] Crop Group 30\n"
            "frmResidueORV.chkCG(33): [x] Crop Group 33\n"
            "frmResidueORV.chkCG(9): [ ] Crop Group 9\n"
            "frmResidueORV.chkCG(30): [x] Crop Group 30\n"
            "frmResidueORV.chkCG(33): [x] Crop Group 33\n"
            "frmResidueORV.chkCG(0): [x] All crop groups\n" +
                Box("Warning", "information [OK]", "No crop groups are checked!") +
                "answer OK\n"
                "frmResidueORV.frameCGChoice: Crop Groups:\n");
  EXPECT_EQ(run.data().g_ViewByCropGroup, 1);
  EXPECT_EQ(run.data().g_ViewAlphabetic, 1);
  EXPECT_EQ(run.data().g_ViewIncludedOnly, 0);
  EXPECT_EQ(run.data().g_FileSaved, 0);
}

// Box 0 fills 71 but not 63 or 72. Clicking 63 therefore checks it and leaves box 0 alone, while
// clicking 1 unchecks a group that box 0 had filled, and box 0 is cleared too, unlike in data set
// 0. The clicks after Clear all test which subgroups push out their parent group; the order of the
// clicks matters, since a new check is what unchecks another box.
TEST(frmResidueViewsTest, NhanesChooserRules) {
  EditorScript run(2,
                   "click frmResidueNH.mnuFoodSelCrop\n"
                   "click frmResidueNH.chkCG(0)\n"
                   "show frmResidueNH.chkCG(63)\n"
                   "show frmResidueNH.chkCG(72)\n"
                   "show frmResidueNH.chkCG(71)\n"
                   "click frmResidueNH.chkCG(63)\n"
                   "show frmResidueNH.chkCG(0)\n"
                   "click frmResidueNH.chkCG(1)\n"
                   "show frmResidueNH.chkCG(0)\n"
                   "click frmResidueNH.cmdClearAll\n"
                   "click frmResidueNH.chkCG(37)\n"
                   "click frmResidueNH.chkCG(39)\n"
                   "click frmResidueNH.chkCG(40)\n"
                   "show frmResidueNH.chkCG(37)\n"
                   "show frmResidueNH.chkCG(39)\n"
                   "click frmResidueNH.chkCG(17)\n"
                   "click frmResidueNH.chkCG(18)\n"
                   "click frmResidueNH.chkCG(20)\n"
                   "show frmResidueNH.chkCG(17)\n"
                   "show frmResidueNH.chkCG(18)\n");
  run.NewFile("x.R08");
  EXPECT_EQ(run.Play(),
            "frmResidueNH.chkCG(63): [ ] Crop Group 63\n"
            "frmResidueNH.chkCG(72): [ ] Crop Group 72\n"
            "frmResidueNH.chkCG(71): [x] Crop Group 71\n"
            // Checking a group outside "All crop groups" leaves box 0.
            "frmResidueNH.chkCG(0): [x] All crop groups\n"
            "frmResidueNH.chkCG(0): [ ] All crop groups\n"
            // 13B unchecks 13 only; 13C then leaves 13B (the chooser's table).
            "frmResidueNH.chkCG(37): [ ] Crop Group 37\n"
            "frmResidueNH.chkCG(39): [x] Crop Group 39\n"
            // 6A unchecks 6; 6C unchecks nothing.
            "frmResidueNH.chkCG(17): [ ] Crop Group 17\n"
            "frmResidueNH.chkCG(18): [x] Crop Group 18\n");
  // The 72 boxes are laid out in three columns from box 0.
  frmResidue& editor = run.editor();
  // Box 25 ends the first column, 25 steps of 300 below box 0. Box 26 opens the next column, one
  // box width and a gap of 100 to the right. Box 51 is 2000 narrower than box 0.
  EXPECT_EQ(editor.chkCG(25).Left(), editor.chkCG(0).Left());
  EXPECT_EQ(editor.chkCG(25).Top(), editor.chkCG(0).Top() + 300 * 25);
  EXPECT_EQ(editor.chkCG(26).Left(), editor.chkCG(0).Left() + editor.chkCG(0).Width() + 100);
  EXPECT_EQ(editor.chkCG(51).Width(), editor.chkCG(0).Width() - 2000);
  EXPECT_EQ(editor.chkCG(72).Top(), editor.chkCG(0).Top() + 300 * 22);
}

TEST(frmResidueViewsTest, IncludedChooserOffersOnlyGroupsWithResidues) {
  // Commodity 1 has code "O" (group 1), commodity 3 "1CD" (groups 2, 5, 6).
  EditorScript run(2,
                   "click frmResidueNH.mnuFoodIncCG\n"
                   "show frmResidueNH.chkCG(1)\n"
                   "show frmResidueNH.chkCG(3)\n"
                   "show frmResidueNH.chkCG(4)\n"
                   "show frmResidueNH.chkCG(5)\n"
                   "click frmResidueNH.cmdDisplay\n"
                   "answer OK\n"
                   "click frmResidueNH.chkCG(1)\n"
                   "click frmResidueNH.cmdDisplay\n");
  run.NewFile("x.R08");
  run.data().g_CommodityResidue[1] = 0.5f;
  run.data().g_CommodityResidue[3] = 0.5f;
  // The residues are written straight into the array, so the count has to be set by hand to agree
  // with them.
  run.data().g_NIncludedCommodities = 2;
  // Group 4 has no residue and is checked before the chooser opens. Opening must uncheck it as
  // well as disable it; otherwise the first Display would find a checked group and the message
  // wouldn't come.
  run.editor().chkCG(4).SetValue(ui::vbChecked);
  EXPECT_EQ(run.Play(), "frmResidueNH.chkCG(1): [ ] Crop Group 1\n"
                        "frmResidueNH.chkCG(3): [ ] Crop Group 3 (disabled)\n"
                        "frmResidueNH.chkCG(4): [ ] Crop Group 4 (disabled)\n"
                        "frmResidueNH.chkCG(5): [ ] Crop Group 5\n" +
                            Box("Warning", "information [OK]", "No crop groups are checked!") + "answer OK\n");
  // Display hands over to the grid and ends the chooser mode.
  EXPECT_FALSE(run.editor().frameCGChoice.Visible());
  EXPECT_FALSE(run.editor().cmdDisplay.Visible());
  EXPECT_TRUE(run.editor().mnuFile.Enabled());
  EXPECT_TRUE(run.editor().mnuFood.Enabled());
  EXPECT_TRUE(run.context->gridForm.Loaded());
  EXPECT_EQ(run.data().g_ViewIncludedOnly, 1);
}

// ------------------------------------------------------------ print commands

struct frmResiduePrintTest : ::testing::Test {
  /// The editor of data set 2 with a new file, no commodities, and `script`.
  std::unique_ptr<EditorScript> Start(const std::string& script, int dataSet = 2) {
    // The file extension has to suit the data set: R98 for data set 0 and R08 for the default, 2.
    auto run = std::make_unique<EditorScript>(dataSet, script);
    run->NewFile(dataSet == 0 ? "x.R98" : "x.R08");
    return run;
  }
  /// The listing's lines as the printer gets them.
  static std::string Printed(const std::string& listing, const std::string& prefix) {
    // Each line must end in "\r\n", because the next start is worked out from where that pair is
    // found. For "a\r\nb\r\n" the starts are 0 and 3, the loop ends at 6, and the result has two
    // lines, each with the prefix and a plain "\n". An empty listing gives an empty string, and an
    // empty line gives the prefix alone.
    std::string out;
    for (size_t start = 0; start < listing.size();) {
      const size_t end = listing.find("\r\n", start);
      out += prefix + listing.substr(start, end - start) + "\n";
      start = end + 2;
    }
    return out;
  }
};

// The choice of text file made after the first command doesn't carry over: the second command
// selects the screen again. Cancel hides the options and writes no listing, but PrintOrder keeps
// the order of the last command.
TEST_F(frmResiduePrintTest, PrintCommandsPreselectTheScreen) {
  auto run = Start(
      "click frmResidueNH.mnuPrintAllTAS\n"
      "click frmResidueNH.btnTextFile\n"
      "click frmResidueNH.mnuPrintIncCG\n"
      "show frmResidueNH.btnScreen\n"
      "show frmResidueNH.btnTextFile\n"
      "click frmResidueNH.cmdCancelPrint\n"
      "show frmResidueNH.fraPrintOptions\n");
  EXPECT_EQ(run->Play(), "frmResidueNH.btnScreen: (*) Display to &screen (view only)\n"
                         "frmResidueNH.btnTextFile: ( ) Save to &text file \n"
                         "frmResidueNH.fraPrintOptions: Select print option and press 'Print' (hidden)\n");
  EXPECT_EQ(run->editor().PrintOrder, kPrintIncludedByCropGroup);
  EXPECT_FALSE(std::filesystem::exists(run->Folder() + "/pelq.tmp"));
}

// The report is written to pelq.tmp and the viewer shows that file's whole text, so the two must
// be equal. No message box comes up, hence the empty transcript.
TEST_F(frmResiduePrintTest, ScreenShowsTheListingInTheViewer) {
  auto run = Start("click frmResidueNH.mnuPrintIncRAC\nclick frmResidueNH.cmdprint\nkey frmReport2.rtbreport Escape\n");
  EXPECT_EQ(run->Play(), "");
  EXPECT_EQ(run->context->reportForm.Caption(), "Current Residue File");
  EXPECT_EQ(run->context->reportForm.rtbreport.Text(), run->installation.folder().Read("pelq.tmp"));
  EXPECT_NE(run->installation.folder().Read("pelq.tmp").find("Chemical: Chlor"), std::string::npos);
  EXPECT_FALSE(run->editor().fraPrintOptions.Visible());
}

// The listing is read after Play, since the print command writes it during the run. The printer
// must get the font first, then the listing line by line, then the end of the job, and only then
// comes the progress message.
TEST_F(frmResiduePrintTest, PrinterGetsEveryLineInCourierNew) {
  auto run = Start("click frmResidueNH.mnuPrintIncAlpha\nclick frmResidueNH.btnPrinter\nclick frmResidueNH.cmdprint\n"
                   "answer OK\n");
  const std::string transcript = run->Play();
  const std::string listing = run->installation.folder().Read("pelq.tmp");
  EXPECT_EQ(transcript, "print: font \"Courier New\" 8\n" + Printed(listing, "print: ") + "print: end\n" +
                            Box("Progress report:", "information [OK]", "Residue file report sent to printer.") +
                            "answer OK\n");
  EXPECT_EQ(run->host->LastDocName(), "Residue file report");
}

// Printing stops at the first line that fails: the transcript holds that one line of the listing
// and the failed end, followed by a single message. The listing is already in pelq.tmp by then, so
// the expected line can be taken from it. The editor has to be enabled again afterwards.
TEST_F(frmResiduePrintTest, PrinterFailureIsReported) {
  auto run = Start("printer off\nclick frmResidueNH.mnuPrintIncAlpha\nclick frmResidueNH.btnPrinter\n"
                   "click frmResidueNH.cmdprint\nanswer OK\n");
  const std::string transcript = run->Play();
  const std::string listing = run->installation.folder().Read("pelq.tmp");
  EXPECT_EQ(transcript, "print failed: " + listing.substr(0, listing.find("\r\n")) + "\nprint failed: end\n" +
                            Box("Printing failed", "exclamation [OK]",
                                "Residue file report could not be sent to printer. Please check printer.") +
                            "answer OK\n");
  EXPECT_TRUE(run->editor().Enabled());
}

// The name is typed without an extension and .TXT is added to it. The second run cancels the
// dialog, which ends the command without a message. Saving a report must not touch
// g_ResidueFileName, or a later save of the residues would go to the report's name.
TEST_F(frmResiduePrintTest, TextFileIsACopyOfTheListing) {
  auto run = Start("click frmResidueNH.mnuPrintIncRAC\nclick frmResidueNH.btnTextFile\nclick frmResidueNH.cmdprint\n"
                   "file \"report\"\nanswer OK\n"
                   "click frmResidueNH.mnuPrintIncRAC\nclick frmResidueNH.btnTextFile\nclick frmResidueNH.cmdprint\n"
                   "file cancel\n");
  const std::string res = run->Residues();
  EXPECT_EQ(run->Play(),
            SaveDialog("Save residue file report as", res, "", "Report files (*.TXT)|*.TXT;*.txt") +
                "file \"report\"\n" +
                Box("Residue file report", "information [OK]", "Residue file report saved to file " + res + "report.TXT") +
                "answer OK\n" + SaveDialog("Save residue file report as", res, "", "Report files (*.TXT)|*.TXT;*.txt") +
                "file cancel\n");
  EXPECT_EQ(run->installation.folder().Read("residues/report.TXT"), run->installation.folder().Read("pelq.tmp"));
  EXPECT_EQ(run->data().g_ResidueFileName, res + "x.R08");
}

TEST_F(frmResiduePrintTest, CsfiiWaterWarningEndsTheReportBeforeItIsWritten) {
  auto run = Start("click frmResidueORV.mnuPrintAllTAS\nclick frmResidueORV.cmdprint\nanswer OK\n", 0);
  run->data().g_CommodityResidue[532] = 1;
  run->data().g_CommodityResidue[549] = 1;
  const std::string transcript = run->Play();
  EXPECT_EQ(transcript.find("box \"Warning!\" information [OK]: Do not include 'WATER, DIRECT, ALL SOURCES'"), 0u)
      << transcript;
  EXPECT_FALSE(std::filesystem::exists(run->Folder() + "/pelq.tmp"));
}

// Help needs no open file, so the script starts without NewFile. The whole text comes in one box,
// closed by a single OK, and its line breaks appear in the transcript as a backslash and an n.
TEST(frmResidueViewsTest, HelpText) {
  EditorScript run(0, "click frmResidueORV.mnuHelp\nanswer OK\n");
  EXPECT_EQ(run.Play(),
            Box("Help for Residue File Editor", "information [OK]",
                "Use 'File-New' to start a new residue analysis file.\\n\\n"
                "Use 'File-Open to open an existing residue file.\\n\\n"
                "Use 'File-Save' or 'File-Save as' to save an open file.\\n\\n"
                "Use 'File-Close' to close an open residue file. You must close an open file before you can open "
                "another file.\\n\\n"
                "Use 'File-Print File' to view or print the residue file for documentation (report format).\\n\\n"
                "Use 'File-Exit' to return to the main PELQ menu.\\n\\n"
                "Use 'Add/Edit Header' to include the chemical name and toxicology end points in the current "
                "residue file.\\n\\n"
                "Use 'Add/Edit Commodities/Foodforms' to specify residue values for specific commodities and "
                "foodforms in the current residue file.\\n\\n"
                "Use 'Crop Group Actions-Add Crop Group' to set the residue value for all commodities in "
                "designated crop groups to a designated value in the current residue file.\\n\\n"
                "Use 'Crop Group Actions-Drop Crop Group' to exclude all commodities in a given crop group from "
                "the current residue file.") +
                "answer OK\n");
}

}  // namespace
}  // namespace dietary
