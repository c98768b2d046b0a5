/*
 * Plays scripted keystrokes against a grid and the edit box laid over it, checking when an entry
 * reaches the cell. A key in the grid goes to MsFlexGridEdit and a key in the box to EditKeyCode.
 * The form writes the cell only when the grid gets the focus back, so a box that holds on to the
 * focus also holds back its entry. The script is handed to the host first and runs at Play, once
 * the form is shown.
 */
#include "common/GridEdit.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"

namespace common {
namespace {

// A grid edited through a box whose LostFocus refuses the text "bad" and
// sends the focus back to the box, as the editing windows' checks do; the
// grid's GotFocus commits the box.
class EditForm : public ui::Form {
 public:
  explicit EditForm(ui::Host& host) : ui::Form(host, "frmEdit") {
    grid.KeyPress = [this](int16_t& KeyAscii) { MsFlexGridEdit(grid, box, KeyAscii); };
    grid.GotFocus = [this] {
      // Without this return, a grid focused while the box is hidden would have its current cell
      // overwritten by whatever text the box last held.
      if (!box.Visible()) return;
      grid.SetText(box.Text());
      box.SetVisible(false);
    };
    box.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { EditKeyCode(grid, box, KeyCode, Shift); };
    box.LostFocus = [this] {
      if (box.Visible() && box.Text() == "bad") box.SetFocus();
    };
  }
  ui::FlexGrid grid{*this, "grid"};
  ui::TextBox box{*this, "box"};

 protected:
  void Design() override {
    grid.Move(0, 0, 4000, 2000);
    grid.SetRows(4);
    grid.SetCols(3);
    box.SetVisible(false);
  }
};

TEST(GridEditTest, ATypedKeyReplacesAndAControlKeySelectsTheCellText) {
  ui::ScriptedHost host("cell frmEdit.grid 1 1\ntype frmEdit.grid \"7\"\nshow frmEdit.box\n");
  EditForm form(host);
  form.Show();
  // The cell starts as "12" so that a box reading just "7" proves the typed key replaced the text
  // rather than extending it to "127".
  form.grid.SetTextMatrix(1, 1, "12");
  host.Play();
  EXPECT_EQ(host.Transcript(), "frmEdit.box: 7\n");
  EXPECT_EQ(form.box.SelStart(), 1);
  form.grid.SetFocus();  // commits 7
  // Return is a control key, so the box opens on the committed "7" with its one character
  // selected, hence a SelLength of 1.
  MsFlexGridEdit(form.grid, form.box, ui::vbKeyReturn);
  EXPECT_EQ(form.box.Text(), "7");
  EXPECT_EQ(form.box.SelLength(), 1);
  EXPECT_EQ(form.box.Top(), form.grid.Top() + form.grid.CellTop());
  EXPECT_EQ(form.box.Height(), form.grid.CellHeight());
  EXPECT_TRUE(form.box.HasFocus());
}

TEST(GridEditTest, DownCommitsAndMovesButARefusedEntryKeepsItsRow) {
  ui::ScriptedHost host(
      "cell frmEdit.grid 1 1\ntype frmEdit.grid \"5\"\nkey frmEdit.box Down\n"
      "type frmEdit.grid \"bad\"\nkey frmEdit.box Down\n");
  EditForm form(host);
  form.Show();
  host.Play();
  EXPECT_EQ(form.grid.TextMatrix(1, 1), "5");
  // The box took the focus back before the grid could commit, so "bad" never reached this cell.
  EXPECT_EQ(form.grid.TextMatrix(2, 1), "");
  EXPECT_EQ(form.grid.Row(), 2);  // the refused Down stayed on row 2
  EXPECT_TRUE(form.box.HasFocus());
}

TEST(GridEditTest, EscapeDropsTheEntryAndUpStopsAtTheFirstRow) {
  ui::ScriptedHost host(
      "cell frmEdit.grid 1 1\ntype frmEdit.grid \"5\"\nkey frmEdit.box Escape\n"
      "type frmEdit.grid \"6\"\nkey frmEdit.box Up\n");
  EditForm form(host);
  form.Show();
  host.Play();
  EXPECT_EQ(form.grid.TextMatrix(1, 1), "6");
  // Up commits the 6 as Down would, but the row stays at 1 instead of moving to row 0.
  EXPECT_EQ(form.grid.Row(), 1);
  EXPECT_FALSE(form.box.Visible());
}

}  // namespace
}  // namespace common
