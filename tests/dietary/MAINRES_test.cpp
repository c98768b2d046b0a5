/*
 * Checks the three quick searches of the residue grid: by commodity code, by part of a name and by
 * RDL pointer number. A test includes commodities through GridFixture, shows the grid with
 * ShowIncluded, and then looks at the current cell, the scroll position and the code box. A search
 * is started either by script lines that type into a box and press a key, or by setting the box's
 * text and calling the search function on f.context. In the scripted form the script also holds
 * the answer to the message box that a miss opens.
 */
#include "dietary/MAINRES.h"

#include <gtest/gtest.h>

#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

// The code goes between the quotes as it stands, so a leading blank reaches the search.
std::string FindCode(const std::string& code) {
  return "type frmResGrid.txtQuickFind \"" + code + "\"\nkey frmResGrid.txtQuickFind Enter\n";
}

// The commodities vector counts from 0 and the grid rows from 1, so commodities[2] is found in row
// 3. A successful search writes nothing, which is why the transcript starts with the line from
// show. The second search has a blank before the code; the text is not trimmed, so it misses and
// sends the grid back to row 1.
TEST(QuickFindCodeTest, FindsTheCodeExactlyAsTheGridShowsIt) {
  const installation::Catalogue master = MasterList(2);
  const std::string code = master.commodities[2].code;
  GridFixture f(FindCode(code) + "show frmResGrid.grdRes\n" + FindCode(" " + code) + "answer OK\n");
  for (int c : {1, 2, 3}) f.Include(c, 1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript.substr(0, transcript.find('\n')), "frmResGrid.grdRes: current 3,5");
  EXPECT_NE(transcript.find(Box("Quick Commodity Code Search", "information", "[OK]",
                                "Sorry! Food code  " + code + " is not available.") +
                            "answer OK\n"),
            std::string::npos);
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.TopRow(), 1);
  EXPECT_TRUE(f.grid.grdRes.HasFocus());
  EXPECT_TRUE(f.grid.grdRes.Visible());
}

// A food-form row has an empty first cell and no code of its own, so an empty search text matches
// it. While the grid holds just a commodity row, the same search is a miss.
TEST(QuickFindCodeTest, AnEmptyCodeFindsTheFirstFoodformRow) {
  GridFixture f("type frmResGrid.txtQuickFind \"\"\ndblclick frmResGrid.txtQuickFind\nanswer OK\n");
  f.Include(1, 1);
  EXPECT_EQ(f.ShowIncluded(), Box("Quick Commodity Code Search", "information", "[OK]",
                                  "Sorry! Food code  is not available.") +
                                  "answer OK\n");
  // Commodities may have no food forms, so the loop takes the first one that has some. It relies
  // on the catalogue holding at least one.
  int c = 1;
  while (f.Master(c).nFoodforms == 0) ++c;
  f.Include(c, 1);
  f.d.g_FoodformResidue[f.Master(c).firstFoodform] = 1;
  f.grid.ShowFoods(0);
  QuickFindCommodityCode(f.context);
  EXPECT_EQ(f.Cell(f.grid.grdRes.Row(), 0), "");
  EXPECT_EQ(f.Cell(f.grid.grdRes.Row() - 1, 0), std::to_string(c));
}

// 99 commodities and the heading row make 100 rows. A match normally scrolls so that one row stays
// visible above it: row 30 gives top row 29. Row 1 cannot go above 1, and row 99 gives 77 instead
// of 98.
TEST(QuickFindCodeTest, AMatchInTheLastOfAHundredRowsSetsTheTopRow) {
  GridFixture f("");
  for (int c = 1; c <= 99; ++c) f.Include(c, 1);
  f.ShowIncluded();
  ASSERT_EQ(f.grid.grdRes.Rows(), 100);
  f.grid.txtQuickFind.SetText(f.Master(99).code);
  QuickFindCommodityCode(f.context);
  EXPECT_EQ(f.grid.grdRes.Row(), 99);
  EXPECT_EQ(f.grid.grdRes.TopRow(), 77);
  f.grid.txtQuickFind.SetText(f.Master(30).code);
  QuickFindCommodityCode(f.context);
  EXPECT_EQ(f.grid.grdRes.TopRow(), 29);
  f.grid.txtQuickFind.SetText(f.Master(1).code);
  QuickFindCommodityCode(f.context);
  EXPECT_EQ(f.grid.grdRes.TopRow(), 1);
}

// The search begins below the current row and goes round. From row 1 the blank is found in rows 2,
// 3, 1 and 2 again, hence "2312".
TEST(QuickFindNameTest, GoesRoundTheRowsInAnyLetterCase) {
  GridFixture f("");
  for (int c : {1, 2, 3}) f.Include(c, 1);
  f.ShowIncluded();
  f.grid.txtQuickWord.SetText(" ");  // every name has a blank
  std::string visited;
  for (int i = 0; i < 4; ++i) {
    QuickFindCommodityName(f.context);
    visited += std::to_string(f.grid.grdRes.Row());
  }
  EXPECT_EQ(visited, "2312");
  std::string lower = f.Master(2).name;
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  f.grid.txtQuickWord.SetText(lower);
  QuickFindCommodityName(f.context);
  QuickFindCommodityName(f.context);  // the only match: it stays there
  EXPECT_EQ(f.grid.grdRes.Row(), 2);
  EXPECT_EQ(f.grid.grdRes.Col(), 5);
  EXPECT_EQ(f.grid.txtQuickFind.Text(), f.Master(2).code);
}

// The commodity is in row 1 and its food form in row 2. The match is on the food form, but the
// code box must get the code of the commodity it belongs to.
TEST(QuickFindNameTest, AFoodformMatchShowsItsCommoditysCode) {
  GridFixture f("");
  int c = 1;
  while (f.Master(c).nFoodforms == 0) ++c;
  f.Include(c, 1);
  f.d.g_FoodformResidue[f.Master(c).firstFoodform] = 1;
  f.ShowIncluded();
  f.grid.txtQuickWord.SetText("-");  // food-form texts are "code-words"
  QuickFindCommodityName(f.context);
  EXPECT_EQ(f.grid.grdRes.Row(), 2);
  EXPECT_EQ(f.grid.txtQuickFind.Text(), f.Master(c).code);
}

// The transcript holds a single box, so the first Enter, on the empty word, opened none. The one
// answer in the script belongs to the miss on "zzz".
TEST(QuickFindNameTest, AnEmptyWordDoesNothingAndAMissSaysSo) {
  GridFixture f("type frmResGrid.txtQuickWord \"\"\nkey frmResGrid.txtQuickWord Enter\n"
                "type frmResGrid.txtQuickWord \"zzz\"\nkey frmResGrid.txtQuickWord Enter\nanswer OK\n");
  f.Include(1, 1);
  f.Include(2, 1);
  EXPECT_EQ(f.ShowIncluded(),
            Box("Commodity name search", "exclamation", "[OK]", "Sorry! Commodity name 'zzz' not found.") +
                "answer OK\n");
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
}

// Two pairs shown. Row 1: 5 (ratio 1); row 2: 7 (.5), 1 (.5); row 3: 3, 2.
struct PointerFindTest : ::testing::Test {
  // Element 0 of the pointer and ratio arrays is unused. With two pairs shown, the pointers stand
  // in columns 8 and 10 and their ratios in 9 and 11.
  explicit PointerFindTest(const std::string& script = "") : f(script) {
    f.d.g_NPointerColumnsShown = 2;
    for (int c : {1, 2, 3}) f.Include(c, 1);
    f.d.g_CommodityRdlPointer[1] = {0, 5, 0, 0, 0, 0};
    f.d.g_CommodityRdlPointer[2] = {0, 7, 1, 0, 0, 0};
    f.d.g_CommodityRdlRatio[2] = {0, .5f, .5f, 0, 0, 0};
    f.d.g_CommodityRdlPointer[3] = {0, 3, 2, 0, 0, 0};
    f.d.g_CommodityRdlRatio[3] = {0, .5f, .5f, 0, 0, 0};
  }
  // Gives the cell reached as "row,column". The grid keeps its current cell between calls, so each
  // search continues where the last one ended.
  std::string Find(const std::string& text) {
    f.grid.txtQuickIndex.SetText(text);
    QuickFindRdlPointer(f.context);
    return std::to_string(f.grid.grdRes.Row()) + "," + std::to_string(f.grid.grdRes.Col());
  }
  GridFixture f;
};

// 2.5 rounds to 2, which is the second pointer of row 3, so column 10. Rounding up to 3 would have
// stopped in column 8 of the same row.
TEST_F(PointerFindTest, SeeksTheRoundedNumberInPointerCellsOnly) {
  f.ShowIncluded();
  ASSERT_EQ(f.Cell(1, 9), "1");
  EXPECT_EQ(Find("1"), "2,10");    // not the ratio 1 of row 1
  EXPECT_EQ(Find("1"), "2,10");    // round again to the only use
  EXPECT_EQ(Find("2.5"), "3,10");  // half to even: 2, not 3
  EXPECT_EQ(f.grid.txtQuickFind.Text(), f.Master(3).code);
  EXPECT_EQ(f.grid.grdRes.LeftCol(), 5);
}

// Row 1 has no second pointer, so its column 10 is the first empty pointer cell. Text that is no
// number seeks an empty cell too.
TEST_F(PointerFindTest, TheOpeningBlankSeeksTheFirstEmptyPointerCell) {
  f.ShowIncluded();
  EXPECT_EQ(f.grid.txtQuickIndex.Text(), " ");
  EXPECT_EQ(Find(" "), "1,10");
  EXPECT_EQ(Find("abc"), "1,10");  // after the row's last pair: row 2 on, then round
}

TEST_F(PointerFindTest, StartsAfterTheCurrentPair) {
  f.ShowIncluded();
  f.grid.grdRes.SetRow(3);
  f.grid.grdRes.SetCol(8);
  EXPECT_EQ(Find("3"), "3,8");  // goes round to the pointer it started on
  f.grid.grdRes.SetRow(2);
  f.grid.grdRes.SetCol(4);
  EXPECT_EQ(Find("7"), "2,8");  // left of the pointers: from column 8 of the row
}

struct PointerMissTest : PointerFindTest {
  PointerMissTest()
      : PointerFindTest(
            "type frmResGrid.txtQuickIndex \"3.5\"\nkey frmResGrid.txtQuickIndex Enter\nanswer OK\n"
            "type frmResGrid.txtQuickIndex \"99999\"\nkey frmResGrid.txtQuickIndex Enter\nanswer OK\n") {}
};

// 3.5 rounds to the even 4, which no row uses; cut down to 3 it would have been found in row 3.
// The message quotes the text as typed, not the rounded number.
TEST_F(PointerMissTest, AMissSaysSoAndGoesToTheFirstRow) {
  // A number beyond any pointer is a miss too.
  EXPECT_EQ(f.ShowIncluded(),
            Box("Searching for RDL Pointer", "exclamation", "[OK]", "Sorry! RDL Pointer 3.5 not found.") +
                "answer OK\n" +
                Box("Searching for RDL Pointer", "exclamation", "[OK]", "Sorry! RDL Pointer 99999 not found.") +
                "answer OK\n");
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 5);
  EXPECT_EQ(f.grid.grdRes.TopRow(), 1);
}

}  // namespace
}  // namespace dietary
