#include "common/SorvSetupFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

using testing_support::TempFolder;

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
  SorvSetupValues back = Sample();
  EXPECT_TRUE(ReadSorvSetupFile(back, folder / "s.txt").ok());
  EXPECT_EQ(ComposeSorvSetupFile(back), ComposeSorvSetupFile(empty));
}

// The answers come back in capitals and blanks around a value go.
TEST(SorvSetupFileTest, AnswersAreUpperCasedAndValuesTrimmed) {
  TempFolder folder;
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

TEST(SorvSetupFileTest, AShortFileFillsWhatItHolds) {
  TempFolder folder;
  folder.Write("s.txt", "w\\\r\nc\\\r\n");
  SorvSetupValues v = Sample();
  EXPECT_EQ(ReadSorvSetupFile(v, folder / "s.txt").kind(), files::ErrorKind::kPastEnd);
  EXPECT_EQ(v.g_WorkingFolder, "w\\");
  EXPECT_EQ(v.g_ConsumptionFolder, "c\\");
  EXPECT_EQ(v.g_CompanyName, "");
  EXPECT_EQ(v.g_DefaultDMF, "");
  SorvSetupValues untouched = Sample();
  EXPECT_FALSE(ReadSorvSetupFile(untouched, folder / "none.txt").ok());
  EXPECT_EQ(untouched.g_CompanyName, "Acme");
}

}  // namespace
}  // namespace common
