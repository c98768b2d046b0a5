// The master list editor's writer with its checks, and its reader.
#include <filesystem>

#include <gtest/gtest.h>

#include "calendar/shell/frmAGM.h"
#include "tests/calendar/shell/AGMEditorFixture.h"

namespace calendar {
namespace {

// Closing sentence of the writer's refusals that leave the file unwritten. The warning about a
// missing file does not carry it, because that one lets the save go on.
const char* const kCantSave = "Can't save until this is corrected.";

// A list opened in the editor; the test edits the grid and writes it, the
// answers for the writer's boxes given up front.
struct Writer {
  // The Open dialog's file name goes in front of the given answers, because opening the list is
  // the first thing that asks for one. The list has to be in the working folder and the scan facts
  // registered before Open is clicked.
  Writer(const AGMFile& list, const std::string& answers, const std::map<std::string, ScanFacts>& facts = {})
      : run("file \"l.AGM\"\n" + answers) {
    WriteList(run, list);
    for (const auto& [name, f] : facts) run.scans.Set(name, f);
    w().Show();
    w().mnuOpen.UserClick();
    // Remembers what opening the list put into the transcript, so that a test sees just what came
    // after it.
    opened = run.Transcript();
  }
  frmAGM& w() { return run.cx->agmForm; }
  // Puts text straight into a grid cell. Row 0 holds the column titles, so row 1 is the list's
  // first entry and the row number is also the file number in the messages.
  void Cell(int32_t row, int32_t col, const std::string& text) { w().grdAGM.SetTextMatrix(row, col, text); }
  /// Writes "out.AGM" of the working folder; the boxes shown on the way.
  std::string Write(int16_t expectStatus = 0) {
    // Starts at 0, so an expected 1 can come from nowhere but the writer.
    int16_t status = 0;
    w().WriteAGMfl(run.Work() + "out.AGM", status);
    EXPECT_EQ(status, expectStatus);
    // Cuts off the part recorded while opening. The cut is fixed at that point, so a second call
    // on the same Writer would return the first call's boxes as well.
    return run.Transcript().substr(opened.size());
  }
  // The raw text of the written list, line ends included. "work" is the working folder that Write
  // puts its path in front of.
  std::string Written() { return run.folder().Read("work/out.AGM"); }

  SorvScript run;
  std::string opened;
};

// A list of these entries without documentation lines, so the file written from it begins with the
// START7 marker.
AGMFile Entries(std::initializer_list<AGMEntry> entries) {
  AGMFile list;
  list.entries = entries;
  return list;
}

// An information box with OK as its one button, followed by its answer. The title is a parameter
// because the writer's boxes differ in it, "AGM file editor" in some and "AGM File Editor" in
// others.
std::string Refusal(const std::string& title, const std::string& text) {
  return Box(title, "information [OK]", text) + Answer("OK");
}

TEST(AGMWriterTest, AnEmptyGridIsTheMarkerAlone) {
  Writer x(AGMFile{}, "");
  EXPECT_EQ(x.Write(), "");
  // The marker line is written even when there is neither documentation nor an entry.
  EXPECT_EQ(x.Written(), "START7\r\n");
}

// The first ten pieces of the documentation count, blank ones too, and only
// those with text are written.
TEST(AGMWriterTest, DocumentationKeepsItsFirstTenLines) {
  Writer x(AGMFile{}, "");
  // The pieces run "one", blank, "three", 4 to 10, then 11 and 12. The blank one takes the second
  // of the ten places, so 11 and 12 fall away and nine lines are written. The blanks around the
  // text go too.
  x.w().txtDoc.SetText("  one\r\n\r\n three \r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12  ");
  x.Write();
  EXPECT_EQ(x.Written(), "\"one\"\r\n\"three\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n\"8\"\r\n\"9\"\r\n\"10\"\r\nSTART7\r\n");
  // The slots count from 1 and keep the blank piece: slot 2 is empty and slot 10 holds "10",
  // although the file has no line for the blank.
  EXPECT_EQ(x.w().state().g_AGMEditorDocLines[2], "");
  EXPECT_EQ(x.w().state().g_AGMEditorDocLines[10], "10");
}

// A lone LF or CR ends a line as the box shows it: no quoted item holds a
// line break, and the list reads back with every line.
TEST(AGMWriterTest, DocumentationWithALoneLineFeedOrCarriageReturnIsWrittenAsShownAndReadBack) {
  Writer x(AGMFile{}, "");
  // One text with three kinds of line end: CR LF after "first", a lone LF after "L" and a lone CR
  // after "third". Each has to part two lines, which makes four.
  x.w().txtDoc.SetText("first\r\nL\nthird\rX");
  x.Write();
  EXPECT_EQ(x.Written(), "\"first\"\r\n\"L\"\r\n\"third\"\r\n\"X\"\r\nSTART7\r\n");
  AGMFile back;
  ASSERT_TRUE(ReadAGMFile(x.run.Work() + "out.AGM", back));
  // The reader hands the lines back in capitals, while the file itself holds them as typed.
  EXPECT_EQ(back.docLines, (std::vector<std::string>{"FIRST", "L", "THIRD", "X"}));
}

TEST(AGMWriterTest, CellsAreTrimmedTheCodeCutToOneCapitalAndNamesGetTheirExtension) {
  // Both entries end up with the letter B. The second one is needed because a letter used once is
  // refused, and the save would then fail for a reason this test is not about.
  Writer x(Entries({Entry("lawn.RUD"), Entry("B.RUD")}), "");
  x.Cell(1, 1, "  lawn ");
  // " b7" is trimmed, cut to its first character and written as a capital: the cell ends as "b"
  // and the file holds "B".
  x.Cell(1, 2, " b7");
  x.Cell(1, 5, " 2.50 ");
  x.Cell(2, 2, "B");
  EXPECT_EQ(x.Write(), "");
  // The potency is written as a number, so "2.50" becomes 2.5 in the file. The name typed without
  // an extension gets .RUD there.
  EXPECT_EQ(x.Written(), "START7\r\n\"lawn.RUD\",\"B\",0,1,2.5,1\r\n\"B.RUD\",\"B\",0,1,1,1\r\n");
  // The grid gets the trimmed text but not the other changes: no extension is added, the code
  // stays in lower case and the potency keeps its last zero. A user sees the cells nearly as
  // typed.
  EXPECT_EQ(x.w().grdAGM.TextMatrix(1, 1), "lawn");
  EXPECT_EQ(x.w().grdAGM.TextMatrix(1, 2), "b");
  EXPECT_EQ(x.w().grdAGM.TextMatrix(1, 5), "2.50");
  // The name list kept by the editor takes the full name with its extension, unlike the cell it
  // came from.
  EXPECT_EQ(x.w().state().g_AGMEditorNames[1], "lawn.RUD");
}

// Code 1 carries no percentage, whatever its cell holds.  (The first
// entry, which links to nothing, is refused a numeric code: AGMBounds_test.)
TEST(AGMWriterTest, CodeOneHasNoPercentage) {
  Writer x(Entries({Entry("A.RUD"), Entry("B.RUD", "1", 0)}), "");
  // 75 would be a valid percentage for codes 2 to 4. With code 1 it is neither checked nor
  // written, and the file gets 0 in its place.
  x.Cell(2, 3, "75");
  EXPECT_EQ(x.Write(), "");
  EXPECT_EQ(x.Written(), "START7\r\n\"A.RUD\",\"\",0,1,1,1\r\n\"B.RUD\",\"1\",0,1,1,1\r\n");
}

TEST(AGMWriterTest, ALinkPercentageMustBeAboveZeroAndAtMostAHundred) {
  // Zero and a negative number fail the lower bound and 100.5 the upper one. An empty cell and one
  // without a number are refused with the same message. Each value gets an editor of its own, so
  // the expected transcript holds one box.
  for (const char* p : {"0", "-5", "100.5", "", "abc"}) {
    Writer x(Entries({Entry("A.RUD"), Entry("B.RUD", "3", 50)}), "answer OK\n");
    x.Cell(2, 3, p);
    EXPECT_EQ(x.Write(1), Refusal("AGM file editor", "Link Percentage for B.RUD (file #2) must be greater than 0 and < = "
                                                     "100. " + std::string(kCantSave)))
        << p;
    // The writer leaves the grid on the cell to correct: row 2 is B.RUD and column 3 the link
    // percentage.
    EXPECT_EQ(x.w().grdAGM.Row(), 2);
    EXPECT_EQ(x.w().grdAGM.Col(), 3);
    // The refusal comes before the target file is created, so a failed save leaves no partial list
    // behind.
    EXPECT_FALSE(std::filesystem::exists(x.run.Work() + "out.AGM"));
  }
  // The upper bound is included: exactly 100 is saved without a box.
  Writer x(Entries({Entry("A.RUD"), Entry("B.RUD", "4", 100)}), "");
  EXPECT_EQ(x.Write(), "");
}

TEST(AGMWriterTest, ALinkToTheEntryAboveCannotFollowALetter) {
  // C.RUD repeats the letter A so that the rule of two uses is met. What is left to refuse is the
  // 3 directly under a letter.
  Writer refused(Entries({Entry("A.RUD", "A"), Entry("B.RUD", "3", 50), Entry("C.RUD", "A")}), "answer OK\n");
  EXPECT_EQ(refused.Write(1),
            Refusal("AGM file editor", "Link codes 2,3, or 4 cannot be used in the row immediately after a mutually "
                                       "exclusive link code. " + std::string(kCantSave)));
  // Column 2 holds the link codes, so the user lands on the code and not on its percentage.
  EXPECT_EQ(refused.w().grdAGM.Col(), 2);
  // The same list with code 1 in the middle is saved, so the rule holds for codes 2 to 4 and not
  // for every numeric code.
  Writer accepted(Entries({Entry("A.RUD", "A"), Entry("B.RUD", "1"), Entry("C.RUD", "A")}), "");
  EXPECT_EQ(accepted.Write(), "");
}

TEST(AGMWriterTest, EveryLetterIsUsedTwiceAtLeast) {
  // In the second case A passes with two uses and C is named. In the third D passes although its
  // two rows are not neighbours, and B between them is named. The count therefore runs over the
  // whole list, not over adjacent rows.
  const struct {
    std::vector<const char*> codes;
    char letter;
  } cases[] = {{{"A", ""}, 'A'}, {{"A", "A", "C"}, 'C'}, {{"D", "B", "D"}, 'B'}};
  for (const auto& c : cases) {
    AGMFile list;
    int i = 0;
    // Numbers the files F1.RUD, F2.RUD and so on, so that the names differ and the codes alone
    // decide the outcome.
    for (const char* code : c.codes) list.entries.push_back(Entry("F" + std::to_string(++i) + ".RUD", code));
    Writer x(list, "answer OK\n");
    EXPECT_EQ(x.Write(1), Refusal("AGM File Editor",
                                  std::string("Problem with Mutually Exclusive Link Code in this AGM file: the link code '") +
                                      c.letter +
                                      "' is only used once; at least two RUD files must be linked with the same "
                                      "letter code. " + kCantSave));
  }
}

TEST(AGMWriterTest, AnActiveRouteNeedsAPotencyAboveZero) {
  // The second route is active in A.RUD while its potency is 0. The 1 stands on a route that is
  // not active and does not help.
  Writer x(Entries({Entry("A.RUD", "", 0, {1, 0, 0})}), "answer OK\n", {{"A.RUD", Routes(0, 1, 0)}});
  EXPECT_EQ(x.Write(1), Refusal("AGM file editor", "Potency values for A.RUD must be greater than 0. " +
                                                       std::string(kCantSave)));
  // The potencies fill columns 4 to 6, so the second route's cell is column 5.
  EXPECT_EQ(x.w().grdAGM.Col(), 5);
  // An inactive route keeps whatever was entered.
  Writer y(Entries({Entry("A.RUD", "", 0, {0, 3, 0})}), "", {{"A.RUD", Routes(0, 1, 0)}});
  // The other way round: the active second route has 3, and the zeros beside it are accepted and
  // written unchanged.
  EXPECT_EQ(y.Write(), "");
  EXPECT_EQ(y.Written(), "START7\r\n\"A.RUD\",\"\",0,0,3,0\r\n");
}

TEST(AGMWriterTest, AMissingTreatmentFileOnlyWarnsUnlessItIsLinked) {
  // B.RUD and C.RUD share a letter, which needs no comparison of their contents, so a missing
  // B.RUD is no reason to stop the save.
  Writer x(Entries({Entry("A.RUD"), Entry("B.RUD", "A"), Entry("C.RUD", "A")}), "answer OK\n");
  // Removed after the list was opened, so it is the writer that finds the file gone.
  std::filesystem::remove(x.run.Work() + "B.RUD");
  EXPECT_EQ(x.Write(), Refusal("AGM File Editor", "RUD file " + x.run.Work() + "B.RUD is not available. "));
  // The entry is still written with its code, although its file is not there.
  EXPECT_NE(x.Written().find("\"B.RUD\",\"A\""), std::string::npos);

  // Code 2 needs the file's contents, so the save goes on to a scan. Three boxes follow: the
  // writer's own note, the scan's warning and the refusal that ends the save with status 1.
  Writer linked(Entries({Entry("A.RUD"), Entry("B.RUD", "2", 50)}), "answer OK\nanswer OK\nanswer OK\n");
  std::filesystem::remove(linked.run.Work() + "B.RUD");
  EXPECT_EQ(linked.Write(1),
            Refusal("AGM File Editor", "RUD file " + linked.run.Work() + "B.RUD is not available. ") +
                Box("Warning", "none [OK]", "Can't find file " + linked.run.Work() + "B.RUD") + Answer("OK") +
                Refusal("AGM File Editor", "RUD file B.RUD has a format problem. " + std::string(kCantSave)));

  // Here the file above is the missing one. The linked B.RUD is present, yet the save fails,
  // because the comparison needs both files, and the last box names A.RUD.
  Writer above(Entries({Entry("A.RUD"), Entry("B.RUD", "4", 50)}), "answer OK\nanswer OK\nanswer OK\n");
  std::filesystem::remove(above.run.Work() + "A.RUD");
  EXPECT_EQ(above.Write(1),
            Refusal("AGM File Editor", "RUD file " + above.run.Work() + "A.RUD is not available. ") +
                Box("Warning", "none [OK]", "Can't find file " + above.run.Work() + "A.RUD") + Answer("OK") +
                Refusal("AGM File Editor",
                        "RUD file A.RUD can't be found or has a format problem. " + std::string(kCantSave)));
}

// Codes 3 and 4 compare the probabilities of treatment only; codes 1 and 2
// the schedules too.
TEST(AGMWriterTest, LinkedFilesAreCheckedAgainstTheFileAbove) {
  // Treatment takes the probability, then the frequencies of the self-application and of the
  // professional scenarios. The link percentage is 50 throughout. Above 10 the product is 10 x 50%
  // = 5: a probability of 5 passes with code 3, and 4.99 is refused with code 4. Code 1 wants
  // equal probabilities, so 10 against 20 is refused.
  const struct {
    const char* code;
    ScanFacts above;
    ScanFacts own;
    std::string message;  // empty: written
  } cases[] = {
      {"3", Treatment(10, {4}, {}), Treatment(5, {1, 2}, {3}), ""},
      {"4", Treatment(10, {}, {}), Treatment(4.99f, {}, {}),
       "Because RUD files A.RUD and B.RUD are linked, the Probability of Treatment for each Region in RUD file B.RUD "
       "must be at least as large as the product of (1) the Probability of Treatment for the same Region in RUD file "
       "A.RUD and (2) the Link Percentage declared in the AGM file for RUD file B.RUD.\\nTry reducing the Link "
       "Percentage for B.RUD.\\nCan't save until this is corrected."},
      {"1", Treatment(10, {4}, {2}), Treatment(10, {4}, {2}), ""},
      {"1", Treatment(10, {}, {}), Treatment(20, {}, {}),
       "RUD file A.RUD and RUD file B.RUD have different probabilities of treatment. Can't save until this is "
       "corrected."},
      {"2", Treatment(10, {4, 2}, {}), Treatment(10, {4}, {1, 1}),
       "Number of Self-application scenarios in A.RUD does not match number in B.RUD. Can't link these two files. "
       "Can't save until this is corrected."},
      {"2", Treatment(10, {4, 2}, {}), Treatment(10, {4, 3}, {}),
       "Frequency of application in SA scenario #2 in A.RUD (file #1) does not match number in B.RUD (file #2). "
       "Can't link these two files. Can't save until this is corrected."},
      {"2", Treatment(10, {4}, {1}), Treatment(10, {4}, {}),
       "Number of Prof-application scenarios in A.RUD (file #1) does not match number in B.RUD (file #2). Can't link "
       "these two files. Can't save until this is corrected."},
      {"2", Treatment(10, {4}, {1}), Treatment(10, {4}, {6}),
       "Frequency of application in PA scenario #1in A.RUD (file #1) does not match number in B.RUD (file #2). "
       "Can't link these two files. Can't save until this is corrected."},
  };
  for (const auto& c : cases) {
    // An accepted case is given no answer, a refused one exactly one, so each run expects at most
    // a single box. The comparison stops at the first difference it finds.
    Writer x(Entries({Entry("A.RUD"), Entry("B.RUD", c.code, 50)}), c.message.empty() ? "" : "answer OK\n",
             {{"A.RUD", c.above}, {"B.RUD", c.own}});
    const std::string t = x.Write(c.message.empty() ? 0 : 1);
    EXPECT_EQ(t, c.message.empty() ? "" : Box("AGM File Editor", "information [OK]", c.message) + Answer("OK"))
        << c.code << " " << c.message;
    // Both files were scanned for their schedules, each into row 1.
    ASSERT_GE(x.run.scans.calls.size(), 4u);
    // The list counts from 0, so these are the third and fourth scans. The size check above must
    // stop the test first, or a shorter list would be read past its end.
    EXPECT_EQ(x.run.scans.calls[2].path, "A.RUD");
    EXPECT_EQ(x.run.scans.calls[3].row, 1);
    EXPECT_EQ(x.run.scans.calls[3].route, 0);
  }
}

TEST(AGMWriterTest, AFileThatCannotBeWrittenIsSaid) {
  Writer x(AGMFile{}, "answer OK\n");
  int16_t status = 0;
  // The folders in the path do not exist, so the file cannot be created although the empty list
  // itself has nothing to correct.
  const std::string path = x.run.Work() + "no/such/folder/out.AGM";
  x.w().WriteAGMfl(path, status);
  EXPECT_EQ(status, 1);
  // The box names the full path as it was passed in, and the failure is also reported through
  // status 1.
  EXPECT_EQ(x.run.Transcript().substr(x.opened.size()),
            Refusal("File save problem", "Error while saving AGM file " + path + ". Can't save."));
}

TEST(AGMReaderTest, AnEmptyPathIsRefusedAndTheTablesStay) {
  // Two entries with distinctive values: a letter and potencies of 2 would show at once if the
  // reader had cleared or reset its tables.
  Writer x(Entries({Entry("A.RUD", "B", 0, {2, 2, 2}), Entry("C.RUD", "B")}), "answer OK\n");
  int16_t status = 0;
  // The refusal has to come before the reader touches a table. Otherwise a failed open would cost
  // the user the list already in the editor.
  x.w().readagmfl("", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(x.run.Transcript().substr(x.opened.size()), Refusal("AGM File Editor", "Can't find file "));
  // Both the list's own tables and the editor's entry count are checked, since either could be
  // reset without the other.
  EXPECT_EQ(x.run.cx->agm.g_AGMLinkCode[1], "B");
  EXPECT_EQ(x.run.cx->agm.g_AGMPotency(1, 2), 2);
  EXPECT_EQ(x.w().state().g_AGMEditorEntryCount, 2);
}

}  // namespace
}  // namespace calendar
