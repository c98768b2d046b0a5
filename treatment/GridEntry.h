// The floating edit box of an editable grid of the treatment editor: which
// cell the box edits, the cell clicked before it and whether the last key
// down was Shift+Tab, and the steps every such grid shares.  The box opens
// on a second click on a cell or on a key typed on the grid; whatever way
// it loses the focus its text goes into its cell unchecked.  The window
// keeps one GridEntry per grid and wires the grid's and the box's events
// to it; what differs by grid (Tab limits, a row that never opens) stays
// with the window.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"

namespace treatment {

class GridEntry {
 public:
  GridEntry(ui::FlexGrid& grid, ui::TextBox& box) : grid_(grid), box_(box) {}

  ui::FlexGrid& grid() { return grid_; }
  ui::TextBox& box() { return box_; }

  /// The remembered edit cell; -1 when none.
  int32_t editRow = -1;
  int32_t editCol = -1;

  /// Wires the grid's Click, GotFocus (which forgets the cell when
  /// `forgetOnFocus`), KeyDown and KeyPress (Tab and Shift+Tab to `tab`),
  /// and the box's KeyDown, KeyPress (Enter swallowed) and DblClick.  The
  /// box's LostFocus and the grid's LeaveCell are the window's.
  void Wire(bool forgetOnFocus, std::function<void(bool shiftTab)> tab);

  /// Focus arriving on the grid: the first click after it never opens
  /// the box.
  void Forget() { editRow = editCol = -1; }
  /// A click: the current cell is remembered; the box opens on it (with
  /// the cell's text, selected) when it was remembered already.
  void Click();
  /// KeyDown of the grid: notes whether the key is Shift+Tab.
  void KeyDown(int16_t KeyCode, int16_t Shift);
  /// KeyPress of the grid: a selection over several columns shrinks to the
  /// current one; Tab and Shift+Tab go to `tab` (true for Shift+Tab);
  /// Enter over several rows opens the box only on the remembered cell;
  /// any other key opens the box on the current cell with that key.
  void KeyPress(int16_t KeyAscii, const std::function<void(bool shiftTab)>& tab);
  /// Opens the box over the current cell (see common::MsFlexGridEdit).
  void Open(int16_t KeyAscii);
  /// KeyDown of the box: Enter, Escape, Up and Down.
  void BoxKeyDown(int16_t KeyCode, int16_t Shift);
  /// The box's text into the remembered cell (the current cell stays) and
  /// the box hidden.  Nothing when no cell is remembered.
  void CommitToRemembered();
  /// A shown box's text into the grid's current cell, the box hidden
  /// (GotFocus and LeaveCell of the grid).
  void CommitToCurrent();

 private:
  ui::FlexGrid& grid_;
  ui::TextBox& box_;
  int32_t prevRow_ = -1;
  int32_t prevCol_ = -1;
  bool shiftTab_ = false;
};

}  // namespace treatment
