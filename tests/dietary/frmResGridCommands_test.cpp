// The grid window's commands and view controls, through the person's
// actions.
#include <sstream>

#include <gtest/gtest.h>

#include "common/CropGroupCodes.h"
#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

// Box title shared by the refusals to close, to quick save and to change the crop group order.
const std::string kRdlOpen = "RDL list is still open";

// The doubled backslashes are deliberate: the transcript keeps a box on one line and writes a line
// break as a backslash and an n.
std::string QuickSaveQuestion(const std::string& name) {
  return Box("Quick Save", "question", "[Yes]/No/Cancel",
             "Overwrite existing file? (" + name + ")\\n\\nNote: This form will be disabled during file save operation.");
}

// ------------------------------------------------------------ Close (Exit)

TEST(GridCloseTest, RefusedWhileTheDistributionListIsOpen) {
  // Tries both ways out, the button and the close box. Their messages differ in the final full
  // stop, so each is spelled out below.
  GridFixture f(
      "click frmResGrid.cmdShowDist\n"
      "click frmResGrid.cmdOkay\n"
      "answer OK\n"
      "close frmResGrid\n"
      "answer OK\n");
  // Includes commodity 1 with a residue of 2. Later tests look for this 2 to show that an edit was
  // not stored.
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(),
            Box(kRdlOpen, "exclamation", "[OK]",
                "You must close the Residue Distribution List form before closing the residue assignment grid.") +
                "answer OK\n" +
                Box(kRdlOpen, "exclamation", "[OK]",
                    "You must close the Residue Distribution List form before closing the residue assignment grid") +
                "answer OK\n");
  EXPECT_TRUE(f.grid.Loaded());
  EXPECT_EQ(f.d.g_RdlFormOpen, 1);
  EXPECT_TRUE(f.context.rdlForm.Visible());
}

TEST(GridCloseTest, StoresRecountsAndHandsBackToTheEditor) {
  // A residue of 0 takes the commodity out of the included list when the grid is stored, so the
  // count must be worked out again and falls from 1 to 0.
  GridFixture f(EnterCell(1, 5, "0") + "click frmResGrid.cmdOkay\n");
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(), "");
  EXPECT_FALSE(f.grid.Loaded());
  EXPECT_EQ(f.d.g_CommodityResidue[1], 0.0f);
  EXPECT_EQ(f.d.g_NIncludedCommodities, 0);
  frmResidue& editor = f.context.Editor();
  EXPECT_TRUE(editor.Visible());
  // With nothing included, the editor has no included commodities to view, so this command must be
  // off.
  EXPECT_FALSE(editor.mnuFoodViewInc.Enabled());
  EXPECT_FALSE(editor.frameCGChoice.Visible());
  EXPECT_FALSE(editor.cmdDisplay.Visible());
}

// A failed check has to hand the window back in a usable state: loaded, enabled, and with the
// cursor and focus on the cell to correct.
TEST(GridCloseTest, APointerErrorKeepsTheWindowOpenOnTheCell) {
  GridFixture f("click frmResGrid.cmdOkay\nanswer OK\n");
  f.DefineSlots({5});
  f.Include(1, 2);
  // Slot 5 is defined and slot 9 is not, so this pointer leads nowhere. The second index counts
  // the pairs from 1, and pair 1 is shown in column 8.
  f.d.g_CommodityRdlPointer[1][1] = 9;
  f.ShowIncluded();
  EXPECT_TRUE(f.grid.Loaded());
  EXPECT_TRUE(f.grid.Enabled());
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 8);
  EXPECT_TRUE(f.grid.grdRes.HasFocus());
  EXPECT_EQ(f.grid.Label3.Caption(), "   Please stand by for grid update. Do not click any buttons....   ");
}

TEST(GridCloseTest, TheCloseBoxAnsweredNoKeepsTheEdits) {
  // Unlike cmdOkay, the close box stores nothing. Answering No must leave the window open, or the
  // second close would have nothing to act on.
  GridFixture f(EnterCell(1, 5, "9") +
                "close frmResGrid\n"
                "answer No\n"
                "close frmResGrid\n"
                "answer Yes\n");
  f.Include(1, 2);
  const std::string question =
      Box("Closing Residue Data Screen", "question", "[Yes]/No",
          "If you close this screen by clicking the X in the upper right corner, changes made since the last time "
          "the screen was redrawn will not be checked or saved internally. Are you sure you want to do this?");
  EXPECT_EQ(f.ShowIncluded(), question + "answer No\n" + question + "answer Yes\n");
  EXPECT_FALSE(f.grid.Loaded());
  EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);  // closed without storing
}

// ------------------------------------------------------------ Quick Save

TEST(GridQuickSaveTest, YesWritesTheFileAndKeepsTheGridOpenForEditing) {
  // Quick Save first stores the grid in the data set and then writes the file, so the 3.5 must
  // turn up in both. The window stays open and enabled, with the cursor back at row 1, column 4.
  GridFixture f(EnterCell(1, 5, "3.5") +
                "click frmResGrid.cmdQuickSave\n"
                "answer Yes\n"
                "answer OK\n");
  f.Include(1, 2);
  f.context.Editor().Show();
  // Copied before the run so the expected text is built from the name the save starts with.
  const std::string name = f.d.g_ResidueFileName;
  EXPECT_EQ(f.ShowIncluded(),
            QuickSaveQuestion(name) + "answer Yes\n" +
                Box("File saved", "information", "[OK]", "Residue file saved as " + name) + "answer OK\n");
  EXPECT_NE(f.folder.folder().Read("chem.R08").find("3.5"), std::string::npos);
  EXPECT_EQ(f.d.g_CommodityResidue[1], 3.5f);
  EXPECT_TRUE(f.grid.Enabled());
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 4);
}

// A Quick Save leaves g_FileSaved at 0, so the data set still counts as changed. The editor's own
// save command sets it to 1.
TEST(GridQuickSaveTest, QuickSaveLeavesTheFileUnsaved) {
  GridFixture f("click frmResGrid.cmdQuickSave\nanswer Yes\nanswer OK\n");
  f.Include(1, 2);
  f.ShowIncluded();
  EXPECT_EQ(f.d.g_FileSaved, 0);
}

// The question comes before anything is stored. After Cancel the 9 is still in the cell, but
// neither the data set nor the file has it; the cursor still moves to column 4.
TEST(GridQuickSaveTest, CancelStoresNothing) {
  GridFixture f(EnterCell(1, 5, "9") + "click frmResGrid.cmdQuickSave\nanswer Cancel\n");
  f.Include(1, 2);
  f.ShowIncluded();
  EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);
  EXPECT_EQ(f.Cell(1, 5), "9");
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 4);
  EXPECT_EQ(f.folder.folder().Read("chem.R08"), "");
}

TEST(GridQuickSaveTest, AnEntryStillOpenInTheBoxIsNotSaved) {
  // No Enter key follows the 9, so it is still in the edit box when the button is clicked. The
  // entry is dropped, the cell shows the stored 2 again, and that is what gets saved.
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"9\"\n"
      "click frmResGrid.cmdQuickSave\n"
      "answer Yes\n"
      "answer OK\n");
  f.Include(1, 2);
  f.ShowIncluded();
  EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);
  EXPECT_EQ(f.Cell(1, 5), "2");
  EXPECT_FALSE(f.grid.txtEdit.Visible());
}

TEST(GridQuickSaveTest, AFailedCheckWritesNothing) {
  GridFixture f("click frmResGrid.cmdQuickSave\nanswer Yes\nanswer OK\n");
  f.DefineSlots({5});
  f.Include(1, 2);
  // A pointer of -1 is a temporary value that the check rejects. The check runs after the
  // overwrite question is answered and before the file is written, which is why the file stays
  // empty here.
  f.d.g_CommodityRdlPointer[1][1] = -1;
  EXPECT_EQ(f.ShowIncluded(),
            QuickSaveQuestion(f.d.g_ResidueFileName) + "answer Yes\n" +
                Box("RDL pointer error", "information", "[OK]",
                    "RDL pointers with temporary value -1 must be changed to 0 or a valid RDL pointer value.") +
                "answer OK\n");
  EXPECT_EQ(f.folder.folder().Read("chem.R08"), "");
  // The form is disabled during the save, so a failed check must enable it again.
  EXPECT_TRUE(f.grid.Enabled());
}

TEST(GridQuickSaveTest, WithoutAFileNameItAsksThroughSaveAs) {
  GridFixture f("click frmResGrid.cmdQuickSave\nfile cancel\n");
  f.Include(1, 2);
  // Without a name there is nothing to overwrite, so the overwrite question is skipped and the
  // save dialog comes first.
  f.d.g_ResidueFileName.clear();
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript.rfind("save ", 0), 0u) << transcript;
  // The length of the expected ending is 12 characters, counting the line break. Nothing may
  // follow the cancelled dialog.
  EXPECT_EQ(transcript.substr(transcript.size() - 12), "file cancel\n");
  EXPECT_EQ(f.d.g_ResidueFileName, "");
  EXPECT_EQ(f.d.g_FileSaved, 0);
  EXPECT_EQ(f.folder.folder().Listing().find(".R08"), std::string::npos);
}

TEST(GridQuickSaveTest, RefusedWhileTheDistributionListIsOpen) {
  // The refusal comes first in the transcript, ahead of the overwrite question, so no answer is
  // needed for that question.
  GridFixture f("click frmResGrid.cmdShowDist\nclick frmResGrid.cmdQuickSave\nanswer OK\n");
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(),
            Box(kRdlOpen, "exclamation", "[OK]",
                "You must close the Residue Distribution List form before using the Quick Save feature.") +
                "answer OK\n");
}

TEST(GridQuickSaveTest, TheDataSetTakesTheDateTheSaveWrote) {
  GridFixture f("click frmResGrid.cmdQuickSave\nanswer Yes\nanswer OK\n");
  f.Include(1, 2);
  // An old date is planted so that a data set left unchanged by the save can be told from one that
  // was updated.
  f.d.g_ResidueFileDate = "01-15-2024/09:30:00";
  f.ShowIncluded();
  // The header's fifth line is the date of the save; the listing prints the
  // data set's date.
  std::istringstream file(f.folder.folder().Read("chem.R08"));
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(file, line);
  // The file's lines end in carriage return and line feed, and getline removes just the line feed.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Without this check, the comparison below would also pass if the file and the data set had both
  // kept the old date.
  EXPECT_NE(line, "01-15-2024/09:30:00");
  EXPECT_EQ(f.d.g_ResidueFileDate, line);
}

// ------------------------------------------------------------ the editor beside the grid

const std::string kGridStillOpen =
    Box("Residue grid is still open", "exclamation", "[OK]",
        "The residue assignment grid is still open, and what it shows is not yet in the residue file. Close it "
        "with 'Close (Exit)', or save from it with 'Quick Save', before you use this command of the residue file "
        "editor.");

// While the grid is loaded, each of these commands must show the same box and do nothing else. The
// unsaved 7.5 stays in its cell, the data set keeps its 2, and the file is neither closed nor
// written.
TEST(GridAndEditorTest, TheEditorsFileHeaderViewAndPrintCommandsWaitForTheGrid) {
  for (const char* menu :
       {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAS", "mnuClose", "mnuExit2", "mnuHeader", "mnuFoodSelTAS",
        "mnuFoodIncTAS", "mnuFoodIncAlph", "mnuFoodSelCrop", "mnuCGAdd", "mnuCGDrop", "mnuPrintAllTAS",
        "mnuPrintIncCG"}) {
    // Names the menu in a failure message, since the checks are the same for each one.
    SCOPED_TRACE(menu);
    GridFixture f(EnterCell(1, 5, "7.5") + "click frmResidueNH." + menu + "\nanswer OK\n");
    f.Include(1, 2);
    // The editor has to be on screen because the script clicks its menus while the grid is open.
    f.context.Editor().Show();
    EXPECT_EQ(f.ShowIncluded(), kGridStillOpen + "answer OK\n");
    EXPECT_TRUE(f.grid.Loaded());
    EXPECT_TRUE(f.grid.Visible());
    EXPECT_EQ(f.Cell(1, 5), "7.5");
    EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);
    EXPECT_EQ(f.d.g_FileOpen, 1);
    EXPECT_EQ(f.folder.folder().Read("chem.R08"), "");
    EXPECT_FALSE(f.context.headerForm.Loaded());
  }
}

TEST(GridAndEditorTest, WhatTheGridStoredIsSavedAndCountsAsAChange) {
  // A file marked saved while the grid is open (the main menu's editor
  // command does so) is marked changed again when the grid stores its rows.
  GridFixture f(EnterCell(1, 5, "7.5") +
                "click frmResidueNH.mnuSave\n"
                "answer OK\n"
                "click frmResGrid.cmdOkay\n"
                "click frmResidueNH.mnuClose\n"
                "answer Cancel\n"
                "click frmResidueNH.mnuSave\n"
                "answer Yes\n"
                "answer OK\n");
  f.Include(1, 2);
  f.context.Editor().Show();
  // If storing the grid did not set this back to 0, closing the file would not ask whether to save
  // it and the script's Cancel would have no question to answer.
  f.d.g_FileSaved = 1;
  const std::string name = f.d.g_ResidueFileName;
  // The first save is refused and cmdOkay adds no box. Cancel at the closing question then keeps
  // the file open, so the last save still has something to write.
  EXPECT_EQ(f.ShowIncluded(),
            kGridStillOpen + "answer OK\n" +
                Box("Hold on a minute!", "question", "[Yes]/No/Cancel",
                    "Do you want to save this file before closing it?") +
                "answer Cancel\n" +
                Box("Warning!", "question", "[Yes]/No/Cancel", "Overwrite existing file? (" + name + ")") +
                "answer Yes\n" + Box("File saved", "information", "[OK]", "Residue file saved as " + name) +
                "answer OK\n");
  EXPECT_NE(f.folder.folder().Read("chem.R08").find("7.5"), std::string::npos);
  EXPECT_EQ(f.d.g_FileSaved, 1);
}

// ------------------------------------------------------------ view controls

const std::string kPairQuestionEnd =
    "?\\n\\nNote: This form will be disabled during this operation.\\n\\nIf you want to change the number of RDL "
    "pointers allowed on the form by more than one at a time, you must click on the control box with the mouse to "
    "show the available numbers, then click again on the desired number.";

// Builds the question asked when a pair count is chosen. It appears before the count is tested
// against the file, so a refused count shows this box first as well.
std::string PairQuestion(int n) {
  return Box("Confirm Grid Change", "question", "[OK]/Cancel",
             "Change number of RDL pointers on grid to " + std::to_string(n) + kPairQuestionEnd);
}

TEST(GridPairCountTest, MorePairsRedrawTheGrid) {
  GridFixture f("select frmResGrid.cmbNIndices \"2\"\nanswer OK\n");
  f.Include(1, 2);
  f.d.g_CommodityRdlPointer[1][1] = 5;
  EXPECT_EQ(f.ShowIncluded(), PairQuestion(2) + "answer OK\n");
  EXPECT_EQ(f.d.g_NPointerColumnsShown, 2);
  // One pair takes a single column and gives 10 in all. From two pairs on, each takes two columns,
  // the pointer and a number beside it: 9 + 2 x 2 = 13 here, and 15 for three pairs.
  EXPECT_EQ(f.grid.grdRes.Cols(), 13);
  // Pair 1 now shows its second column, so pointer 5 is followed by its number 1.
  EXPECT_EQ(f.Cell(1, 8) + "|" + f.Cell(1, 9), "5|1");
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 4);
  // CurCol is the window's own record of the column and must agree with the grid after a redraw.
  EXPECT_EQ(f.grid.CurCol, 4);
  EXPECT_EQ(f.grid.cmbNIndices.Text(), "2");
}

TEST(GridPairCountTest, CancelShowsTheCountAgain) {
  GridFixture f("select frmResGrid.cmbNIndices \"4\"\nanswer Cancel\n");
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(), PairQuestion(4) + "answer Cancel\n");
  // The box already shows 4 when the question appears, so Cancel has to set it back to the count
  // in use.
  EXPECT_EQ(f.grid.cmbNIndices.Text(), "1");
  EXPECT_EQ(f.grid.grdRes.Cols(), 10);
}

TEST(GridPairCountTest, FewerPairsThanTheFileUsesAreRefused) {
  // The file's highest pair has risen to 3 since the window loaded.
  GridFixture f("select frmResGrid.cmbNIndices \"2\"\nanswer OK\nanswer OK\n");
  f.d.g_NPointerColumnsShown = 3;
  f.Include(1, 2);
  // Element 0 is not a pair. Pairs 1 to 3 are in use, so a request for 2 would hide the pointer 7
  // and is turned down.
  f.d.g_CommodityRdlPointer[1] = {0, 5, 6, 7, 0, 0};
  EXPECT_EQ(f.ShowIncluded(),
            PairQuestion(2) + "answer OK\n" +
                Box("Residue data grid", "information", "[OK]",
                    "Can't reduce number of RDL pointer columns displayed. Number of columns displayed must be at "
                    "least as many as the maximum number of RDL pointers on any one row in the current residue "
                    "file ( 3).") +
                "answer OK\n");
  EXPECT_EQ(f.d.g_NPointerColumnsShown, 3);
  EXPECT_EQ(f.grid.grdRes.Cols(), 15);
  // The grid must be visible again after the refusal, with three pairs in both the grid and the
  // box.
  EXPECT_TRUE(f.grid.grdRes.Visible());
  EXPECT_EQ(f.grid.cmbNIndices.Text(), "3");
}

TEST(GridOrderTest, TheOrderButtonStoresAndDropsAnOpenEntry) {
  // Column 9 holds the comment while one pair is shown. This entry is finished with Enter and gets
  // stored, whereas the 9 typed next is still open in the edit box and is lost.
  GridFixture f(EnterCell(1, 9, "kept") +
                "cell frmResGrid.grdRes 1 5\n"
                "type frmResGrid.grdRes \"9\"\n"
                "click frmResGrid.cmdsort1\n");
  f.Include(1, 2);
  f.Include(2, 3);
  f.ShowIncluded();
  EXPECT_EQ(f.d.g_ViewAlphabetic, 1);
  // The caption names the order that the next click would bring back.
  EXPECT_EQ(f.grid.cmdsort1.Caption(), "Resort to &Code Order");
  EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);
  EXPECT_EQ(f.d.g_CommodityComment[1], "kept");
  // The expected first row is worked out from the catalogue's names, so the test does not depend
  // on which of the two sorts first.
  const bool firstIsOne = f.Master(1).name < f.Master(2).name;
  EXPECT_EQ(f.Cell(1, 0), firstIsOne ? "1" : "2");
  EXPECT_TRUE(f.grid.grdRes.HasFocus());
}

TEST(GridCropGroupTest, RefusedWhileTheDistributionListIsOpenAndNothingChanges) {
  // The refusal must come before the grid is stored, so even the finished 9 stays out of the data
  // set.
  GridFixture f(EnterCell(1, 5, "9") +
                "click frmResGrid.cmdShowDist\n"
                "click frmResGrid.cmdSort2\n"
                "answer OK\n");
  f.Include(1, 2);
  EXPECT_EQ(f.ShowIncluded(), Box(kRdlOpen, "exclamation", "[OK]",
                                  "You must close the Residue Distribution List form before changing crop group "
                                  "order.") +
                                  "answer OK\n");
  EXPECT_EQ(f.d.g_ViewByCropGroup, 0);
  EXPECT_EQ(f.d.g_CommodityResidue[1], 2.0f);
  EXPECT_TRUE(f.grid.Loaded());
}

TEST(GridCropGroupTest, TurningGroupsOnHandsOverToTheEditorsChooser) {
  // The group of commodity 1, for the box the person checks afterwards.
  const installation::Catalogue master = MasterList(0);
  // The catalogue's list counts from 0, while the data set is indexed by commodity number, so
  // commodity 1 is element 0 here.
  std::string code = master.commodities[0].cropGroup;
  // Crop groups are numbered from 1, hence the extra element; flags[0] stands for no group.
  std::vector<int16_t> flags(common::kCsfiiCropGroups + 1, 0);
  common::CropGroupMembership none;
  common::getcg(0, code, flags, 0, none);
  // Finds the lowest group that holds commodity 1. The search relies on the commodity belonging to
  // at least one.
  int group = 1;
  while (flags[group] == 0) ++group;
  GridFixture f("click frmResGrid.cmdSort2\n"
                "click frmResidueORV.chkCG(" + std::to_string(group) + ")\n"
                "click frmResidueORV.cmdDisplay\n",
                0);
  f.Include(1, 2);
  f.d.g_ViewIncludedOnly = 1;
  f.grid.Show();
  f.host.Play();
  // Neither closing the grid for the chooser nor opening it again may ask anything.
  EXPECT_EQ(f.host.Transcript(), "");
  frmResidue& editor = f.context.Editor();
  EXPECT_EQ(f.d.g_ViewByCropGroup, 1);
  EXPECT_TRUE(f.grid.Loaded());  // opened again by Display
  EXPECT_EQ(f.Cell(1, 0), "1");
  EXPECT_EQ(f.grid.cmdSort2.Caption(), "Turn CropGrps &Off");
  // The chooser offers just the groups that the included commodity belongs to; the other boxes are
  // disabled.
  for (int g = 1; g <= common::kCsfiiCropGroups; ++g) EXPECT_EQ(editor.chkCG(g).Enabled(), flags[g] != 0) << g;
  EXPECT_EQ(editor.chkCG(group).Caption(), f.context.catalogue.g_CropGroupName[group]);
}

TEST(GridCropGroupTest, TheChooserIsPreparedAndTheGridClosesWithoutAQuestion) {
  // The script has no answer line, so a question while the grid closes would show up as a failure.
  GridFixture f("click frmResGrid.cmdSort2\n", 0);
  f.Include(1, 2);
  f.ShowIncluded();
  frmResidue& editor = f.context.Editor();
  EXPECT_FALSE(f.grid.Loaded());
  EXPECT_TRUE(editor.Visible());
  // The list type is written out because the controls are of different classes and the compiler
  // could not find a common pointer type by itself.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&editor.frameCGChoice, &editor.cmdDisplay,
                                                            &editor.cmdCancel, &editor.cmdClearAll, &editor.lblCGCheck})
    EXPECT_TRUE(c->Visible()) << c->Name();
  // The editor's menus are off while the chooser is showing, so the choice has to be finished or
  // cancelled there first.
  for (ui::Menu* m : {&editor.mnuFile, &editor.mnuHeader, &editor.mnuCropGroupActions, &editor.mnuFood, &editor.mnuHdr,
                      &editor.mnuHlp})
    EXPECT_FALSE(m->Enabled()) << m->Name();
}

TEST(GridCropGroupTest, TurningGroupsOffRedrawsAllOfTheView) {
  GridFixture f("click frmResGrid.cmdSort2\n", 0);
  f.d.g_ResidueFileName = "/w/chem.R08";  // short enough for the view's caption
  const int c = f.CheckAllCropGroups(false);
  f.Include(c, 2);
  // The view starts grouped, so this click turns the groups off. That direction needs no chooser,
  // and the grid is redrawn at once and stays loaded.
  f.d.g_ViewByCropGroup = 1;
  f.ShowIncluded();
  EXPECT_EQ(f.d.g_ViewByCropGroup, 0);
  EXPECT_TRUE(f.grid.Loaded());
  // One heading row and one row for the included commodity.
  EXPECT_EQ(f.grid.grdRes.Rows(), 2);  // listed once again
  EXPECT_EQ(f.grid.Caption(), "Residue Assignment Grid: Selected Commodity codes only. Residue file = " +
                                  f.d.g_ResidueFileName);
}

}  // namespace
}  // namespace dietary
