/*
 * Checks which records go into a subset file, from the typed group codes or the extract marks to
 * the numbers found in the written file. SplitGroupCodes and ChooseSubset are tested on bare
 * tables first; the rest runs the menu commands on the form. Such a command chooses the records,
 * shows a frame and waits for Yes, No or Cancel, so the scripts must answer while the command is
 * still running. Written() then reads the file back with the library's own reader.
 */
#include <gtest/gtest.h>

#include "library/LibraryFile.h"
#include "library/Subset.h"
#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

TEST(SubsetCodesTest, AnswersSplitIntoCodes) {
  // Codes are put in upper case and lose the spaces around them once there is a comma. A single
  // answer keeps its spaces. An empty code stays at the front or in the middle but is dropped at
  // the end.
  const struct {
    const char* answer;
    std::vector<std::string> codes;
  } cases[] = {
      {"a, c", {"A", "C"}},       {"A,", {"A"}},           {",A", {"", "A"}},
      {"A,,B", {"A", "", "B"}},   {" A ", {" A "}},        {"x , y ,z ", {"X", "Y", "Z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitGroupCodes(c.answer), c.codes) << c.answer;
}

TEST(SubsetCodesTest, GroupCodesChooseBySubstring) {
  LibraryTables t;
  InitTables(t, "9.01");
  SizeRecordTables(t);
  // Index 0 is only filler, since records count from 1. Record 5 has no code at all.
  const char* groups[] = {"", "A", "CX", "BAC", "B", ""};
  for (int r = 1; r <= 5; ++r) {
    t.g_LibType[r] = 0;
    t.g_LibGroup[r] = groups[r];
  }
  t.g_HighestRecord = 5;
  SubsetChoice c = ChooseSubset(t, kByGroupCode, SplitGroupCodes("a, c"));
  // For A and C, record 1 matches as A, record 2 because CX contains C, and record 3 because BAC
  // contains both. Record 4 has only B. The selection is indexed by record number, with entry 0
  // unused.
  EXPECT_EQ(c.selection, (std::vector<int16_t>{0, 1, 1, 1, 0, 0}));
  c = ChooseSubset(t, kByGroupCode, SplitGroupCodes(",Q"));  // an empty code: every record with a code
  EXPECT_EQ(c.count, 4);
  // Without a comma the spaces stay part of the code, and no group contains a blank, so nothing is
  // chosen.
  c = ChooseSubset(t, kByGroupCode, SplitGroupCodes(" A "));
  EXPECT_EQ(c.count, 0);
}

class SubsetTest : public ShelvoFixture {
 protected:
  std::string SubsetFile(const std::string& name) { return installation_.folder().Read(name); }
  /// The record numbers written to a subset file.
  std::vector<int> Written(const std::string& name) {
    // The file is read into tables of its own, so the open library under test is not disturbed.
    // They must be set up and sized before the reader fills them.
    LibraryTables t;
    InitTables(t, "9.01");
    SizeRecordTables(t);
    files::ItemReader in = files::ItemReader::FromText(SubsetFile(name), name);
    EXPECT_EQ(ReadLibraryText(t, in, name, false).stateFound, kSubset);
    std::vector<int> records;
    for (int r = 1; r <= t.g_HighestRecord; ++r)
      if (t.InUse(r)) records.push_back(r);
    return records;
  }
};

// The end of the scripts that write a subset: the file name, then the answers to the two boxes
// that follow it.
const std::string kAnswerFile = "file \"sub.SCN\"\nanswer No\nanswer OK\n";

// Each of records 1 to 6 names the next. Record 1 is chosen by its code and 2 to 6 are the five
// levels below it, so record 7 stays out even though record 6 names it.
TEST_F(SubsetTest, AChainIsFollowedFiveLevelsDeep) {
  Start("input \"R1\"\nduring click frmShelvo.cmdSubsetYes\nanswer OK\n" + kAnswerFile);
  for (int r = 1; r <= 6; ++r) Put(r, 8, static_cast<float>(r + 1), static_cast<float>(r + 1));
  Put(7, 0, 1);
  lib().g_LibGroup[1] = "R1";
  Open();
  w().mnuGroupCode.UserClick();
  EXPECT_EQ(Written("sub.SCN"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(lib().g_LibState, kMaster);
  EXPECT_EQ(w().grdLib.BackColorAt(3, 6), w().m_NormalCellColor);  // reset after the command
}

TEST_F(SubsetTest, ReferencedRecordsComeInAtTheirLevel) {
  Start("input \"S\"\nshow frmShelvo.lblNrecords\nshow frmShelvo.lblYellowRecords\n"
        "during click frmShelvo.cmdSubsetYes\nanswer OK\n" + kAnswerFile);
  Put(3, 9, 12, 15);
  lib().g_LibGroup[3] = "S";
  Put(12, 0, 1);
  Put(15, 8, 20, 20);
  Put(20, 0, 2);
  Put(21, 0, 3);
  Open();
  // The selection holds levels: 1 for the record chosen by code, 2 for 12 and 15, which it names,
  // and 3 for 20, which 15 names. Record 21 is named by none and stays 0. That makes the 4 records
  // counted in the frame.
  const SubsetChoice levels = ChooseSubset(lib(), kByGroupCode, {"S"});
  EXPECT_EQ(levels.selection[3], 1);
  EXPECT_EQ(levels.selection[12], 2);
  EXPECT_EQ(levels.selection[15], 2);
  EXPECT_EQ(levels.selection[20], 3);
  EXPECT_EQ(levels.selection[21], 0);
  w().mnuGroupCode.UserClick();
  EXPECT_EQ(Written("sub.SCN"), (std::vector<int>{3, 12, 15, 20}));
  const std::string t = Transcript();
  EXPECT_NE(t.find("inputbox \"Group Codes\" default \"\" at 3000,5000: Enter group code(s) of records to be included "
                   "in subset (case insensitive, use commas to separate codes).\\nExample: 'A, C' will include all "
                   "records with group codes A or C.\ninput \"S\"\n"
                   "frmShelvo.lblNrecords: Records to be written (4) are highlighted in the group code column. Do you "
                   "want to write this set?\n"
                   "frmShelvo.lblYellowRecords: Records marked with yellow are referenced by included recursive "
                   "distributions (types 8, 9, 10, 11) .\n"),
            std::string::npos)
      << t;
}

TEST_F(SubsetTest, XOnAllCountsAndWritesTheRecords) {
  // Plain lines: the grid's own DoEvents come before the frame waits.
  Start("show frmShelvo.lblNrecords\nclick frmShelvo.cmdSubsetYes\nanswer OK\n" + kAnswerFile);
  Put(1, 0, 1);
  Put(2, 0, 2);
  Put(5, 0, 3);
  Open();
  w().cmdXAll.UserClick();
  // The button marks numbers, not records: 4 has no record here and still shows its X.
  EXPECT_EQ(w().grdLib.TextMatrix(4, 8), "X");
  w().mnuExtract.UserClick();
  // The marks stand on five numbers, two of them without a record.
  EXPECT_NE(Transcript().find("Records to be written (3) are"), std::string::npos) << Transcript();
  EXPECT_EQ(Written("sub.SCN"), (std::vector<int>{1, 2, 5}));
  // X Off must clear both the table and the grid, or the next extract would differ from what is
  // shown.
  w().cmdXOff.UserClick();
  EXPECT_EQ(lib().g_LibExtract[2], 0);
  EXPECT_EQ(w().grdLib.TextMatrix(2, 8), "");
}

// A deleted record keeps its extract mark on its number: it is no record
// of the subset, in the count or in the file.
TEST_F(SubsetTest, AMarkedRecordThatWasDeletedIsNotCounted) {
  Start("answer Yes\nshow frmShelvo.lblNrecords\nclick frmShelvo.cmdSubsetYes\nanswer OK\n" + kAnswerFile);
  Put(1, 0, 1);
  Put(2, 0, 2);
  Put(3, 0, 3);  // unmarked, and keeps record 2's number below the highest
  lib().g_LibExtract[1] = lib().g_LibExtract[2] = 1;
  Open();
  Click(2);
  w().cmdDelete.UserClick();
  w().mnuExtract.UserClick();
  EXPECT_NE(Transcript().find("Records to be written (1) are"), std::string::npos) << Transcript();
  EXPECT_EQ(Written("sub.SCN"), std::vector<int>{1});
}

// Both menu clicks arrive while the frame waits and are ignored: the transcript has one input box
// and the library is still open. Cancel must also reset the pending flag, or later commands would
// stay blocked.
TEST_F(SubsetTest, CommandsDoNothingWhileTheFrameWaits) {
  Start("input \"A\"\nduring click frmShelvo.mnuGroupCode\nduring click frmShelvo.mnuClose\n"
        "during click frmShelvo.cmdSubsetCancel\n");
  Put(1, 0, 1);
  lib().g_LibGroup[1] = "A";
  Open();
  w().mnuGroupCode.UserClick();
  EXPECT_EQ(Transcript(),
            "inputbox \"Group Codes\" default \"\" at 3000,5000: Enter group code(s) of records to be included in "
            "subset (case insensitive, use commas to separate codes).\\nExample: 'A, C' will include all records with "
            "group codes A or C.\ninput \"A\"\n");
  EXPECT_EQ(lib().g_SubsetConfirmPending, 0);
  EXPECT_FALSE(w().fraSaveSubset.Visible());
  EXPECT_EQ(lib().g_LibOpen, 1);
}

TEST_F(SubsetTest, NoAsksForTheCodesAgain) {
  // No leads back to the input box, which now offers the earlier answer A as its default. The
  // empty second answer ends the command.
  Start("input \"A\"\nduring click frmShelvo.cmdSubsetNo\ninput \"\"\n");
  Put(1, 0, 1);
  lib().g_LibGroup[1] = "A";
  Open();
  w().mnuGroupCode.UserClick();
  EXPECT_NE(Transcript().find("inputbox \"Group Codes\" default \"A\" at 3000,5000"), std::string::npos)
      << Transcript();
}

// Writing a subset is not a save of the open library: its edits still
// count as unsaved.
TEST_F(SubsetTest, CloseAfterASubsetStillAsksToSaveAnEditedLibrary) {
  Start("click frmShelvo.cmdSubsetYes\nanswer OK\n" + kAnswerFile + "answer Cancel\n");
  Put(1, 0, 1);
  lib().g_LibExtract[1] = 1;
  lib().g_LibFileSaved = 0;
  Open();
  w().mnuExtract.UserClick();
  EXPECT_EQ(Written("sub.SCN"), std::vector<int>{1});
  // The written subset must not set this flag to saved, since the question asked by Close depends
  // on it.
  EXPECT_EQ(lib().g_LibFileSaved, 0);
  w().mnuClose.UserClick();
  EXPECT_TRUE(Transcript().ends_with("Do you want to save this file first?\nanswer Cancel\n")) << Transcript();
}

}  // namespace
}  // namespace library
