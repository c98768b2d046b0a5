/*
 * Lays a text box over a grid's current cell to edit it, and ends or moves that edit by key.
 * MsFlexGridEdit fills, places and focuses the box; EditKeyCode then hands the focus back to the
 * grid. The text is not written to the cell here: that is left to the grid's focus handler.
 */
#include "common/GridEdit.h"

#include <string>

#include "platform/ui/Form.h"

namespace common {
namespace {

constexpr int16_t kKeyEscape = 27;
constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyDown = 40;

}  // namespace

void MsFlexGridEdit(ui::FlexGrid& MSFlexGrid, ui::TextBox& Edt, int16_t KeyAscii) {
  const bool controlKey = KeyAscii >= 0 && KeyAscii <= 32;
  if (controlKey) {
    Edt.SetText(MSFlexGrid.Text());
  } else {
    Edt.SetText(std::string(1, static_cast<char>(KeyAscii)));
  }
  Edt.SetSelStart(static_cast<int32_t>(Edt.Text().size()));
  Edt.Move(MSFlexGrid.Left() + MSFlexGrid.CellLeft(), MSFlexGrid.Top() + MSFlexGrid.CellTop(),
           MSFlexGrid.CellWidth(), MSFlexGrid.CellHeight());
  Edt.SetVisible(true);
  Edt.SetFocus();
  if (controlKey) {
    Edt.SetSelStart(0);
    Edt.SetSelLength(static_cast<int32_t>(Edt.Text().size()));
  }
}

void EditKeyCode(ui::FlexGrid& MSFlexGrid, ui::TextBox& Edt, int16_t KeyCode, int16_t /*Shift*/) {
  switch (KeyCode) {
    case kKeyEscape:
      // Hidden before the focus moves, so the grid's GotFocus finds the box already closed; Enter
      // leaves it visible.
      Edt.SetVisible(false);
      MSFlexGrid.SetFocus();
      break;
    case kKeyEnter:
      MSFlexGrid.SetFocus();
      break;
    // A box whose entry check refuses the text keeps the focus (the check
    // sends it back): the entry stays open on its cell and the row stays.
    case kKeyUp:
      MSFlexGrid.SetFocus();
      if (!MSFlexGrid.HasFocus()) break;
      // Pending events run while Row is still the edited row; moving first would show them the
      // neighbouring one.
      MSFlexGrid.form().DoEvents();
      // With one fixed row, row 2 moves to 1 and row 1 stays.
      if (MSFlexGrid.Row() > MSFlexGrid.FixedRows()) MSFlexGrid.SetRow(MSFlexGrid.Row() - 1);
      break;
    case kKeyDown:
      MSFlexGrid.SetFocus();
      if (!MSFlexGrid.HasFocus()) break;
      MSFlexGrid.form().DoEvents();
      if (MSFlexGrid.Row() < MSFlexGrid.Rows() - 1) MSFlexGrid.SetRow(MSFlexGrid.Row() + 1);
      break;
    default:
      break;
  }
}

}  // namespace common
