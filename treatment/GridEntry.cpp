/*
 * Moves text between a grid and the edit box floating over it. Wire routes the grid's and box's
 * events here; clicks and keys lead to Open, and the two commit methods write the text back. The
 * remembered cell decides whether a click or Enter opens the box.
 */
#include "treatment/GridEntry.h"

#include "common/GridEdit.h"
#include "platform/ui/Constants.h"

namespace treatment {

void GridEntry::Wire(bool forgetOnFocus, std::function<void(bool)> tab) {
  // The handlers capture this object's address, so it must stay in place while the controls can
  // raise events.
  grid_.Click = [this] { Click(); };
  grid_.GotFocus = [this, forgetOnFocus] {
    if (forgetOnFocus) Forget();
    CommitToCurrent();
  };
  grid_.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { KeyDown(KeyCode, Shift); };
  grid_.KeyPress = [this, tab = std::move(tab)](int16_t& KeyAscii) { KeyPress(KeyAscii, tab); };
  box_.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { BoxKeyDown(KeyCode, Shift); };
  box_.KeyPress = [](int16_t& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
  };
  box_.DblClick = [this] { grid_.SetFocus(); };
}

void GridEntry::Click() {
  prevRow_ = editRow;
  prevCol_ = editCol;
  editRow = grid_.Row();
  editCol = grid_.Col();
  // After Forget, a click on row 2, column 3 compares with -1, -1 and only remembers; a second
  // click there matches and opens.
  if (editRow == prevRow_ && editCol == prevCol_) Open(ui::vbKeySpace);
}

void GridEntry::KeyDown(int16_t KeyCode, int16_t Shift) {
  // Noted here because KeyPress receives no shift state.
  shiftTab_ = KeyCode == ui::vbKeyTab && Shift == ui::vbShiftMask;
}

void GridEntry::KeyPress(int16_t KeyAscii, const std::function<void(bool)>& tab) {
  if (grid_.ColSel() != grid_.Col()) {
    grid_.SetColSel(grid_.Col());
    return;
  }
  if (shiftTab_ || KeyAscii == ui::vbKeyTab) {
    if (tab) tab(shiftTab_);
    return;
  }
  if (KeyAscii == ui::vbKeyReturn && grid_.RowSel() != grid_.Row()) {
    prevRow_ = editRow;
    prevCol_ = editCol;
    editRow = grid_.Row();
    editCol = grid_.Col();
    if (editRow == prevRow_ && editCol == prevCol_) Open(ui::vbKeySpace);
    return;
  }
  editRow = grid_.Row();
  editCol = grid_.Col();
  Open(KeyAscii);
}

void GridEntry::Open(int16_t KeyAscii) { common::MsFlexGridEdit(grid_, box_, KeyAscii); }

void GridEntry::BoxKeyDown(int16_t KeyCode, int16_t Shift) { common::EditKeyCode(grid_, box_, KeyCode, Shift); }

void GridEntry::CommitToRemembered() {
  // The grid may have fewer rows or columns than when the cell was remembered.
  if (editRow < 0 || editCol < 0 || editRow >= grid_.Rows() || editCol >= grid_.Cols()) {
    box_.SetVisible(false);
    return;
  }
  grid_.SetTextMatrix(editRow, editCol, box_.Text());
  box_.SetVisible(false);
}

void GridEntry::CommitToCurrent() {
  // A hidden box may still hold old text, which must not overwrite the cell.
  if (!box_.Visible()) return;
  grid_.SetText(box_.Text());
  box_.SetVisible(false);
}

}  // namespace treatment
