/*
 * Checks how the residue grid turns a data set into columns, rows, totals and a caption. The tests
 * fill the fixture's arrays first and show the grid afterwards, because the rows are built from
 * the arrays at that moment; a later change needs another ShowFoods call to be seen. Expected
 * names, codes and food forms mostly come from the fixture's generated catalogue. Where a script
 * is given, the show call returns the transcript of what was displayed and which message boxes
 * came up.
 */
#include "dietary/frmResGrid.h"

#include <gtest/gtest.h>

#include "platform/text/NumberText.h"
#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

// The generated names file's food-form words; digit 0 of lists 2 and 3
// has none.
const char* const kWords1[] = {"Uncooked", "Cooked", "Baked", "Boiled", "Fried",
                               "Canned",   "Frozen", "Smoked", "Dried", "Other"};
// Indexed by the tens digit of a food-form code. There are seven entries, so a code given to
// FoodformText needs a tens digit from 0 to 6.
const char* const kWords2[] = {"", "Dried", "Juice", "Puree", "Paste", "Oil", "Flour"};
const char* const kWords3[] = {"", "Peeled", "Unpeeled", "Concentrate", "Sweetened", "Salted", "Refined", "Whole",
                               "Bran", "Germ"};

// Splits a code of up to three digits into its word indexes: 423 gives 4, 2 and 3, so " 423-Fried
// Juice Concentrate". An empty word keeps its separating space, so 100 ends in two spaces, and the
// grid's text must match that exactly.
std::string FoodformText(int code) {
  return " " + std::to_string(code) + "-" + kWords1[code / 100] + " " + kWords2[code / 10 % 10] + " " +
         kWords3[code % 10];
}

// Strips spaces at both ends. A string of nothing but spaces has to be caught first, since substr
// throws when it starts at npos.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

/// A commodity of the generated list with food forms, and one without.
int WithFoodforms(const GridFixture& f) {
  for (int c = 1;; ++c)
    if (f.Master(c).nFoodforms >= 2) return c;
}

TEST(frmResGridLayoutTest, OnePairGivesTenColumnsWithTheCommentInColumnNine) {
  GridFixture f("show frmResGrid.grdRes\nshow frmResGrid.cmbNIndices\n");
  f.Include(1, 2.5f);
  f.d.g_CommodityComment[1] = "from the label";
  const installation::Commodity& m = f.Master(1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(f.grid.CommentColumn, 9);
  EXPECT_EQ(transcript,
            "frmResGrid.grdRes: current 1,5\n"
            "  | \tORV Code\tCrop Grp\tCommodity Name\tNFF\tDefault Residue (ppm)\tAdjust Factor  #1\t"
            "Adjust Factor  #2\tRDL Pntr #1\tComment (documentation)\n"
            "  | 1\t" + m.code + "\t" + m.cropGroup + "\t" + m.name + "\t" + std::to_string(m.nFoodforms) +
            "\t2.5\t1\t1\t\tfrom the label\n"
            "frmResGrid.cmbNIndices: 1\n  | 1\n  | 2\n  | 3\n  | 4\n  | 5\n");
  EXPECT_EQ(f.grid.grdRes.RowHeight(0), 650);
  EXPECT_EQ(f.grid.grdRes.ColWidth(3), 4600);
}

// Eight columns come before the pairs. Pair k takes columns 2k + 6 and 2k + 7, so pair 1 is on 8
// and 9 and pair 5 on 16 and 17, which puts the comment in column 18. A single pair has no ratio
// column, which is why that layout ends at 9.
TEST(frmResGridLayoutTest, FivePairsGiveNineteenColumnsWithColouredPairHeadings) {
  GridFixture f("");
  f.d.g_NPointerColumns = 2;  // the pair box offers 2 to 5
  f.d.g_NPointerColumnsShown = 5;
  f.Include(1, 1);
  f.ShowIncluded();
  ui::FlexGrid& g = f.grid.grdRes;
  ASSERT_EQ(g.Cols(), 19);
  EXPECT_EQ(f.grid.CommentColumn, 18);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.Cell(0, 2 * k + 6), "RDL Pntr #" + std::to_string(k));
    EXPECT_EQ(f.Cell(0, 2 * k + 7), "RDL Ratio #" + std::to_string(k));
  }
  EXPECT_EQ(f.Cell(0, 18), "Comment (documentation)");
  EXPECT_EQ(g.BackColorAt(0, 8), ui::RGB(200, 255, 255));
  EXPECT_EQ(g.BackColorAt(0, 11), ui::RGB(150, 255, 255));
  EXPECT_EQ(g.BackColorAt(0, 17), ui::RGB(50, 200, 255));
  EXPECT_EQ(g.BackColorAt(0, 5), ui::RGB(255, 255, 100));
  EXPECT_EQ(g.BackColorAt(0, 18), ui::RGB(255, 255, 100));
  EXPECT_EQ(g.BackColorAt(0, 1), g.BackColorFixed());
  EXPECT_EQ(g.BackColorAt(1, 8), ui::vbWhite);
  EXPECT_EQ(f.grid.cmbNIndices.items(), (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_EQ(f.grid.cmbNIndices.Text(), "5");
}

TEST(frmResGridDisplayTest, PairsAndTheLonePointerRatio) {
  GridFixture f("");
  f.d.g_NPointerColumnsShown = 2;
  f.Include(1, 1);
  f.Include(2, 1);
  f.Include(3, 1);
  f.d.g_CommodityRdlPointer[1][1] = 5;  // ratios all 0: ratio 1 becomes 1
  f.d.g_CommodityRdlPointer[2][1] = 7;
  f.d.g_CommodityRdlRatio[2][1] = 0.25f;
  f.d.g_CommodityRdlPointer[2][2] = 8;
  f.d.g_CommodityRdlRatio[2][2] = 0.75f;
  f.d.g_CommodityRdlRatio[3][1] = 0.5f;  // no pointer: nothing shown
  f.ShowIncluded();
  EXPECT_EQ(f.Cell(1, 8) + "|" + f.Cell(1, 9) + "|" + f.Cell(1, 10) + "|" + f.Cell(1, 11), "5|1||");
  // Showing the grid writes to the data set here: the 1 in the cell is also stored as the ratio of
  // the commodity's only pointer.
  EXPECT_EQ(f.d.g_CommodityRdlRatio[1][1], 1.0f);
  EXPECT_EQ(f.Cell(2, 8) + "|" + f.Cell(2, 9) + "|" + f.Cell(2, 10) + "|" + f.Cell(2, 11), "7|.25|8|.75");
  EXPECT_EQ(f.Cell(3, 8) + "|" + f.Cell(3, 9), "|");
}

// The counterpart of the test above: without a ratio column the lone pointer's ratio isn't filled
// in and stays 0 in the data set.
TEST(frmResGridDisplayTest, OnePairLeavesRatiosAlone) {
  GridFixture f("");
  f.Include(1, 1);
  f.d.g_CommodityRdlPointer[1][1] = 5;
  f.ShowIncluded();
  EXPECT_EQ(f.Cell(1, 8), "5");
  EXPECT_EQ(f.d.g_CommodityRdlRatio[1][1], 0.0f);
}

// A residue on one food form is enough to bring in the rows of all that commodity's food forms.
// The next commodity has food forms too, but they hold no residue, so it gets a single row and an
// NFF of 0.
TEST(frmResGridDisplayTest, FoodformRowsFollowACommodityWithAFoodformResidue) {
  GridFixture f("");
  const int c = WithFoodforms(f);
  const int c2 = c + 1;  // its food forms carry no residue
  const installation::Commodity& m = f.Master(c);
  f.Include(c, 3);
  f.Include(c2, 4);
  f.d.g_FoodformResidue[m.firstFoodform + 1] = 0.125f;
  f.d.g_FoodformAdj2[m.firstFoodform + 1] = 2;
  f.d.g_FoodformComment[m.firstFoodform] = "peeled";
  f.ShowIncluded();
  ui::FlexGrid& g = f.grid.grdRes;
  ASSERT_EQ(g.Rows(), 1 + 1 + m.nFoodforms + 1);
  for (int k = 0; k < m.nFoodforms; ++k) {
    // Food-form numbers start at 1 and the catalogue's vector at 0, hence the - 1.
    const installation::Foodform& form = f.folder.catalogue().foodforms.at(m.firstFoodform + k - 1);
    const int row = 2 + k;
    EXPECT_EQ(f.Cell(row, 0) + f.Cell(row, 1) + f.Cell(row, 2) + f.Cell(row, 4), "");
    EXPECT_EQ(f.Cell(row, 3), FoodformText(form.code));
    // A food form's zero residue is written as 0, whereas a commodity's zero residue is left
    // blank.
    EXPECT_EQ(f.Cell(row, 5), k == 1 ? ".125" : "0");
    EXPECT_EQ(f.Cell(row, 6), numtext::ShortText(form.adj1));
    EXPECT_EQ(f.Cell(row, 7), k == 1 ? "2" : "1");
  }
  EXPECT_EQ(f.Cell(2, 9), "peeled");
  EXPECT_EQ(f.Cell(2 + m.nFoodforms, 0), std::to_string(c2));
  EXPECT_EQ(f.d.g_CommodityNFF[c], m.nFoodforms);
  EXPECT_EQ(f.d.g_CommodityNFF[c2], 0);
  EXPECT_EQ(f.grid.txtTotal.Text() + "/" + f.grid.txtTotFF.Text() + "/" + f.grid.txtTotF.Text(), "2/1/1");
}

// The words are looked up as if the code were 007 or 042. For 7 the middle digit is 0 and has no
// word, which leaves two spaces between Uncooked and Whole.
TEST(frmResGridDisplayTest, AFoodformCodeOfFewerThanThreeDigitsIsShownAsItsDigits) {
  GridFixture f("");
  const int c = WithFoodforms(f);
  const installation::Commodity& m = f.Master(c);
  f.Include(c, 3);
  f.d.g_FoodformResidue[m.firstFoodform] = 1;
  // The words are those of the padded code, the code is the listing's.
  f.d.g_FoodformCode[m.firstFoodform] = 7;
  f.d.g_FoodformCode[m.firstFoodform + 1] = 42;
  f.ShowIncluded();
  EXPECT_EQ(f.Cell(2, 3), " 7-Uncooked  Whole");
  EXPECT_EQ(f.Cell(3, 3), " 42-Uncooked Paste Unpeeled");
}

TEST(frmResGridDisplayTest, ASevenCharacterCodeGetsItsLeadingZero) {
  GridFixture f("", 0);
  f.Include(10, 1);  // stored without its leading zero
  f.Include(11, 1);
  f.ShowIncluded();
  ASSERT_EQ(Trimmed(f.Master(10).code).size(), 7u);
  // The order of the two rows depends on their codes, so commodity 10 is found by its number in
  // column 0. The other row is then 3 - row10: 2 for 1, and 1 for 2.
  const int row10 = f.Cell(1, 0) == "10" ? 1 : 2;
  EXPECT_EQ(f.Cell(row10, 1), "0" + Trimmed(f.Master(10).code));
  EXPECT_EQ(f.Cell(3 - row10, 1), f.Master(11).code);
}

// The caption names the view while the file name has 49 characters and drops it at 50. The view
// itself doesn't change between the two checks; the second name is just one character longer.
TEST(frmResGridDisplayTest, CaptionByViewAndNameLength) {
  GridFixture f("");
  f.Include(1, 1);
  f.d.g_ResidueFileName = std::string(45, 'a') + ".R08";  // 49 characters
  f.ShowIncluded();
  EXPECT_EQ(f.grid.Caption(),
            "Residue Assignment Grid: Selected Commodity codes only. Residue file = " + f.d.g_ResidueFileName);
  f.d.g_ResidueFileName = std::string(46, 'a') + ".R08";
  f.grid.ShowFoods(0);
  EXPECT_EQ(f.grid.Caption(), "Residue Assignment Grid: Residue file = " + f.d.g_ResidueFileName);
  EXPECT_EQ(f.grid.cmdsort1.Caption(), "Resort to &Alpha Order");
  EXPECT_EQ(f.grid.cmdSort2.Caption(), "Turn CropGrps &On");
}

TEST(frmResGridDisplayTest, IncludedViewOfAnEmptyFileFallsBackToAllCommodities) {
  GridFixture f("answer OK\n");
  const std::string transcript = f.ShowIncluded();
  EXPECT_EQ(transcript, Box("Warning", "information", "[OK]",
                            "This file has no commodity codes with residue values greater than 0.\\n"
                            "It can't be displayed in 'Selected only' mode.\\n"
                            "The display mode is being changed to the 'Show all' mode.") +
                            "answer OK\n");
  EXPECT_EQ(f.d.g_ViewIncludedOnly, 0);
  EXPECT_EQ(f.grid.grdRes.Rows(), 1 + f.context.support.g_NMasterCommodities);
  EXPECT_EQ(f.Cell(1, 5), "");  // residue 0 shows blank
  EXPECT_EQ(f.grid.txtTotal.Text(), "0");
}

TEST(frmResGridDisplayTest, CropGroupViewWithNothingCheckedSendsTheUserBack) {
  GridFixture f("answer OK\n", 0);
  f.Include(1, 1);
  f.d.g_ViewByCropGroup = 1;
  const std::string transcript = f.ShowAndPlay();
  EXPECT_EQ(transcript, Box("Warning", "information", "[OK]",
                            "The current file has no active commodities in the selected food groups and thus "
                            "cannot be displayed.") +
                            "answer OK\n");
  EXPECT_EQ(f.d.g_GridNothingToShow, 1);
  EXPECT_TRUE(f.context.Editor().Visible());
  // The editor closes the empty window again without a question.
  f.grid.Unload();
  EXPECT_FALSE(f.grid.Loaded());
}

TEST(frmResGridDisplayTest, ACommodityOfTwoCheckedGroupsIsListedUnderEach) {
  GridFixture f("");
  f.d.g_ResidueFileName = "/w/chem.R08";  // short enough for the view's caption
  const int c = f.CheckAllCropGroups(true);
  f.Include(c, 1);
  f.d.g_FoodformResidue[f.Master(c).firstFoodform] = 1;
  f.d.g_ViewByCropGroup = 1;
  f.ShowIncluded();
  const common::Catalogue& cat = f.context.catalogue;
  int copies = 0;
  // Entry 0 of a commodity's g_CatNo column is its number of groups, and the group numbers follow
  // from entry 1. Each checked group adds 1 to copies.
  for (int j = 1; j <= cat.g_CatNo.at(0, c); ++j)
    copies += f.context.Editor().chkCG(cat.g_CatNo.at(j, c)).Value() == ui::vbChecked;
  ASSERT_GE(copies, 2);
  // A copy is the commodity row plus its food-form rows. With three food forms and two checked
  // groups, block is 4, the grid has 9 rows and the second copy starts on row 5.
  const int block = 1 + f.Master(c).nFoodforms;
  ASSERT_EQ(f.grid.grdRes.Rows(), 1 + copies * block);
  EXPECT_EQ(f.Cell(1, 0), std::to_string(c));
  EXPECT_EQ(f.Cell(1 + block, 0), std::to_string(c));
  EXPECT_EQ(f.Cell(2 + block, 5), "1");
  EXPECT_EQ(f.grid.Caption().rfind("Residue Assignment Grid: Selected Commodity codes only by Crop Group.", 0), 0u);
}

TEST(frmResGridDisplayTest, ARowBroughtIntoViewSetsTheTopRow) {
  GridFixture f("");
  for (int c = 1; c <= 99; ++c) f.Include(c, 1);
  f.ShowIncluded();
  ui::FlexGrid& g = f.grid.grdRes;
  ASSERT_EQ(g.Rows(), 100);
  EXPECT_EQ(g.TopRow(), 1);
  g.SetRow(90);  // as a refused store leaves it
  g.SetCol(7);
  // The remembered top row is the argument less 6. From row 85 only 15 rows would follow, so the
  // top row becomes 100 - 23 = 77 and the last 23 rows follow from there. The later argument of 4
  // gives a row above the first data row, so 1 is used instead, and 0 asks for the first residue
  // cell.
  f.grid.ShowFoods(91);  // remembered top row 85; 100 - 85 is below 24
  EXPECT_EQ(g.TopRow(), 77);
  EXPECT_EQ(g.Row(), 90);
  EXPECT_EQ(g.Col(), 7);  // the cell current on entry is current again
  f.grid.ShowFoods(4);  // remembered top row -2
  EXPECT_EQ(g.TopRow(), 1);
  f.grid.ShowFoods(0);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 5);
}

}  // namespace
}  // namespace dietary
