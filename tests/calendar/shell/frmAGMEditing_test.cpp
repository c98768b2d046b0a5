// Grid editing of the master list editor.
#include <gtest/gtest.h>

#include "calendar/shell/frmAGM.h"
#include "tests/calendar/shell/AGMEditorFixture.h"

namespace calendar {
namespace {

// The pick dialogs for treatment files use this filter. The title below belongs to a pick by
// click; an insertion has its own.
const char* const kRudFilter = "RUD files (*.RUD)|*.RUD";
const char* const kAdd = "Add RUD filename to AGM file";

// An open list of three linked files, after the open's own transcript.
struct Editing {
  // Puts the steps that open the list before the test's script, so each script starts with a
  // filled grid. Row 1 has no link, row 2 has code 2 with 50 percent, and rows 3 and 4 share the
  // letter Q. The facts set what the scan reports for a file, and they must be in place before
  // Play, because the open already scans the four files.
  explicit Editing(const std::string& script, const std::map<std::string, ScanFacts>& facts = {})
      : run(OpenList() + script) {
    AGMFile list;
    list.entries = {Entry("A.RUD"), Entry("B.RUD", "2", 50), Entry("C.RUD", "Q"), Entry("D.RUD", "Q")};
    WriteList(run, list);
    for (const auto& [name, f] : facts) run.scans.Set(name, f);
  }
  // Cuts the transcript behind the open's file line, so an empty result means that the test's own
  // steps raised no box and showed nothing.
  std::string Play() { return After(run.Play(), "file \"l.AGM\""); }
  frmAGM& w() { return run.cx->agmForm; }
  std::string Cell(int32_t r, int32_t c) { return w().grdAGM.TextMatrix(r, c); }
  SorvScript run;
};

TEST(AGMEditingTest, AFirstClickSelectsAndASecondClickOnTheSameCellPicks) {
  // The third click returns to 5,1 but picks nothing, because 4,2 was current in between. The
  // second click on 6,1 does pick and is refused, since row 5 is still blank. A double click needs
  // no earlier selection and opens the dialog at once.
  Editing e("cell frmAGM.grdAGM 5 1\ncell frmAGM.grdAGM 4 2\ncell frmAGM.grdAGM 5 1\ncell frmAGM.grdAGM 6 1\n"
            "cell frmAGM.grdAGM 6 1\nanswer OK\ndblclick frmAGM.grdAGM 5 1\nfile cancel\n");
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "information [OK]", "You can't leave blank rows before you enter an RUD filename.") +
                          Answer("OK") + Dialog("open", kAdd, e.run.Work(), "", kRudFilter) + "file cancel\n");
  EXPECT_EQ(e.w().state().g_AGMEditorSaved, 0);  // a click on the grid counts as a change
}

TEST(AGMEditingTest, APickedFileIsStoredBareInTheListsFolderAndScannedForItsRoutes) {
  // Each pick takes two clicks, one to select the cell and one to open the dialog. NEW.RUD lies in
  // the list's folder and is stored without a path, while FAR.RUD lies elsewhere and keeps its
  // full one.
  Editing e("cell frmAGM.grdAGM 5 1\ncell frmAGM.grdAGM 5 1\nfile \"NEW.RUD\"\n"
            "cell frmAGM.grdAGM 6 1\ncell frmAGM.grdAGM 6 1\nfile \"../elsewhere/FAR.RUD\"\n",
            {{"NEW.RUD", Routes(0, 1, 0, 1)}, {"FAR.RUD", Routes(1, 0, 0, 1)}});
  e.run.WorkFile("NEW.RUD");
  e.run.folder().Write("elsewhere/FAR.RUD", "x");
  const std::string work = e.run.Work();
  EXPECT_EQ(e.Play(), Dialog("open", kAdd, work, "", kRudFilter) + File("NEW.RUD") +
                          Dialog("open", kAdd, work, "", kRudFilter) + File("../elsewhere/FAR.RUD"));
  EXPECT_EQ(e.Cell(5, 1), "NEW.RUD");
  // The path is stored as it was picked, with its ".." left in place.
  EXPECT_EQ(e.Cell(6, 1), work + "../elsewhere/FAR.RUD");
  // The dermal route with hand-to-mouth makes the oral cell yellow; without
  // the dermal route hand-to-mouth counts for nothing.
  const DimArray<int16_t, 2>& active = e.w().state().g_AGMEditorRouteActive;
  EXPECT_EQ((std::array<int16_t, 3>{active(5, 1), active(5, 2), active(5, 3)}), (std::array<int16_t, 3>{0, 1, 1}));
  EXPECT_EQ((std::array<int16_t, 3>{active(6, 1), active(6, 2), active(6, 3)}), (std::array<int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(e.w().grdAGM.BackColorAt(5, 6), frmAGM::kRouteColor);
  // A pick that succeeds moves on to the link code column.
  EXPECT_EQ(e.w().grdAGM.Col(), 2);
  // The editor remembers the folder of the last pick, with its closing slash.
  EXPECT_EQ(e.w().state().g_AGMEditorRUDFolder, work + "../elsewhere/");
  EXPECT_EQ(e.run.scans.calls.back().path, work + "../elsewhere/FAR.RUD");
  // A pick is scanned into table row 1 although the file goes into grid row 6, unlike the open,
  // which scans each file into its own row. The routes must therefore be copied to the grid row
  // after the scan.
  EXPECT_EQ(e.run.scans.calls.back().row, 1);
}

TEST(AGMEditingTest, APickThatIsNoTreatmentFileOrIsMissingOrRefused) {
  // Three ways to fail. A wrong extension ends the pick, a missing file answered OK returns to the
  // dialog, and a file refused by the scan ends the pick after two messages. The cell stays
  // current throughout, so one click is enough to start each later pick.
  Editing e("cell frmAGM.grdAGM 1 1\ncell frmAGM.grdAGM 1 1\nfile \"LAWN.TXT\"\nanswer OK\n"
            "cell frmAGM.grdAGM 1 1\nfile \"GONE.RUD\"\nanswer OK\nfile cancel\n"
            "cell frmAGM.grdAGM 1 1\nfile \"BAD.RUD\"\nanswer OK\nanswer OK\n",
            {{"A.RUD", Routes(1, 1, 1)}, {"BAD.RUD", ScanFacts{{}, 0, {}, {}, {}, 1}}});
  // BAD.RUD must exist, or the pick would stop at the missing file and never reach the scan.
  e.run.WorkFile("BAD.RUD");
  const std::string work = e.run.Work();
  // The third pick is offered A.RUD again, so neither the wrong extension nor the cancelled dialog
  // touched the cell. Within the second pick the retry offers the missing path instead.
  EXPECT_EQ(e.Play(),
            Dialog("open", kAdd, work, "A.RUD", kRudFilter) + File("LAWN.TXT") +
                Box(kEditorTitle, "exclamation [OK]",
                    work + "LAWN.TXT is not a valid RUD file. RUD files must have the extension '.RUD'") +
                Answer("OK") + Dialog("open", kAdd, work, "A.RUD", kRudFilter) + File("GONE.RUD") +
                Box(kEditorTitle, "information [OK]/Cancel",
                    "Can't find file " + work + "GONE.RUD. The pathname is probably incorrect. Press 'OK' to return to "
                    "dialog box and make sure that the path name and file name are correctly matched, or press "
                    "'Cancel' to return to main menu.") +
                Answer("OK") + Dialog("open", kAdd, work, work + "GONE.RUD", kRudFilter) + "file cancel\n" +
                Dialog("open", kAdd, work, "A.RUD", kRudFilter) + File("BAD.RUD") +
                Box("Warning", "none [OK]", "Scan refused") + Answer("OK") +
                Box("Warning", "exclamation [OK]",
                    "RUD file " + work + "BAD.RUD does not have a currently valid RUD file format. Can't use this file.") +
                Answer("OK"));
  // The refused file leaves the row's name empty and its routes as they were.
  EXPECT_EQ(e.Cell(1, 1), "");
  EXPECT_EQ(e.w().state().g_AGMEditorRouteActive(1, 3), 1);
}

// A file with fewer routes leaves only its own cells yellow.
TEST(AGMEditingTest, PickingAnotherFileForARowMarksItsRoutesAfresh) {
  // The open marks row 1 for three routes, and the pick then brings a file with inhalation alone,
  // so the two marks left over must be taken back.
  Editing e("cell frmAGM.grdAGM 1 1\ncell frmAGM.grdAGM 1 1\nfile \"INH.RUD\"\n",
            {{"A.RUD", Routes(1, 1, 1)}, {"INH.RUD", Routes(1, 0, 0)}});
  e.run.WorkFile("INH.RUD");
  e.Play();
  const DimArray<int16_t, 2>& active = e.w().state().g_AGMEditorRouteActive;
  EXPECT_EQ((std::array<int16_t, 3>{active(1, 1), active(1, 2), active(1, 3)}), (std::array<int16_t, 3>{1, 0, 0}));
  EXPECT_EQ(e.w().grdAGM.BackColorAt(1, 4), frmAGM::kRouteColor);
  // The oral cell was yellow after the open and must match the plain name column again.
  EXPECT_EQ(e.w().grdAGM.BackColorAt(1, 6), e.w().grdAGM.BackColorAt(1, 1));
}

TEST(AGMEditingTest, LinkCodeEntries) {
  // Just the first character counts, and a letter is turned into a capital: "b7" gives B. A code
  // that takes no percentage, such as B or 1, also clears the one in the row, while 3 keeps the
  // 50. Blanks remove the code but leave the percentage.
  const struct {
    const char* typed;
    const char* code;
    const char* percent;
  } accepted[] = {{"b7", "B", ""}, {"3", "3", " 50"}, {"1", "1", ""}, {"   ", "", " 50"}};
  for (const auto& c : accepted) {
    // A fresh editor for each entry puts row 2 back to code 2 with 50 percent, which the expected
    // percentages count on.
    Editing e(std::string("cell frmAGM.grdAGM 2 2\ncell frmAGM.grdAGM 2 2\ntype frmAGM.txtEdit \"") + c.typed +
              "\"\nkey frmAGM.txtEdit Enter\n");
    EXPECT_EQ(e.Play(), "") << c.typed;
    EXPECT_EQ(strings::Trim(e.Cell(2, 2)), c.code) << c.typed;
    EXPECT_EQ(e.Cell(2, 3), c.percent) << c.typed;
    EXPECT_FALSE(e.w().txtEdit.Visible());
  }
  // 5 is just past the last number code, and * is neither a digit nor a letter.
  for (const char* refused : {"5", "*"}) {
    Editing e(std::string("cell frmAGM.grdAGM 2 2\ncell frmAGM.grdAGM 2 2\ntype frmAGM.txtEdit \"") + refused +
              "\"\nkey frmAGM.txtEdit Enter\nanswer OK\nshow frmAGM.txtEdit\nkey frmAGM.txtEdit Escape\n");
    // After the message the box stays open with the cell's old text in place of the refused entry,
    // and Escape then leaves the cell as it was.
    EXPECT_EQ(e.Play(), Box(kEditorTitle, "information [OK]", "Link Code must be 1,2,3,4 or a single alpha character (A-Z)") +
                            Answer("OK") + "frmAGM.txtEdit: 2\n")
        << refused;
    EXPECT_EQ(e.Cell(2, 2), "2");
  }
}

TEST(AGMEditingTest, LinkPercentageEntries) {
  // 100 is the upper limit and still allowed, and an empty entry removes the percentage. The text
  // is stored as typed, without the leading blank that numbers from the file have.
  for (const char* typed : {"100", ""}) {
    Editing e(std::string("cell frmAGM.grdAGM 2 3\ncell frmAGM.grdAGM 2 3\ntype frmAGM.txtEdit \"") + typed +
              "\"\nkey frmAGM.txtEdit Enter\n");
    EXPECT_EQ(e.Play(), "") << typed;
    EXPECT_EQ(e.Cell(2, 3), typed);
  }
  // Both limits are tried from outside: 0 is refused because the value must be above it, and 100.5
  // because it is past 100. Text that is no number gets the same message.
  for (const char* typed : {"0", "-5", "100.5", "abc"}) {
    Editing e(std::string("cell frmAGM.grdAGM 2 3\ncell frmAGM.grdAGM 2 3\ntype frmAGM.txtEdit \"") + typed +
              "\"\nkey frmAGM.txtEdit Enter\nanswer OK\nshow frmAGM.txtEdit\nkey frmAGM.txtEdit Escape\n");
    EXPECT_EQ(e.Play(), Box(kEditorTitle, "information [OK]", "Link Percentage must be greater than 0 and < = 100") +
                            Answer("OK") + "frmAGM.txtEdit:  50\n")
        << typed;
    EXPECT_EQ(e.Cell(2, 3), " 50");
  }
  // A row whose code takes no percentage refuses the cell.
  Editing e("cell frmAGM.grdAGM 3 3\ncell frmAGM.grdAGM 3 3\nanswer OK\ntype frmAGM.grdAGM \"7\"\nanswer OK\n");
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "information [OK]", "Link Percentages can only be entered for Link Codes 2,3, and 4.") +
                          Answer("OK") +
                          Box(kEditorTitle, "information [OK]", "Link Percentage can only be used with Link Codes 2,3, and 4") +
                          Answer("OK"));
  EXPECT_FALSE(e.w().txtEdit.Visible());
}

// On an active route a factor not above 0 is said and kept (saving refuses
// it); on another route anything goes.
TEST(AGMEditingTest, PotencyEntries) {
  // Only dermal is active in row 1, so the 0 in column 5 brings a message and the same 0 in column
  // 4 does not. The 0 must be present in the cell afterwards in both cases.
  Editing e("cell frmAGM.grdAGM 1 5\ncell frmAGM.grdAGM 1 5\ntype frmAGM.txtEdit \"0\"\nkey frmAGM.txtEdit Enter\n"
            "answer OK\ncell frmAGM.grdAGM 1 4\ncell frmAGM.grdAGM 1 4\ntype frmAGM.txtEdit \"0\"\n"
            "key frmAGM.txtEdit Enter\ncell frmAGM.grdAGM 1 6\ncell frmAGM.grdAGM 1 6\ntype frmAGM.txtEdit \".5\"\n"
            "key frmAGM.txtEdit Enter\n",
            {{"A.RUD", Routes(0, 1, 0)}});
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "information [OK]", "Potency Factor must be greater than zero.") + Answer("OK"));
  EXPECT_EQ(e.Cell(1, 5), "0");
  EXPECT_EQ(e.Cell(1, 4), "0");
  EXPECT_EQ(e.Cell(1, 6), ".5");
}

// Typing opens the box with the key's character; Enter or a blank with the
// cell's text; a file name is never typed.
TEST(AGMEditingTest, TypingInTheGridOpensTheEditBox) {
  // The 7 typed on the name cell leaves the box hidden. On 2,4 it opens the box with "7", which
  // Escape drops; Enter then opens it with " 1", the cell's text, and a second Enter stores that
  // unchanged.
  Editing e("cell frmAGM.grdAGM 1 1\nkey frmAGM.grdAGM 7\nshow frmAGM.txtEdit\ncell frmAGM.grdAGM 2 4\n"
            "key frmAGM.grdAGM 7\nshow frmAGM.txtEdit\nkey frmAGM.txtEdit Escape\nkey frmAGM.grdAGM Enter\n"
            "show frmAGM.txtEdit\nkey frmAGM.txtEdit Enter\n");
  EXPECT_EQ(e.Play(), "frmAGM.txtEdit: (hidden)\nfrmAGM.txtEdit: 7\nfrmAGM.txtEdit:  1\n");
  EXPECT_EQ(e.Cell(2, 4), " 1");
}

// Opening the File menu completes the entry; an entry typed without a click
// is a change too, so that leaving asks about it.
TEST(AGMEditingTest, TheFileMenuCompletesAnEntryThatCountsAsAChange) {
  // Three Tabs lead from 1,1 to 1,4, where the 7 opens the edit box. No cell is clicked and no
  // Enter is pressed, so both the stored 7 and the question about saving come from the menu
  // closing the entry.
  Editing e("key frmAGM.grdAGM Tab\nkey frmAGM.grdAGM Tab\nkey frmAGM.grdAGM Tab\nkey frmAGM.grdAGM 7\n"
            "click frmAGM.mnuExit\nanswer Cancel\n");
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "question [Yes]/No/Cancel", "Save file first?") + Answer("Cancel"));
  EXPECT_EQ(e.Cell(1, 4), "7");
  EXPECT_FALSE(e.w().txtEdit.Visible());
}

TEST(AGMEditingTest, TabAndShiftTabMoveAlongTheRows) {
  Editing e("cell frmAGM.grdAGM 1 6\nkey frmAGM.grdAGM Tab\nshow frmAGM.grdAGM\n");
  const std::string t = e.Play();
  EXPECT_EQ(t.substr(0, t.find('\n')), "frmAGM.grdAGM: current 2,1");
  frmAGM& w = e.w();
  // Sends one key straight to the grid from a chosen cell and returns where it ends. It works on
  // the editor as Play left it, with the list still open.
  auto press = [&](int32_t row, int32_t col, const char* key) {
    w.grdAGM.SetRow(row);
    w.grdAGM.SetCol(col);
    const int16_t shift = std::string(key) == "ShiftTab" ? ui::vbShiftMask : 0;
    w.grdAGM.UserKey(ui::vbKeyTab, shift, ui::vbKeyTab);
    return std::make_pair(w.grdAGM.Row(), w.grdAGM.Col());
  };
  // Tab moves right within a row and ShiftTab left, and at a row's edge they pass to the row below
  // or above. The corners 50,6 and 1,1 have nowhere to go, so the position stays.
  EXPECT_EQ(press(3, 2, "Tab"), std::make_pair(3, 3));
  EXPECT_EQ(press(50, 6, "Tab"), std::make_pair(50, 6));
  EXPECT_EQ(press(3, 1, "ShiftTab"), std::make_pair(2, 6));
  EXPECT_EQ(press(1, 1, "ShiftTab"), std::make_pair(1, 1));
  EXPECT_EQ(press(1, 3, "ShiftTab"), std::make_pair(1, 2));
}

TEST(AGMEditingTest, DeletingARowLinkedBelowSaysSo) {
  // Row 1 goes and B.RUD moves up from row 2. Its code 2 and its 50 percent are cleared without a
  // message, since the answered question is the whole transcript.
  Editing e("cell frmAGM.grdAGM 1 1\nkey frmAGM.grdAGM Delete\nanswer Yes\n",
            {{"B.RUD", Routes(1, 0, 0)}});
  const std::string t = e.Play();
  EXPECT_EQ(t, Box(kEditorTitle, "question [Yes]/No", "Are you sure you want to delete the RUD file # 1 from the list?") +
                   Answer("Yes"));
  // The file that becomes row 1 has no row above: its link goes.
  EXPECT_EQ(e.Cell(1, 1), "B.RUD");
  EXPECT_EQ(e.Cell(1, 2), "");
  EXPECT_EQ(e.Cell(1, 3), "");
  // The route marks move up together with the file, and so do their colours.
  EXPECT_EQ(e.w().state().g_AGMEditorRouteActive(1, 1), 1);
  EXPECT_EQ(e.w().grdAGM.BackColorAt(1, 4), frmAGM::kRouteColor);
  EXPECT_EQ(e.Cell(4, 1), "");
  EXPECT_EQ(e.w().grdAGM.Row(), 1);
  EXPECT_EQ(e.w().grdAGM.Col(), 1);
  EXPECT_EQ(e.w().state().g_AGMEditorSaved, 0);

  // The second case deletes from the middle. C.RUD moves up to row 2 and still has a row above it,
  // so the user is asked to check its link; the index in the message is the new row.
  AGMFile list;
  list.entries = {Entry("A.RUD"), Entry("B.RUD"), Entry("C.RUD", "3", 20), Entry("D.RUD", "2", 50)};
  SorvScript run(OpenList() + "cell frmAGM.grdAGM 2 5\nkey frmAGM.grdAGM Delete\nanswer Yes\nanswer OK\n");
  WriteList(run, list);
  EXPECT_EQ(After(run.Play(), "answer Yes"),
            Box(kEditorTitle, "information [OK]",
                "The RUD file at index 2 was linked to the deleted file. Please check this linkage to make sure it is "
                "still valid.") +
                Answer("OK"));
  const frmAGM& w = run.cx->agmForm;
  EXPECT_EQ(w.grdAGM.TextMatrix(2, 1), "C.RUD");
  EXPECT_EQ(w.grdAGM.TextMatrix(3, 2), "2");
  EXPECT_EQ(w.grdAGM.TextMatrix(4, 1), "");
  // The delete started in column 5 but ends on the link code of the row to be checked.
  EXPECT_EQ(w.grdAGM.Row(), 2);
  EXPECT_EQ(w.grdAGM.Col(), 2);
}

TEST(AGMEditingTest, DeleteAsksAndNoOrAnEmptyCellChangeNothing) {
  // Delete on 3,3 does nothing, because that percentage cell is empty. On 4,1 it asks, and No
  // leaves D.RUD in place, which the second question about the same row confirms.
  Editing e("cell frmAGM.grdAGM 3 3\nkey frmAGM.grdAGM Delete\ncell frmAGM.grdAGM 4 1\nkey frmAGM.grdAGM Delete\n"
            "answer No\ncell frmAGM.grdAGM 4 2\ncell frmAGM.grdAGM 4 1\nkey frmAGM.grdAGM Delete\nanswer Yes\n");
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "question [Yes]/No", "Are you sure you want to delete the RUD file # 4 from the list?") +
                          Answer("No") +
                          Box(kEditorTitle, "question [Yes]/No", "Are you sure you want to delete the RUD file # 4 from the list?") +
                          Answer("Yes"));
  EXPECT_EQ(e.Cell(3, 1), "C.RUD");
  EXPECT_EQ(e.Cell(4, 1), "");  // the last file: its row emptied, no message
}

TEST(AGMEditingTest, ARightClickInsertsAtTheCurrentRow) {
  // The right click lands on 9,1, but the insertion goes to row 2, where the current cell is. The
  // pointer's own row is not used.
  Editing e("cell frmAGM.grdAGM 2 4\nrightclick frmAGM.grdAGM 9 1\nanswer Yes\nfile \"NEW.RUD\"\n",
            {{"B.RUD", Routes(0, 1, 0)}, {"NEW.RUD", Routes(1, 0, 0)}});
  e.run.WorkFile("NEW.RUD");
  const std::string work = e.run.Work();
  // The two blanks before the 2 belong to the text: one is from the sentence and one from the
  // formatted number.
  EXPECT_EQ(e.Play(), Box(kEditorTitle, "question [Yes]/No", "Do you want to insert a RUD file at row  2?") +
                          Answer("Yes") + Dialog("open", "Insert RUD filename in AGM file", work, "", kRudFilter) +
                          File("NEW.RUD"));
  EXPECT_EQ(e.Cell(2, 1), "NEW.RUD");
  EXPECT_EQ(e.Cell(3, 1), "B.RUD");
  // The moved file takes its link code along, so B.RUD still has its 2 in row 3.
  EXPECT_EQ(e.Cell(3, 2), "2");
  EXPECT_EQ(e.Cell(5, 1), "D.RUD");
  const DimArray<int16_t, 2>& active = e.w().state().g_AGMEditorRouteActive;
  EXPECT_EQ(active(3, 2), 1);  // the moved file keeps its routes
  // The new row must not inherit the dermal mark that B.RUD had there.
  EXPECT_EQ(active(2, 2), 0);
  EXPECT_EQ(active(2, 1), 1);
  EXPECT_EQ(e.w().grdAGM.BackColorAt(3, 5), frmAGM::kRouteColor);
  EXPECT_EQ(e.w().grdAGM.Col(), 2);
}

TEST(AGMEditingTest, InsertingIntoAFullListOrAnEmptyRowDoesNothing) {
  AGMFile list;
  // Fifty files fill the grid down to its last row, so one more would push the last file out. The
  // right click is dropped before any question, which is why the script holds no answer.
  for (int i = 1; i <= 50; ++i) list.entries.push_back(Entry("F" + std::to_string(i) + ".RUD"));
  SorvScript full(OpenList() + "cell frmAGM.grdAGM 3 1\nrightclick frmAGM.grdAGM 3 1\n");
  WriteList(full, list);
  EXPECT_EQ(After(full.Play(), "file \"l.AGM\""), "");
  // Row 7 lies below the four files and holds nothing to move down.
  Editing e("cell frmAGM.grdAGM 7 1\nrightclick frmAGM.grdAGM 7 1\n");
  EXPECT_EQ(e.Play(), "");
}

// An insertion whose scan fails leaves an empty row where it was meant to go.
TEST(AGMEditingTest, AnInsertionThatIsRefusedLeavesAnEmptyRow) {
  // The first try ends at a missing file and the second at a refused scan. Together they move the
  // list down by one row, not two: A.RUD ends in row 2 and D.RUD in row 5.
  Editing e("cell frmAGM.grdAGM 1 2\nrightclick frmAGM.grdAGM 1 2\nanswer Yes\nfile \"GONE.RUD\"\nanswer Cancel\n"
            "rightclick frmAGM.grdAGM 1 2\nanswer Yes\nfile \"BAD.RUD\"\nanswer OK\nanswer OK\n",
            {{"BAD.RUD", ScanFacts{{}, 0, {}, {}, {}, 1}}});
  e.run.WorkFile("BAD.RUD");
  e.Play();
  EXPECT_EQ(e.Cell(1, 1), "");
  EXPECT_EQ(e.Cell(2, 1), "A.RUD");
  EXPECT_EQ(e.Cell(5, 1), "D.RUD");
}

}  // namespace
}  // namespace calendar
