/*
 * Plays scripts that open the grid's help window, choose a topic and press its show button, then
 * compares the message boxes in the transcript. The help window is hidden afterwards but stays
 * loaded, so a topic chosen on one visit is still chosen on the next. Control then goes back to
 * the grid.
 */
#include "dietary/frmResHelp.h"

#include <gtest/gtest.h>

#include "tests/dietary/ResGridFixture.h"

namespace dietary {
namespace {

const std::string kTitle = "Residue Assignment Grid: ";

// Without a topic the show button puts up no box, so the transcript is empty. The return also
// moves the current cell: the script leaves it in column 7, and it is found in column 4 of the
// same row.
TEST(frmResHelpTest, NoTopicShowsNothingAndReturnsToTheGrid) {
  GridFixture f("cell frmResGrid.grdRes 1 7\nclick frmResGrid.cmdHelp\nclick frmResHelp.cmdShow\n");
  f.Include(1, 1);
  EXPECT_EQ(f.ShowIncluded(), "");
  EXPECT_FALSE(f.context.resHelpForm.Visible());
  EXPECT_TRUE(f.context.resHelpForm.Loaded());
  EXPECT_EQ(f.grid.grdRes.Row(), 1);
  EXPECT_EQ(f.grid.grdRes.Col(), 4);
  EXPECT_TRUE(f.grid.grdRes.HasFocus());
}

// The second visit clicks no topic, yet the same text comes up again.
TEST(frmResHelpTest, TheChosenTopicStaysChosen) {
  GridFixture f(
      "click frmResGrid.cmdHelp\nclick frmResHelp.btnCount\nclick frmResHelp.cmdShow\nanswer OK\n"
      "click frmResGrid.cmdHelp\nclick frmResHelp.cmdShow\nanswer OK\n");
  f.Include(1, 1);
  const std::string counts =
      Box(kTitle + "Commodity Counts", "information", "[OK]",
          "Note: the commodity counts are only valid after the grid has been redrawn (e.g., after changing from "
          "alphabetic sort to commodity code sort):\\n\\n"
          "Total Commodities: Total number of commodities with non-zero residues in the current residue file.\\n\\n"
          "Total w/o ff: Total number of commodities with non-zero residues that ARE NOT used with their foodforms "
          "in the current residue file.\\n\\n"
          "Total w/ff: Total number of commodities with non-zero residues that ARE used with their foodforms in the "
          "current residue file.");
  EXPECT_EQ(f.ShowIncluded(), counts + "answer OK\n" + counts + "answer OK\n");
}

TEST(frmResHelpTest, ColumnHeadingsGoOnToPointersOnlyOnOK) {
  GridFixture f(
      "click frmResGrid.cmdHelp\nclick frmResHelp.btnCol\nclick frmResHelp.cmdShow\nanswer Cancel\n"
      "click frmResGrid.cmdHelp\nclick frmResHelp.cmdShow\nanswer OK\nanswer OK\n");
  f.Include(1, 1);
  const std::string transcript = f.ShowIncluded();
  const std::string headings = "box \"" + kTitle + "Column Headings\" information [OK]/Cancel: Commodity Code: ";
  const std::string pointers = "box \"" + kTitle + "RDL Pointers and Ratios\" information [OK]: One to five ";
  const size_t first = transcript.find(headings);
  const size_t second = transcript.find(headings, first + 1);
  ASSERT_NE(second, std::string::npos) << transcript;
  // Both searches must find the same place: the first pointers box anywhere is also the first one
  // after the second headings box. The Cancel of the first visit therefore led to none. The next
  // check is needed because two failed searches would be equal as well.
  EXPECT_EQ(transcript.find(pointers), transcript.find(pointers, second));  // only after the second
  EXPECT_NE(transcript.find(pointers), std::string::npos);
  EXPECT_NE(transcript.find("press OK, otherwise press Cancel.\nanswer Cancel\n"), std::string::npos);
}

TEST(frmResHelpTest, APartTopicKeepsItsSingleLineBreaks) {
  GridFixture f("click frmResGrid.cmdHelp\nclick frmResHelp.btnCell\nclick frmResHelp.cmdShow\nanswer OK\n");
  f.Include(1, 1);
  const std::string transcript = f.ShowIncluded();
  EXPECT_NE(transcript.find("(same column only): \\nClick on cell with entry to be copied; double click on cell "
                            "where entry is to be copied.\\n\\nChanging data entry in multiple contiguous cells in "
                            "same column:\\nClick on top cell"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("\\n\\nYou cannot change any information in the gray area of the grid.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace dietary
