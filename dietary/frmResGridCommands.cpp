// The residue grid window's commands: Close (Exit), Quick Save, Show RDL,
// Help, the close guard and the grid's click; and its view controls: the
// pair count, the order and the crop-group toggle.
#include <algorithm>
#include <array>

#include "common/CropGroupCodes.h"
#include "dietary/PelqContext.h"
#include "dietary/ResGridLayout.h"
#include "dietary/frmResGrid.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

const char* const kCrLf = "\r\n";
const char* const kReadingAndClosing = "         Reading and closing grid. Please do not click any buttons....   ";
const char* const kStandByShort = "   Please stand by for grid update. Do not click any buttons....   ";
const char* const kStandByLong = "      Please stand by for grid update. Do not click any buttons....     ";

}  // namespace

// Returns the five editor controls that make up the crop-group chooser. HandOverToCropGroupChooser
// shows them and cmdOkay_Click hides them from this same list, so a control added here follows
// both. The pointers lead into the editor passed in and are valid as long as it lives.
std::array<ui::Control*, 5> frmResGrid::ChooserOf(frmResidue& editor) {
  return {&editor.frameCGChoice, &editor.cmdDisplay, &editor.cmdCancel, &editor.cmdClearAll, &editor.lblCGCheck};
}

// Returns true when the caller must stop. The flag tested is the one cmdShowDist_Click sets; the
// open list is brought forward before the message, so the user sees which window to close. With
// the flag at 0 nothing is shown.
bool frmResGrid::RefuseWhileRdlOpen(const char* message) {
  if (context_.data.g_RdlFormOpen == 0) return false;
  context_.rdlForm.Show(ui::vbModeless, this);
  MsgBox(message, ui::vbExclamation, "RDL list is still open");
  return true;
}

// Hides the grid and disables the window, then lets waiting events run so that a caption set just
// before can be painted ahead of the long work. A caller that keeps the window open has to undo
// both, with SetEnabled(true) and FocusGrid.
void frmResGrid::BeginBusy() {
  grdRes.SetVisible(false);
  SetEnabled(false);
  DoEvents();
}

void frmResGrid::FocusGrid() {
  grdRes.SetVisible(true);
  // The test comes after the grid is made visible, since a hidden control cannot take the focus. A
  // grid that still cannot take it is merely shown.
  if (grdRes.CanTakeFocus()) grdRes.SetFocus();
}

// ------------------------------------------------------------ Close (Exit)

void frmResGrid::cmdOkay_Click() {
  EndCellEdit();
  if (RefuseWhileRdlOpen("You must close the Residue Distribution List form before closing the residue "
                         "assignment grid.")) {
    return;
  }
  Label3.SetCaption(kReadingAndClosing);
  BeginBusy();
  context_.rdlForm.Unload();
  int16_t status = 0;
  // A nonzero status on return means the grid was not accepted: the window is enabled again and
  // stays open, and nothing below runs.
  GridToArray(status);
  if (status != 0) {
    Label3.SetCaption(kStandByShort);
    SetEnabled(true);
    FocusGrid();
    return;
  }
  SetEnabled(true);
  // Must be set before Unload: Form_QueryUnload reads it to skip its question about lost changes,
  // and resets it.
  ClosingByOkay = 1;
  Label3.SetCaption(kStandByLong);
  Unload();

  // context_ is still used after Unload, so unloading must leave this form object alive.
  ResidueDataSet& d = context_.data;
  d.g_FileSaved = 0;  // the rows just stored may differ from the file
  // Entry 0 is no commodity and is skipped, so the array must have at least that entry. Residues
  // {0, 0.5, 0, 2} give a count of 2.
  d.g_NIncludedCommodities = static_cast<int16_t>(
      std::count_if(d.g_CommodityResidue.begin() + 1, d.g_CommodityResidue.end(), [](float r) { return r != 0; }));
  frmResidue& editor = context_.Editor();
  editor.mnuFoodViewInc.SetEnabled(d.g_NIncludedCommodities > 0);
  for (ui::Control* control : ChooserOf(editor)) control->SetVisible(false);
  editor.Show();
}

// ------------------------------------------------------------ Quick Save

void frmResGrid::cmdQuickSave_Click() {
  EndCellEdit();
  if (RefuseWhileRdlOpen("You must close the Residue Distribution List form before using the Quick Save feature.")) {
    return;
  }
  ResidueDataSet& d = context_.data;
  // A data set without a file name has nothing to overwrite: it is saved
  // through Save As, which asks for a name.
  int answer = ui::vbNo;
  if (!d.g_ResidueFileName.empty()) {
    answer = MsgBox("Overwrite existing file? (" + d.g_ResidueFileName + ")" + kCrLf + kCrLf +
                        "Note: This form will be disabled during file save operation.",
                    ui::vbYesNoCancel | ui::vbQuestion, "Quick Save");
  }
  // Cancel leaves before the grid is read: nothing is stored or saved, and the cursor goes to the
  // first row.
  if (answer == ui::vbCancel) {
    grdRes.SetRow(1);
    grdRes.SetCol(kNffColumn);
    SetEnabled(true);
    Show();
    FocusGrid();
    return;
  }
  BeginBusy();
  int16_t status = 0;
  GridToArray(status);
  // The water check runs only on a grid that was read without error. A nonzero status from either
  // step ends the save before a file is written.
  if (status == 0) context_.Editor().CheckWater(status);
  if (status != 0) {
    FinishQuickSave(status, false);
    return;
  }
  if (d.g_ChemicalName.empty()) {
    MsgBox("Warning.  You have not yet named the chemical in the header form. This file will be saved now, but "
           "before you close this file you should go to the header screen and enter a chemical name.",
           ui::vbExclamation, "Header missing");
  }
  status = SaveResidueFile(answer);
  FinishQuickSave(status, status == 0);
}

// Saves under a new name for vbNo, which stands both for the user's No and for a data set without
// a file name; otherwise it overwrites the current file. Returns 0 on success; a cancelled Save As
// counts as failure with 1.
int16_t frmResGrid::SaveResidueFile(int answer) {
  ResidueDataSet& d = context_.data;
  if (answer == ui::vbNo) {
    // SaveAs works on a copy of the name, so cancelling leaves the data set's own file name
    // untouched.
    std::string name = d.g_ResidueFileName;
    int16_t cancelled = 0;
    context_.Editor().SaveAs(name, 1, cancelled);
    if (cancelled != 0) return 1;
    d.g_ResidueFileName = name;
    return 0;
  }
  return context_.Editor().SaveResidueFile();
}

// Common end of a Quick Save once the grid has been read, whether it worked or not: redraws the
// rows, puts the cursor on the first row and undoes BeginBusy.
void frmResGrid::FinishQuickSave(int16_t status, bool saved) {
  ShowFoods(status);
  grdRes.SetRow(1);
  grdRes.SetCol(kNffColumn);
  if (!saved) Show();
  grdRes.SetEnabled(true);
  grdRes.SetVisible(true);
  SetEnabled(true);
  FocusGrid();
  // Saved or not, the grid stays open for editing: the file counts as not
  // saved, so that closing it later asks.
  if (saved) context_.data.g_FileSaved = 0;
}

// ------------------------------------------------------------ Show RDL, Help

void frmResGrid::cmdShowDist_Click() {
  EndCellEdit();
  FocusGrid();
  context_.rdlForm.Show(ui::vbModeless, this);
  // A modeless Show returns while the list is still open, so the flag is set at once. From then on
  // RefuseWhileRdlOpen blocks closing, Quick Save and the crop-group toggle.
  context_.data.g_RdlFormOpen = 1;
}

void frmResGrid::cmdHelp_Click() {
  EndCellEdit();
  context_.resHelpForm.Show(ui::vbModal);
}

// ------------------------------------------------------------ close guard

void frmResGrid::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  if (RefuseWhileRdlOpen("You must close the Residue Distribution List form before closing the residue "
                         "assignment grid")) {
    Cancel = 1;
    return;
  }
  if (ClosingByOkay == 1) {
    ClosingByOkay = 0;
    return;
  }
  if (MsgBox("If you close this screen by clicking the X in the upper right corner, changes made since the last "
             "time the screen was redrawn will not be checked or saved internally. Are you sure you want to do "
             "this?",
             ui::vbYesNo | ui::vbQuestion, "Closing Residue Data Screen") == ui::vbNo) {
    Cancel = 1;
  }
}

void frmResGrid::grdRes_Click() {
  // The old position must be saved before the new one is read. FillSelectedBlock compares the two
  // to tell a first click from a second on the same cell, and grdRes_DblClick copies from the
  // previous cell. Clicking row 3 and then row 7 leaves PrevRow 3 and CurRow 7.
  PrevCol = CurCol;
  PrevRow = CurRow;
  CurCol = static_cast<int16_t>(grdRes.Col());
  CurRow = static_cast<int16_t>(grdRes.Row());
  FillSelectedBlock();
}

// ------------------------------------------------------------ view controls

void frmResGrid::cmbNIndices_Click() {
  if (loading_) return;  // the load fills and sets the box itself
  EndCellEdit();
  ResidueDataSet& d = context_.data;
  const int16_t old = d.g_NPointerColumnsShown;
  const std::string text = cmbNIndices.Text();
  // Accepts a single digit from 1 to 5: "3" gives 3, while "12", "0" or an empty box gives 0 and
  // is treated as no change.
  const int16_t wanted = text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? static_cast<int16_t>(text[0] - '0') : 0;
  if (wanted == 0 || wanted == old) {
    FocusGrid();
    return;
  }
  if (MsgBox("Change number of RDL pointers on grid to" + numtext::LeadingBlankText(wanted) + "?" + kCrLf + kCrLf +
                 "Note: This form will be disabled during this operation." + kCrLf + kCrLf +
                 "If you want to change the number of RDL pointers allowed on the form by more than one at a time, "
                 "you must click on the control box with the mouse to show the available numbers, then click "
                 "again on the desired number.",
             ui::vbOKCancel | ui::vbQuestion, "Confirm Grid Change") == ui::vbCancel) {
    cmbNIndices.SetText(numtext::ShortText(old));
    FocusGrid();
    return;
  }
  grdRes.SetVisible(false);
  SetEnabled(false);
  int16_t status = 1;
  // The rows are read back before SetUpGrid and ShowFoods rebuild the grid, so that edits are not
  // lost with the old columns.
  GridToArray(status);
  // The new count may not be lower than the pairs in use. With g_NPointerColumns at 3, a wish for
  // 2 is refused and 3, 4 or 5 is accepted.
  if (wanted >= d.g_NPointerColumns) {
    d.g_NPointerColumnsShown = wanted;
    SetUpGrid();
    topRow_ = 1;
    ShowFoods(status);
    SetEnabled(true);
    FocusGrid();
    grdRes.SetRow(1);
    grdRes.SetCol(kNffColumn);
    // Keeps the remembered cell in step with the cursor just placed, because CheckEntry goes by
    // CurRow and CurCol.
    CurRow = 1;
    CurCol = kNffColumn;
    cmbNIndices.SetText(numtext::ShortText(d.g_NPointerColumnsShown));
    return;
  }
  MsgBox("Can't reduce number of RDL pointer columns displayed. Number of columns displayed must be at least as "
         "many as the maximum number of RDL pointers on any one row in the current residue file (" +
             numtext::LeadingBlankText(d.g_NPointerColumns) + ").",
         ui::vbInformation, "Residue data grid");
  SetEnabled(true);
  grdRes.SetRow(1);
  grdRes.SetCol(kNffColumn);
  // The grid keeps its pairs, and the box says so again.
  cmbNIndices.SetText(numtext::ShortText(old));
  FocusGrid();
}

void frmResGrid::cmdsort1_Click() {
  EndCellEdit();
  BeginBusy();
  int16_t status = 1;
  // Read while the flag still describes the order on screen; the flag is flipped afterwards and
  // ShowFoods lists the rows in the new order.
  GridToArray(status);
  ResidueDataSet& d = context_.data;
  d.g_ViewAlphabetic = d.g_ViewAlphabetic == 1 ? 0 : 1;
  ShowFoods(status);
  SetEnabled(true);
  FocusGrid();
}

// Turning the crop-group view off only redraws this window. Turning it on closes the window and
// passes control to the chooser on the editor form. If the grid cannot be read without error, the
// view stays as it was and the rows are redrawn.
void frmResGrid::cmdSort2_Click() {
  EndCellEdit();
  if (RefuseWhileRdlOpen("You must close the Residue Distribution List form before changing crop group order.")) {
    return;
  }
  BeginBusy();
  ResidueDataSet& d = context_.data;
  int16_t status = 0;
  GridToArray(status);
  if (status == 0) {
    if (d.g_ViewByCropGroup == 0) {
      HandOverToCropGroupChooser();
      return;
    }
    d.g_ViewByCropGroup = 0;
  }
  ShowFoods(status);
  SetEnabled(true);
  FocusGrid();
}

void frmResGrid::HandOverToCropGroupChooser() {
  ResidueDataSet& d = context_.data;
  common::Catalogue& cat = context_.catalogue;
  d.g_ViewByCropGroup = 1;
  frmResidue& editor = context_.Editor();
  editor.Load();
  for (ui::Control* control : ChooserOf(editor)) control->SetVisible(true);
  for (ui::Menu* menu : {&editor.mnuFile, &editor.mnuHeader, &editor.mnuCropGroupActions, &editor.mnuFood,
                         &editor.mnuHdr, &editor.mnuHlp})
    menu->SetEnabled(false);

  // The groups that hold a commodity with a residue.
  const int16_t dataSet = context_.support.g_DataSetFlag;
  const int groups = cat.g_NCropGroups;
  // Sized for the larger of the two group counts plus one, because groups count from 1. Counts of
  // 20 and 22 give 23 entries, indexes 0 to 22, so both getcg and the loop over the boxes stay in
  // range.
  std::vector<int16_t> inUse(static_cast<size_t>(std::max(groups, common::CropGroupCount(dataSet))) + 1, 0);
  // The smaller limit wins, so a master count beyond the residue array is not followed past its
  // end.
  const int last = std::min<int>(context_.support.g_NMasterCommodities, static_cast<int>(d.g_CommodityResidue.size()) - 1);
  for (int c = 1; c <= last; ++c) {
    if (d.g_CommodityResidue[c] == 0) continue;
    std::string code = cat.g_CommodityCropGroup[c];
    common::getcg(dataSet, code, inUse, 0, cat.g_CatNo);
  }
  auto name = [&cat](int g) {
    return static_cast<size_t>(g) < cat.g_CropGroupName.size() ? cat.g_CropGroupName[static_cast<size_t>(g)] : "";
  };
  editor.chkCG(0).SetCaption(name(0));
  for (int g = 1; g <= groups; ++g) {
    const auto index = static_cast<int16_t>(g);
    // The boxes form a control array that may have gaps; a group without a box is passed over.
    if (!editor.chkCG.Exists(index)) continue;
    ui::CheckBox& box = editor.chkCG(index);
    // A box is cleared and disabled only if its group holds no residue and the view is limited to
    // included commodities. In the full view empty groups can be chosen too.
    if (inUse[static_cast<size_t>(g)] == 0 && d.g_ViewIncludedOnly != 0) {
      box.SetValue(ui::vbUnchecked);
      box.SetEnabled(false);
    } else {
      box.SetEnabled(true);
    }
    box.SetCaption(name(g));
  }
  ClosingByOkay = 1;
  SetEnabled(true);
  Unload();
  editor.Show();
}

}  // namespace dietary
