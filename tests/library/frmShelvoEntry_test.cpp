/*
 * Follows a record through the entry frame: a row click loads it, typing marks it changed, and
 * Enter either stores it in the tables and the grid or refuses it and leaves both alone. Until
 * Enter succeeds the edits live in the boxes, which is why Cancel, or No to the warning, can drop
 * them. The flag m_RecordChanged links these steps, since a click on another row asks about
 * unsaved edits while it is set. The last two tests go on to Save As, which checks the tables
 * again before it writes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/files/Paths.h"
#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

using EntryTest = ShelvoFixture;

TEST_F(EntryTest, AClickOnAnEmptyRowShowsAFreshRecord) {
  Start();
  Put(1, 4, 10, 2, 0);
  Open();
  // Record 1 is shown first so that its values and its row tint have to be cleared when the empty
  // row 25 is chosen.
  Click(1);
  Click(25);
  EXPECT_TRUE(w().fraDataEntry.Visible());
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #25");
  EXPECT_EQ(w().cmbDistType.Text(), "0 - Deterministic");
  EXPECT_EQ(w().txtParam1.Text(), "");
  EXPECT_EQ(w().txtDocSF.Text(), "");
  EXPECT_EQ(w().grdLib.BackColorAt(25, 3), kSelectionColor);
  EXPECT_EQ(w().grdLib.BackColorAt(1, 3), w().m_NormalCellColor);
  // The program itself has just filled the boxes; that must not count as an edit, or the next
  // click would raise the change warning.
  EXPECT_EQ(w().m_RecordChanged, 0);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(EntryTest, ChoosingCumulativeForAnotherTypeEmptiesThePairs) {
  Start();
  Put(1, 0, 1);
  Put(2, 7, 1, 2);
  lib().g_NumCumDists = 1;
  // Entry 0 is a filler, as pairs count from 1: percentile 0 has amount 1 and percentile 100 has
  // amount 2.
  lib().g_LibCumPct[1] = {0, 0, 100};
  lib().g_LibCumAmt[1] = {0, 1, 2};
  Open();
  Click(2);
  EXPECT_EQ(w().grdCumDist.TextMatrix(2, 2), "2");
  EXPECT_EQ(w().txtParam1.Text(), "1");
  // Record 2's pairs are still in the pair grid from the click before; choosing type 7 for record
  // 1 must not hand them over.
  Click(1);
  w().cmbDistType.UserSelect(int16_t{7});
  for (int j = 1; j <= 20; ++j) {
    // A new table starts with its first percentile already 0 and the other cells blank, so the
    // cursor waits in row 1, column 2, for the first amount.
    EXPECT_EQ(w().grdCumDist.TextMatrix(j, 1), j == 1 ? "0" : "") << j;
    EXPECT_EQ(w().grdCumDist.TextMatrix(j, 2), "") << j;
  }
  EXPECT_EQ(w().txtParam1.Text(), "");
  EXPECT_EQ(w().grdCumDist.Row(), 1);
  EXPECT_EQ(w().grdCumDist.Col(), 2);
  EXPECT_EQ(host_->screen().ActiveControl(), &w().grdCumDist);
  EXPECT_FALSE(w().txtParam1.Enabled());
}

TEST_F(EntryTest, YesToTheRecordChangeWarningKeepsTheEdits) {
  // The first two answers belong to the first click on row 2, the No to the second click.
  Start("answer Yes\nanswer OK\nanswer No\n");
  Put(1, 0, 1);
  Put(2, 0, 2);
  Open();
  Click(1);
  w().txtDocSF.UserType("changed");
  EXPECT_EQ(w().m_RecordChanged, 1);
  EXPECT_EQ(lib().g_LibFileSaved, 0);
  Click(2);
  EXPECT_EQ(Boxes(),
            "box \"Record Change Warning\" question [Yes]/No: Warning: you did not save this record since the last "
            "change. Do you want to save this record?\nanswer Yes\n"
            "box \"Save Record\" information [OK]: You must click on 'Enter' key to save record.\nanswer OK\n");
  // Yes does not store anything by itself: the click on row 2 is given up, record 1 stays in the
  // frame with its edits, and the focus moves to the Enter button.
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #1");
  EXPECT_EQ(w().txtDocSF.Text(), "changed");
  EXPECT_EQ(host_->screen().ActiveControl(), &w().cmdEnter);
  Click(2);  // No: the edits go and the click goes on
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #2");
  EXPECT_EQ(lib().g_LibDesc[1], "record 1");
}

TEST_F(EntryTest, EnterStoresWhatTheBoxesHold) {
  Start();
  // The sum may only name records that exist, so 4 and 7 are laid out before record 5 refers to
  // them.
  Put(4, 0, 1);
  Put(7, 0, 2);
  Open();
  Click(5);
  w().cmbDistType.UserSelect(int16_t{9});
  w().txtParam1.UserType("4");
  w().txtParam2.UserType("7");
  w().txtDocSF.UserType("sum of 4 and 7");
  w().txtGroupCode.UserType("G");
  w().cmdEnter.UserClick();
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(w().m_RecordChanged, 0);
  EXPECT_EQ(lib().g_LibType[5], 9);
  // The third box was left empty: the table holds 0 for it and the grid cell stays blank.
  EXPECT_EQ(lib().g_LibParam[5][3], 0);
  // Enter writes the type with a trailing blank, unlike FillLibraryGrid, which writes the bare
  // number.
  EXPECT_EQ(w().grdLib.TextMatrix(5, 2), "9 ");
  EXPECT_EQ(w().grdLib.TextMatrix(5, 4), "7");
  EXPECT_EQ(w().grdLib.TextMatrix(5, 5), "");
  EXPECT_EQ(w().grdLib.TextMatrix(5, 6), "G");
  // Record 5 lies below 7, so the highest record does not move.
  EXPECT_EQ(lib().g_HighestRecord, 7);
}

TEST_F(EntryTest, ARefusalLeavesTablesAndGridAndFocusesTheField) {
  Start("answer OK\n");
  Put(4, 0, 1);
  Open();
  Click(5);
  w().cmbDistType.UserSelect(int16_t{9});
  w().txtParam1.UserType("4");
  w().txtParam2.UserType("4");
  // Record 4 exists and may be named twice; record 12 does not, so the third parameter is the one
  // refused and focused.
  w().txtParam3.UserType("12");
  w().txtDocSF.UserType("refused");
  w().cmdEnter.UserClick();
  EXPECT_EQ(Transcript(),
            "box \"Save Record\" information [OK]: Reference to non-existant distribution by 3rd parameter.  Can't "
            "save this record.\nanswer OK\n");
  EXPECT_EQ(host_->screen().ActiveControl(), &w().txtParam3);
  EXPECT_EQ(lib().g_LibType[5], kEmpty);
  EXPECT_EQ(w().grdLib.TextMatrix(5, 1), "");
  // The refused edits still count as unsaved, so leaving the record would bring up the warning.
  EXPECT_EQ(w().m_RecordChanged, 1);
}

TEST_F(EntryTest, APickedFileInTheProjectFolderIsKeptBare) {
  const std::string folder = installation_.folder().path();
  // The project folder is spelled in capitals in the picked path, to show that it is matched
  // without regard to case.
  std::string shouted = folder;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  installation_.folder().Write("elsewhere/Other.CDF", "x\r\n");
  Start("file \"" + shouted + "/CONTACT1.cdf\"\nfile \"" + folder + "/elsewhere/Other.CDF\"\n");
  lib().g_ProjectFolder = folder + "/";
  Put(1, 6);
  lib().g_LibFileRef[1] = "Old.CDF";
  Open();
  Click(1);
  w().cmdShowRDF.UserClick();
  EXPECT_EQ(w().txtParam1.Text(), "CONTACT1.cdf");
  w().cmdShowRDF.UserClick();
  // Only a file directly in the project folder loses its path; one in a subfolder keeps the full
  // path, or it could not be found again.
  EXPECT_EQ(w().txtParam1.Text(), folder + "/elsewhere/Other.CDF");
  EXPECT_EQ(lib().g_LastDistFileFolder, folder + "/elsewhere");
  EXPECT_EQ(Transcript().find("open \"Available CDF files\" folder \"@/\" file \"Old.CDF\" filter \"Available CDF "
                              "Files (*.CDF)|*.CDF\" index 1 readonly\n"),
            0u)
      << Transcript();
}

TEST_F(EntryTest, ADescriptionIsCutAtFiftyCharacters) {
  Start("answer OK\n");
  Open();
  Click(3);
  // One character over the limit of 50: the box appears and the first 50 characters remain.
  w().txtDocSF.UserType(std::string(51, 'd'));
  EXPECT_EQ(w().txtDocSF.Text(), std::string(50, 'd'));
  EXPECT_EQ(Transcript(),
            "box \"Description Error\" information [OK]: Description cannot exceed 50 characters.\nanswer OK\n");
}

TEST_F(EntryTest, ADoubleClickInTheExtractColumnTogglesTheMark) {
  Start();
  Put(2, 0, 1);
  Open();
  w().grdLib.UserCellDblClick(2, 8);
  EXPECT_EQ(w().grdLib.TextMatrix(2, 8), "X");
  EXPECT_EQ(lib().g_LibExtract[2], 1);
  w().grdLib.UserCellDblClick(2, 8);
  EXPECT_EQ(w().grdLib.TextMatrix(2, 8), "");
  EXPECT_EQ(lib().g_LibExtract[2], 0);
  // Column 8 holds the mark; a double click in column 3 must leave it alone.
  w().grdLib.UserCellDblClick(2, 3);
  EXPECT_EQ(lib().g_LibExtract[2], 0);
}

TEST_F(EntryTest, CancelDropsTheEditsAndHidesTheFrame) {
  Start();
  Put(2, 0, 1);
  Open();
  Click(2);
  w().txtParam1.UserType("9");
  w().cmdCancel.UserClick();
  EXPECT_FALSE(w().fraDataEntry.Visible());
  EXPECT_EQ(w().m_RecordChanged, 0);
  EXPECT_EQ(lib().g_LibParam[2][1], 1);
  EXPECT_EQ(w().grdLib.BackColorAt(2, 3), w().m_NormalCellColor);
}

// A parameter of 1e39 would be held as infinite and written as a text the
// reader refuses: it is refused where it is typed, and a library holding
// such a value is never written.
TEST_F(EntryTest, AValueASingleCannotHoldIsNeitherEnteredNorWritten) {
  Start("answer OK\nfile \"out_big.MCN\"\nanswer OK\n");
  Put(1, 0, 1);
  Open();
  Click(30);
  w().txtParam1.UserType("1e39");
  w().txtDocSF.UserType("huge");
  w().cmdEnter.UserClick();
  EXPECT_EQ(Boxes(), "box \"Enter data\" exclamation [OK]: Invalid entry for Parameter #1\nanswer OK\n");
  EXPECT_FALSE(lib().InUse(30));
  w().cmdCancel.UserClick();
  // Set straight into the table, past the check at entry, so that the check before writing is
  // reached.
  lib().g_LibParam[1][1] = std::numeric_limits<float>::infinity();
  w().mnuSaveAs.UserClick();
  EXPECT_TRUE(Boxes().ends_with("box \"Save Library File\" critical [OK]: The library file @/out_big.MCN could not be "
                                "written: record 1 holds a value too large for the file. The file on disk has not "
                                "been changed.\nanswer OK\n"));
  EXPECT_FALSE(files::FileExists(installation_.folder() / "out_big.MCN"));
}

// A record the readers refuse, however it came into the tables, is never
// written: every library the manager saves is one every program reads.
TEST_F(EntryTest, ARecordTheReadersRefuseIsNotWritten) {
  Start("file \"out_self.MCN\"\nanswer OK\n");
  Put(1, 0, 1);
  // Record 2 has 2 as its first parameter, a reference to itself.
  Put(2, 8, 2, 1);
  Open();
  w().mnuSaveAs.UserClick();
  EXPECT_TRUE(Boxes().ends_with("box \"Save Library File\" critical [OK]: The library file @/out_self.MCN could not be "
                                "written: record 2: the record names itself. No program would read the file. The file "
                                "on disk has not been changed.\nanswer OK\n"))
      << Boxes();
  EXPECT_FALSE(files::FileExists(installation_.folder() / "out_self.MCN"));
}

}  // namespace
}  // namespace library
