// Editing a grid through one floating text box laid over the current cell:
// the two box operations shared by the residue grid, the distribution list
// window and the calendar program's master-list editor. They work on the
// grid and box they are given and touch no state of the window.
#pragma once

#include <cstdint>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"

namespace common {

/// Opens the box over the grid's current cell, exactly the cell's size, and
/// gives it the focus. A control key (KeyAscii 0 to 32: Enter, Escape,
/// Backspace, the space bar...) starts from the cell's text, all selected;
/// any other character replaces the text, the caret after it.
void MsFlexGridEdit(ui::FlexGrid& MSFlexGrid, ui::TextBox& Edt, int16_t KeyAscii);

/// The box's keys: Escape hides it and returns the focus to the grid (the
/// entry is not committed); Enter returns the focus (the grid's GotFocus
/// commits); Up and Down return the focus, let pending events run and move
/// the current row by one within the grid's scrolling rows, unless the
/// box's LostFocus kept the focus (a refused entry). Other keys are the
/// box's own. `Shift` is accepted and not used.
void EditKeyCode(ui::FlexGrid& MSFlexGrid, ui::TextBox& Edt, int16_t KeyCode, int16_t Shift);

}  // namespace common
