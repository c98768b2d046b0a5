// The library record behind an index, shown while the right button is
// held on an index cell, and the legend of the distribution types.
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"
#include "treatment/DistributionDisplay.h"
#include "treatment/SubsetLibraryImport.h"

namespace treatment {
namespace {

// One library record as a test writes it. The number is what an index cell refers to; it need not
// match the record's position in the list.
struct Record {
  int16_t number;
  int16_t type;
  float p1, p2, p3;
  const char* desc;
  const char* file;
};

struct Display : RouteWindow {
  explicit Display(const std::string& script = "") : RouteWindow(script) { Route(kDermal); }
  /// The kind's library: these records, shown in its grid.
  void Records(int16_t kind, const std::vector<Record>& records) {
    std::vector<int16_t> numbers, types;
    std::vector<std::string> files;
    for (const Record& r : records) {
      numbers.push_back(r.number);
      types.push_back(r.type);
      files.push_back(r.file);
    }
    // The Library call takes numbers, types and files only. Parameters and descriptions are
    // therefore written into the table afterwards, and the grid is filled last, when the table is
    // complete.
    ClearLibraryGrids(*cx, kind);
    Library(kind, numbers, types, files);
    LibraryTable& t = model().Library(kind);
    for (size_t k = 0; k < records.size(); ++k) {
      // Table rows count from 1, so records[0] goes to row 1. Element 0 of Param is a filler,
      // which makes p1 parameter 1.
      t.Param[k + 1] = {0, records[k].p1, records[k].p2, records[k].p3};
      t.Desc[k + 1] = records[k].desc;
    }
    FillLibraryGrid(*cx, kind);
  }
  /// The right button held on the contact grid's cell (row, col) holding
  /// `text`: the display's text, or "" when it is not shown.
  std::string HoldOnContact(int32_t row, int32_t col, const std::string& text) {
    ui::FlexGrid& g = w().grdConPtr;
    g.SetTextMatrix(row, col, text);
    g.SetRow(row);
    g.SetCol(col);
    g.UserCellMouseDown(row, col, ui::vbRightButton, 0);
    // The caption has to be read between press and release, because the release unloads the
    // display. The check below holds even when nothing was shown.
    const std::string shown = cx->showDist.Visible() ? cx->showDist.lblShowDist.Caption() : "";
    g.UserCellMouseUp(row, col, ui::vbRightButton, 0);
    EXPECT_FALSE(cx->showDist.Loaded());
    return shown;
  }
};

// Numbers 5, 12 and 15 stand in rows 2, 3 and 4, so a lookup that took the index for a row would
// fail. Record 12 refers to itself, to 15 and to 7, which does not exist; record 5 has no
// description.
const std::vector<Record> kContact = {{1, 0, .5f, 0, 0, "Resting", ""},
                                      {5, 4, 10, 2, 0, "", ""},
                                      {12, 8, 12, 15, 7, "Product", ""},
                                      {15, 13, 0, 3, 0, "Constant", "Other.SCN"}};

TEST(frmContactDisplayTest, AnIndexShowsItsRecord) {
  Display run;
  run.Records(1, kContact);
  EXPECT_EQ(run.HoldOnContact(3, 1, "1"),
            "From Contact Function Library: \n\rIndex #1\n\rDescription: Resting\r\nDistribution type = 0 "
            "(Deterministic)\n\rDeterministic Value =0.5\n\r");
  // An empty description is shown as "(none)", and a high bound of 0 is still printed.
  EXPECT_EQ(run.HoldOnContact(4, 2, "5"),
            "From Contact Function Library: \n\rIndex #5\n\rDescription: (none)\r\nDistribution type = 4 "
            "(Normal)\n\rMean =10\n\rStandard Deviation =2\n\rHigh bound =0\n\r");
  // Record 7 is not in the library: its reference line is empty.
  EXPECT_EQ(run.HoldOnContact(9, 1, "12"),
            "From Contact Function Library: \n\rIndex #12\n\rDescription: Product\r\nDistribution type = 8 "
            "(Recursive Multiplication)\n\rContact indices: 12 x  15 x 7\n\rDoc(12) = Product\n\rDoc(15) = "
            "Constant\n\rDoc(7) = \n\r");
  // A fraction is rounded before the search: 15.4 finds record 15. For type 13 the record number
  // shown is parameter 2, here 3.
  EXPECT_EQ(run.HoldOnContact(3, 1, "15.4"),
            "From Contact Function Library: \n\rIndex #15\n\rDescription: Constant\r\nDistribution type = 13 "
            "(Individual Constant)\n\rLibrary Filename = Other.SCN\n\rRecord Number =3\n\r");
}

TEST(frmContactDisplayTest, AnIndexNotInTheLibraryIsSaid) {
  Display run("answer OK\nanswer OK\nanswer OK\nanswer OK\n");
  run.Records(1, kContact);
  // Halves go to the even neighbour, so 12.5 and 13.5 part ways: 12 exists and 14 does not. The
  // box names the rounded number, not the text typed.
  for (const char* text : {"7", "13.5", "0"}) EXPECT_EQ(run.HoldOnContact(3, 1, text), "") << text;
  EXPECT_NE(run.HoldOnContact(3, 1, "12.5").find("Index #12\n\r"), std::string::npos);
  const std::string t = run.host->Transcript();
  const auto box = [](const char* index) {
    return Box("Display contact library distribution parameters", "information [OK]",
               std::string("No distribution in contact library at index") + index) +
           "answer OK\n";
  };
  // 12.5 goes to 12, which is there; 13.5 to 14, which is not.
  EXPECT_EQ(t.substr(t.find("box")), box(" 7") + box(" 14") + box(" 0"));
}

TEST(frmContactDisplayTest, RecordsAreFoundInWhateverOrderTheLibraryHoldsThem) {
  Display run;
  // The numbers fall from 12 to 1, so a search that stops at the first larger number, or halves a
  // sorted range, would miss records.
  run.Records(1, {{12, 0, 1, 0, 0, "Twelve", ""}, {5, 0, 2, 0, 0, "Five", ""}, {1, 0, 3, 0, 0, "One", ""}});
  for (const char* index : {"12", "5", "1"})
    EXPECT_NE(run.HoldOnContact(3, 1, index).find("Index #" + std::string(index) + "\n\r"), std::string::npos)
        << index;
}

TEST(frmContactDisplayTest, OnlyIndexCellsReact) {
  Display run;
  run.Records(1, kContact);
  // The text is a valid index in the first three calls, so it is the cell's position that keeps
  // the display away.
  EXPECT_EQ(run.HoldOnContact(1, 1, "1"), "");  // the thru weeks
  EXPECT_EQ(run.HoldOnContact(2, 1, "1"), "");  // the separator
  EXPECT_EQ(run.HoldOnContact(3, 0, "1"), "");  // the labels
  EXPECT_EQ(run.HoldOnContact(3, 1, " "), "");  // an empty cell
  // Cells that hold no index are passed over silently, whereas a missing record is reported in a
  // box.
  EXPECT_EQ(run.host->Transcript().find("box"), std::string::npos);
  // The release makes row 2 current when the cell was above it.
  EXPECT_EQ(run.w().grdConPtr.Row(), 3);
}

TEST(frmContactDisplayTest, TheResidueGridInBothLayouts) {
  Display run;
  run.Records(2, {{4, 5, .05f, 1.5f, 0, "Lognormal", ""}, {6, 9, 4, 0, 0, "Sum", ""}});
  ui::FlexGrid& g = run.w().grdResPtr;
  // The counterpart of HoldOnContact for the residue grid: the caption is again taken while the
  // button is down.
  const auto hold = [&](int32_t row, int32_t col, const std::string& text) {
    g.SetTextMatrix(row, col, text);
    g.SetRow(row);
    g.SetCol(col);
    g.UserCellMouseDown(row, col, ui::vbRightButton, 0);
    const std::string shown = run.cx->showDist.Visible() ? run.cx->showDist.lblShowDist.Caption() : "";
    g.UserCellMouseUp(row, col, ui::vbRightButton, 0);
    return shown;
  };
  EXPECT_EQ(hold(2, 3, "4"),
            "From Residue Function Library: \n\rIndex #4\n\rDescription: Lognormal\r\nDistribution type = 5 "
            "(Lognormal)\n\rMean =0.05\n\rStandard Deviation =1.5\n\rHigh bound =0\n\r");
  // Row 1 shows nothing in this layout, while row 2 answers in columns 1 and 3 alike.
  EXPECT_EQ(hold(1, 3, "4"), "");
  // Residue references are not tested: parameter 2 of 0 is shown as such.
  EXPECT_EQ(hold(2, 1, "6"),
            "From Residue Function Library: \n\rIndex #6\n\rDescription: Sum\r\nDistribution type = 9 (Recursive "
            "Addition)\n\rContact indices: 4 +  0\n\rDoc(4) = Lognormal\n\rDoc(0) = \n\r");
  // The mode decides which cells count as indices. Cell (2, 1) answered just above and is now
  // ignored, and column 0 takes its place.
  run.model().g_ScenarioModeOnForm[1] = kModeDegradation;
  EXPECT_EQ(hold(2, 1, "4"), "");
  EXPECT_NE(hold(2, 0, "4"), "");
}

TEST(frmContactDisplayTest, ContactReferencesNeedTwoParameters) {
  Display run;
  // Parameter 2 is 0, so a message stands where the references would be. That record 3 does not
  // exist is not the cause: a missing reference alone gives an empty Doc line, as record 7 does
  // above.
  run.Records(1, {{1, 10, 3, 0, 0, "Ratio", ""}});
  EXPECT_EQ(run.HoldOnContact(3, 1, "1"),
            "From Contact Function Library: \n\rIndex #1\n\rDescription: Ratio\r\nDistribution type = 10 (Recursive "
            "Division)\n\rFirst and/or second parameters are missing or invalid.\n\r");
}

TEST(frmContactDisplayTest, TheLegendButtonShowsAndHides) {
  Display run;
  frmContact& w = run.w();
  w.cmdShowDistContact.UserClick();
  frmDistType& legend = run.cx->distType;
  EXPECT_TRUE(legend.Visible());
  EXPECT_EQ(legend.Caption(), "Distribution Types for Contact and Residue Function Libraries");
  // The label's subscript is the distribution type it explains.
  EXPECT_EQ(legend.lblDistType(14).Caption(),
            "14 = 'Either-Or Index': Param #1 = Prob of drawing first index (as %);, #2 = first index;  #3 = second "
            "index");
  w.cmdShowDistContact.UserClick();
  EXPECT_FALSE(legend.Visible());
  w.cmdShowDistContact.UserClick();
  // Closing the legend by its own window must also clear the flag. If it stayed set, the next
  // click on the button would hide a legend that is already gone instead of showing it.
  legend.UserClose();
  EXPECT_EQ(run.state().g_DistTypeLegendShown, 0);
  w.cmdShowDistContact.UserClick();
  EXPECT_TRUE(legend.Visible());
}

}  // namespace
}  // namespace treatment
