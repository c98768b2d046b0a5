/*
 * Plays scripted user actions against the residue distribution list window and compares what the
 * window shows, what the host's transcript records and what the data set holds afterwards. Slots
 * filled before the window opens arrive through its load code, while rows written after opening
 * stand for edits not yet stored. The script runs when Play is called, so anything set between
 * Open and Play is already there for the first scripted action. Some checks call the form's
 * ReadRDL directly, and the last test runs the whole program from its start window to a printed
 * listing.
 */
#include "dietary/frmRDL.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ProgramRunner.h"
#include "tests/dietary/RdlWindow.h"

namespace dietary {
namespace {

// Icon and button part of the expected box text. Boxes titled Warning carry the information icon
// too.
const std::string kWarning = "information [OK]";

// The slot's type decides how much of it is shown. A stored -1 appears as type 0 with one
// parameter, so the 7 in slot 4 stays hidden. Type 4 shows its three parameters even when one is
// zero, and type 6 shows the file name in the Param #1 column. A stored type of 0 means an unused
// slot and leaves the row blank. Element 0 of each parameter array is not a parameter; they count
// from 1.
TEST(frmRDLTest, LoadShowsTheStoredList) {
  RdlWindow w("");
  w.Slot(4, -1, {0, 2.5f, 7, 0});
  w.Slot(5, 7, {0, 3, 0, 0}, "library");
  w.Slot(6, 4, {0, 1.5f, 0.25f, 0}, "normal");
  w.Slot(8, 6, {0, 0, 0, 0}, "", "a.RDF");
  w.Open();
  EXPECT_EQ(w.Cells(4), "0|2.5|||");
  EXPECT_EQ(w.Cells(5), "7|3|||library");
  EXPECT_EQ(w.Cells(6), "4|1.5|0.25|0|normal");
  EXPECT_EQ(w.Cells(8), "6|a.RDF|||");
  EXPECT_EQ(w.Cells(9), "||||");
  EXPECT_EQ(w.grid().TextMatrix(0, 5), "Comment (Documentation)");
  EXPECT_EQ(w.grid().TextMatrix(500, 0), "500");
  // One heading row plus 500 slots, so a row number is also the slot's index.
  EXPECT_EQ(w.grid().Rows(), 501);
  EXPECT_EQ(w.grid().ColWidth(2), 3500);
  EXPECT_EQ(w.grid().Row(), 1);
  EXPECT_EQ(w.grid().Col(), 1);
  EXPECT_EQ(w.form().cmdCancel.Caption(), "Cancel/Close");
  EXPECT_FALSE(w.form().txtFrom.Visible());
  EXPECT_TRUE(w.form().cmdCloseUp.Visible());
  EXPECT_FALSE(w.form().ControlBox());
}

// Type 7 can be loaded and shown, but closing accepts just 0 to 6. The refusal must leave the
// window open, g_RdlFormOpen at 1 and the cursor on the offending type cell, ready for correction.
TEST(frmRDLTest, CloseRdlRefusesASlotItCannotStore) {
  RdlWindow w("click frmRDL.cmdExit\nanswer OK\n");
  w.Slot(5, 7, {0, 3, 0, 0});
  w.Open();
  EXPECT_EQ(w.Play(), RdlBox("Warning", kWarning,
                             "In Residue Distribution List, index 5, a valid distribution type (0-6) must be "
                             "provided.") +
                          "answer OK\n");
  EXPECT_TRUE(w.form().Visible());
  EXPECT_EQ(w.context->data.g_RdlFormOpen, 1);
  EXPECT_EQ(w.form().Caption(), "Residue Distribution List (for use with the current residue file)");
  EXPECT_EQ(w.grid().Row(), 5);
  EXPECT_EQ(w.grid().Col(), 1);
  EXPECT_TRUE(w.grid().HasFocus());
}

// ReadRDL works in two passes: it checks the rows, trimming cells as it goes, and copies to the
// data set once none has failed. A status of 1 reports a failed check and 0 a completed store.
TEST(frmRDLTest, ReadRdlStoresNothingUntilEveryRowPasses) {
  RdlWindow w("answer OK\n");
  w.Slot(9, 3, {0, 1, 2, 3}, "kept");
  w.Open();
  // The blanks test the trimming. Type and parameter cells are trimmed in the grid during the
  // check, while the comment keeps its blanks in the grid and loses them on its way into the data
  // set.
  w.Row(3, " 0 ", " 2 ", "", "", " c ");
  // Lower bound 5 lies above upper bound 4, so the check stops here and puts the cursor on column
  // 3.
  w.Row(7, "1", "5", "4");
  int16_t status = 0;
  w.form().ReadRDL(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(w.host->Transcript(),
            RdlBox("Checking RDL", kWarning,
                   "For  index7, distribution type 1, lower bound cannot be less than upper bound.") +
                "answer OK\n");
  EXPECT_EQ(w.Cells(3), "0|2||| c ");  // checked rows keep their trims
  EXPECT_EQ(w.grid().Row(), 7);
  EXPECT_EQ(w.grid().Col(), 3);
  EXPECT_TRUE(w.grid().Visible());
  // Row 3 had passed before row 7 failed, yet slot 3 is still unused and the count still covers
  // slot 9 alone.
  EXPECT_EQ(w.context->data.g_NRdlEntries, 1);
  EXPECT_EQ(w.context->data.g_RdlType[3], 0);
  EXPECT_EQ(w.context->data.g_RdlComment[9], "kept");

  // Equal bounds are accepted, so this one change lets row 7 pass.
  w.Row(7, "1", "5", "5");
  // An empty type cell frees the slot: its type becomes 0 and its old comment is removed.
  w.Row(9, "");
  w.form().ReadRDL(status);
  EXPECT_EQ(status, 0);
  const ResidueDataSet& d = w.context->data;
  // Slots 3 and 7 are counted; slot 9 has dropped out.
  EXPECT_EQ(d.g_NRdlEntries, 2);
  // A typed 0 is stored as -1, because 0 in g_RdlType already marks an unused slot.
  EXPECT_EQ(d.g_RdlType[3], -1);
  EXPECT_EQ(d.g_RdlParam[3][1], 2);
  EXPECT_EQ(d.g_RdlComment[3], "c");
  EXPECT_EQ(d.g_RdlType[7], 1);
  EXPECT_EQ(d.g_RdlType[9], 0);
  EXPECT_EQ(d.g_RdlComment[9], "");
}

TEST(frmRDLTest, CloseStoresAndCancelAsksFirst) {
  // The click on cmdExit can work only if answering No left the window open.
  RdlWindow w("click frmRDL.cmdCancel\nanswer No\nclick frmRDL.cmdExit\n");
  w.Open();
  w.Row(2, "1", "2", "6");
  const std::string question = RdlBox("Confirmation", "question [Yes]/No",
                                      "Are you sure you want to exit without saving changes since this form was "
                                      "last displayed?");
  EXPECT_EQ(w.Play(), question + "answer No\n");
  EXPECT_FALSE(w.form().Loaded());
  EXPECT_EQ(w.context->data.g_RdlFormOpen, 0);
  EXPECT_EQ(w.context->data.g_RdlType[2], 1);

  // Answering Yes drops the edited row but must still clear g_RdlFormOpen, since the grid window
  // refuses to close while that flag is set.
  RdlWindow c("click frmRDL.cmdCancel\nanswer Yes\n");
  c.Open();
  c.Row(2, "1", "2", "6");
  c.Play();
  EXPECT_FALSE(c.form().Loaded());
  EXPECT_EQ(c.context->data.g_RdlFormOpen, 0);
  EXPECT_EQ(c.context->data.g_NRdlEntries, 0);
}

TEST(frmRDLEditingTest, ASecondClickOpensTheCellAndLeavingItCommits) {
  // The first click on 3 2 selects the cell and the second opens the edit box. Clicking 4 3 then
  // commits the 1.5 without an Enter key.
  RdlWindow w(
      "cell frmRDL.grdExposLib 3 2\ncell frmRDL.grdExposLib 3 2\ntype frmRDL.txtEdit1 \"1.5\"\n"
      "cell frmRDL.grdExposLib 4 3\n"
      "cell frmRDL.grdExposLib 6 5\ndblclick frmRDL.grdExposLib 6 4\ntype frmRDL.txtEdit1 \"x\"\n"
      "key frmRDL.txtEdit1 Escape\n");
  w.Open();
  w.Play();
  EXPECT_EQ(w.Cells(3), "|1.5|||");
  EXPECT_EQ(w.Cells(6), "|||x|");  // a double click opens a new cell; Escape keeps the text
  EXPECT_FALSE(w.form().txtEdit1.Visible());
  EXPECT_TRUE(w.grid().HasFocus());
}

TEST(frmRDLEditingTest, TheTypeCellIsCheckedAsItIsTyped) {
  // Typing is handled key by key. For the 12 in row 2, the 1 is accepted first and clears Param
  // #3, which type 1 does not use; the 2 then makes 12, which brings the warning before Enter is
  // pressed.
  RdlWindow w(
      "dblclick frmRDL.grdExposLib 2 1\ntype frmRDL.txtEdit1 \"12\"\nanswer OK\nkey frmRDL.txtEdit1 Enter\n"
      "cell frmRDL.grdExposLib 4 1\ntype frmRDL.grdExposLib \"x\"\nkey frmRDL.txtEdit1 Enter\n"
      "cell frmRDL.grdExposLib 5 1\ntype frmRDL.grdExposLib \"-1\"\nkey frmRDL.txtEdit1 Enter\n"
      "cell frmRDL.grdExposLib 6 1\nkey frmRDL.grdExposLib Enter\nkey frmRDL.txtEdit1 Enter\n"
      "cell frmRDL.grdExposLib 7 1\ntype frmRDL.grdExposLib \"6\"\nkey frmRDL.txtEdit1 Enter\n");
  w.Open();
  // These rows are filled before Play, so each scripted entry replaces a type that already has
  // values beside it.
  w.Row(2, "2", "1", "2", "9");
  w.Row(4, "4", "1", "2", "3");
  w.Row(5, "3", "1", "2", "3");
  w.Row(6, "2", "1", "2", "9");
  w.Row(7, "3", "1", "2", "3");
  EXPECT_EQ(w.Play(), RdlBox("Warning", kWarning, "Distribution type must be between 0 and 6") + "answer OK\n");
  EXPECT_EQ(w.Cells(2), "2|1|2||");   // the 1 cleared Param #3; 12 went back to the 2
  EXPECT_EQ(w.Cells(4), "x|1|||");    // a letter counts as 0
  EXPECT_EQ(w.Cells(5), "||||");      // a negative type clears the row's values
  EXPECT_EQ(w.Cells(6), "2|1|2|9|");  // opening a cell on its text changes nothing
  EXPECT_EQ(w.Cells(7), "6|1||3|");   // Param #3 waits for the check
}

// Column 5 leads to column 1 of the next row and back again, and the first and last cells hold the
// cursor where it is. Moving this way must not open the edit box.
TEST(frmRDLEditingTest, TabAndShiftTabRunAlongTheRows) {
  struct Case {
    int row, col;
    const char* key;
    int toRow, toCol;
  };
  for (const Case& c : {Case{20, 1, "ShiftTab", 19, 5}, Case{19, 5, "Tab", 20, 1}, Case{19, 2, "Tab", 19, 3},
                        Case{500, 5, "Tab", 500, 5}, Case{1, 1, "ShiftTab", 1, 1}}) {
    // A new window for each case keeps one case's cursor out of the next.
    RdlWindow w("cell frmRDL.grdExposLib " + std::to_string(c.row) + " " + std::to_string(c.col) +
                "\nkey frmRDL.grdExposLib " + c.key + "\n");
    w.Open();
    w.Play();
    EXPECT_EQ(w.grid().Row(), c.toRow) << c.row << " " << c.key;
    EXPECT_EQ(w.grid().Col(), c.toCol) << c.row << " " << c.key;
    EXPECT_FALSE(w.form().txtEdit1.Visible());
  }
}

TEST(frmRDLEditingTest, UpDownLengthLimitAndDelete) {
  // Covers three rules: Down commits the open entry, an entry holds at most 20 characters, and
  // Delete asks before it clears a row.
  RdlWindow w(
      "dblclick frmRDL.grdExposLib 3 2\ntype frmRDL.txtEdit1 \"7\"\nkey frmRDL.txtEdit1 Down\n"
      "dblclick frmRDL.grdExposLib 9 2\ntype frmRDL.txtEdit1 \"123456789012345678901\"\n"
      "cell frmRDL.grdExposLib 8 3\nkey frmRDL.grdExposLib Delete\nanswer No\n"
      "key frmRDL.grdExposLib Delete\nanswer Yes\n"
      "cell frmRDL.grdExposLib 10 3\nkey frmRDL.grdExposLib Delete\n");
  w.Open();
  w.Row(8, "1", "1", "2");
  // Row 10 has a comment but no type, so Delete finds no distribution there: it asks nothing and
  // leaves the comment.
  w.Row(10, "", "", "", "", "no type");
  const std::string question = RdlBox("Confirmation", "question [Yes]/No", "Delete distribution function at index 8?");
  // The single beep is for the 21st character typed in row 9. The question appears twice, for the
  // No and the Yes at row 8.
  EXPECT_EQ(w.Play(), "beep\n" + question + "answer No\n" + question + "answer Yes\n");
  EXPECT_EQ(w.grid().TextMatrix(3, 2), "7");
  EXPECT_EQ(w.grid().TextMatrix(9, 2), "12345678901234567890");
  EXPECT_EQ(w.Cells(8), "||||");
  EXPECT_EQ(w.Cells(10), "||||no type");
}

TEST(frmRDLEditingTest, TheComputationSeesDownMoveTheRow) {
  // Down in the edit box ends the entry and moves one row on in the same column, here from 3 to 4.
  RdlWindow w("dblclick frmRDL.grdExposLib 3 2\ntype frmRDL.txtEdit1 \"7\"\nkey frmRDL.txtEdit1 Down\n");
  w.Open();
  w.Play();
  EXPECT_EQ(w.grid().Row(), 4);
  EXPECT_EQ(w.grid().Col(), 2);
}

TEST(frmRDLEditingTest, TheRdfPickerKeepsANameOfTheResidueFolderBare) {
  // In a row of type 6, opening column 2 brings up the file dialog instead of the edit box. The
  // last step needs one click because 4 2 is still the current cell after the refusal.
  RdlWindow w(
      "dblclick frmRDL.grdExposLib 3 2\nfile \"apple.rdf\"\nanswer OK\n"
      "dblclick frmRDL.grdExposLib 4 2\nfile \"apple.rdf\"\nanswer OK\n"
      "cell frmRDL.grdExposLib 4 2\nfile cancel\n");
  w.folder.Write("apple.rdf", "1\r\n");
  w.Open();
  w.Row(3, "6");
  // The padded 6 must count as type 6 too, or no dialog would open for this row.
  w.Row(4, " 6 ");
  const std::string dialog = "open \"Available RDF files\" folder \"" + w.Folder() +
                             "\" file \"\" filter \"RDF files (*.RDF)|*.RDF;*.rdf\" index 1\n";
  EXPECT_EQ(w.Play(),
            dialog + "file \"apple.rdf\"\n" +
                RdlBox("Pelq Residue Distribution List", kWarning, "File apple.rdf added to RDL.") + "answer OK\n" +
                dialog + "file \"apple.rdf\"\n" +
                RdlBox("Pelq Residue Distribution List", kWarning, "File apple.rdf is already used in row 3.") +
                "answer OK\n" + dialog + "file cancel\n");
  EXPECT_EQ(w.Cells(3), "6|apple.rdf|||");
  // The duplicate name was refused and the second dialog cancelled, so the cell stays empty.
  EXPECT_EQ(w.Cells(4), " 6 ||||");
  EXPECT_EQ(std::filesystem::current_path(), w.folder.path());
}

// A bare name would not lead back to a file outside the residue folder, so the full path is kept.
TEST(frmRDLEditingTest, AFileOfAnotherFolderKeepsItsPath) {
  testing_support::TempFolder other;
  other.Write("pear.RDF", "1\r\n");
  RdlWindow w("dblclick frmRDL.grdExposLib 3 2\nfile \"" + other.File("pear.RDF") + "\"\nanswer OK\n");
  w.Open();
  w.Row(3, "6");
  w.Play();
  EXPECT_EQ(w.Cells(3), "6|" + other.File("pear.RDF") + "|||");
}

TEST(frmRDLPrintTest, PrintsTheCheckedListInItsColumns) {
  RdlWindow w("click frmRDL.cmdPrint\nanswer OK\n");
  w.Open();
  w.Row(2, "1", "2", "6", "", "uniform");
  w.Row(12, "0", "2.5");
  w.Row(20, "2", "1", "0.5", "3");
  // Parameters print without a leading zero, so 0.5 appears as .5, and trailing blanks are part of
  // the expected lines.
  EXPECT_EQ(w.Play(),
            "print: font \"Courier New\" 8\n"
            "print: RDL indices and parameters for Monte Carlo Analysis:\n"
            "print: Index Dist Parameter #1        Param #2  Param #3  Comment\n"
            "print:   #   Code\n"
            "print: ----- ---- ------------        --------  --------  -------\n"
            // The slot number's sign position at column 2, as in the listing.
            "print:   2    1    2                   6                  uniform\n"
            "print:   12   0    2.5 \n"
            "print:   20   2    1                   .5        3 \n"
            "print: \n"
            "print: end\n" +
                RdlBox("Progress report:", kWarning, "Distribution sent to printer.") + "answer OK\n");
  EXPECT_FALSE(std::filesystem::exists(w.folder.File("RDL.tmp")));
}

TEST(frmRDLPrintTest, NothingToPrintAndAFailingPrinter) {
  // With an empty list the message comes before anything is printed. The second window has an
  // entry, so its print request does reach the printer that is switched off.
  RdlWindow w("click frmRDL.cmdPrint\nanswer OK\nprinter off\nclick frmRDL.cmdPrint\nanswer OK\n");
  w.Open();
  const std::string nothing = RdlBox("Print RDL", kWarning, "There are no distributions to print in the current RDL.");
  w.host->Play();
  EXPECT_EQ(w.host->Transcript().substr(0, nothing.size()), nothing);
  RdlWindow f("printer off\nclick frmRDL.cmdPrint\nanswer OK\n");
  f.Open();
  f.Row(1, "0", "1");
  const std::string& t = f.Play();
  EXPECT_NE(t.find(RdlBox("Printing failed", "exclamation [OK]",
                                  "The list could not be printed: the printer reported a failure.")),
            std::string::npos)
      << t;
}

TEST(frmRDLTest, TheTypeLegendAndTheHelpOpenModally) {
  RdlWindow w(
      "click frmRDL.cmdShowDisttypes\nshowform frmDistType\nclick frmDistType.cmdClose\n"
      "click frmRDL.cmdHelp\nclick frmDistHelp.cmdShow\n");
  w.Open();
  const std::string& t = w.Play();
  EXPECT_EQ(t.rfind("form frmDistType \"Distribution Types for Residue Distribution Functions\"\n", 0), 0u) << t;
  EXPECT_NE(t.find("2 = pareto distribution; param #1 = location, #2 = shape; #3 =  high bound\n"), std::string::npos);
  // The legend ends at 6, the highest type that can be stored, although a loaded 7 is displayed.
  EXPECT_EQ(t.find("7 = cumulative"), std::string::npos);
  EXPECT_FALSE(w.context->distTypeForm.Loaded());
  EXPECT_FALSE(w.context->distHelpForm.Loaded());
}

// Splits a listing line at white space, so the checks compare its values without depending on
// column widths.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole road of the program: a new file with its header, a residue and
// a pointer in the grid, the list window opened from the grid with one
// uniform entry, closed, the file saved, reopened and listed.
TEST(frmRDLRoadTest, NewFileListEntryPointerSaveReopenAndListing) {
  testing_support::TempInstallation installation(2);
  // Grid column 5 takes the residue and column 8 the first pointer, here to slot 1. The list
  // window must be closed before cmdOkay is clicked, because the grid will not close while it is
  // open.
  const ui::ScriptedRun run = ui::RunScriptText(
      "click frmStartUp.mnuEditor\n"
      "click frmResidueNH.mnuNew\n"
      "file \"road.R08\"\n"
      "click frmResidueNH.mnuHeader\n"
      "type frmHeader.txtChemName \"Roadchlor\"\n"
      "click frmHeader.cmdOK\n"
      "click frmResidueNH.mnuFoodSelTAS\n"
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"2.5\"\n"
      "key frmResGrid.txtEdit Enter\n"
      "cell frmResGrid.grdRes 1 8\n"
      "type frmResGrid.grdRes \"1\"\n"
      "key frmResGrid.txtEdit Enter\n"
      "click frmResGrid.cmdShowDist\n"
      "cell frmRDL.grdExposLib 1 1\n"
      "type frmRDL.grdExposLib \"1\"\n"
      "key frmRDL.txtEdit1 Enter\n"
      "key frmRDL.grdExposLib Tab\n"
      "type frmRDL.grdExposLib \"2\"\n"
      "key frmRDL.txtEdit1 Enter\n"
      "key frmRDL.grdExposLib Tab\n"
      "type frmRDL.grdExposLib \"6\"\n"
      "key frmRDL.txtEdit1 Enter\n"
      "click frmRDL.cmdExit\n"
      "click frmResGrid.cmdOkay\n"
      "click frmResidueNH.mnuSave\n"
      "answer Yes\n"
      "answer OK\n"
      "click frmResidueNH.mnuClose\n"
      "click frmResidueNH.mnuOpen\n"
      "file \"road.R08\"\n"
      "answer OK\n"
      "click frmResidueNH.mnuPrintIncRAC\n"
      "click frmResidueNH.btnScreen\n"
      "click frmResidueNH.cmdprint\n"
      "show frmReport2.rtbreport\n",
      RunPelq);
  ASSERT_EQ(run.status, ui::kScriptOk) << run.transcript;
  // These boxes would mean that a list or pointer check had failed along the way.
  for (const char* title : {"\"Warning\"", "\"Checking RDL\"", "\"RDL pointer error\""})
    EXPECT_EQ(run.transcript.find(std::string("box ") + title), std::string::npos) << run.transcript;
  // The reopened file lists slot 1 as uniform from 2 to 6, and the
  // commodity's first pointer names it.
  std::istringstream listing(run.transcript);
  std::vector<std::string> lines;
  for (std::string line; std::getline(listing, line);) lines.push_back(line);
  const auto title = std::find(lines.begin(), lines.end(), "  | RDL indices and parameters for Monte Carlo Analysis:");
  ASSERT_NE(title, lines.end()) << run.transcript;
  // The entry sits four lines below the title, after two heading lines and a rule, so title[4]
  // must exist before it is read.
  ASSERT_GT(lines.end() - title, 4);
  // The bar comes from the transcript's own margin; then follow slot 1, type 1 and the bounds 2
  // and 6.
  EXPECT_EQ(Words(title[4]), (std::vector<std::string>{"|", "1", "1", "2", "6"}));
  // The commodity's row is found by its residue, 2.5 printed with six decimals. No comment was
  // entered, so the pointer is the last word of that row.
  const auto row =
      std::find_if(title, lines.end(), [](const std::string& l) { return l.find("2.500000") != std::string::npos; });
  ASSERT_NE(row, lines.end()) << run.transcript;
  EXPECT_EQ(Words(*row).back(), "1");
}

}  // namespace
}  // namespace dietary
