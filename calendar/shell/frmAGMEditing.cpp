// Grid editing of the master list editor: cell activation, the RUD file
// pick with the scan that marks a row's active routes, the keys of the
// grid, the floating edit box with its entry checks, deleting and
// inserting rows.
#include "calendar/SorvContext.h"
#include "calendar/inputs/InputPaths.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/shell/MissingFile.h"
#include "calendar/shell/frmAGM.h"
#include "common/GridEdit.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// Turns keys and clicks on the grid into changes of the list's rows. The current and previous cell
// are kept in st_; from them BeginGridCellEdit selects a cell, opens the file dialog or opens the
// floating edit box, whose text is checked when the focus leaves it and stored by CommitEdit.
// Picking and inserting a file share AskRudFile and ScanAndMarkRow, which sets the row's route
// flags and colours. Those flags lie outside the grid, so whatever moves a row must move them too.
constexpr const char* kTitle = "AGM File Editor";
// ValidateLinkCode looks up a single uppercase character here, so every character is a code of its
// own and the string needs no separators.
constexpr const char* kLinkCodes = "1234ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int16_t kKeyDelete = 46;

bool IsNumericLink(const std::string& code) { return code == "1" || code == "2" || code == "3" || code == "4"; }
bool TakesPercentage(const std::string& code) { return code == "2" || code == "3" || code == "4"; }

// Folders compare as the host names them, without regard to case.
bool SameFolder(const std::string& a, const std::string& b) {
  // Both sides get a final separator before they are compared, so a folder written with one and
  // the same folder written without one match.
  return strings::UpperCase(files::WithFinalSeparator(files::ToHostPath(a))) ==
         strings::UpperCase(files::WithFinalSeparator(files::ToHostPath(b)));
}

}  // namespace

// ------------------------------------------------------------ activation

void frmAGM::BeginGridCellEdit(int16_t& col, int16_t& row, int16_t& prevCol, int16_t& prevRow) {
  // A selection across several columns is not edited: it is reduced to the name column and the
  // call ends there.
  if (grdAGM.ColSel() != grdAGM.Col()) {
    grdAGM.SetColSel(kNameCol);
    grdAGM.SetCol(kNameCol);
    return;
  }
  if (grdAGM.RowSel() < grdAGM.Row()) {
    grdAGM.SetRowSel(grdAGM.Row());
    return;
  }
  // With row 3, column 2 before and row 3, column 4 now, the pairs differ and the cell is only
  // made current. The same cell twice in a row goes on to the switch below.
  if (col != prevCol || row != prevRow) {
    grdAGM.SetRow(row);
    grdAGM.SetCol(col < 1 ? kNameCol : col);
    return;
  }
  // Codes and factors belong to a file, so their cells open only in a row that has a name.
  const bool named = !strings::Trim(grdAGM.TextMatrix(row, kNameCol)).empty();
  switch (col) {
    case kNameCol:
      PickRudFile(row);
      return;
    case kCodeCol:
      if (named) common::MsFlexGridEdit(grdAGM, txtEdit, ui::vbKeySpace);
      return;
    case kPercentCol:
      if (!TakesPercentage(strings::Trim(grdAGM.TextMatrix(row, kCodeCol)))) {
        MsgBox("Link Percentages can only be entered for Link Codes 2,3, and 4.", ui::vbInformation, kTitle);
        return;
      }
      common::MsFlexGridEdit(grdAGM, txtEdit, ui::vbKeySpace);
      return;
    default:
      if (col >= kFirstPotencyCol && named) common::MsFlexGridEdit(grdAGM, txtEdit, ui::vbKeySpace);
      return;
  }
}

// ------------------------------------------------------------ the RUD file pick

std::string frmAGM::AskRudFile(const std::string& title, const std::string& proposed, bool folderFirst) {
  std::string name = proposed;
  while (true) {
    // Empty after each load, so the first dialog opens in the list's folder and later ones in the
    // folder of the last accepted file.
    if (st_.g_AGMEditorRUDFolder.empty()) st_.g_AGMEditorRUDFolder = AGMFolder();
    CommonDialog1.SetDialogTitle(title);
    CommonDialog1.SetFileName(name);
    CommonDialog1.SetFilter("RUD files (*.RUD)|*.RUD");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir(st_.g_AGMEditorRUDFolder);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!chosen) return "";
    name = CommonDialog1.FileName();
    if (name.empty()) return "";
    if (!files::HasExtension(name, "RUD")) {
      MsgBox(name + " is not a valid RUD file. RUD files must have the extension '.RUD'", ui::vbExclamation, kTitle);
      return "";
    }
    // An insertion takes the folder before it looks for the file, a pick
    // only once the file is found.
    const std::string folder = FolderOfName(name);
    if (folderFirst) st_.g_AGMEditorRUDFolder = folder.empty() ? AGMFolder() : folder;
    if (!files::FileExists(name)) {
      // Going round again keeps the missing name as the proposal, so it can be corrected instead
      // of typed anew.
      if (AskAgainForMissingFile(*this, name, kTitle)) continue;
      return "";
    }
    if (!folderFirst && !folder.empty()) st_.g_AGMEditorRUDFolder = folder;
    return name;
  }
}

std::string frmAGM::CellNameOf(const std::string& path) {
  const std::string folder = FolderOfName(path);
  // The folder is cut off by its length, which leaves the bare name only as long as FolderOfName
  // returns the leading part of path with its final separator.
  if (!folder.empty() && SameFolder(folder, AGMFolder())) return path.substr(folder.size());
  return path;
}

void frmAGM::PickRudFile(int32_t row) {
  // Files must fill the rows without gaps, because DeleteRow stops moving rows at the first empty
  // name. Row 1 has nothing above it and is let through.
  if (row > 1 && strings::Trim(grdAGM.TextMatrix(row - 1, kNameCol)).empty()) {
    MsgBox("You can't leave blank rows before you enter an RUD filename.", ui::vbInformation, kTitle);
    return;
  }
  const std::string path = AskRudFile("Add RUD filename to AGM file", grdAGM.TextMatrix(row, kNameCol), false);
  if (path.empty()) return;
  // Set before the scan, which empties the cell again when it refuses the file. The scan gets the
  // whole path, since the cell may hold only the bare name.
  grdAGM.SetTextMatrix(row, kNameCol, CellNameOf(path));
  if (ScanAndMarkRow(row, path)) grdAGM.SetCol(kCodeCol);
  grdAGM.SetFocus();
}

bool frmAGM::ScanAndMarkRow(int32_t row, const std::string& path) {
  ScenarioTables& t = cx_.scenario;
  // Only one file is scanned, so it takes index 1 whatever its grid row; the results are read at
  // index 1 and stored under row.
  SizeScanTables(t, 1);
  int16_t version = 0;
  int16_t status = 0;
  ShowOutcome(host(), cx_.scanTreatmentFile(cx_, path, 1, kScanMode, kProbeRoute, version, status));
  if (status != 0) {
    if (status == 1)
      MsgBox("RUD file " + path + " does not have a currently valid RUD file format. Can't use this file.",
             ui::vbExclamation, "Warning");
    grdAGM.SetTextMatrix(row, kNameCol, "");
    return false;
  }
  for (int k = 1; k <= 3; ++k) {
    // Inactive routes are written too, so a file that replaces another also clears the routes only
    // the earlier one had. Route 3 counts as active as well when route 2 is completed and the
    // hand-to-mouth flag is 1.
    const bool active = t.g_RouteCompleted(k) != 0 || (k == 3 && t.g_RUDHandToMouth(1) == 1 && t.g_RouteCompleted(2) != 0);
    st_.g_AGMEditorRouteActive(row, k) = active ? 1 : 0;
    SetPotencyColor(row, kFirstPotencyCol + k - 1, active);
  }
  return true;
}

// ------------------------------------------------------------ keys

void frmAGM::grdAGM_KeyDown(int16_t& KeyCode, int16_t Shift) {
  // Cleared at each key down, so the mark holds only for the key press that follows Shift+Tab.
  st_.g_AGMEditorBackTab = 0;
  if (KeyCode == ui::vbKeyTab && Shift == ui::vbShiftMask) {
    st_.g_AGMEditorBackTab = 1;
    return;
  }
  if (KeyCode == kKeyDelete) DeleteRow();
  if (!grdAGM.HasFocus() && !txtEdit.Visible()) grdAGM.SetFocus();
}

void frmAGM::grdAGM_KeyPress(int16_t& KeyAscii) {
  const int32_t row = grdAGM.Row();
  const int32_t col = grdAGM.Col();
  const int16_t lastCol = st_.g_AGMEditorLastCol;
  // The first branch that fits takes the key, so their order matters: Shift+Tab must be caught
  // before the plain Tab test, and a typed character reaches the edit box only when no earlier
  // branch wanted it.
  if (grdAGM.ColSel() != col) {
    grdAGM.SetColSel(col);
  } else if (st_.g_AGMEditorBackTab == 1) {
    // Back from column 1 of row 4 leads to column 6 of row 3; in column 1 of row 1 the cell stays.
    if (col > 1) {
      grdAGM.SetCol(col - 1);
    } else if (row > 1) {
      grdAGM.SetRow(row - 1);
      grdAGM.SetCol(lastCol);
    }
  } else if (KeyAscii == ui::vbKeyTab) {
    // Forward from column 6 of row 4 leads to column 1 of row 5; in the last cell of row 50 the
    // cell stays.
    if (col < lastCol) {
      grdAGM.SetCol(col + 1);
    } else if (row < kRows) {
      grdAGM.SetRow(row + 1);
      grdAGM.SetCol(kNameCol);
    }
  } else if (KeyAscii == ui::vbKeyReturn && grdAGM.RowSel() != row) {
    // The old cell must be saved before the new one overwrites it. The other way round both pairs
    // would be equal, and Enter would edit at once where it should first select.
    st_.g_AGMEditorPrevCol = st_.g_AGMEditorCol;
    st_.g_AGMEditorPrevRow = st_.g_AGMEditorRow;
    st_.g_AGMEditorCol = static_cast<int16_t>(col);
    st_.g_AGMEditorRow = static_cast<int16_t>(row);
    BeginGridCellEdit(st_.g_AGMEditorCol, st_.g_AGMEditorRow, st_.g_AGMEditorPrevCol, st_.g_AGMEditorPrevRow);
  } else if (col == kPercentCol && !TakesPercentage(strings::Trim(grdAGM.TextMatrix(row, kCodeCol)))) {
    MsgBox("Link Percentage can only be used with Link Codes 2,3, and 4", ui::vbInformation, kTitle);
  } else if (col != kNameCol) {
    // The entry checks take their cell from these fields, so they are set before the box opens.
    st_.g_AGMEditorCol = static_cast<int16_t>(col);
    st_.g_AGMEditorRow = static_cast<int16_t>(row);
    common::MsFlexGridEdit(grdAGM, txtEdit, KeyAscii);
  }
  if (!txtEdit.Visible() && !grdAGM.HasFocus()) grdAGM.SetFocus();
}

void frmAGM::grdAGM_MouseDown(int16_t Button) {
  if (Button == ui::vbRightButton) {
    InsertRow();
    return;
  }
  if (!grdAGM.HasFocus()) grdAGM.SetFocus();
}

// ------------------------------------------------------------ the edit box

// The box's text goes into the grid's current cell; an entry that changes
// the cell is a change of the list.
void frmAGM::CommitEdit() {
  if (!txtEdit.Visible()) return;
  const int32_t row = grdAGM.Row(), col = grdAGM.Col();
  // Must compare before the next statement overwrites the cell; an entry equal to the old text
  // leaves the saved flag alone.
  if (grdAGM.TextMatrix(row, col) != txtEdit.Text() && st_.g_AGMEditorOpen == 1) st_.g_AGMEditorSaved = 0;
  grdAGM.SetTextMatrix(row, col, txtEdit.Text());
  txtEdit.SetVisible(false);
}

void frmAGM::txtEdit_KeyPress(int16_t& KeyAscii) {
  // A zeroed key is dropped, so Enter never reaches the box's text.
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void frmAGM::BackToEditedCell() {
  txtEdit.SetVisible(false);
  grdAGM.SetRow(st_.g_AGMEditorRow);
  grdAGM.SetCol(st_.g_AGMEditorCol);
  // Equal pairs make a following BeginGridCellEdit take this for a second click on the same cell,
  // which is how a refused entry gets its box back.
  st_.g_AGMEditorPrevCol = st_.g_AGMEditorCol;
  st_.g_AGMEditorPrevRow = st_.g_AGMEditorRow;
}

void frmAGM::txtEdit_LostFocus() {
  // Escape hides the box before the focus leaves it: that entry is dropped.
  if (!txtEdit.Visible()) return;
  // The column comes from st_, where the edit began, because the grid's own current cell can
  // already be another one.
  const int16_t col = st_.g_AGMEditorCol;
  if (col == kCodeCol) ValidateLinkCode();
  else if (col == kPercentCol) ValidateLinkPercent();
  else if (col >= kFirstPotencyCol && col <= 6) ValidatePotency();
}

void frmAGM::ValidateLinkCode() {
  const std::string entry = strings::Trim(txtEdit.Text());
  if (entry.empty()) return;
  // Only the first character counts: "b12" becomes B and is accepted, "5x" becomes 5 and is
  // refused.
  const std::string code = strings::UpperCase(entry.substr(0, 1));
  txtEdit.SetText(code);
  if (std::string_view(kLinkCodes).find(code) != std::string_view::npos) {
    const int32_t row = st_.g_AGMEditorRow;
    grdAGM.SetTextMatrix(row, kCodeCol, code);
    // Changing a code from 2 to A, for example, empties the percentage, which has no meaning with
    // the new code.
    if (!TakesPercentage(code)) grdAGM.SetTextMatrix(row, kPercentCol, "");
    return;
  }
  BackToEditedCell();
  MsgBox("Link Code must be 1,2,3,4 or a single alpha character (A-Z)", ui::vbInformation, kTitle);
  txtEdit.SetText("");
  BeginGridCellEdit(st_.g_AGMEditorCol, st_.g_AGMEditorRow, st_.g_AGMEditorPrevCol, st_.g_AGMEditorPrevRow);
}

void frmAGM::ValidateLinkPercent() {
  const std::string entry = strings::Trim(txtEdit.Text());
  if (entry.empty()) return;
  const float p = static_cast<float>(numtext::LeadingNumber(entry));
  // 0 is refused, 0.5 and 100 pass, 101 is refused. An empty entry has already left above without
  // a check.
  if (p > 0 && p <= 100) return;
  BackToEditedCell();
  MsgBox("Link Percentage must be greater than 0 and < = 100", ui::vbInformation, kTitle);
  BeginGridCellEdit(st_.g_AGMEditorCol, st_.g_AGMEditorRow, st_.g_AGMEditorPrevCol, st_.g_AGMEditorPrevRow);
}

// A factor not above 0 on an active route is kept and said; the writer
// refuses to save it.
void frmAGM::ValidatePotency() {
  if (numtext::LeadingNumber(txtEdit.Text()) > 0) return;
  const int32_t row = st_.g_AGMEditorRow;
  // Columns 4, 5 and 6 become routes 1, 2 and 3: column 5 minus 3 is route 2.
  const int32_t route = st_.g_AGMEditorCol - (kFirstPotencyCol - 1);
  if (st_.g_AGMEditorRouteActive(row, route) != 1) return;
  st_.g_AGMEditorPrevCol = st_.g_AGMEditorCol;
  st_.g_AGMEditorPrevRow = st_.g_AGMEditorRow;
  MsgBox("Potency Factor must be greater than zero.", ui::vbInformation, kTitle);
}

// ------------------------------------------------------------ rows

void frmAGM::EmptyRow(int32_t row) {
  // Texts and colours go, the route flags do not; DeleteRow clears them itself for the row it
  // frees.
  for (int32_t c = kNameCol; c <= 6; ++c) grdAGM.SetTextMatrix(row, c, "");
  for (int32_t c = kFirstPotencyCol; c <= 6; ++c) SetPotencyColor(row, c, false);
}

void frmAGM::MoveRow(int32_t from, int32_t to) {
  for (int32_t c = kNameCol; c <= 6; ++c) grdAGM.SetTextMatrix(to, c, grdAGM.TextMatrix(from, c));
  for (int k = 1; k <= 3; ++k) {
    // The flags go along with the texts because ValidatePotency judges a factor by them. The row
    // left behind keeps its own until the caller deals with it.
    st_.g_AGMEditorRouteActive(to, k) = st_.g_AGMEditorRouteActive(from, k);
    SetPotencyColor(to, kFirstPotencyCol + k - 1, st_.g_AGMEditorRouteActive(to, k) == 1);
  }
}

void frmAGM::DeleteRow() {
  const int32_t r = grdAGM.Row();
  const int32_t col = grdAGM.Col();
  // Delete works only from a filled cell; on an empty percentage cell it does nothing, even if the
  // row names a file.
  if (r < 1 || col < kNameCol || grdAGM.TextMatrix(r, col).empty()) return;
  if (MsgBox("Are you sure you want to delete the RUD file #" + numtext::LeadingBlankText(r) + " from the list?",
             ui::vbYesNo | ui::vbQuestion, kTitle) == ui::vbNo) {
    grdAGM.SetFocus();
    return;
  }
  grdAGM.SetRedraw(false);
  EmptyRow(r);
  bool linked = false;
  int32_t i = r;
  // Closes the gap from the top down. Deleting row 2 of 5 moves 3 to 2, 4 to 3 and 5 to 4 and
  // leaves i at 5, the row emptied after the loop. The test against kRows comes first, so no row
  // past 50 is read.
  for (; i < kRows && !strings::Trim(grdAGM.TextMatrix(i + 1, kNameCol)).empty(); ++i) {
    MoveRow(i + 1, i);
    const std::string code = strings::Trim(grdAGM.TextMatrix(i, kCodeCol));
    // The first row has no row above to link to.
    if (i == 1 && IsNumericLink(code)) {
      grdAGM.SetTextMatrix(i, kCodeCol, "");
      grdAGM.SetTextMatrix(i, kPercentCol, "");
    }
    // Only the row that slid into the deleted place can have been linked to the deleted file. The
    // code is read again because the step above may have emptied it, so deleting row 1 gives no
    // link warning.
    if (i == r && IsNumericLink(strings::Trim(grdAGM.TextMatrix(i, kCodeCol)))) linked = true;
  }
  EmptyRow(i);
  for (int k = 1; k <= 3; ++k) st_.g_AGMEditorRouteActive(i, k) = 0;
  st_.g_AGMEditorSaved = 0;
  grdAGM.SetRedraw(true);
  if (linked) {
    grdAGM.SetRow(r);
    grdAGM.SetCol(kCodeCol);
    MsgBox("The RUD file at index" + numtext::LeadingBlankText(r) +
               " was linked to the deleted file. Please check this linkage to make sure it is still valid.",
           ui::vbInformation, kTitle);
  } else {
    grdAGM.SetRow(1);
    grdAGM.SetCol(kNameCol);
  }
  grdAGM.SetFocus();
}

void frmAGM::InsertRow() {
  const int32_t r = grdAGM.Row();
  if (r < 1 || strings::Trim(grdAGM.TextMatrix(r, kNameCol)).empty()) return;
  // With row 50 taken there is no room to shift the rows, so the insertion ends before asking
  // anything.
  if (!strings::Trim(grdAGM.TextMatrix(kRows, kNameCol)).empty()) {
    grdAGM.SetFocus();
    return;
  }
  if (MsgBox("Do you want to insert a RUD file at row " + numtext::LeadingBlankText(r) + "?",
             ui::vbYesNo | ui::vbQuestion, kTitle) == ui::vbNo)
    return;
  const std::string path = AskRudFile("Insert RUD filename in AGM file", "", true);
  if (path.empty()) return;
  // Set only once a file is chosen, so declining the question or the dialog leaves the list as it
  // was.
  st_.g_AGMEditorSaved = 0;
  grdAGM.SetRedraw(false);
  // Runs from the bottom up so that no row is overwritten before it has moved: with 5 files and an
  // insertion at row 3, 5 goes to 6, 4 to 5 and 3 to 4. Starting at 49 keeps the target within row
  // 50.
  for (int32_t i = kRows - 1; i >= r; --i) {
    if (strings::Trim(grdAGM.TextMatrix(i, kNameCol)).empty()) continue;
    MoveRow(i, i + 1);
    EmptyRow(i);  // its flags stay until the scan or a later move sets them
  }
  grdAGM.SetTextMatrix(r, kNameCol, CellNameOf(path));
  grdAGM.SetRedraw(true);
  if (ScanAndMarkRow(r, path)) grdAGM.SetCol(kCodeCol);
  grdAGM.SetFocus();
}

}  // namespace calendar
