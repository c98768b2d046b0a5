/*
 * Deletes, copies, moves and marks records through the form's buttons, and edits the file
 * documentation, checking the library tables and the grid together. Each test queues the dialog
 * answers in Start, fills records with Put, shows them with Open and picks the current record with
 * Click; the commands then act on that record. The answers are used up in order, so a script must
 * match the sequence of commands. Much of the checking concerns references: which parameters hold
 * record numbers, and what must happen to them when the record they name goes or gets a new
 * number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

using RecordsTest = ShelvoFixture;

// Records 3 and 7 both name record 2, and the message gives the lower of them as its example. The
// script's OK belongs to this refusal and the Yes to the later deletion of record 8.
TEST_F(RecordsTest, ARecordUsedByARecursiveRecordIsNotDeleted) {
  Start("answer OK\nanswer Yes\n");
  Put(1, 0, 1);
  Put(2, 0, 2);
  Put(3, 8, 1, 2);
  Put(7, 9, 2, 1);
  Put(8, 14, .5f, 1, 2);
  Open();
  Click(2);
  w().cmdDelete.UserClick();
  EXPECT_EQ(Boxes(),
            "box \"Delete Record\" information [OK]: You cannot delete this record because it is referenced "
            "recursively by other record(s). See (for example) record 3.\\nUse 'Mark Refs' to see all records that "
            "refer to this record.\nanswer OK\n");
  EXPECT_EQ(lib().g_LibType[2], 0);
  Click(8);  // only a type-14 record names 8's own inputs; 8 itself is free to go
  w().cmdDelete.UserClick();
  EXPECT_EQ(Boxes(),
            "box \"Delete Confirmation\" question [Yes]/No: Are you sure that you want to delete this distribution "
            "from the library?\nanswer Yes\n");
  EXPECT_EQ(lib().g_LibType[8], kEmpty);
  EXPECT_EQ(w().grdLib.TextMatrix(8, 1), "");
  // A deleted record leaves its row in the grid: the number stays in column 0 and the text beside
  // it is cleared.
  EXPECT_EQ(w().grdLib.TextMatrix(8, 0), "8");
  // Record 8 was the highest, so the mark falls back to record 7, the next one in use.
  EXPECT_EQ(lib().g_HighestRecord, 7);
  EXPECT_FALSE(w().fraDataEntry.Visible());
}

// Types 14, 15 and 16 name records of the same library as types 8 to 11 do:
// the record they name cannot go and Mark Refs shows them.  Only the
// parameters that hold record numbers count (type 14's probability does not).
TEST_F(RecordsTest, TypesFourteenToSixteenHoldAndMarkTheirRecords) {
  Start("answer OK\nanswer OK\nanswer OK\nanswer OK\nanswer Yes\n");
  Put(1, 0, 1);
  Put(2, 0, 2);
  Put(3, 0, 3);
  Put(4, 0, 4);
  Put(5, 0, 5);
  Put(10, 14, .5f, 2, 3);
  Put(11, 15, 4, 1);
  Put(12, 16, 1, 5);
  Open();
  struct Case {
    int16_t record;
    int16_t referrer;
  };
  // Each pair gives a record and the one that holds it. Record 10 names 2 and 3 in its second and
  // third parameters, record 11 names 4 in its first, and record 12 names 5 in its second, so
  // different parameter positions are covered.
  for (const Case c : {Case{2, 10}, Case{3, 10}, Case{4, 11}, Case{5, 12}}) {
    Click(c.record);
    w().cmdDelete.UserClick();
    EXPECT_EQ(Boxes(),
              "box \"Delete Record\" information [OK]: You cannot delete this record because it is referenced "
              "recursively by other record(s). See (for example) record " +
                  std::to_string(c.referrer) +
                  ".\\nUse 'Mark Refs' to see all records that refer to this record.\nanswer OK\n")
        << c.record;
    EXPECT_EQ(lib().g_LibType[c.record], 0) << c.record;
  }
  Click(1);
  w().cmdShowRecursive.UserClick();
  EXPECT_EQ(Boxes(), "");
  // Records 11 and 12 name record 1 and are coloured. Record 10 holds .5, 2 and 3, none of which
  // is a reference to 1, so it keeps the plain colour.
  EXPECT_EQ(w().grdLib.BackColorAt(11, 0), ui::RGB(128, 255, 255));
  EXPECT_EQ(w().grdLib.BackColorAt(12, 0), ui::RGB(128, 255, 255));
  EXPECT_EQ(w().grdLib.BackColorAt(10, 0), kFixedColor);
  EXPECT_EQ(w().cmdShowRecursive.Caption(), "&Unmark Refs");
  w().cmdShowRecursive.UserClick();
  // Nothing names record 10: it goes.
  Click(10);
  w().cmdDelete.UserClick();
  EXPECT_EQ(lib().g_LibType[10], kEmpty);
}

// The numbers 38 and 39 are empty, so the search for the new highest record must pass over them to
// reach 37; subtracting one from 40 would be wrong.
TEST_F(RecordsTest, DeletingTheHighestRecordFindsTheNextOne) {
  Start("answer Yes\nanswer No\n");
  Put(37, 0, 1);
  Put(40, 7, 1, 2);
  lib().g_NumCumDists = 1;
  lib().g_LibCumPct[1] = {0, 0, 100};
  lib().g_LibCumAmt[1] = {0, 3, 4};
  Open();
  Click(40);
  w().cmdDelete.UserClick();
  EXPECT_EQ(lib().g_HighestRecord, 37);
  EXPECT_EQ(w().lblHighestRec.Caption(), "37");
  // Deleting a record of type 7 also clears its table of pairs, here the amount 4 in the second
  // pair.
  EXPECT_EQ(lib().g_LibCumAmt[1][2], 0);
  EXPECT_EQ(lib().g_NumCumDists, 1);  // the table number is not given back
  Click(37);
  w().cmdDelete.UserClick();  // No: nothing goes
  EXPECT_EQ(lib().g_LibType[37], 0);
}

// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
// give 3 for the first, and cutting off the fraction would give 3 for the second.
TEST_F(RecordsTest, CopyTakesTheNearestWholeNumber) {
  Start("input \"2.5\"\ninput \"3.5\"\n");
  Put(1, 0, 1);
  Open();
  Click(1);
  w().cmdCopy.UserClick();
  EXPECT_EQ(lib().g_LibType[2], 0);
  EXPECT_EQ(lib().g_LibDesc[2], "record 1");
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #2");
  // The first copy made record 2 the current one, so this copy starts from record 2, as the second
  // prompt in the transcript shows.
  w().cmdCopy.UserClick();
  EXPECT_EQ(lib().g_LibType[4], 0);
  EXPECT_EQ(lib().g_LibType[3], kEmpty);
  EXPECT_EQ(w().grdLib.Row(), 4);
  EXPECT_EQ(lib().g_HighestRecord, 4);
  EXPECT_EQ(Transcript(),
            "inputbox \"Copy Record\" default \"\": Copy record from 1 to Record ...\ninput \"2.5\"\n"
            "inputbox \"Copy Record\" default \"\": Copy record from 2 to Record ...\ninput \"3.5\"\n");
}

// Zero, a number above the range, a negative number and text are refused, and so is 12abc, whose
// leading digits alone would be a number. Copy and Move each have their own message for this.
TEST_F(RecordsTest, TargetsThatAreNoRecordNumbersAreRefused) {
  std::string script;
  for (const char* typed : {"0", "1001", "abc", "12abc", "-3"})
    script += "input \"" + std::string(typed) + "\"\nanswer OK\n";
  for (const char* typed : {"0", "abc"}) script += "input \"" + std::string(typed) + "\"\nanswer OK\n";
  // 1 is a proper record number but is in use, so Move gives a different message, and the count of
  // invalid numbers for Move stays at two.
  script += "input \"1\"\nanswer OK\n";
  Start(script);
  Put(1, 0, 1);
  Open();
  Click(1);
  for (int i = 0; i < 5; ++i) w().cmdCopy.UserClick();
  for (int i = 0; i < 2; ++i) w().cmdMove.UserClick();
  w().cmdMove.UserClick();
  const std::string t = Transcript();
  auto count = [&t](const std::string& text) {
    size_t n = 0;
    // Searching on from the next character finds every occurrence of the text in the transcript.
    for (size_t at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++n;
    return n;
  };
  const size_t copies = count("box \"Copy Record\" information [OK]: Invalid row Record\n");
  const size_t moves = count("box \"Move Record\" information [OK]: Invalid record number.\n");
  EXPECT_EQ(copies, 5u) << t;
  EXPECT_EQ(moves, 2u) << t;
  EXPECT_NE(t.find("box \"Move Record\" information [OK]: This record is already active. You can only move a record to "
                   "an inactive record.\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(lib().g_HighestRecord, 1);
}

// Record 5 becomes 30. The six referring records hold the 5 in different places: types 9, 15 and
// 16 from their first parameter on, type 14 only from its second, because its first is a
// probability. Any position left out would keep pointing at the emptied number 5.
TEST_F(RecordsTest, MoveRenumbersEveryReferenceAndRewritesTheGridOnce) {
  Start("input \"30\"\n");
  Put(1, 0, 1);
  Put(5, 0, 2);
  Put(10, 9, 5, 1);
  Put(11, 9, 1, 5);
  Put(12, 9, 1, 1, 5);
  Put(13, 14, .5f, 5, 1);
  Put(14, 15, 5, 1);
  Put(15, 16, 1, 5);
  Open();
  Click(5);
  // The counter is read after Open and Click, which may let events run too, so the difference
  // belongs to the move alone.
  const int before = host_->doEvents;
  w().cmdMove.UserClick();
  EXPECT_EQ(host_->doEvents - before, 2);  // one grid rewrite lets events run twice
  EXPECT_EQ(lib().g_LibType[5], kEmpty);
  EXPECT_EQ(lib().g_LibType[30], 0);
  EXPECT_EQ(lib().g_LibParam[10][1], 30);
  EXPECT_EQ(lib().g_LibParam[11][2], 30);
  EXPECT_EQ(lib().g_LibParam[12][3], 30);
  EXPECT_EQ(lib().g_LibParam[13][2], 30);
  EXPECT_EQ(lib().g_LibParam[14][1], 30);
  EXPECT_EQ(lib().g_LibParam[15][2], 30);
  // Parameter 1 is shown in column 3 of the grid, so this checks that the renumbered reference is
  // also redrawn.
  EXPECT_EQ(w().grdLib.TextMatrix(10, 3), "30");
  EXPECT_EQ(w().grdLib.TextMatrix(5, 1), "");
  EXPECT_EQ(lib().g_HighestRecord, 30);
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #30");
}

// After Close Up Empty Rows a move rewrites the compacted layout twice (the
// target gets a row, the renumbered reference shows): the grid then lists
// exactly the records of the library, with no text left on a free row.
TEST_F(RecordsTest, AMoveInTheClosedUpLayoutLeavesNoGhostRow) {
  Start("input \"20\"\n");
  for (int r = 1; r <= 7; ++r) Put(r, 0, static_cast<float>(r));
  // Replaces the plain record 6 from the loop by one of type 8 that names record 7, so the move
  // has a reference to renumber. Number 8 stays empty, which gives Close Up a row to remove.
  Put(6, 8, 7, 1);
  Put(9, 0, 9);
  lib().g_LibDesc[9] = "end";
  Open();
  w().mnuCloseUP.UserClick();
  Click(7);
  w().cmdMove.UserClick();
  std::vector<int> listed;
  // Once rows are closed up, a row's index is no longer its record number, so the number is read
  // from column 0. Column 1 has text exactly when that record is in use.
  for (int row = 1; row < w().grdLib.Rows(); ++row) {
    const int r = std::stoi(w().grdLib.TextMatrix(row, 0));
    const bool shown = !w().grdLib.TextMatrix(row, 1).empty();
    EXPECT_EQ(shown, lib().InUse(r)) << "row " << row << " record " << r;
    if (shown) listed.push_back(r);
  }
  // 7 is gone and 20 has taken its place at the end. A row written twice or left with old text
  // would show up here as an extra or repeated number.
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 20}));
  EXPECT_EQ(lib().g_LibParam[6][1], 20);
}

// A type-13 record names a record of a library by the library's file name;
// when that is this library's own file, a move renumbers it as it does types
// 8 to 16.  A library of the same name in another folder is another library.
TEST_F(RecordsTest, MoveRenumbersATypeThirteenReferenceToThisLibrary) {
  Start("input \"50\"\n");
  const testing_support::TempFolder& folder = installation_.folder();
  folder.Write("Lib.MCN", "CONTACTMASTER\r\n");
  folder.Write("elsewhere/Lib.MCN", "CONTACTMASTER\r\n");
  // The relative names below are meant from this folder. The one that goes up with .. and back in
  // by the folder's own name arrives at the same file, although its text differs.
  lib().g_ProjectFolder = folder.path() + "/";
  const struct {
    std::string name;
    float after;
  } refs[] = {
      {"lib.mcn", 50},                        // a bare name: this library
      {"Other.MCN", 2},                       // another library's record 2
      {"elsewhere/Lib.MCN", 2},               // the same name in another folder
      {folder / "elsewhere\\Lib.MCN", 2},
      {folder / "LIB.MCN", 50},               // this file, spelt in another case
      {"../" + std::filesystem::path(folder.path()).filename().string() + "/Lib.MCN", 50},
  };
  // This is the record that moves from 2 to 50. The type-13 records all start out naming a record
  // 2, so the file name alone decides which of them follow.
  Put(2, 1, 1, 2);
  for (size_t i = 0; i < std::size(refs); ++i) {
    // For type 13 the second parameter holds the record number; it is shown in column 4 of the
    // grid.
    Put(30 + static_cast<int>(i), 13, 0, 2);
    lib().g_LibFileRef[30 + i] = refs[i].name;
  }
  Open();
  Click(2);
  w().cmdMove.UserClick();
  for (size_t i = 0; i < std::size(refs); ++i)
    EXPECT_EQ(lib().g_LibParam[30 + i][2], refs[i].after) << refs[i].name;
  EXPECT_EQ(w().grdLib.TextMatrix(30, 4), "50");
}

TEST_F(RecordsTest, CloseUpDropsTheMarksAndTheButtonSaysSo) {
  Start();
  Put(1, 0, 1);
  Put(3, 8, 1, 1);
  Open();
  Click(1);
  w().cmdShowRecursive.UserClick();
  ASSERT_EQ(w().cmdShowRecursive.Caption(), "&Unmark Refs");
  w().mnuCloseUP.UserClick();
  EXPECT_EQ(w().cmdShowRecursive.Caption(), "&Mark Refs");
  // Number 2 is empty, so closing up brings record 3 from row 3 to row 2. The colour is checked
  // there, because a mark kept by row position would be on the wrong record.
  EXPECT_EQ(w().grdLib.BackColorAt(2, 0), kFixedColor);  // record 3's row now
  w().cmdShowRecursive.UserClick();  // marks them again, as the caption says
  EXPECT_EQ(w().grdLib.BackColorAt(2, 0), ui::RGB(128, 255, 255));
}

// Moving 9 to 3 leaves nothing above 3, so the highest number has to be found again; taking the
// larger of the old highest and the target would leave it at 9.
TEST_F(RecordsTest, MovingTheHighestRecordDownLowersTheHighest) {
  Start("input \"3\"\n");
  Put(1, 0, 1);
  Put(9, 0, 2);
  Open();
  Click(9);
  w().cmdMove.UserClick();
  EXPECT_EQ(lib().g_HighestRecord, 3);
  EXPECT_EQ(w().lblHighestRec.Caption(), "3");
  EXPECT_EQ(w().grdLib.TextMatrix(9, 1), "");
  // The description travels with the record: it still says record 9, though the record is now
  // number 3.
  EXPECT_EQ(w().grdLib.TextMatrix(3, 1), "record 9");
}

TEST_F(RecordsTest, MarkRefsMarksTheRecordsThatUseTheCurrentOne) {
  Start("answer OK\n");
  Put(1, 0, 1);
  Put(2, 0, 1);
  Put(3, 8, 1, 2);
  Put(5, 0, 3);
  Open();
  Click(5);
  w().cmdShowRecursive.UserClick();
  EXPECT_EQ(Boxes(),
            "box \"Mark References\" information [OK]: No other records reference the current function (5) in the "
            "current Library.\nanswer OK\n");
  // With nothing to mark, the button does not switch over and keeps its first caption. Its access
  // key is R there, while after an unmark it is M.
  EXPECT_EQ(w().cmdShowRecursive.Caption(), "Mark &Refs");
  Click(2);
  w().cmdShowRecursive.UserClick();
  EXPECT_EQ(w().grdLib.BackColorAt(3, 0), ui::RGB(128, 255, 255));
  EXPECT_EQ(w().cmdShowRecursive.Caption(), "&Unmark Refs");
  w().cmdShowRecursive.UserClick();
  EXPECT_EQ(w().grdLib.BackColorAt(3, 0), kFixedColor);
  EXPECT_EQ(w().cmdShowRecursive.Caption(), "&Mark Refs");
}

TEST_F(RecordsTest, FileDocumentationCancelKeepsTheOldText) {
  // These lines are acted on while the documentation form is up inside the menu click, so they
  // have to be queued before that click.
  Start("type frmDoc.rtbMainDoc \"typed\"\nclick frmDoc.cmdCancel\n");
  lib().g_LibFileDoc = "old\r\n";
  Open();
  w().mnuFileDoc.UserClick();
  EXPECT_EQ(lib().g_LibFileDoc, "old\r\n");
  EXPECT_FALSE(cx_->docForm.Loaded());
}

TEST_F(RecordsTest, FileDocumentationDocCompleteKeepsTheTypedText) {
  Start("show frmDoc.lblCurrentFile\ntype frmDoc.rtbMainDoc \"typed\"\nclick frmDoc.cmdExit\n");
  lib().g_LibFileDoc = "old\r\n";
  Open();
  w().mnuFileDoc.UserClick();
  // The typed text replaces the old text as a whole, and the old line end goes with it.
  EXPECT_EQ(lib().g_LibFileDoc, "typed");
  EXPECT_FALSE(cx_->docForm.Loaded());
  EXPECT_EQ(Transcript(), "frmDoc.lblCurrentFile: @/Lib.MCN\n");
}

// Every command that changes the records or the documentation leaves the
// library unsaved, so that Exit asks; looking at the documentation and
// leaving it as it was does not.
TEST_F(RecordsTest, CommandsThatChangeTheLibraryLeaveItUnsaved) {
  // The script answers the command's own dialogs, and savedAfter is the flag expected afterwards:
  // 0 for unsaved, 1 for still saved.
  struct Case {
    const char* name;
    std::string script;
    void (*command)(frmShelvo&);
    int16_t savedAfter;
  };
  const Case cases[] = {
      {"copy", "input \"50\"\n", [](frmShelvo& w) { w.cmdCopy.UserClick(); }, 0},
      {"move", "input \"60\"\n", [](frmShelvo& w) { w.cmdMove.UserClick(); }, 0},
      {"delete", "answer Yes\n", [](frmShelvo& w) { w.cmdDelete.UserClick(); }, 0},
      {"documentation changed", "type frmDoc.rtbMainDoc \"new\"\nclick frmDoc.cmdExit\n",
       [](frmShelvo& w) { w.mnuFileDoc.UserClick(); }, 0},
      {"documentation as it was", "click frmDoc.cmdExit\n", [](frmShelvo& w) { w.mnuFileDoc.UserClick(); }, 1},
  };
  for (const Case& c : cases) {
    // The added Cancel answers the question at Exit. The case that stays saved never reaches Exit,
    // so there the answer is left unused.
    Start(c.script + "answer Cancel\n");
    Put(1, 0, 1);
    Put(19, 0, 2);
    lib().g_LibFileDoc = "old";
    Open();
    Click(19);
    lib().g_LibFileSaved = 1;  // saved with the record in the frame
    c.command(w());
    EXPECT_EQ(lib().g_LibFileSaved, c.savedAfter) << c.name;
    if (c.savedAfter == 1) continue;
    w().mnuExit.UserClick();
    // Only the end is compared, since the dialogs of the command itself stand earlier in the
    // transcript and differ from case to case.
    EXPECT_TRUE(Transcript().ends_with("Do you want to save the current file before exiting?\nanswer Cancel\n"))
        << c.name << "\n" << Transcript();
  }
}

}  // namespace
}  // namespace library
