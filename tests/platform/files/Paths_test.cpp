#include "platform/files/Paths.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace files {
namespace {

TEST(PathsTest, NameRules) {
  struct Case {
    const char* name;
    bool full;
    const char* host;
  };
  const Case cases[] = {
      {"c:\\pelq\\res", true, "/pelq/res"},
      {"C:\\pelq96\\", true, "/pelq96/"},
      {"c:", true, "."},
      {"d:rel\\x.R08", true, "rel/x.R08"},
      {"/home/u/a.R98", true, "/home/u/a.R98"},
      {"\\pelq\\a", true, "/pelq/a"},
      {"sub\\a.r08", false, "sub/a.r08"},
      {"a.r08", false, "a.r08"},
      {"SetupPELQNH.txt ", false, "SetupPELQNH.txt"},
      {"dir with blank \\name  ", false, "dir with blank /name"},
      {"1:\\x", false, "1:/x"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsFullPath(c.name), c.full) << c.name;
    EXPECT_EQ(ToHostPath(c.name), c.host) << c.name;
  }
}

TEST(PathsTest, JoiningFoldersAndNames) {
  struct Case {
    const char* folder;
    const char* name;
    const char* resolved;
  };
  const Case cases[] = {
      {"/home/u", "sub\\a.r08", "/home/u/sub/a.r08"},
      {"/home/u/", "a.R98", "/home/u/a.R98"},
      {"c:\\pelq\\res\\", "a.R98", "/pelq/res/a.R98"},
      {"c:\\pelq\\res", "a.R98", "/pelq/res/a.R98"},
      {"/home/u", "c:\\pelq\\a.R98", "/pelq/a.R98"},
      {"/home/u", "/tmp/a", "/tmp/a"},
      {"", "a.R98", "a.R98"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveInFolder(c.folder, c.name), c.resolved) << c.folder << " + " << c.name;
  }
  EXPECT_EQ(JoinPath("c:\\pelq", "c:\\x"), "/pelq/c:/x");  // joining never looks at the name

  EXPECT_EQ(WithFinalSeparator("c:\\pelq"), "c:\\pelq/");
  EXPECT_EQ(WithFinalSeparator("c:\\pelq\\"), "c:\\pelq\\");
  EXPECT_EQ(WithFinalSeparator("/x/"), "/x/");
  EXPECT_EQ(WithFinalSeparator(""), "");
  EXPECT_EQ(FolderPart("c:\\pelq\\res\\a.R98"), "c:\\pelq\\res\\");
  EXPECT_EQ(FolderPart("/x/a"), "/x/");
  EXPECT_EQ(FolderPart("a.R98"), "");
  EXPECT_EQ(FilePart("c:\\pelq\\a.R98"), "a.R98");
  EXPECT_EQ(FilePart("c:a.R98"), "a.R98");
  EXPECT_EQ(FilePart("/x/"), "");
}

class PathsOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("Data/Sub/File.TXT", "f");
    dir_.Write("Data/exact.txt", "lower");
    dir_.Write("Data/EXACT.TXT", "upper");
    dir_.Write("Data/Twin.r08", "T");
    dir_.Write("Data/tWIN.R08", "t");
  }
  testing_support::TempFolder dir_;
};

TEST_F(PathsOnDiskTest, FindsNamesWithoutRegardToCase) {
  const std::string root = dir_.path();
  struct Case {
    std::string name;
    std::string found;  // empty: not found
  };
  const Case cases[] = {
      {root + "/Data/Sub/File.TXT", root + "/Data/Sub/File.TXT"},
      {root + "/data/SUB/file.txt", root + "/Data/Sub/File.TXT"},
      {root + "\\DATA\\sub\\FILE.txt", root + "/Data/Sub/File.TXT"},
      {root + "/data/sub/", root + "/Data/Sub"},
      {root + "/data/sub/file.txt ", root + "/Data/Sub/File.TXT"},
      {root + "/data/exact.txt", root + "/Data/exact.txt"},  // the exact name first
      {root + "/data/EXACT.TXT", root + "/Data/EXACT.TXT"},
      {root + "/data/twin.r08", root + "/Data/Twin.r08"},  // first in byte order
      {root + "/data/sub/file.txt/x", ""},
      {root + "/data/nothing.txt", ""},
      {root + "/nowhere/file.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::optional<std::string> found = FindExisting(c.name);
    EXPECT_EQ(found.value_or(""), c.found) << c.name;
  }
  EXPECT_TRUE(FileExists(root + "/data/sub/file.txt"));
  EXPECT_FALSE(FileExists(root + "/data/sub"));
  EXPECT_TRUE(FolderExists(root + "\\DATA\\SUB\\"));
  EXPECT_FALSE(FolderExists(root + "/data/sub/file.txt"));
  EXPECT_FALSE(FileExists(root + "/data/none"));
}

TEST_F(PathsOnDiskTest, NamesForWriting) {
  const std::string root = dir_.path();
  EXPECT_EQ(ResolveForWrite(root + "/data/sub/FILE.txt"), root + "/Data/Sub/File.TXT");
  EXPECT_EQ(ResolveForWrite(root + "\\DATA\\New.R08"), root + "/Data/New.R08");
  EXPECT_EQ(ResolveForWrite(root + "/nowhere/New.R08"), root + "/nowhere/New.R08");
  EXPECT_EQ(ResolveForWrite("c:\\nowhere-at-all\\a.txt"), "/nowhere-at-all/a.txt");
}

TEST_F(PathsOnDiskTest, ModifiedTimeOfAFile) {
  const std::string name = dir_.path() + "/Data/twin.R08";
  struct tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 15;
  when.tm_hour = 9;
  when.tm_min = 30;
  when.tm_sec = 5;
  when.tm_isdst = -1;
  const std::time_t stamp = std::mktime(&when);
  ASSERT_TRUE(FileExists(name));
  const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, FindExisting(name)->c_str(), times, 0), 0);
  const std::optional<FileTime> t = FileModifiedTime(dir_.path() + "/DATA/TWIN.r08");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->year, 2024);
  EXPECT_EQ(t->month, 1);
  EXPECT_EQ(t->day, 15);
  EXPECT_EQ(t->hour, 9);
  EXPECT_EQ(t->minute, 30);
  EXPECT_EQ(t->second, 5);
  EXPECT_FALSE(FileModifiedTime(dir_.path() + "/Data").has_value());
  EXPECT_FALSE(FileModifiedTime(dir_.path() + "/none").has_value());
  EXPECT_EQ(FileGeneralDateTime(dir_.path() + "/DATA/TWIN.r08"), "1/15/2024 9:30:05 AM");
  EXPECT_EQ(FileGeneralDateTime(dir_.path() + "/none"), "");
}

TEST_F(PathsOnDiskTest, CurrentFolder) {
  const std::string before = CurrentFolder();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(SetCurrentFolder(dir_.path() + "/data").ok());
  EXPECT_EQ(CurrentFolder(), dir_.path() + "/Data");
  EXPECT_EQ(FindExisting("SUB\\file.txt").value_or(""), "Sub/File.TXT");
  EXPECT_TRUE(FileExists("twin.R08"));
  EXPECT_EQ(ResolveForWrite("sub\\new.txt"), "Sub/new.txt");
  EXPECT_EQ(SetCurrentFolder("no such folder").kind(), ErrorKind::kNotFound);
  EXPECT_EQ(SetCurrentFolder("Sub/File.TXT").kind(), ErrorKind::kNotFound);
  EXPECT_EQ(CurrentFolder(), dir_.path() + "/Data");
  ASSERT_TRUE(SetCurrentFolder(before).ok());
}

}  // namespace
}  // namespace files
