// The grid: cell events from code and from the person, selections, keys,
// layout and cells; and the edit pattern of the residue grid, a floating
// text box checked on LostFocus and committed by the grid's GotFocus and
// LeaveCell.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

std::string Cell(const ui::FlexGrid& g) { return "(" + std::to_string(g.Row()) + "," + std::to_string(g.Col()) + ")"; }

class frmGrid : public ui::Form {
 public:
  frmGrid(ui::Host& host, EventLog& log) : Form(host, "frmGrid"), log_(log) {
    grdRes.LeaveCell = [this] {
      log_("LeaveCell " + Cell(grdRes));
      Commit();
    };
    grdRes.EnterCell = [this] { log_("EnterCell " + Cell(grdRes)); };
    grdRes.RowColChange = [this] { log_("RowColChange"); };
    grdRes.GotFocus = [this] {
      log_("grdRes GotFocus");
      Commit();
    };
    grdRes.LostFocus = [this] { log_("grdRes LostFocus"); };
    grdRes.MouseDown = [this](int16_t Button, int16_t, float, float) { log_("MouseDown " + std::to_string(Button)); };
    grdRes.MouseUp = [this](int16_t Button, int16_t, float, float) { log_("MouseUp " + std::to_string(Button)); };
    grdRes.Click = [this] { grdRes_Click(); };
    grdRes.DblClick = [this] { log_("DblClick"); };
    grdRes.KeyDown = [this](int16_t& KeyCode, int16_t) {
      log_("grdRes KeyDown " + std::to_string(KeyCode));
      if (KeyCode == ui::vbKeyDelete) KeyCode = 0;
    };
    grdRes.KeyPress = [this](int16_t& KeyAscii) {
      log_("grdRes KeyPress " + std::to_string(KeyAscii));
      if (KeyAscii == ui::vbKeyTab) return;
      CurRow = static_cast<int16_t>(grdRes.Row());
      CurCol = static_cast<int16_t>(grdRes.Col());
      OpenBox(KeyAscii);
    };
    txtEdit.GotFocus = [this] { log_("txtEdit GotFocus"); };
    txtEdit.LostFocus = [this] { txtEdit_LostFocus(); };
    txtEdit.KeyDown = [this](int16_t& KeyCode, int16_t) { EditKeyCode(KeyCode); };
    txtEdit.KeyPress = [](int16_t& KeyAscii) {
      if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
    };
  }

  ui::FlexGrid grdRes{*this, "grdRes"};
  ui::TextBox txtEdit{*this, "txtEdit"};
  ui::CommandButton cmdOkay{*this, "cmdOkay"};
  int16_t CurRow = 0, CurCol = 0, PrevRow = 0, PrevCol = 0;

 protected:
  void Design() override {
    grdRes.Move(300, 600, 4000, 1500);  // 6 rows of 240 twips fit: the header and 5
    grdRes.SetRows(12);
    grdRes.SetCols(4);
    for (int32_t r = 1; r < 12; ++r) grdRes.SetTextMatrix(r, 1, std::to_string(r * 10));
    txtEdit.SetVisible(false);
    cmdOkay.SetTabIndex(0);
  }
  void Form_Load() override { CurRow = CurCol = PrevRow = PrevCol = 0; }

 private:
  // The box over the current cell: a typed character starts the entry,
  // a control key (0..32) shows the cell's text, all selected.
  void OpenBox(int16_t KeyAscii) {
    bool keep = KeyAscii >= 0 && KeyAscii <= 32;
    txtEdit.SetText(keep ? grdRes.Text() : std::string(1, static_cast<char>(KeyAscii)));
    txtEdit.SetSelStart(static_cast<int32_t>(txtEdit.Text().size()));
    txtEdit.Move(grdRes.Left() + grdRes.CellLeft(), grdRes.Top() + grdRes.CellTop(), grdRes.CellWidth(),
                 grdRes.CellHeight());
    txtEdit.SetVisible(true);
    txtEdit.SetFocus();
    if (keep) {
      txtEdit.SetSelStart(0);
      txtEdit.SetSelLength(static_cast<int32_t>(txtEdit.Text().size()));
    }
  }

  void Commit() {
    if (!txtEdit.Visible()) return;
    log_("commit " + txtEdit.Text());
    grdRes.SetText(txtEdit.Text());
    txtEdit.SetVisible(false);
  }

  void EditKeyCode(int16_t KeyCode) {
    switch (KeyCode) {
      case ui::vbKeyEscape:
        txtEdit.SetVisible(false);
        grdRes.SetFocus();
        break;
      case ui::vbKeyReturn: grdRes.SetFocus(); break;
      case ui::vbKeyUp:
        grdRes.SetFocus();
        DoEvents();
        if (grdRes.Row() > grdRes.FixedRows()) grdRes.SetRow(grdRes.Row() - 1);
        break;
      case ui::vbKeyDown:
        grdRes.SetFocus();
        DoEvents();
        if (grdRes.Row() < grdRes.Rows() - 1) grdRes.SetRow(grdRes.Row() + 1);
        break;
      default: break;
    }
  }

  // The entry check: numbers only; on a failure the box opens again on the
  // edited cell with its stored text.
  void txtEdit_LostFocus() {
    std::string t = txtEdit.Text();
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    bool numeric = !t.empty() && end && *end == '\0';
    log_(std::string("check ") + (numeric ? "passed" : "failed"));
    if (numeric) return;
    MsgBox("Non-numeric values (" + t + ") are illegal.", ui::vbInformation, "Residue input error");
    grdRes.SetRow(CurRow);
    grdRes.SetCol(CurCol);
    PrevRow = CurRow;
    PrevCol = CurCol;
    OpenBox(32);
  }

  void grdRes_Click() {
    log_("Click " + Cell(grdRes));
    PrevRow = CurRow;
    PrevCol = CurCol;
    CurRow = static_cast<int16_t>(grdRes.Row());
    CurCol = static_cast<int16_t>(grdRes.Col());
    if (CurRow == PrevRow && CurCol == PrevCol) OpenBox(32);
  }

  EventLog& log_;
};

struct GridTest : ::testing::Test {
  explicit GridTest(const char* script = "") : host(script), form(host, log) {
    form.Show();
    form.grdRes.SetFocus();
    log.Clear();
  }
  ui::ScriptedHost host;
  EventLog log;
  frmGrid form;
  ui::FlexGrid& grid = form.grdRes;
};

TEST_F(GridTest, MovingTheCurrentCellFromCodeRunsTheCellEvents) {
  grid.SetRowSel(3);
  grid.SetRow(2);
  EXPECT_EQ(grid.RowSel(), 2);  // the selection collapses to the new cell
  grid.SetCol(2);
  grid.SetCol(2);  // no change: no events
  EXPECT_EQ(log.Text(),
            "LeaveCell (1,1), EnterCell (2,1), RowColChange, LeaveCell (2,1), EnterCell (2,2), RowColChange");
  grid.SetRow(12);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(host.Transcript(), "error: frmGrid.grdRes.Row: invalid row 12\n");
}

TEST_F(GridTest, AClickTakesTheFocusThenMovesTheCell) {
  form.cmdOkay.SetFocus();
  log.Clear();
  EXPECT_EQ(grid.UserCellClick(3, 2), ui::UserResult::Done);
  EXPECT_EQ(log.Text(),
            "grdRes GotFocus, MouseDown 1, LeaveCell (1,1), EnterCell (3,2), RowColChange, MouseUp 1, Click (3,2)");
  log.Clear();
  grid.UserCellClick(0, 3);  // a heading: nothing moves (the form takes it as a second click)
  EXPECT_EQ(Cell(grid), "(3,2)");
  EXPECT_EQ(log.Text(), "MouseDown 1, MouseUp 1, Click (3,2), grdRes LostFocus, txtEdit GotFocus");
}

TEST_F(GridTest, DragsRightClicksAndDoubleClicks) {
  grid.UserCellDrag(2, 1, 4, 1);
  EXPECT_EQ(Cell(grid), "(2,1)");
  EXPECT_EQ(grid.RowSel(), 4);
  grid.UserCellDrag(4, 2, 2, 3);  // upward: the selection ends above
  EXPECT_EQ(grid.RowSel(), 2);
  EXPECT_EQ(grid.ColSel(), 3);

  form.cmdOkay.SetFocus();
  log.Clear();
  grid.UserCellRightClick(1, 1);  // neither the focus nor the cell moves
  EXPECT_EQ(log.Text(), "MouseDown 2, MouseUp 2");
  EXPECT_TRUE(form.cmdOkay.HasFocus());
  EXPECT_EQ(Cell(grid), "(4,2)");

  grid.SetFocus();
  grid.SetRow(5);
  log.Clear();
  grid.UserCellDblClick(5, 1);
  EXPECT_EQ(log.Text(),
            "MouseDown 1, LeaveCell (5,2), EnterCell (5,1), RowColChange, MouseUp 1, Click (5,1), MouseDown 1, "
            "DblClick, MouseUp 1, Click (5,1), grdRes LostFocus, txtEdit GotFocus");
}

TEST_F(GridTest, ArrowKeysMoveInsideTheScrollingAreaAndTabIsAKey) {
  grid.UserKey(ui::vbKeyUp, 0, 0);  // row 1 is the first scrolling row
  EXPECT_EQ(Cell(grid), "(1,1)");
  grid.UserKey(ui::vbKeyLeft, 0, 0);
  EXPECT_EQ(Cell(grid), "(1,1)");
  grid.UserKey(ui::vbKeyEnd, 0, 0);
  EXPECT_EQ(Cell(grid), "(1,3)");
  grid.UserKey(ui::vbKeyPageDown, 0, 0);  // five rows in view
  EXPECT_EQ(Cell(grid), "(6,3)");
  EXPECT_EQ(grid.TopRow(), 2);  // scrolled to keep the cell in view
  for (int i = 0; i < 8; ++i) grid.UserKey(ui::vbKeyDown, 0, 0);
  EXPECT_EQ(Cell(grid), "(11,3)");
  log.Clear();
  grid.UserKey(ui::vbKeyTab, ui::vbShiftMask, 9);
  EXPECT_EQ(log.Text(), "grdRes KeyDown 9, grdRes KeyPress 9");
  EXPECT_EQ(Cell(grid), "(11,3)");
  EXPECT_TRUE(grid.HasFocus());
  grid.SetTopRow(0);  // a fixed row cannot be the top row
  EXPECT_EQ(grid.TopRow(), 7);
  grid.SetRow(0);  // the program may put the current cell on a heading
  grid.UserKey(ui::vbKeyUp, 0, 0);
  EXPECT_EQ(Cell(grid), "(0,3)");
  grid.UserKey(ui::vbKeyDown, 0, 0);
  EXPECT_EQ(Cell(grid), "(1,3)");
}

TEST_F(GridTest, LayoutCellsAndGeometry) {
  grid.SetColWidth(0, 500);
  grid.SetColWidth(1, 1000);
  grid.SetRowHeight(0, 650);
  grid.SetRow(3);
  grid.SetCol(2);
  EXPECT_EQ(grid.CellLeft(), 500 + 1000);
  EXPECT_EQ(grid.CellTop(), 650 + 240 * 2);
  EXPECT_EQ(grid.CellWidth(), ui::FlexGrid::kDefaultColWidth);
  grid.SetRow(9);  // out of view (three rows fit under the heading): reading its place scrolls it in
  EXPECT_EQ(grid.CellTop(), 650 + 240 * 2);
  EXPECT_EQ(grid.TopRow(), 7);

  grid.SetCellBackColor(ui::RGB(255, 255, 100));
  EXPECT_EQ(grid.BackColorAt(9, 2), ui::RGB(255, 255, 100));
  EXPECT_EQ(grid.BackColorAt(1, 2), ui::vbWindowBackground);
  EXPECT_EQ(grid.BackColorAt(0, 2), ui::vbButtonFace);
  grid.SetCellBackColor(0);  // colour 0: the grid's colour again, not black
  EXPECT_EQ(grid.BackColorAt(9, 2), ui::vbWindowBackground);
  EXPECT_EQ(grid.CellBackColor(), ui::vbWindowBackground);

  grid.SetRows(5);  // dropped rows go; kept cells keep their text
  EXPECT_EQ(grid.TextMatrix(4, 1), "40");
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.TextMatrix(9, 1), "");
  grid.SetTextMatrix(5, 0, "x");
  EXPECT_EQ(host.Transcript(),
            "error: frmGrid.grdRes.TextMatrix(9, 1): subscript out of range\n"
            "error: frmGrid.grdRes.TextMatrix(5, 0): subscript out of range\n");
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

// A grid nobody scrolled shows its first scrolling row and column after
// its fixed ones change; one scrolled further keeps its place where it
// still can.  12 rows and 4 columns, one fixed row and column at first.
TEST_F(GridTest, ChangingTheFixedRowsAndColumnsKeepsTheFirstOnesInView) {
  struct Case {
    const char* what;
    int32_t scrolledTo;  // TopRow and LeftCol before; 0: not scrolled
    int32_t fixed;       // FixedRows and FixedCols set to
    int32_t shown;       // TopRow and LeftCol after
  };
  const Case cases[] = {
      {"unscrolled, lowered to none", 0, 0, 0},
      {"unscrolled, raised", 0, 2, 2},
      {"unscrolled, raised to all but the last", 0, 3, 3},
      {"scrolled, lowered", 2, 0, 2},
      {"scrolled, raised past its place", 2, 3, 3},
      {"scrolled, raised below its place", 3, 2, 3},
  };
  for (const Case& c : cases) {
    ui::FlexGrid& g = form.grdRes;
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetTopRow(c.scrolledTo == 0 ? 1 : c.scrolledTo);
    g.SetLeftCol(c.scrolledTo == 0 ? 1 : c.scrolledTo);
    g.SetFixedRows(c.fixed);
    g.SetFixedCols(c.fixed);
    EXPECT_EQ(g.TopRow(), c.shown) << c.what;
    EXPECT_EQ(g.LeftCol(), c.shown) << c.what;
  }
  EXPECT_EQ(host.Transcript(), "");
}

// ---------------------------------------------------------------- the edit box

TEST_F(GridTest, ATypedKeyOpensTheBoxOverTheCellAndEnterCommitsIt) {
  grid.SetColWidth(0, 500);
  grid.UserKey('5', 0, '5');
  EXPECT_TRUE(form.txtEdit.Visible());
  EXPECT_EQ(form.txtEdit.Text(), "5");  // the typed key replaces the cell's text
  EXPECT_EQ(form.txtEdit.Left(), 300 + 500);
  EXPECT_EQ(form.txtEdit.Top(), 600 + 240);
  EXPECT_EQ(form.txtEdit.Width(), ui::FlexGrid::kDefaultColWidth);
  form.txtEdit.UserType("5.25");
  log.Clear();
  form.txtEdit.UserKey(ui::vbKeyReturn, 0, 13);
  // The box's check runs before the grid's commit.
  EXPECT_EQ(log.Text(), "check passed, grdRes GotFocus, commit 5.25");
  EXPECT_EQ(grid.TextMatrix(1, 1), "5.25");
  EXPECT_FALSE(form.txtEdit.Visible());
  EXPECT_TRUE(grid.HasFocus());
}

TEST_F(GridTest, ClickingAnotherCellCommitsThenMoves) {
  grid.UserKey('7', 0, '7');
  log.Clear();
  grid.UserCellClick(2, 2);
  EXPECT_EQ(log.Text(),
            "check passed, grdRes GotFocus, commit 7, MouseDown 1, LeaveCell (1,1), EnterCell (2,2), RowColChange, "
            "MouseUp 1, Click (2,2)");
  EXPECT_EQ(grid.TextMatrix(1, 1), "7");
  EXPECT_EQ(Cell(grid), "(2,2)");
}

struct GridFailureTest : GridTest {
  GridFailureTest() : GridTest("answer OK") {}
};

TEST_F(GridFailureTest, AFailedCheckReopensTheBoxAndTheClickIsLost) {
  grid.UserKey('a', 0, 'a');
  form.txtEdit.UserType("abc");
  log.Clear();
  grid.UserCellClick(2, 2);
  EXPECT_EQ(log.Text(), "check failed, txtEdit GotFocus");
  EXPECT_EQ(host.Transcript(),
            "box \"Residue input error\" information [OK]: Non-numeric values (abc) are illegal.\n"
            "answer OK\n");
  EXPECT_EQ(Cell(grid), "(1,1)");
  EXPECT_EQ(grid.TextMatrix(1, 1), "10");
  EXPECT_TRUE(form.txtEdit.HasFocus());
  EXPECT_EQ(form.txtEdit.Text(), "10");  // the stored text, all selected
  EXPECT_EQ(form.txtEdit.SelLength(), 2);
}

TEST_F(GridTest, UpInTheBoxCommitsBeforeTheRowMoves) {
  grid.SetRow(3);
  grid.UserKey(ui::vbKeyReturn, 0, 13);  // Enter opens the box on the cell's own text
  EXPECT_EQ(form.txtEdit.Text(), "30");
  EXPECT_EQ(form.txtEdit.SelLength(), 2);
  form.txtEdit.UserType("31");
  log.Clear();
  form.txtEdit.UserKey(ui::vbKeyUp, 0, 0);
  EXPECT_EQ(log.Text(), "check passed, grdRes GotFocus, commit 31, LeaveCell (3,1), EnterCell (2,1), RowColChange");
  EXPECT_EQ(grid.TextMatrix(3, 1), "31");
}

TEST_F(GridTest, TheSameCellClickedTwiceOpensTheBox) {
  grid.UserCellClick(4, 1);
  EXPECT_FALSE(form.txtEdit.Visible());
  grid.UserCellClick(4, 1);
  EXPECT_TRUE(form.txtEdit.HasFocus());
  EXPECT_EQ(form.txtEdit.Text(), "40");
  form.txtEdit.UserKey(ui::vbKeyEscape, 0, 27);  // hidden, not committed
  EXPECT_FALSE(form.txtEdit.Visible());
  EXPECT_TRUE(grid.HasFocus());
}

}  // namespace
