/*
 * Checks the writers that lay out lines of text and the way their output replaces a file. Chained
 * calls collect text that can be inspected without opening a file, and ItemReader reads some of it
 * back to show that the items survive. With a file, the order is Open, writing, then Commit: until
 * Commit succeeds, the target keeps its old contents. The later tests break off or make a step
 * fail, and look for the old file and for leftovers in the folder.
 */
#include "platform/files/PrintWriter.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/ItemReader.h"
#include "platform/files/ItemWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"

namespace files {
namespace {

// The count must not be negative: the cast would turn it into a huge size.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(PrintWriterTest, ZonesAndTabs) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  // Zones are 14 columns wide and start at columns 1, 15, 29 and so on. "NOEL," fills 5 columns,
  // so 9 blanks follow; 13 letters need one blank, but 14 letters already stand at a zone start
  // and skip a whole zone. Tab(n) puts the next character in column n, counted from 1. After "abc"
  // the next column is 4, so Tab(4) adds nothing, while Tab(3) ends the line and writes two blanks
  // on the new one.
  const Case cases[] = {
      {"one zone after NOEL,", PrintWriter().Text("NOEL,").Zone().Text("x").text(),
       "NOEL," + Blanks(9) + "x"},
      {"zone at the line start", PrintWriter().Zone().Text("x").text(), Blanks(14) + "x"},
      {"zone from a zone start", PrintWriter().Text("abcdefghijklmn").Zone().Text("x").text(),
       "abcdefghijklmn" + Blanks(14) + "x"},
      {"zone from column 14", PrintWriter().Text("abcdefghijklm").Zone().Text("x").text(),
       "abcdefghijklm x"},
      {"two zones", PrintWriter().Text("a").Zone().Zone().Text("x").text(), "a" + Blanks(27) + "x"},
      {"tab 5 at the line start", PrintWriter().Tab(5).Text("x").text(), Blanks(4) + "x"},
      {"tab to the next column", PrintWriter().Text("abc").Tab(4).Text("x").text(), "abcx"},
      {"tab to a column the line holds",
       PrintWriter().Text("abc").Tab(3).Text("x").text(), "abc\r\n  x"},
      {"tab below 1 is tab 1", PrintWriter().Text("a").Tab(0).Text("x").text(), "a\r\nx"},
      {"tab after a line end", PrintWriter().Text("abcdef").EndLine().Tab(3).Text("x").text(),
       "abcdef\r\n  x"},
      {"columns count from the last line end",
       PrintWriter().Text("long line\r\nab").Tab(4).Text("x").text(), "long line\r\nab x"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
  // The lines a Tab ends are counted; those EndLine ends are not.
  PrintWriter w;
  // Tab(3) after "abc" is the first break. Tab(2) starts on a fresh line and only pads. After
  // "long" the next column is 6, so Tab(4) is the second break; Tab(9) then moves on from column 4
  // without one.
  w.Text("abc").Tab(3).Text("x").EndLine().Tab(2).Text("long").Tab(4).Tab(9);
  EXPECT_EQ(w.TabBreaks(), 2);
}

TEST(PrintWriterTest, NumberItems) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // A number takes a sign place in front, blank unless negative, and one blank behind, so two
  // numbers in a row stand two blanks apart. The zero before the decimal point is left out, but 0
  // itself stays.
  const Case cases[] = {
      {PrintWriter().Number(0.5f).text(), " .5 "},
      {PrintWriter().Number(-2).text(), "-2 "},
      {PrintWriter().Number(int16_t{3}).text(), " 3 "},
      {PrintWriter().Number(0.0f).text(), " 0 "},
      {PrintWriter().Number(1e-6f).text(), " 1E-06 "},
      {PrintWriter().Number(1.0 / 3.0).text(), " .333333333333333 "},
      {PrintWriter().Number(-0.25f).Number(2).text(), "-.25  2 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The header, commodity and food-form lines of a residue file as the
// residue writer builds them, item by item.
TEST(PrintWriterTest, ResidueFileLines) {
  PrintWriter w;
  w.Text("VIVU1").Text(",").Number(0.5f).EndLine();
  w.Text("NOEL").Text(",").Zone().Number(1.0f).Number(2.0f).Number(3.0f).EndLine();
  w.Number(int16_t{12}).Quoted("01234567").Text(",").Quoted("A1").Text(",").Number(1.5f);
  // A double quote would end the quoted item early, so quotes inside the text are written as
  // single ones.
  w.Number(1.0f).Number(1.0f).Number(int16_t{2}).Quoted("Apple").Text(", ").Quoted("a \"b\"");
  w.EndLine();
  w.Tab(5).Number(int16_t{101}).Quoted("Apple, raw").Text(",").Number(0.25f).Number(1.0f);
  w.Number(1.0f).Quoted("").EndLine();
  // A food form without residue in a file with pointer pairs: 0, zone, 0.
  w.Tab(5).Number(int16_t{101}).Quoted("Apple, raw").Text(",").Number(0.0f);
  // The line holds 4 + 5 + 12 + 1 + 3 + 3 = 28 characters when the zone is asked for: tab blanks,
  // number, quoted name, comma and two zeros.
  w.Number(0).Zone().Number(0).EndLine();
  EXPECT_EQ(w.text(),
            "VIVU1, .5 \r\n"
            "NOEL,          1  2  3 \r\n"
            " 12 \"01234567\",\"A1\", 1.5  1  1  2 \"Apple\", \"a 'b'\"\r\n"
            "     101 \"Apple, raw\", .25  1  1 \"\"\r\n"
            // The pair's zone would start at column 29, where the line
            // already stands: it goes on at the next one, column 43.
            "     101 \"Apple, raw\", 0  0 " + Blanks(14) + " 0 \r\n");

  // Items have no names, so the reads must follow the order of the writes exactly. One read too
  // many or too few would shift all that come after it.
  ItemReader r = ItemReader::FromText(w.text());
  EXPECT_EQ(r.ReadItem(), "VIVU1");
  EXPECT_EQ(r.ReadSingle(), 0.5f);
  EXPECT_EQ(r.ReadItem(), "NOEL");
  // C++ does not fix the order in which these three calls run, but the sum is the same in any
  // order.
  EXPECT_EQ(r.ReadNumber() + r.ReadNumber() + r.ReadNumber(), 6);
  EXPECT_EQ(r.ReadInteger(), 12);
  EXPECT_EQ(r.ReadItem(), "01234567");
  EXPECT_EQ(r.ReadItem(), "A1");
  EXPECT_EQ(r.ReadSingle(), 1.5f);
  // These two values are read only to get past them.
  r.ReadSingle();
  r.ReadSingle();
  EXPECT_EQ(r.ReadInteger(), 2);
  EXPECT_EQ(r.ReadItem(), "Apple");
  EXPECT_EQ(r.ReadItem(), "a 'b'");
  EXPECT_EQ(r.ReadInteger(), 101);
  EXPECT_EQ(r.ReadItem(), "Apple, raw");
  EXPECT_EQ(r.ReadSingle(), 0.25f);
  r.ReadSingle();
  r.ReadSingle();
  EXPECT_EQ(r.ReadItem(), "");
  EXPECT_EQ(r.ReadInteger(), 101);
  EXPECT_EQ(r.ReadItem(), "Apple, raw");
  EXPECT_EQ(r.ReadNumber() + r.ReadNumber() + r.ReadNumber(), 0);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_TRUE(r.ok()) << r.status().message();
}

TEST(ItemWriterTest, WriteFormReadsBack) {
  ItemWriter w;
  // Unlike PrintWriter, this writer puts the commas between items itself, quotes each text and
  // gives numbers no surrounding blanks.
  w.Text("A, b").Number(0.5f).Number(-2).Number(1.0 / 4).EndLine();
  w.EndLine();
  w.Text("say \"hi\"").Number(int16_t{7}).EndLine();
  EXPECT_EQ(w.text(), "\"A, b\",.5,-2,.25\r\n\r\n\"say 'hi'\",7\r\n");

  ItemReader r = ItemReader::FromText(w.text());
  EXPECT_EQ(r.ReadItem(), "A, b");
  EXPECT_EQ(r.ReadSingle(), 0.5f);
  EXPECT_EQ(r.ReadNumber(), -2);
  EXPECT_EQ(r.ReadNumber(), 0.25);
  // An empty line counts as an item. Without this read, the next ReadItem would get it in place of
  // the text.
  EXPECT_EQ(r.ReadNumber(), 0);  // the empty line
  EXPECT_EQ(r.ReadItem(), "say 'hi'");
  EXPECT_EQ(r.ReadInteger(), 7);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_TRUE(r.ok());
}

TEST(PrintWriterTest, CommitReplacesTheFileWhole) {
  testing_support::TempFolder dir;
  std::string target = dir.Write("Report.TXT", "old");
  ::chmod(target.c_str(), 0640);
  {
    PrintWriter w;
    ASSERT_TRUE(w.Open(dir / "report.txt").ok());  // the existing file, whatever its case
    w.Text("new").EndLine();
    EXPECT_EQ(dir.Read("Report.TXT"), "old");  // untouched until Commit
    ASSERT_TRUE(w.Commit().ok());
    // A successful Commit closes the writer's business with the file, so a second one has nothing
    // open.
    EXPECT_EQ(w.Commit().kind(), ErrorKind::kNotOpen);
  }
  EXPECT_EQ(dir.Read("Report.TXT"), "new\r\n");
  EXPECT_EQ(dir.Listing(), "Report.TXT;");
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The file put in place takes over the permissions of the one it replaces. The mask removes the
  // bits for the file type.
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  ItemWriter items;
  ASSERT_TRUE(items.Open(dir.path() + "\\new.txt").ok());
  items.Number(1).EndLine();
  ASSERT_TRUE(items.Commit().ok());
  EXPECT_EQ(dir.Read("new.txt"), "1\r\n");
}

TEST(PrintWriterTest, AFlushedFileIsWrittenInPiecesAndStillReplacedOnlyByCommit) {
  testing_support::TempFolder dir;
  dir.Write("long.txt", "old");
  PrintWriter w;
  ASSERT_TRUE(w.Open(dir / "long.txt").ok());
  w.Text("ab");
  // The text so far leaves memory, but goes to a place the target does not show yet.
  w.Flush();
  EXPECT_EQ(w.text(), "");
  w.Zone().Text("c").EndLine();  // the column is kept across the flush
  EXPECT_EQ(dir.Read("long.txt"), "old");
  ASSERT_TRUE(w.Commit().ok());
  // The two characters before the flush still count: 2 + 12 = 14 columns, so "c" stands in column
  // 15.
  EXPECT_EQ(dir.Read("long.txt"), "ab" + Blanks(12) + "c\r\n");
  PrintWriter memory;
  // With no file open there is nowhere to send the text, so Flush keeps it.
  memory.Text("kept").Flush();
  EXPECT_EQ(memory.text(), "kept");
}

TEST(PrintWriterTest, WithoutCommitTheOldFileStays) {
  testing_support::TempFolder dir;
  dir.Write("a.txt", "old");
  {
    // The inner block destroys the writer without a Commit before the folder is checked, as its
    // temporary file is gone only after that.
    PrintWriter w;
    ASSERT_TRUE(w.Open(dir / "a.txt").ok());
    w.Text("half of it");
  }
  EXPECT_EQ(dir.Read("a.txt"), "old");
  EXPECT_EQ(dir.Listing(), "a.txt;");  // no temporary file left behind
}

TEST(PrintWriterTest, FailedCommitKeepsTheOldFile) {
  testing_support::TempFolder dir;
  dir.Write("taken/inside.txt", "old");
  dir.Write("plain.txt", "old");
  struct Case {
    const char* what;
    std::string target;
  };
  const Case cases[] = {
      {"a folder of that name", dir / "taken"},
      {"a folder that does not exist", dir / "nowhere/a.txt"},
      {"a folder that is a file", dir / "plain.txt/a.txt"},
  };
  for (const Case& c : cases) {
    PrintWriter w;
    // A failed Open is remembered: writing goes on without effect on disk, and Commit reports the
    // same kind of error. A caller may therefore check Commit alone.
    EXPECT_EQ(w.Open(c.target).kind(), ErrorKind::kOpenFailed) << c.what;
    w.Text("new").EndLine();
    Status committed = w.Commit();
    EXPECT_EQ(committed.kind(), ErrorKind::kOpenFailed) << c.what;
    EXPECT_FALSE(committed.message().empty());
  }
  EXPECT_EQ(dir.Read("taken/inside.txt"), "old");
  EXPECT_EQ(dir.Read("plain.txt"), "old");
  EXPECT_EQ(dir.Listing(), "plain.txt;taken;");

  // The rename itself fails: a folder took the name after Open().
  PrintWriter late;
  ASSERT_TRUE(late.Open(dir / "late").ok());
  late.Text("new");
  // Making the folder between the two calls lets Open succeed and leaves the failure to Commit,
  // hence kWriteFailed and not kOpenFailed.
  std::filesystem::create_directory(dir / "late");
  Status committed = late.Commit();
  EXPECT_EQ(committed.kind(), ErrorKind::kWriteFailed);
  EXPECT_EQ(late.Commit().message(), committed.message());  // reported again
  EXPECT_EQ(dir.Listing(), "late;plain.txt;taken;");  // no temporary file left behind
}

TEST(PrintWriterTest, AWriteThatFailsKeepsTheOldFile) {
  testing_support::TempFolder dir;
  dir.Write("a.txt", "old");
  // Declared outside the block so that it outlives the writer and the limit. The checks below run
  // once both are gone.
  Status committed;
  {
    testing_support::FileSizeLimit full(8);
    PrintWriter w;
    ASSERT_TRUE(w.Open(dir / "a.txt").ok());
    // With its line end the text is 21 + 2 = 23 bytes, well over the limit of 8.
    w.Text("more than eight bytes").EndLine();
    committed = w.Commit();
  }
  EXPECT_EQ(committed.kind(), ErrorKind::kWriteFailed);
  EXPECT_FALSE(committed.message().empty());
  EXPECT_EQ(dir.Read("a.txt"), "old");
  EXPECT_EQ(dir.Listing(), "a.txt;");  // no temporary file left behind
}

}  // namespace
}  // namespace files
