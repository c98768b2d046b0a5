/*
 * Checks the text that a pass file is built from, item by item, and the writing of that text to
 * disk. Items are chained on one writer, End closes a line, and Result hands over either the whole
 * text or the first refusal. Because the disk step takes that result, a refused text leaves the
 * file already there untouched.
 */
#include "common/PassFileWriter.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

TEST(PassFileWriterTest, WritesThePrintLayoutWithCrLfLineEnds) {
  PassFileWriter w;
  w.Literal("HEAD").End();
  // The number takes a blank for its sign and the digit; Zone then fills up to column 14, so the
  // quoted text starts in column 15. Its comma is harmless inside the quotes.
  w.Number(int16_t{3}).Zone().Quoted("a, b", "name").End();
  w.Bare("Y", "flag").Text("C:\\x y", "path").End();
  const files::Result<std::string> text = w.Result();
  ASSERT_TRUE(text.ok()) << text.status.message();
  EXPECT_EQ(text.value, "HEAD\r\n 3            \"a, b\"\r\nYC:\\x y\r\n");
}

// A text that would end its line early, or an unquoted item that the reader
// would split, refuses the file; the first refusal is the one told.
TEST(PassFileWriterTest, AnItemThatBreaksTheLayoutRefusesTheFile) {
  const struct {
    void (*write)(PassFileWriter&);
    const char* message;
  } cases[] = {
      {[](PassFileWriter& w) { w.Text("a\nb", "folder"); }, "pass file: the folder holds a line break"},
      {[](PassFileWriter& w) { w.Quoted("a\rb", "comment"); }, "pass file: the comment holds a line break"},
      {[](PassFileWriter& w) { w.Bare("Y,N", "flag"); }, "pass file: the flag cannot be written"},
      {[](PassFileWriter& w) { w.Bare("\"Y", "flag"); }, "pass file: the flag cannot be written"},
      {[](PassFileWriter& w) { w.Fail("too many rows"); }, "pass file: too many rows"},
  };
  for (const auto& c : cases) {
    PassFileWriter w;
    w.Literal("HEAD").End();
    c.write(w);
    // Two more failures follow, and neither may replace the message already kept or bring back
    // text.
    w.Text("x\ny", "later item").Fail("later failure");
    const files::Result<std::string> text = w.Result();
    EXPECT_FALSE(text.ok()) << c.message;
    EXPECT_EQ(text.status.message(), c.message);
    EXPECT_EQ(text.value, "");
  }
}

TEST(PassFileWriterTest, ARefusedFileIsNotWrittenAndAnEarlierOneStays) {
  testing_support::TempFolder folder;
  const std::string path = folder.Write("pass.tmp", "earlier\r\n");
  PassFileWriter refused;
  refused.Text("a\nb", "name");
  EXPECT_FALSE(WritePassFile(refused.Result(), path).ok());
  EXPECT_EQ(folder.Read("pass.tmp"), "earlier\r\n");

  PassFileWriter w;
  w.Literal("HEAD").End();
  ASSERT_TRUE(WritePassFile(w.Result(), path).ok());
  EXPECT_EQ(folder.Read("pass.tmp"), "HEAD\r\n");
}

}  // namespace
}  // namespace common
