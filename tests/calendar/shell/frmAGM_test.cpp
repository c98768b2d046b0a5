/*
 * Plays scripts of clicks and answers against the master list editor's window and compares the
 * transcript of boxes, dialogs and shown controls with the expected text. It covers the window
 * before a list is open, its help boxes, and leaving it with and without unsaved changes. A script
 * must give its answers in the order the boxes appear. Where the transcript cannot show the
 * outcome, the tests look at the window's state or at the folder afterwards.
 */
#include "calendar/shell/frmAGM.h"

#include <gtest/gtest.h>

#include "tests/calendar/shell/AGMEditorFixture.h"

namespace calendar {
namespace {

// Said for a click on the grid as well as for one on the documentation box while no list is open.
const char* const kNoList =
    "You must open an existing file or start a new file before you can edit an AGM file.";

TEST(frmAGMTest, LoadsWithNoListTheGridLaidOutAndItsNotes) {
  // The script opens the editor from the main menu and prints three labels. The two that make
  // sense with a list alone, the file name and the note on yellow cells, come out marked as
  // hidden.
  SorvScript run("click frmStartUp.mnuAGM\nshow frmAGM.lblInstructions\nshow frmAGM.lblFileName\n"
                 "show frmAGM.lblYellowCells\n");
  EXPECT_EQ(run.Play(),
            "frmAGM.lblInstructions: Begin by clicking on 'File|New' to start a new AGM file or 'File|Open' to open "
            "an existing AGM file.\n"
            "frmAGM.lblFileName: AGM file name: (hidden)\n"
            "frmAGM.lblYellowCells: Note: Potency Factor cells shown in yellow denote active exposure routes in the "
            "corresponding RUD file.These must be set to values >0. (hidden)\n");
  frmAGM& w = run.cx->agmForm;
  // No list counts as saved: there is nothing to lose, so the window may close without a question.
  EXPECT_EQ(w.state().g_AGMEditorOpen, 0);
  EXPECT_EQ(w.state().g_AGMEditorSaved, 1);
  // The last column is 6 but the column count is 7, because column 0 holds the row numbers. In the
  // same way 51 rows are the title row and 50 entries.
  EXPECT_EQ(w.state().g_AGMEditorLastCol, 6);
  EXPECT_EQ(w.grdAGM.Rows(), 51);
  EXPECT_EQ(w.grdAGM.Cols(), 7);
  EXPECT_EQ(w.grdAGM.RowHeight(0), 800);
  EXPECT_EQ(w.grdAGM.ColWidth(1), 3875);
  EXPECT_EQ(w.grdAGM.TextMatrix(0, 4), "Potency Factor (Inhal.)");
  // The last row is numbered 50, which agrees with the limit of 50 files that the notes state.
  EXPECT_EQ(w.grdAGM.TextMatrix(50, 0), "50");
  // Position 0 means the notes begin with this text. What follows "Double click" is not compared.
  EXPECT_EQ(w.lblNotes.Caption().find("Up to 50 RUD files can be included in the AGM file.\r\nDouble click"), 0u);
  // The label that tells the user how to begin has the same colour as the cells of active routes.
  EXPECT_EQ(w.lblInstructions.BackColor(), frmAGM::kRouteColor);
}

TEST(frmAGMTest, WithoutAListClicksSayWhatToDoAndTheWindowCloses) {
  // Five answers serve four clicks: the grid, the documentation box and the screen listing bring
  // one box each, the disk listing two.
  SorvScript run("click frmStartUp.mnuAGM\ncell frmAGM.grdAGM 2 3\nanswer OK\nclick frmAGM.txtDoc\nanswer OK\n"
                 "click frmAGM.mnuScreen\nanswer OK\nclick frmAGM.mnuDiskFile\nanswer OK\nanswer OK\nclose frmAGM\n");
  const std::string none = Box(kEditorTitle, "information [OK]", kNoList) + Answer("OK");
  // The first two boxes are the same text for grid and documentation. The disk item first gives
  // the same refusal as the screen item and then its own advice to use Save or SaveAs.
  EXPECT_EQ(run.Play(), none + none +
                            Box(kEditorTitle, "information [OK]", "Can't print AGM documentation until file is opened.") +
                            Answer("OK") +
                            Box(kEditorTitle, "information [OK]", "Can't print AGM documentation until file is opened.") +
                            Answer("OK") +
                            Box("Save AGM file to Disk File", "information [OK]",
                                "To write AGM file listing to disk, use the 'Save' or 'SaveAs' options under 'File'. "
                                "The disk file listing is the actual AGM file.") +
                            Answer("OK"));
  // The close box works here without a question, unlike the case of an open list further down.
  EXPECT_FALSE(run.cx->agmForm.Loaded());
}

TEST(frmAGMTest, TheHelpTexts) {
  // Each click brings one box, and its answer has to follow directly, because the next click comes
  // after the box is gone.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.cmdShowLinkCodes\nanswer OK\nclick frmAGM.Command1\n"
                 "answer OK\nclick frmAGM.mnuHelpAGM\nanswer OK\n");
  // The texts are compared in full, with "\\n" standing for a line break inside a box, so any
  // change of wording in the window has to be made here too.
  EXPECT_EQ(run.Play(),
            Box("Link Codes used in AGM files to link RUD files temporally", "information [OK]",
                "Numeric codes link the application(s) from one RUD file to the applications in the RUD file "
                "immdediately above:\\n\\n  Code 2 = Forces an identical application schedule for this RUD file as "
                "calculated for the previous RUD file for any given individual.\\n\\n  Code 3 = Similar to Code 2, "
                "but forces the same date for the first application of the year only.\\n\\n  Code 4 = Forces the "
                "application of this RUD file when previous RUD file is used, but application schedules (number and "
                "dates) are independent.\\n\\nCode A,B,C, etc. = Mutually Exclusive (ME) treatments. ME link codes "
                "can be used any number of times throughout the AGM file.") +
                Answer("OK") +
                Box("Link Percentages used with numeric link codes", "information [OK]",
                    "Link percentages determine the probability that the treatment defined in an RUD file will be "
                    "used when the treatment in the previous RUD file treatment was used when computing exposure for "
                    "a single individual. If the link percentage is 100 %, then the current RUD file treatment will "
                    "always be applied if the treatment in the previous RUD file was applied.  \\n\\nIf the link "
                    "percentage is less than 100% (say x%), then then the current RUD file treatment will be applied "
                    "x% of the time if the treatment in the previous RUD file was applied. Thus with link code 2 and a "
                    "link percent of 50%, if an application in the   Code 3 = Forces the same date of first "
                    "application only.\\n\\n  Code 4 = Forces the application of this RUD file if previous RUD is "
                    "used, but application schedules (number and dates) are independent\\n\\nCode A,B,C, etc. = "
                    "Mutually Exclusive (ME) treatments. ME link codes can be used any number of times throughout the "
                    "AGM file.") +
                Answer("OK") +
                Box("Help for AGM file editor", "information [OK]",
                    "An AGM file is a master list of RUD files (one for each non-dietary treatment), with link options "
                    "and route-specific potency factors, to be evaluated in a single Sorvane run. An AGM file can "
                    "contain from one to 50 RUD file names. AGM files allow you to keep track of all of the RUD files "
                    "used together in a Sorvane analysis to facilitate filename entry, QA, and reporting functions. "
                    "\\n\\n\\nYou can perform sensitivity analysis to a specific treatment by including or excluding "
                    "its RUD file in the Sorvane analysis. However, to do this you must first modify the AGM file "
                    "using the AGM file editor to include or exclude that file. (You can save the modified AGM file "
                    "under a new filename.)") +
                Answer("OK"));
}

// Exit with unsaved changes asks; Yes and a cancelled Save As keep the
// window and its list, No leaves without writing.
TEST(frmAGMTest, ExitAsksAboutUnsavedChanges) {
  // Three attempts to leave follow one another. Exit with Yes leads to Save As, which is
  // cancelled; the close box is refused with a message; Exit with No finally leaves. The second
  // and third steps work only if the one before kept the window open.
  SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.mnuNew\nfile \"new.AGM\"\nclick frmAGM.mnuExit\n"
                 "answer Yes\nfile cancel\nclose frmAGM\nanswer OK\nclick frmAGM.mnuExit\nanswer No\n");
  const std::string work = run.Work();
  const std::string ask = Box(kEditorTitle, "question [Yes]/No/Cancel", "Save file first?");
  // New takes a name from a dialog, and the fresh list counts as unsaved at once, so the first
  // Exit asks. Save As then proposes that name with its full path.
  EXPECT_EQ(run.Play(), Dialog("save", "New file name", work, "", "AGM files (*.AGM)|*.AGM") + File("new.AGM") +
                            ask + Answer("Yes") +
                            Dialog("save", "Save this AGM file as", work, work + "new.AGM", "AGM files (*.AGM)|*.AGM") +
                            "file cancel\n" +
                            Box(kEditorTitle, "information [OK]",
                                "When a AGM file is open you can only exit this form by clicking on 'File|Exit to "
                                "Main Menu'") +
                            Answer("OK") + ask + Answer("No"));
  // After No the window is gone, and no further dialog or box appeared.
  EXPECT_FALSE(run.cx->agmForm.Loaded());
  // New had just noted the name, and neither the cancelled Save As nor No wrote anything, so the
  // folder has no such file.
  EXPECT_FALSE(run.folder().Listing().find("new.AGM") != std::string::npos);
}

TEST(frmAGMTest, ExitRightAfterOpenAsksNothing) {
  // The script is handed over first and the list written below. That works because the steps run
  // in Play, when l.AGM is already in the folder.
  SorvScript run(OpenList() + "click frmAGM.mnuExit\n");
  AGMFile list;
  // With a documentation line and an entry the open fills both the box and the grid. Filling them
  // must not count as a change by the user.
  list.docLines = {"doc"};
  list.entries = {Entry("A.RUD")};
  WriteList(run, list);
  // Nothing follows the answer to the Open dialog: no box from reading the list and no question
  // about saving.
  EXPECT_EQ(After(run.Play(), "file \"l.AGM\""), "");
  EXPECT_FALSE(run.cx->agmForm.Loaded());
}

}  // namespace
}  // namespace calendar
