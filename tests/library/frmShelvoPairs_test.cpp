/*
 * Types into the pair grid grdCumDist through the floating text box txtEditCum and checks where
 * each value lands. A key on the grid opens the box over the current cell, and a key in the box
 * stores its text and may move the current cell. The tests therefore send their keys alternately
 * to grid() and box(), in the order a user would. A last test leaves a value in the open box and
 * checks that leaving the window counts it as an edit.
 */
#include <gtest/gtest.h>

#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

class PairGridTest : public ShelvoFixture {
 protected:
  // The order matters: the form is started and opened, a record is clicked, and only then is type
  // 7 chosen, the type that the pairs belong to.
  void SetUp() override {
    Start();
    Open();
    Click(4);
    w().cmbDistType.UserSelect(int16_t{7});
  }
  ui::FlexGrid& grid() { return w().grdCumDist; }
  ui::TextBox& box() { return w().txtEditCum; }
  void Key(ui::Control& c, int16_t code, int16_t shift = 0, int16_t ascii = 0) { c.UserKey(code, shift, ascii); }
};

TEST_F(PairGridTest, ADigitOpensTheBoxHoldingIt) {
  Key(grid(), '7', 0, '7');
  EXPECT_TRUE(box().Visible());
  EXPECT_EQ(box().Text(), "7");
  // The caret stands behind the digit, so that the next digit typed is appended and does not
  // replace it.
  EXPECT_EQ(box().SelStart(), 1);
  EXPECT_EQ(host_->screen().ActiveControl(), &box());
  Key(box(), ui::vbKeyReturn, 0, ui::vbKeyReturn);
  EXPECT_FALSE(box().Visible());
  // No cell was chosen beforehand, so this also pins the starting cell: column 2 of the first
  // pair.
  EXPECT_EQ(grid().TextMatrix(1, 2), "7");
  EXPECT_EQ(w().m_RecordChanged, 1);
}

// The walk runs through both columns of a pair before it changes row: back from (3,1) is (2,2),
// and forward from there is (3,1) again. At (20,2), the last cell, Tab stays put.
TEST_F(PairGridTest, TabAndShiftTabWalkThePairs) {
  grid().SetRow(3);
  grid().SetCol(1);
  Key(grid(), ui::vbKeyTab, ui::vbShiftMask, ui::vbKeyTab);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(grid().Col(), 2);
  Key(grid(), ui::vbKeyTab, 0, ui::vbKeyTab);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().Col(), 1);
  grid().SetRow(20);
  grid().SetCol(2);
  Key(grid(), ui::vbKeyTab, 0, ui::vbKeyTab);
  EXPECT_EQ(grid().Row(), 20);
  EXPECT_EQ(grid().Col(), 2);
}

// Down stores before it moves. From row 19 it goes to 20; in row 20 it cannot move, but the 8 must
// still reach the cell.
TEST_F(PairGridTest, DownStoresAndStopsAtTheLastPair) {
  grid().SetRow(19);
  grid().SetCol(1);
  Key(grid(), '9', 0, '9');
  Key(box(), ui::vbKeyDown);
  EXPECT_EQ(grid().TextMatrix(19, 1), "9");
  EXPECT_EQ(grid().Row(), 20);
  Key(grid(), '8', 0, '8');
  Key(box(), ui::vbKeyDown);
  EXPECT_EQ(grid().TextMatrix(20, 1), "8");
  EXPECT_EQ(grid().Row(), 20);
}

// Escape closes the box but is no undo: 5 and then 0 are stored as 50, and the focus returns to
// the grid.
TEST_F(PairGridTest, EscapeKeepsTheTypedText) {
  grid().SetRow(2);
  grid().SetCol(1);
  Key(grid(), '5', 0, '5');
  Key(box(), '0', 0, '0');
  Key(box(), ui::vbKeyEscape, 0, ui::vbKeyEscape);
  EXPECT_FALSE(box().Visible());
  EXPECT_EQ(grid().TextMatrix(2, 1), "50");
  EXPECT_EQ(host_->screen().ActiveControl(), &grid());
}

TEST_F(PairGridTest, ASecondClickOnACellOpensItsText) {
  grid().SetTextMatrix(3, 2, "4.5");
  // The first click only makes the cell current; the box opens when the cell clicked is already
  // the current one.
  ASSERT_EQ(grid().UserCellClick(3, 2), ui::UserResult::Done);
  EXPECT_FALSE(box().Visible());
  ASSERT_EQ(grid().UserCellClick(3, 2), ui::UserResult::Done);
  EXPECT_TRUE(box().Visible());
  EXPECT_EQ(box().Text(), "4.5");
  // All three characters of 4.5 are selected, so typing replaces the old value, unlike a box
  // opened by a digit.
  EXPECT_EQ(box().SelLength(), 3);
}

// A value typed into the pair box and not yet taken is an edit of the
// record: Exit and the window's close box warn about it, and the library
// counts as changed.
TEST_F(ShelvoFixture, ATypedPairValueIsAnEditAtExitAndClose) {
  // The question about the record comes before the one about the library. No to the first goes on
  // to the second, and Cancel there keeps the window, so the grid can still be inspected.
  const std::string warning =
      "box \"Record Change Warning\" question [Yes]/No: Warning: you did not save this record since the last change. "
      "Do you want to save this record?\nanswer No\n"
      "box \"Exit Library Manager\" question [Yes]/No/Cancel: Do you want to save the current file before exiting?\n"
      "answer Cancel\n";
  for (const bool closeBox : {false, true}) {
    Start("answer No\nanswer Cancel\n");
    Put(8, 7, 1, 2);
    lib().g_NumCumDists = 1;
    lib().g_LibCumPct[1] = {0, 0, 100};
    lib().g_LibCumAmt[1] = {0, 3, 4};
    Open();
    Click(8);
    // Set after the click, so that only the 9 typed below can make the library count as changed.
    lib().g_LibFileSaved = 1;  // saved with the record in the frame
    w().grdCumDist.SetRow(2);
    w().grdCumDist.SetCol(2);
    w().grdCumDist.UserKey('9', 0, '9');
    ASSERT_TRUE(w().txtEditCum.Visible());
    if (closeBox) w().UserClose();
    else w().mnuExit.UserClick();
    EXPECT_EQ(Transcript(), warning) << closeBox;
    EXPECT_EQ(w().grdCumDist.TextMatrix(2, 2), "9") << closeBox;
    EXPECT_FALSE(w().txtEditCum.Visible()) << closeBox;
  }
}

}  // namespace
}  // namespace library
