// Cell editing of the residue grid, through the person's actions.
#include <gtest/gtest.h>

#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

// Two tests below share this text: 1000.5 is just over the upper limit, and one test leaves the
// edit box by Enter, the other by Up.
const std::string kRangeMessage = Box("Residue input error", "information", "[OK]",
                                      "Residue value (1000.5) must be 0 or between 0.000001 and 1000");

// The edit box is opened three times on a cell that holds 12. Typing 5 opens it with 5 alone,
// while Enter and the space bar open it with the cell's own text. The first Escape throws the 5
// away, which is why the second show line gives 12.
TEST(GridEditBoxTest, ATypedCharacterReplacesAndEnterOrSpaceStartsFromTheCell) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"5\"\n"
      "show frmResGrid.txtEdit\n"
      "key frmResGrid.txtEdit Escape\n"
      "key frmResGrid.grdRes Enter\n"
      "show frmResGrid.txtEdit\n"
      "key frmResGrid.txtEdit Escape\n"
      "key frmResGrid.grdRes \" \"\n");
  // The constructor only takes the script; its actions run once the grid is shown, so the data set
  // can still be filled here.
  f.Include(1, 12);
  EXPECT_EQ(f.ShowIncluded(), "frmResGrid.txtEdit: 5\nfrmResGrid.txtEdit: 12\n");
  EXPECT_EQ(f.grid.txtEdit.SelLength(), 2);  // all selected: the next key replaces it
  EXPECT_EQ(f.Cell(1, 5), "12");             // Escape committed nothing
  EXPECT_EQ(f.grid.txtEdit.Left(), f.grid.grdRes.Left() + f.grid.grdRes.CellLeft());
  EXPECT_EQ(f.grid.txtEdit.Width(), f.grid.grdRes.ColWidth(5));
}

// The 7 is committed first, so it is what the cell holds when 1000.5 is refused. After the message
// the box opens again with 7, not with the refused entry, and has the focus for another try.
TEST(GridEditBoxTest, EnterCommitsAndARefusedEntryReopensOnTheStoredText) {
  GridFixture f(EnterCell(1, 5, "7") + EnterCell(1, 5, "1000.5") +
                "answer OK\n"
                "show frmResGrid.txtEdit\n");
  f.Include(1, 12);
  EXPECT_EQ(f.ShowIncluded(), kRangeMessage + "answer OK\nfrmResGrid.txtEdit: 7\n");
  EXPECT_EQ(f.Cell(1, 5), "7");
  EXPECT_TRUE(f.grid.txtEdit.HasFocus());
  EXPECT_EQ(f.d.g_CommodityResidue[1], 12.0f);  // cells reach the data set only when stored
}

TEST(GridEditBoxTest, ARefusedEntryIsNotCommittedByUpOrDown) {
  GridFixture f(
      "cell frmResGrid.grdRes 2 5\n"
      "type frmResGrid.grdRes \"1000.5\"\n"
      "key frmResGrid.txtEdit Up\n"
      "answer OK\n");
  // Row 1 is included so that Up has somewhere to go: a current row still at 2 then shows that the
  // refusal held back the move as well as the value.
  f.Include(1, 1);
  f.Include(2, 2);
  EXPECT_EQ(f.ShowIncluded(), kRangeMessage + "answer OK\n");
  EXPECT_EQ(f.Cell(2, 5), "2");
  EXPECT_EQ(f.grid.grdRes.Row(), 2);  // the focus went back to the box; the row stays
  EXPECT_TRUE(f.grid.txtEdit.Visible());
}

// The 3 goes into row 1 and Down moves to row 2. The 4 goes into row 2, where Down commits but
// can't move, so the 5 replaces the 4 in the same cell. Up then moves to row 1, and the last Up,
// sent to the grid itself, stays there.
TEST(GridEditBoxTest, UpAndDownCommitAndMoveWithinTheGrid) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"3\"\n"
      "key frmResGrid.txtEdit Down\n"
      "type frmResGrid.grdRes \"4\"\n"
      "key frmResGrid.txtEdit Down\n"
      "type frmResGrid.grdRes \"5\"\n"
      "key frmResGrid.txtEdit Up\n"
      "key frmResGrid.grdRes Up\n");
  f.Include(1, 1);
  f.Include(2, 1);
  f.ShowIncluded();
  EXPECT_EQ(f.Cell(1, 5) + "|" + f.Cell(2, 5), "3|5");  // Down on the last row stays
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
}

// With one pointer pair the walk runs from column 5 to column 9 of a row. Tab at 1,9 goes on to
// 2,5 and Shift-Tab goes back; 1,5 and 2,9 are the two ends, where the key moves nothing.
TEST(GridKeysTest, TabAndShiftTabWalkTheEditableCellsAndStopAtTheEnds) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "key frmResGrid.grdRes ShiftTab\n"  // row 1, residue: nothing
      "show frmResGrid.grdRes\n"
      "cell frmResGrid.grdRes 1 9\n"
      "key frmResGrid.grdRes Tab\n"  // comment: next row, residue
      "key frmResGrid.grdRes ShiftTab\n"
      "cell frmResGrid.grdRes 2 9\n"
      "key frmResGrid.grdRes Tab\n");  // last row: nothing
  f.Include(1, 1);
  f.Include(2, 1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript.substr(0, transcript.find('\n')), "frmResGrid.grdRes: current 1,5");
  EXPECT_EQ(f.grid.grdRes.Row(), 2);
  EXPECT_EQ(f.grid.grdRes.Col(), 9);
  EXPECT_EQ(f.grid.ShiftTab, 0);
}

TEST(GridKeysTest, ShiftTabFromTheResidueGoesToTheCommentAbove) {
  GridFixture f(
      "cell frmResGrid.grdRes 2 5\n"
      "key frmResGrid.grdRes ShiftTab\n");
  f.Include(1, 1);
  f.Include(2, 1);
  f.ShowIncluded();
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 9);
}

TEST(GridSelectionTest, AClickedCommodityGivesTheCodeFind) {
  GridFixture f("cell frmResGrid.grdRes 2 6\n");
  f.Include(1, 1);
  f.Include(2, 1);
  f.ShowIncluded();
  EXPECT_EQ(f.grid.txtQuickFind.Text(), f.Master(2).code);
  EXPECT_FALSE(f.grid.txtEdit.Visible());
}

// The value typed in the top cell fills rows 2 and 3. The count starts at 1 for commodity 3 and
// ends at 2: row 2 goes from 0 to 0.5 and is added, row 3 goes from 2 to 0.5 and isn't counted
// twice. Row 1 isn't in the count, because its typed value hasn't been stored.
TEST(GridSelectionTest, ACommodityBlockFillKeepsTheCountsRight) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"0.5\"\n"
      "key frmResGrid.txtEdit Enter\n"
      "drag frmResGrid.grdRes 1 5 3 5\n"
      "answer Yes\n");
  // All commodities: row 2 holds 0, row 3 holds 2.
  f.Include(3, 2);
  // ShowAndPlay keeps the view of all commodities, so rows without a residue are there to be
  // filled; ShowIncluded would list commodity 3 alone.
  f.ShowAndPlay();
  EXPECT_EQ(f.host.Transcript(), Box("Confirmation!", "question", "[Yes]/No",
                                     "Do you want to set the values for the entire highlighted area with the same "
                                     "value?") +
                                     "answer Yes\n");
  EXPECT_EQ(f.Cell(2, 5) + "|" + f.Cell(3, 5), "0.5|0.5");
  EXPECT_EQ(f.d.g_NIncludedCommodities, 2);  // row 2 joined, row 3 was in already
  EXPECT_EQ(f.grid.txtTotal.Text(), "2");
  EXPECT_EQ(f.grid.txtTotF.Text(), "2");
  EXPECT_EQ(f.grid.grdRes.Row(), 3);  // the block's bottom cell
}

// Two commodities are in at the start. Row 2 drops from 0.5 to 0 and leaves, row 3 was at 0
// already, so the count goes from 2 to 1.
TEST(GridSelectionTest, FillingZeroTakesCommoditiesOut) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "type frmResGrid.grdRes \"0\"\n"
      "key frmResGrid.txtEdit Enter\n"
      "drag frmResGrid.grdRes 1 5 3 5\n"
      "answer Yes\n");
  f.Include(1, 1);
  f.Include(2, .5f);
  f.ShowAndPlay();
  EXPECT_EQ(f.Cell(2, 5) + "|" + f.Cell(3, 5), "0|0");
  EXPECT_EQ(f.d.g_NIncludedCommodities, 1);  // the typed 0 of row 1 counts only when stored
}

TEST(GridSelectionTest, AMixedBlockIsRefused) {
  GridFixture f(
      "drag frmResGrid.grdRes 1 6 3 6\n"
      "answer Yes\n"
      "answer OK\n");
  // The block covers rows 1 to 3, so a commodity with at least two food forms is needed: it takes
  // row 1 and its food forms take rows 2 and 3.
  int c = 1;
  while (f.Master(c).nFoodforms < 2) ++c;
  f.Include(c, 1);
  f.d.g_FoodformResidue[f.Master(c).firstFoodform] = 1;
  f.ShowIncluded();
  ASSERT_EQ(f.Cell(2, 0), "");  // a food-form row
  const std::string before = f.Cell(2, 6) + f.Cell(3, 6);
  EXPECT_NE(f.host.Transcript().find(Box("Sorry!", "information", "[OK]",
                                         "You can't mix commodities and foodforms when selecting a block of values.")),
            std::string::npos);
  EXPECT_EQ(f.Cell(2, 6) + f.Cell(3, 6), before);
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.RowSel(), 1);
}

// The first drag has an empty pointer on top, so there is no value to copy and no question. The
// second runs from row 3 up to row 1 and leaves row 3 current, with RowSel equal to Row.
TEST(GridSelectionTest, BlankTopCellsAndUpwardDragsOnlyCollapse) {
  GridFixture f(
      "drag frmResGrid.grdRes 1 8 3 8\n"   // blank pointer on top: no question
      "show frmResGrid.grdRes\n"
      "drag frmResGrid.grdRes 3 6 1 6\n");  // upward
  for (int c : {1, 2, 3}) f.Include(c, 1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript.substr(0, transcript.find('\n')), "frmResGrid.grdRes: current 1,8");
  EXPECT_EQ(f.grid.grdRes.Row(), 3);
  EXPECT_EQ(f.grid.grdRes.RowSel(), 3);
}

TEST(GridSelectionTest, ADoubleClickCopiesThePreviousCellOfTheColumn) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 9\n"
      "dblclick frmResGrid.grdRes 2 9\n");
  f.Include(1, 1);
  f.Include(2, 1);
  f.d.g_CommodityComment[1] = "copied";
  f.ShowIncluded();
  EXPECT_EQ(f.Cell(2, 9), "copied");
}

// ------------------------------------------------------------ food forms

int CommodityWithFoodforms(const GridFixture& f) {
  int c = 1;
  while (f.Master(c).nFoodforms < 2) ++c;
  return c;
}

TEST(GridFoodformTest, IncludingFoodformsCopiesTheRowAndShowsThem) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 6\n"
      "rightclick frmResGrid.grdRes 1 6\n"
      "answer Yes\n");
  const int c = CommodityWithFoodforms(f);
  f.Include(c, 2.5f);
  f.d.g_CommodityComment[c] = "label";
  f.ShowIncluded();
  const installation::Commodity& m = f.Master(c);
  EXPECT_EQ(f.host.Transcript(), Box("Confirmation", "question", "[Yes]/No/Cancel",
                                     "Include foodforms for " + m.name + "?") +
                                     "answer Yes\n");
  EXPECT_EQ(f.d.g_CommodityNFF[c], m.nFoodforms);
  ASSERT_EQ(f.grid.grdRes.Rows(), 2 + m.nFoodforms);
  for (int k = 0; k < m.nFoodforms; ++k) {
    EXPECT_EQ(f.d.g_FoodformResidue[m.firstFoodform + k], 2.5f);
    EXPECT_EQ(f.Cell(2 + k, 9), "label");
  }
  EXPECT_EQ(f.grid.txtTotFF.Text(), "1");
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 5);
}

TEST(GridFoodformTest, RemovingFoodformsEmptiesThem) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "rightclick frmResGrid.grdRes 1 5\n"
      "answer Yes\n");
  const int c = CommodityWithFoodforms(f);
  const int ff = f.Master(c).firstFoodform;
  f.Include(c, 1.5f);
  // The 3 makes the food-form rows show, which turns the right click's question from including to
  // deleting. The 1.5 in that question is the commodity's own residue, the level it is left with.
  f.d.g_FoodformResidue[ff] = 3;
  f.ShowIncluded();
  EXPECT_EQ(f.host.Transcript(),
            Box("Confirmation", "question", "[Yes]/No/Cancel",
                "Delete foodforms for this commodity and set residue level of commodity to 1.5?") +
                "answer Yes\n");
  EXPECT_EQ(f.d.g_CommodityNFF[c], 0);
  EXPECT_EQ(f.d.g_FoodformResidue[ff], 0.0f);
  EXPECT_EQ(f.grid.grdRes.Rows(), 2);
}

// Both right clicks hit the same commodity, which has no food forms. With the RDL list open the
// second one gives the message about the list, so that check comes before the one for available
// food forms.
TEST(GridFoodformTest, NoFoodformsAvailableAndRefusalsWhileTheListIsOpen) {
  GridFixture f(
      "cell frmResGrid.grdRes 1 5\n"
      "rightclick frmResGrid.grdRes 1 5\n"
      "answer OK\n"
      "click frmResGrid.cmdShowDist\n"
      "rightclick frmResGrid.grdRes 1 5\n"
      "answer OK\n");
  f.Include(11, 1);  // every 11th commodity has no food forms
  ASSERT_EQ(f.Master(11).nFoodforms, 0);
  f.ShowIncluded();
  EXPECT_EQ(f.host.Transcript(),
            Box("Sorry!", "information", "[OK]", "There are no foodforms available for this commodity in NFCS 94-98.") +
                "answer OK\n" +
                Box("RDL list is still open", "exclamation", "[OK]",
                    "You must close the RDL list form first before adding or removing foodforms.") +
                "answer OK\n");
  EXPECT_TRUE(f.context.rdlForm.Visible());
}

TEST(GridFoodformTest, NoResidueOrAFoodformRowChangesNothing) {
  // All commodities in code order: commodity c is on row c until a
  // commodity with food-form rows, c2, comes.
  const installation::Catalogue master = MasterList(2);
  // The script needs row numbers before the fixture exists, so the list is searched on its own.
  // The vector counts from 0 and commodity numbers from 1, hence c - 1. If c is 1, c2 is 2 on row
  // 2, and its first food form is on row 3, the c2 + 1 used in below.
  int c = 1;
  while (master.commodities[c - 1].nFoodforms == 0) ++c;
  const int c2 = c + 1;
  const std::string at = std::to_string(c) + " 5\n";
  const std::string below = std::to_string(c2 + 1) + " 5\n";
  GridFixture f("cell frmResGrid.grdRes " + at + "rightclick frmResGrid.grdRes " + at +
                "cell frmResGrid.grdRes " + below + "rightclick frmResGrid.grdRes " + below);
  ASSERT_GT(f.Master(c2).nFoodforms, 0);
  f.Include(c2, 1);
  f.d.g_FoodformResidue[f.Master(c2).firstFoodform] = 1;
  f.ShowAndPlay();
  ASSERT_EQ(f.Cell(c2 + 1, 0), "");  // a food-form row
  EXPECT_EQ(f.host.Transcript(), "");
  EXPECT_EQ(f.d.g_CommodityNFF[c], 0);
  EXPECT_EQ(f.d.g_CommodityNFF[c2], f.Master(c2).nFoodforms);
}

}  // namespace
}  // namespace dietary
