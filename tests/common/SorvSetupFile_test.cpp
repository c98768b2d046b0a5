/*
 * Checks the six-line setup file through its three functions: ComposeSorvSetupFile makes the text,
 * WriteSorvSetupFile puts it at a path and ReadSorvSetupFile takes it back. A value's meaning
 * comes from its line alone, so empty values and values with commas must not shift the lines after
 * them. Reading checks the text before handing over values, and a failed read leaves the caller's
 * values unchanged. Several tests compare composed texts, which compares the six values at once.
 */
#include "common/SorvSetupFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

using testing_support::TempFolder;

// Gives a distinct, non-empty value to each of the six lines, so that swapped lines or an unwanted
// overwrite can be seen.
SorvSetupValues Sample() {
  SorvSetupValues v;
  v.g_WorkingFolder = "c:\\sorv\\work\\";
  v.g_ConsumptionFolder = "c:\\sorv\\nhanes\\";
  v.g_CompanyName = "Acme";
  v.g_PrintSourcesYN = "Y";
  v.g_PercentileOrder = "A";
  v.g_DefaultDMF = "c:\\sorv\\work\\all.DMFN";
  return v;
}

TEST(SorvSetupFileTest, SixBareLinesReadBackItemByItem) {
  TempFolder folder;
  const std::string path = folder / "setupsorv.txt";
  ASSERT_TRUE(WriteSorvSetupFile(Sample(), path).ok());
  EXPECT_EQ(folder.Read("setupsorv.txt"),
            "c:\\sorv\\work\\\r\nc:\\sorv\\nhanes\\\r\nAcme\r\nY\r\nA\r\nc:\\sorv\\work\\all.DMFN\r\n");
  SorvSetupValues back;
  ASSERT_TRUE(ReadSorvSetupFile(back, path).ok());
  EXPECT_EQ(ComposeSorvSetupFile(back), ComposeSorvSetupFile(Sample()));
}

TEST(SorvSetupFileTest, EmptyValuesAreEmptyLines) {
  SorvSetupValues empty;
  EXPECT_EQ(ComposeSorvSetupFile(empty), "\r\n\r\n\r\n\r\n\r\n\r\n");
  TempFolder folder;
  folder.Write("s.txt", ComposeSorvSetupFile(empty));
  // Starts from filled values, so the empty lines have to overwrite them. An empty folder line is
  // accepted, unlike one with text but no closing separator.
  SorvSetupValues back = Sample();
  EXPECT_TRUE(ReadSorvSetupFile(back, folder / "s.txt").ok());
  EXPECT_EQ(ComposeSorvSetupFile(back), ComposeSorvSetupFile(empty));
}

// The answers come back in capitals and blanks around a value go.
TEST(SorvSetupFileTest, AnswersAreUpperCasedAndValuesTrimmed) {
  TempFolder folder;
  // The blank after "w\" must go before the folder check, or the line would not end in a
  // separator.
  folder.Write("s.txt", "  w\\ \r\nc\\\r\n Co \r\ny\r\na\r\n\r\n");
  SorvSetupValues v;
  ASSERT_TRUE(ReadSorvSetupFile(v, folder / "s.txt").ok());
  EXPECT_EQ(v.g_WorkingFolder, "w\\");
  EXPECT_EQ(v.g_CompanyName, "Co");
  EXPECT_EQ(v.g_PrintSourcesYN, "Y");
  EXPECT_EQ(v.g_PercentileOrder, "A");
}

// A comma would split the value and shift every later line; such a value
// is quoted, and reads back whole.
TEST(SorvSetupFileTest, AValueWithACommaIsQuotedAndKeepsTheLinesInPlace) {
  SorvSetupValues v = Sample();
  v.g_CompanyName = "Acme, Inc.";
  v.g_WorkingFolder = "c:\\a,b\\";
  const std::string text = ComposeSorvSetupFile(v);
  // The text is cut before the "Y" line, leaving the first three values. The two with commas are
  // quoted and the folder between them stays bare.
  EXPECT_EQ(text.substr(0, text.find("\r\nY\r\n")), "\"c:\\a,b\\\"\r\nc:\\sorv\\nhanes\\\r\n\"Acme, Inc.\"");
  TempFolder folder;
  folder.Write("s.txt", text);
  SorvSetupValues back;
  ASSERT_TRUE(ReadSorvSetupFile(back, folder / "s.txt").ok());
  EXPECT_EQ(back.g_WorkingFolder, "c:\\a,b\\");
  EXPECT_EQ(back.g_CompanyName, "Acme, Inc.");
  EXPECT_EQ(back.g_PrintSourcesYN, "Y");
  EXPECT_EQ(back.g_DefaultDMF, v.g_DefaultDMF);
}

// A file that ends before the lines asked for is damaged: nothing is taken
// from it.  A reader of fewer lines reads those only.
TEST(SorvSetupFileTest, AShortFileIsDamagedForTheLinesItLacks) {
  TempFolder folder;
  // Two lines are enough when the caller asks for two, but the default asks for six. The same file
  // therefore fails first and then succeeds, and the successful read replaces the two folders
  // while the company name stays.
  folder.Write("s.txt", "w\\\r\nc\\\r\n");
  SorvSetupValues v = Sample();
  const files::Status status = ReadSorvSetupFile(v, folder / "s.txt");
  EXPECT_EQ(status.kind(), files::ErrorKind::kPastEnd);
  EXPECT_EQ(status.message(), folder / "s.txt" + " ends before its line 6");
  EXPECT_EQ(ComposeSorvSetupFile(v), ComposeSorvSetupFile(Sample()));
  ASSERT_TRUE(ReadSorvSetupFile(v, folder / "s.txt", 2).ok());
  EXPECT_EQ(v.g_WorkingFolder, "w\\");
  EXPECT_EQ(v.g_ConsumptionFolder, "c\\");
  EXPECT_EQ(v.g_CompanyName, "Acme");  // not read
  // A file that does not exist is a failure too, and it leaves the values as they were.
  SorvSetupValues untouched = Sample();
  EXPECT_FALSE(ReadSorvSetupFile(untouched, folder / "none.txt").ok());
  EXPECT_EQ(untouched.g_CompanyName, "Acme");
}

// Garbage where the folders stand: the read names the file and the line,
// and keeps the values it had.
TEST(SorvSetupFileTest, AGarbledFileIsNamedAndChangesNothing) {
  TempFolder folder;
  const std::string six = "\r\n\r\nAcme\r\nY\r\nA\r\n\r\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "FILE is empty"},
      {std::string("w\\\r\nc\\\r\nA\x01cme\r\nY\r\nA\r\n\r\n"), "line 3 of FILE holds characters that are not text"},
      {"qwerty" + six, "line 1 of FILE holds no folder name ending in \\ or /"},
      {"w/\r\nnhanes data" + six.substr(2), "line 2 of FILE holds no folder name ending in \\ or /"},
  };
  for (const auto& c : cases) {
    folder.Write("s.txt", c.text);
    SorvSetupValues v = Sample();
    const files::Status status = ReadSorvSetupFile(v, folder / "s.txt");
    std::string message = c.message;
    // The path is known only at run time, so the table holds the word FILE, whose 4 characters are
    // replaced here.
    message.replace(message.find("FILE"), 4, folder / "s.txt");
    EXPECT_EQ(status.message(), message) << c.text;
    EXPECT_EQ(ComposeSorvSetupFile(v), ComposeSorvSetupFile(Sample()));
  }
}

}  // namespace
}  // namespace common
