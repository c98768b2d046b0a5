/*
 * Drives the three append commands through scripted file dialogs and checks which records,
 * cumulative tables and grid rows result. A test that reads a file writes it first, because the
 * script given to Start names its path. Start builds a new window with empty tables, so Put and
 * the direct table settings come after it, and Open then shows the library before the menu click.
 * A refused file must leave the highest record where it was, and the transcript holds the boxes
 * that explain the refusal.
 */
#include <gtest/gtest.h>

#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

class AppendTest : public ShelvoFixture {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    return installation_.folder().Write(name, text);
  }
  // One line per number, ended by CR LF; `type` carries the type and its parameters, so the
  // default "0,1" is a type 0 record whose first parameter is 1. Passing -1 for both ends gives a
  // single line numbered -1.
  static std::string Records(int first, int last, const std::string& type = "0,1") {
    std::string text;
    for (int r = first; r <= last; ++r) text += std::to_string(r) + "," + type + ",\"d\",\"\",\"\",0\r\n";
    return text;
  }
};

TEST_F(AppendTest, RecordsGoAboveTheHighestRecordWithTheirReferences) {
  const std::string file = Write("more.MCN", "\"appended\"\r\nCONTACTMASTER\r\n" + Records(1, 7) +
                                                 "8,9,3,7,0,\"sum\",\"\",\"\",0\r\n"
                                                 "9,14,.4,5,6,\"either\",\"\",\"\",0\r\n" +
                                                 Records(10, 40));
  Start("file \"" + file + "\"\n");
  Put(100, 0, 1);
  lib().g_LibFileDoc = "one\r\ntwo\r\n";
  lib().g_LibFileSaved = 1;
  Open();
  w().mnuAppendMaster.UserClick();
  EXPECT_EQ(lib().g_HighestRecord, 140);
  EXPECT_EQ(lib().g_LibType[101], 0);
  // The library ended at 100, so record n of the file becomes 100 + n, and references move by the
  // same amount: record 8, the sum of 3 and 7, becomes record 108, the sum of 103 and 107.
  EXPECT_EQ(lib().g_LibParam[108][1], 103);
  EXPECT_EQ(lib().g_LibParam[108][2], 107);
  // The first parameter of type 14 is a plain value, not a record number, so .4 must stay while 5
  // and 6 become 105 and 106.
  EXPECT_EQ(lib().g_LibParam[109][1], .4f);
  EXPECT_EQ(lib().g_LibParam[109][2], 105);
  EXPECT_EQ(lib().g_LibParam[109][3], 106);
  // The line ahead of the CONTACTMASTER header is the file's documentation; it joins the end of
  // the open library's own text without its quotes.
  EXPECT_EQ(lib().g_LibFileDoc, "one\r\ntwo\r\nappended\r\n");
  EXPECT_EQ(lib().g_LibState, kMaster);
  EXPECT_EQ(lib().g_LibFileSaved, 0);  // the appended records are not in the file yet
  // The grid goes to the first appended record, 100 + 1.
  EXPECT_EQ(w().grdLib.Row(), 101);
  EXPECT_EQ(w().grdLib.TopRow(), 101);
  EXPECT_EQ(w().lblHighestRec.Caption(), "140");
  EXPECT_EQ(Transcript().find("open \"Append Existing Contact Library File\" folder \""), 0u) << Transcript();
}

// A subset whose record 6 is numbered -1: refused with a word, nothing of it
// taken, where the first five records used to come in alone.
TEST_F(AppendTest, ARecordNumberedMinusOneRefusesTheWholeFile) {
  const std::string file =
      Write("minus.SCN", "CONTACTSUBSET\r\n" + Records(1, 5) + Records(-1, -1, "0,1.2") + Records(7, 9));
  Start("file \"" + file + "\"\nanswer OK\n");
  Put(19, 0, 1);
  Open();
  w().mnuAppendSubset.UserClick();
  EXPECT_EQ(Transcript().substr(Transcript().find("box")),
            "box \"Reading Contact File for Append\" information [OK]: Contact file @/minus.SCN is invalid. Last "
            "valid record number was 5@/minus.SCN was not completely loaded.\nanswer OK\n");
  // Record 1 of the file would have gone to 20. That row is still empty, so the five valid records
  // were not kept either.
  EXPECT_EQ(lib().g_HighestRecord, 19);
  EXPECT_EQ(lib().g_LibType[20], kEmpty);
}

TEST_F(AppendTest, TooManyRecordsIsRefusedWithTheCloseUpNote) {
  // The highest number decides, not the count: 20 + 990 = 1010 is over 1000, although the file has
  // only 11 records. Since 20 + 11 would fit, a second box suggests closing up the empty rows.
  const std::string file = Write("far.MCN", "CONTACTMASTER\r\n" + Records(1, 10) + Records(990, 990));
  Start("file \"" + file + "\"\nanswer OK\nanswer OK\n");
  Put(20, 0, 1);
  Open();
  w().mnuAppendMaster.UserClick();
  EXPECT_EQ(Transcript().substr(Transcript().find("box")),
            "box \"\" none [OK]: Sorry. Appending file @/far.MCN exceeds maximum record capability of this program "
            "(1000).\nanswer OK\n"
            "box \"Append File\" information [OK]: Note that if you remove the unused rows in @/far.MCN there will be "
            "enough room in this file to fit within the maximum record capability of this program. Load file by "
            "itself and use 'Close Up Empty Rows' feature.\nanswer OK\n");
  EXPECT_EQ(lib().g_HighestRecord, 20);
}

// Each type 7 record brings one cumulative table, and the library holds at most 500. With 490 in
// use, eleven more make 501 and are refused, while ten fill it exactly.
TEST_F(AppendTest, TheCumulativeTablesMustFit) {
  auto tables = [](int n) {
    std::string text = "CONTACTSUBSET\r\n";
    for (int r = 1; r <= n; ++r) text += std::to_string(r) + ",7,1,2,0,1,1,2,\"t\",\"\",\"\",0\r\n";
    return text;
  };
  const std::string eleven = Write("eleven.SCN", tables(11));
  const std::string ten = Write("ten.SCN", tables(10));
  // One script serves both clicks: the first dialog and its refusal box, then the second dialog,
  // which needs no answer.
  Start("file \"" + eleven + "\"\nanswer OK\nfile \"" + ten + "\"\n");
  Put(1, 0, 1);
  lib().g_NumCumDists = 490;
  Open();
  w().mnuAppendSubset.UserClick();
  EXPECT_NE(Transcript().find("box \"\" none [OK]: Sorry. Appending file @/eleven.SCN (11 additional cumulative "
                              "distribution records) exceeds maximum record capability of this program (500).\n"),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(lib().g_HighestRecord, 1);
  w().mnuAppendSubset.UserClick();
  EXPECT_EQ(lib().g_HighestRecord, 11);
  EXPECT_EQ(lib().g_NumCumDists, 500);
  // New tables are numbered on from 490, so the tenth appended record, number 11, points to table
  // 500.
  EXPECT_EQ(lib().g_LibParam[11][1], 500);
}

TEST_F(AppendTest, TheMenuNeedsAnOpenLibrary) {
  Start("answer OK\n");
  w().mnuAppendMaster.UserClick();
  // The whole transcript is compared, which also proves that no file dialog opened before the
  // refusal.
  EXPECT_EQ(Transcript(),
            "box \"Write Subset\" information [OK]: No Library File is currently open. You can only append to an open "
            "file.\nanswer OK\n");
}

TEST_F(AppendTest, ACumulativeLibraryBecomesTypeSevenRecords) {
  // After START-CDL a line holds a number, a description, the count of pairs, then the pairs of
  // percentile and amount: 3 pairs are 0 to 1, 50 to 2 and 100 to 3.
  const std::string file = Write("old.CDL", "notes\r\nSTART-CDL\r\n1,\"first\",3,0,1,50,2,100,3\r\n"
                                            "2,\"second\",3,0,4,50,5,100,6\r\n");
  Start("file \"" + file + "\"\n");
  Put(40, 0, 1);
  lib().g_NumCumDists = 5;
  lib().g_LibFileSaved = 1;
  Open();
  w().mnuAppendCumDist.UserClick();
  EXPECT_EQ(lib().g_HighestRecord, 42);
  EXPECT_EQ(lib().g_LibFileSaved, 0);
  // Two counters run on separately: records from 40 give 41 and 42, tables from 5 give 6 and 7.
  // The first parameter of a type 7 record is its table number.
  EXPECT_EQ(lib().g_LibParam[41][1], 6);
  EXPECT_EQ(lib().g_LibParam[42][1], 7);
  EXPECT_EQ(w().grdLib.TopRow(), 41);
  EXPECT_EQ(w().grdLib.TextMatrix(42, 1), "second");
  EXPECT_EQ(w().grdLib.TextMatrix(42, 2), "7");
  EXPECT_EQ(w().grdLib.TextMatrix(42, 3), "7");
  // The second parameter is the count of pairs.
  EXPECT_EQ(w().grdLib.TextMatrix(42, 4), "3");
}

TEST_F(AppendTest, ACumulativeLibraryWithGapsNeedsRoomForItsHighestNumber) {
  const std::string file = Write("gaps.CDL", "START-CDL\r\n1,\"a\",2,0,1,100,2\r\n2,\"b\",2,0,1,100,2\r\n"
                                              "300,\"c\",2,0,1,100,2\r\n");
  Start("file \"" + file + "\"\nanswer OK\nanswer OK\n");
  Put(1, 0, 1);
  // Three tables would fit, but the file's highest number is 300 and 201 + 300 = 501 is over 500.
  // The second box appears because the gaps cause the refusal.
  lib().g_NumCumDists = 201;
  Open();
  w().mnuAppendCumDist.UserClick();
  const std::string title = "box \"Appending Cumulative Distribution File\" information [OK]: ";
  EXPECT_NE(Transcript().find(title + "You will not be able to append this cumulative distribution file because it "
                                      "will exceed the number of cumulative distribution records that can be included "
                                      "in a single Library File (500). \nanswer OK\n" +
                              title + "Note that the highest record value in the appended file (300) is higher than "
                                      "the number of distributions in the appended file. Try adjusting the indices in "
                                      "the appended file so that they are consecutively numbered.\nanswer OK\n"),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(lib().g_HighestRecord, 1);
}

TEST_F(AppendTest, ACumulativeLibraryWithABadPairIsRefused) {
  const std::string file = Write("bad.CDL", "START-CDL\r\n1,\"a\",2,0,1,100,2\r\n2,\"b\",2,10,1,100,2\r\n");
  Start("file \"" + file + "\"\nanswer OK\n");
  Put(1, 0, 1);
  Open();
  w().mnuAppendCumDist.UserClick();
  EXPECT_NE(Transcript().find("box \"Reading Cumulative Distribution File\" information [OK]: Cumulative Distribution "
                              "file @/bad.CDL is invalid at record number 2. The first percentile is not 0.  "
                              "Cumulative distribution library was not completely loaded.\n"),
            std::string::npos)
      << Transcript();
  // Record 2 starts at percentile 10 instead of 0. Record 1 is valid, yet it is not appended, as
  // the file is taken whole or not at all.
  EXPECT_EQ(lib().g_HighestRecord, 1);
}

}  // namespace
}  // namespace library
