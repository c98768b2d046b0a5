/*
 * Checks the line-by-line setup file in the installation's folder. WriteSetupFile puts out ten
 * lines, and ReadSetupFile takes ten or nine, since the last setting may be absent. The file is
 * found whatever the case of its name. A read that fails leaves the caller's settings as they
 * were.
 */
#include "common/SetupFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

using testing_support::TempInstallation;

TEST(SetupFileTest, WritesTenLinesAndReadsThemBack) {
  TempInstallation folder(2);
  SetupFileSettings s;
  s.g_ResidueFolder = "c:\\pelq\\res\\";
  s.g_LinesPerPage = 55;
  s.g_PercentileOrder = "A";
  s.g_CompanyName = "Acme, Inc.";
  s.g_SetupItem6 = "six";
  s.g_PageNumbersYN = "Y";
  s.g_PrintCommentsYN = "N";
  ASSERT_TRUE(WriteSetupFile(s).ok());
  EXPECT_EQ(folder.folder().Read("SetupPELQNH.txt"),
            "c:\\pelq\\res\\\r\n 55 \r\nA\r\nAcme, Inc.\r\n\r\nsix\r\nY\r\n\r\n\r\nN\r\n");
  SetupFileSettings back;
  ASSERT_TRUE(ReadSetupFile(back).ok());
  EXPECT_EQ(back.g_ResidueFolder, s.g_ResidueFolder);
  EXPECT_EQ(back.g_LinesPerPage, 55);
  EXPECT_EQ(back.g_CompanyName, "Acme, Inc.");
  EXPECT_EQ(back.g_PrintCommentsYN, "N");
}

TEST(SetupFileTest, NineLinesKeepThePrintCommentsSetting) {
  TempInstallation folder(2);
  // The usual spelling must be gone, so that the file written next is the one that is found.
  std::filesystem::remove("SetupPELQNH.txt");
  folder.folder().Write("setuppelqnh.TXT", "r\\\r\n60\r\nD\r\nCo\r\nc\\\r\n\r\nN\r\n\r\n\r\n");
  SetupFileSettings s;
  s.g_PrintCommentsYN = "Y";
  ASSERT_TRUE(SetupFileExists());
  ASSERT_TRUE(ReadSetupFile(s).ok());
  EXPECT_EQ(s.g_PrintCommentsYN, "Y");
  EXPECT_EQ(s.g_PageNumbersYN, "N");
  EXPECT_EQ(s.g_LinesPerPage, 60);
  // The next write replaces the file under its own name, now with ten lines.
  ASSERT_TRUE(WriteSetupFile(s).ok());
  // This rests on a file system that tells upper from lower case in names.
  EXPECT_FALSE(std::filesystem::exists("SetupPELQNH.txt"));
  EXPECT_EQ(folder.folder().Read("setuppelqnh.TXT").substr(0, 3), "r\\\r");
}

TEST(SetupFileTest, AFileThatEndsBeforeLineNineSaysSo) {
  TempInstallation folder(2);
  folder.folder().Write("SetupPELQNH.txt", "r\\\r\n60\r\nD\r\nAcme, Inc.\r\n");
  SetupFileSettings s;
  const files::Status status = ReadSetupFile(s);
  EXPECT_EQ(status.kind(), files::ErrorKind::kPastEnd);
  EXPECT_EQ(status.message(), "SetupPELQNH.txt ends before its line 9");
  EXPECT_EQ(s.g_CompanyName, "");  // nothing is taken from a damaged file
}

// Garbage in the file, or where its folders stand: the read names the file
// and the line, and changes nothing.
TEST(SetupFileTest, AGarbledFileIsNamedAndChangesNothing) {
  TempInstallation folder(2);
  const std::string rest = "60\r\nD\r\nAcme\r\nc\\\r\n\r\nN\r\n\r\n\r\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "SetupPELQNH.txt is empty"},
      {std::string("\x89PNG\x1a\r\n") + rest, "line 1 of SetupPELQNH.txt holds characters that are not text"},
      {"sdfkj qwe\r\n" + rest, "line 1 of SetupPELQNH.txt holds no folder name ending in \\ or /"},
      {"r\\\r\n60\r\nD\r\nAcme\r\nfood\r\n\r\nN\r\n\r\n\r\n",
       "line 5 of SetupPELQNH.txt holds no folder name ending in \\ or /"},
  };
  for (const auto& c : cases) {
    folder.folder().Write("SetupPELQNH.txt", c.text);
    SetupFileSettings s;
    // Differs from the "Acme" in the texts, so a value copied before the refusal would show.
    s.g_CompanyName = "before";
    EXPECT_EQ(ReadSetupFile(s).message(), c.message);
    EXPECT_EQ(s.g_CompanyName, "before");
  }
}

}  // namespace
}  // namespace common
