/*
 * Checks that a documentation file is composed and parsed back without loss, and that a damaged
 * one reports how much of it could be used. The layout is a line count, the notes, 42 criteria
 * values, a flag, the matching file's name if the flag is 1, and the statistical weights setting.
 * SplitNoteLines prepares the notes before ComposeDocumentationFile writes them, and
 * ParseDocumentationFile hands them back as one text that can be split again.
 */
#include "matching/DocumentationFile.h"

#include <gtest/gtest.h>

namespace matching {
namespace {

using Lines = std::vector<std::string>;

TEST(DocumentationFileTest, NotesAreSplitAtTheirLineBreaksUpToTenLines) {
  // Empty notes are one empty line, not zero lines, so the count written for them is 1.
  EXPECT_EQ(SplitNoteLines(""), Lines{""});
  EXPECT_EQ(SplitNoteLines("one\r\ntwo"), (Lines{"one", "two"}));
  // A break typed after the last line is an empty line of its own.
  EXPECT_EQ(SplitNoteLines("one\r\ntwo\r\n"), (Lines{"one", "two", ""}));
  std::string twelve;
  // Twelve ended lines would split into thirteen with the empty last one; those after the tenth
  // are dropped.
  for (int i = 1; i <= 12; ++i) twelve += "line " + std::to_string(i) + "\r\n";
  const Lines ten = SplitNoteLines(twelve);
  ASSERT_EQ(ten.size(), 10u);
  EXPECT_EQ(ten.back(), "line 10");
}

// Notes holding a lone LF or CR (a key that once cut a line break in half,
// a pasted text) are saved as the lines the box shows, and the file is read
// back whole.
TEST(DocumentationFileTest, NotesWithALoneLineFeedOrCarriageReturnAreSavedAsShownAndReadBack) {
  DocumentationContent c;
  // Each kind of break ends one line, and a CR LF pair counts once: LF, CR LF and CR make four
  // lines here.
  c.notes = SplitNoteLines("ab\nZ\r\ncd\rX");
  EXPECT_EQ(c.notes, (Lines{"ab", "Z", "cd", "X"}));
  const std::string text = ComposeDocumentationFile(c);
  EXPECT_EQ(text.substr(0, 19), " 4 \r\nab\r\nZ\r\ncd\r\nX\r\n");
  DocumentationContent read;
  std::string notes;
  int16_t count = 0;
  ASSERT_EQ(ParseDocumentationFile(text, read, notes, count), DocumentationRead::kComplete);
  // The parsed notes are joined by CR LF with none after the last line; a trailing break would
  // come back as an extra empty line.
  EXPECT_EQ(notes, "ab\r\nZ\r\ncd\r\nX");
}

DocumentationContent Sample(int16_t flag) {
  DocumentationContent c;
  c.notes = {"Cohorts by sex", "second note, with a comma"};
  c.values[1] = 1;
  // The values count from 1 here, unlike the boxes handed to CriteriaFromBoxes, so 1 and 42 are
  // the first and last ones and show up a shift at either end.
  c.values[42] = 1;
  c.flag = flag;
  // The name is set even when the flag is 0, so the test without a matching file shows that the
  // flag alone decides whether it is written.
  c.matchFileName = "/home/u/work/Run1.DMFN";
  c.statWeights = 1;
  return c;
}

std::string ValueLines(const DocumentationContent& c) {
  std::string lines;
  for (int k = 1; k <= kCriteriaBoxes; ++k) lines += " " + std::to_string(c.values[static_cast<size_t>(k)]) + " \r\n";
  return lines;
}

TEST(DocumentationFileTest, TheFileAsItIsWrittenAndReadBack) {
  const DocumentationContent named = Sample(1);
  const std::string text = ComposeDocumentationFile(named);
  EXPECT_EQ(text, " 2 \r\nCohorts by sex\r\nsecond note, with a comma\r\n" + ValueLines(named) +
                      " 1 \r\n/home/u/work/Run1.DMFN\r\n 1 \r\n");
  DocumentationContent read;
  std::string notes;
  int16_t count = 0;
  ASSERT_EQ(ParseDocumentationFile(text, read, notes, count), DocumentationRead::kComplete);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(notes, "Cohorts by sex\r\nsecond note, with a comma");
  // The notes read back are saved as they were, an empty last line too.
  for (const Lines& lines : {named.notes, Lines{"Sex and income for adults"}, Lines{"typed", ""}, Lines{""}}) {
    DocumentationContent again = named;
    again.notes = lines;
    ASSERT_EQ(ParseDocumentationFile(ComposeDocumentationFile(again), read, notes, count), DocumentationRead::kComplete);
    EXPECT_EQ(SplitNoteLines(notes), lines) << notes;
  }
  // This looks at the last round of the loop above, as each parse fills the same variables.
  EXPECT_EQ(read.values, named.values);
  EXPECT_EQ(read.matchFileName, named.matchFileName);
  EXPECT_EQ(read.statWeights, 1);

  // Without a matching file there is no name line: 45 + N lines.
  DocumentationContent plain = Sample(0);
  const std::string unnamed = ComposeDocumentationFile(plain);
  // 1 count + 2 notes + 42 values + 1 flag + 1 weights line = 47.
  EXPECT_EQ(std::count(unnamed.begin(), unnamed.end(), '\n'), 47);
  ASSERT_EQ(ParseDocumentationFile(unnamed, read, notes, count), DocumentationRead::kComplete);
  EXPECT_EQ(read.flag, 0);
  // An older file without its last line unchecks the weights.
  const std::string older = unnamed.substr(0, unnamed.size() - 5);
  ASSERT_EQ(ParseDocumentationFile(older, read, notes, count), DocumentationRead::kComplete);
  EXPECT_EQ(read.statWeights, 0);
}

TEST(DocumentationFileTest, TheMatchingFilePathIsReadBackWhole) {
  struct Case {
    const char* written;
    const char* read;
  };
  for (const Case& c : {Case{"/home/Smith, Jones/O'Brien data/Run,1.DMFN", "/home/Smith, Jones/O'Brien data/Run,1.DMFN"},
                        Case{"  /home/u/Run 1.DMFN  ", "/home/u/Run 1.DMFN"}}) {
    SCOPED_TRACE(c.written);
    DocumentationContent named = Sample(1);
    named.matchFileName = c.written;
    DocumentationContent read;
    std::string notes;
    int16_t count = 0;
    ASSERT_EQ(ParseDocumentationFile(ComposeDocumentationFile(named), read, notes, count), DocumentationRead::kComplete);
    // Commas and apostrophes are part of the path, while spaces around it are trimmed.
    EXPECT_EQ(read.matchFileName, c.read);
    EXPECT_EQ(read.statWeights, 1);
  }
}

TEST(DocumentationFileTest, AReadThatStopsSaysHowFarItGot) {
  const std::string text = ComposeDocumentationFile(Sample(1));
  // Starting at 20, past the count line, this finds the first value line. Value lines are five
  // characters each, so the cut at valuesStart + 20 below keeps 4 of the 42 and only the notes
  // count as read.
  const size_t valuesStart = text.find(" 1 \r\n", 20);
  struct Case {
    std::string text;
    DocumentationRead read;
  };
  const Case cases[] = {
      {"", DocumentationRead::kNothing},
      {"x\r\n", DocumentationRead::kNothing},
      {" 3 \r\none\r\ntwo\r\n", DocumentationRead::kNothing},
      {text.substr(0, valuesStart + 20), DocumentationRead::kNotes},
      {text.substr(0, text.find("/home")), DocumentationRead::kValues},
      {text.substr(0, text.rfind(" 1 ")) + "x\r\n", DocumentationRead::kWithoutStats},
      {text, DocumentationRead::kComplete},
  };
  for (const Case& c : cases) {
    DocumentationContent read;
    std::string notes;
    int16_t count = 0;
    EXPECT_EQ(ParseDocumentationFile(c.text, read, notes, count), c.read) << c.text;
  }
}

}  // namespace
}  // namespace matching
