/*
 * Checks how file names are taken apart, joined, converted and looked up. The first tests run
 * tables of names through functions that work on the text alone. The PathsOnDiskTest fixture then
 * builds a small tree in a temporary folder and looks names up in it without regard to case. The
 * last group gives names in Windows-1252 and compares them with the UTF-8 names on disk. Tests
 * that change the current folder save it first and set it back, because it belongs to the whole
 * process and later tests would inherit the change.
 */
#include "platform/files/Paths.h"

#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/ItemStream.h"
#include "platform/files/RecordFile.h"
#include "platform/files/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace files {
namespace {

TEST(PathsTest, NameRules) {
  struct Case {
    const char* name;
    bool full;
    const char* host;
  };
  // A drive letter and its colon make a name full and are dropped from the host path. So
  // "d:rel\\x.R08" counts as full yet leaves the relative "rel/x.R08", and a bare "c:" leaves ".".
  // In "1:\\x" the digit is no drive letter, so the prefix stays. Blanks at the end go, blanks
  // inside a name stay.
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
  // A full name wins over the folder; any other name is joined to it with exactly one separator,
  // whether or not the folder ends in one. An empty folder adds no separator, since "/a.R98" would
  // point at the root.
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

  // The separator is added to the text as it stands: the drive and the backslashes are kept, and
  // either kind at the end counts as already there. An empty folder stays empty, so that a name
  // put after it remains relative.
  EXPECT_EQ(WithFinalSeparator("c:\\pelq"), "c:\\pelq/");
  EXPECT_EQ(WithFinalSeparator("c:\\pelq\\"), "c:\\pelq\\");
  EXPECT_EQ(WithFinalSeparator("/x/"), "/x/");
  EXPECT_EQ(WithFinalSeparator(""), "");
  // The folder part keeps its last separator, so "c:\\pelq\\res\\" followed by "a.R98" is the full
  // name again. Without a separator it is empty.
  EXPECT_EQ(FolderPart("c:\\pelq\\res\\a.R98"), "c:\\pelq\\res\\");
  EXPECT_EQ(FolderPart("/x/a"), "/x/");
  EXPECT_EQ(FolderPart("a.R98"), "");
  EXPECT_EQ(FilePart("c:\\pelq\\a.R98"), "a.R98");
  // A drive's colon ends the folder part just as a separator does.
  EXPECT_EQ(FilePart("c:a.R98"), "a.R98");
  EXPECT_EQ(FilePart("/x/"), "");
}

// The extension is what follows the last "." of the file's own name; a dot
// of a folder is none, a dot in the stem leaves the name a name.
TEST(PathsTest, Extensions) {
  struct Case {
    const char* name;
    const char* extension;
    const char* without;
    const char* replaced;  ///< by "TXT"
  };
  // Only the last dot counts, so "a.b.doc" keeps "a.b". "report." has an empty extension but still
  // loses its dot, and in ".R08" the whole name is extension, which leaves an empty stem. The
  // colon of a drive bounds the name too: "c:.x" leaves "c:".
  const Case cases[] = {
      {"a.R08", "R08", "a", "a.TXT"},
      {"report", "", "report", "report.TXT"},
      {"/x/Study 2.1/pelq/residues/Sample.R08", "R08", "/x/Study 2.1/pelq/residues/Sample", nullptr},
      {"/x/Study 2.1/report", "", "/x/Study 2.1/report", "/x/Study 2.1/report.TXT"},
      {"c:\\v2.0 study\\lawn", "", "c:\\v2.0 study\\lawn", "c:\\v2.0 study\\lawn.TXT"},
      {"v1.0 run.R08", "R08", "v1.0 run", "v1.0 run.TXT"},
      {"Study 2.1/lawn.RUD", "RUD", "Study 2.1/lawn", "Study 2.1/lawn.TXT"},
      {"a.b.doc", "doc", "a.b", "a.b.TXT"},
      {"report.", "", "report", "report.TXT"},
      {".R08", "R08", "", ".TXT"},
      {"c:a.R98", "R98", "c:a", "c:a.TXT"},
      {"c:.x", "x", "c:", nullptr},
      {"", "", "", ".TXT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Extension(c.name), c.extension) << c.name;
    EXPECT_EQ(WithoutExtension(c.name), c.without) << c.name;
    // Rows with a null pointer here have no expected replacement and skip this check.
    if (c.replaced != nullptr) {
      EXPECT_EQ(ReplaceExtension(c.name, "TXT"), c.replaced) << c.name;
    }
  }
  EXPECT_FALSE(HasExtension("Study 2.1/report"));
  // With one argument the question is whether the name has a dot of its own, so "report." answers
  // true although its extension is empty. Asking for the extension "" further down tells the same
  // two names apart.
  EXPECT_TRUE(HasExtension("report."));
  // The new extension may bring its own dot, which is not doubled.
  EXPECT_EQ(ReplaceExtension("Study 2.1/lawn", ".RUD"), "Study 2.1/lawn.RUD");
  // The wanted extension is compared without regard to case and may be given with or without its
  // dot.
  EXPECT_TRUE(HasExtension("/x/Study 2.1/v1.0 run.r08", ".R08"));
  EXPECT_TRUE(HasExtension("a.Dmfn", "DMFN"));
  EXPECT_FALSE(HasExtension("a.DMFN.bak", "DMFN"));
  EXPECT_FALSE(HasExtension("x.R08/a", "R08"));
  EXPECT_FALSE(HasExtension("aR08", "R08"));
  EXPECT_TRUE(HasExtension("report.", ""));
  EXPECT_FALSE(HasExtension("report", ""));
}

// A tree with two pairs of names that differ only in case. It needs a file system that tells case
// apart, or the second file of each pair would overwrite the first. GoogleTest builds a new
// fixture object for each test, so no test sees the files another one made.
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
  // Every part of the path is matched by itself, so "/data/SUB/file.txt" becomes
  // "/Data/Sub/File.TXT". Where two entries match and neither is exact, byte order decides: "T" is
  // 0x54 and "t" is 0x74, so "Twin.r08" comes before "tWIN.R08". A separator at the end is
  // dropped, and a file in the middle of a path leads nowhere.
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
    // A lookup that finds nothing is turned into "", which is how the table writes it.
    std::optional<std::string> found = FindExisting(c.name);
    EXPECT_EQ(found.value_or(""), c.found) << c.name;
  }
  // Both calls ignore case but insist on the kind: a folder is not an existing file, nor a file an
  // existing folder.
  EXPECT_TRUE(FileExists(root + "/data/sub/file.txt"));
  EXPECT_FALSE(FileExists(root + "/data/sub"));
  EXPECT_TRUE(FolderExists(root + "\\DATA\\SUB\\"));
  EXPECT_FALSE(FolderExists(root + "/data/sub/file.txt"));
  EXPECT_FALSE(FileExists(root + "/data/none"));
}

TEST_F(PathsOnDiskTest, NamesForWriting) {
  const std::string root = dir_.path();
  // An existing file is written under the spelling it has on disk, so that no second file
  // differing only in case appears. A new name keeps its own spelling inside the folder that was
  // found. If the folder is missing, the name comes back merely converted, and no error is raised
  // here.
  EXPECT_EQ(ResolveForWrite(root + "/data/sub/FILE.txt"), root + "/Data/Sub/File.TXT");
  EXPECT_EQ(ResolveForWrite(root + "\\DATA\\New.R08"), root + "/Data/New.R08");
  EXPECT_EQ(ResolveForWrite(root + "/nowhere/New.R08"), root + "/nowhere/New.R08");
  EXPECT_EQ(ResolveForWrite("c:\\nowhere-at-all\\a.txt"), "/nowhere-at-all/a.txt");
}

TEST_F(PathsOnDiskTest, ModifiedTimeOfAFile) {
  // This spelling matches neither twin exactly, and nor does the one used further down. Both lead
  // to "Twin.r08", so the time is set and read on the same file.
  const std::string name = dir_.path() + "/Data/twin.R08";
  struct tm when{};
  // The tm fields count years from 1900 and months from 0, so 124 and 0 stand for January 2024,
  // while FileTime gives 2024 and 1.
  when.tm_year = 2024 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 15;
  when.tm_hour = 9;
  when.tm_min = 30;
  when.tm_sec = 5;
  // A negative value lets mktime work out whether daylight saving applies. The stamp is in local
  // time, as are the fields expected below.
  when.tm_isdst = -1;
  const std::time_t stamp = std::mktime(&when);
  ASSERT_TRUE(FileExists(name));
  // utimensat takes the access time first and the modification time second.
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
  // Month, day and hour are shown without a leading zero, minutes and seconds with two digits:
  // second 5 becomes "05".
  EXPECT_EQ(FileGeneralDateTime(dir_.path() + "/DATA/TWIN.r08"), "1/15/2024 9:30:05 AM");
  EXPECT_EQ(FileGeneralDateTime(dir_.path() + "/none"), "");
}

TEST_F(PathsOnDiskTest, CurrentFolder) {
  const std::string before = CurrentFolder();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(SetCurrentFolder(dir_.path() + "/data").ok());
  // The folder is told back as the disk spells it, not as it was asked for.
  EXPECT_EQ(CurrentFolder(), dir_.path() + "/Data");
  // A relative name stays relative: its parts take the spelling on disk, but the current folder is
  // not put in front.
  EXPECT_EQ(FindExisting("SUB\\file.txt").value_or(""), "Sub/File.TXT");
  EXPECT_TRUE(FileExists("twin.R08"));
  EXPECT_EQ(ResolveForWrite("sub\\new.txt"), "Sub/new.txt");
  // A refused change, to a missing folder or to a file, leaves the current folder as it was.
  EXPECT_EQ(SetCurrentFolder("no such folder").kind(), ErrorKind::kNotFound);
  EXPECT_EQ(SetCurrentFolder("Sub/File.TXT").kind(), ErrorKind::kNotFound);
  EXPECT_EQ(CurrentFolder(), dir_.path() + "/Data");
  ASSERT_TRUE(SetCurrentFolder(before).ok());
}

// Folders are made exactly as named: "DATA" beside "Data" is another
// folder, and nothing is made inside the one that matches but for case.
TEST_F(PathsOnDiskTest, CreatesFoldersAsNamed) {
  ASSERT_TRUE(CreateFolders(dir_.path() + "/DATA/sub/new/deeper").ok());
  // The standard library is asked directly, because FolderExists ignores case and would take
  // "Data/Sub" for "Data/sub".
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() + "/DATA/sub/new/deeper"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/Data/Sub/new"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/Data/sub"));
  EXPECT_TRUE(CreateFolders(dir_.path() + "/Data/Sub/").ok());  // already there
  EXPECT_EQ(dir_.Listing(), "DATA;Data;");
  // A file standing where a folder is needed stops the call, and the message carries its name.
  const Status onFile = CreateFolders(dir_.path() + "/Data/Sub/File.TXT/x");
  EXPECT_EQ(onFile.kind(), ErrorKind::kOpenFailed);
  EXPECT_NE(onFile.message().find("File.TXT"), std::string::npos) << onFile.message();
}

// The programs name files in Windows-1252; the file system spells the same
// names in UTF-8.  "\xe9" is the programs' e acute, "\xc3\xa9" the system's.
TEST(NameEncodingTest, EveryCallSpellsTheNameInTheFileSystemsEncoding) {
  testing_support::TempFolder dir;
  const std::string root = dir.path();
  // Written, found, sized, read, replaced and removed under the programs' name.
  AtomicFile out;
  ASSERT_TRUE(out.Open(root + "/r\xe9sum\xe9.AC8").ok());
  ASSERT_TRUE(out.Write("12345").ok());
  ASSERT_TRUE(out.Commit().ok());
  // The support folder is given the UTF-8 bytes here, so this shows the name that really reached
  // the disk.
  EXPECT_EQ(dir.Read("r\xc3\xa9sum\xc3\xa9.AC8"), "12345");
  EXPECT_EQ(dir.Listing(), "r\xc3\xa9sum\xc3\xa9.AC8;");
  EXPECT_TRUE(FileExists(root + "/R\xe9SUM\xe9.ac8"));
  // The answer comes back in Windows-1252, so it can be passed straight to the next call.
  EXPECT_EQ(FindExisting(root + "/R\xe9SUM\xe9.ac8").value_or(""), root + "/r\xe9sum\xe9.AC8");
  EXPECT_EQ(FileSize(root + "/r\xe9sum\xe9.AC8").value_or(0), 5u);
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(root + "/r\xe9sum\xe9.AC8", bytes).ok());
  EXPECT_EQ(bytes, "12345");
  ASSERT_TRUE(CopyWholeFile(root + "/r\xe9sum\xe9.AC8", root + "/copy.AC8").ok());
  EXPECT_TRUE(SameFile(root + "/r\xe9sum\xe9.AC8", root + "/R\xe9sum\xe9.AC8"));
  EXPECT_FALSE(SameFile(root + "/r\xe9sum\xe9.AC8", root + "/copy.AC8"));
  RemoveFileIfPresent(root + "/r\xe9sum\xe9.AC8");
  EXPECT_EQ(dir.Listing(), "copy.AC8;");

  // Record files and item streams open under it too, and a folder of that
  // name becomes the current folder and is told back in the programs' text.
  dir.Write("caf\xc3\xa9/a.R08", "\"x\",1\r\n");
  ItemStream items;
  EXPECT_TRUE(items.Open(root + "/CAF\xe9/A.r08").ok());
  RecordFile records;
  EXPECT_TRUE(records.Open(root + "/caf\xe9/new.dat", 4, RecordMode::kCreate).ok());
  EXPECT_TRUE(std::filesystem::exists(root + "/caf\xc3\xa9/new.dat"));
  const std::string before = CurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(root + "/caf\xe9").ok());
  EXPECT_EQ(CurrentFolder(), root + "/caf\xe9");
  ASSERT_TRUE(SetCurrentFolder(before).ok());
  // Folders are made under it as well.
  ASSERT_TRUE(CreateFolders(root + "/caf\xe9/jos\xe9/sample").ok());
  EXPECT_TRUE(std::filesystem::is_directory(root + "/caf\xc3\xa9/jos\xc3\xa9/sample"));
}

// A current folder the programs' text cannot spell is none for them, and
// is shown with "?" for what it lacks.
TEST(NameEncodingTest, ACurrentFolderTheProgramsTextCannotSpell) {
  testing_support::TempFolder dir;
  // The literal is split before "d" because that is a hex digit too and would be read as part of
  // the escape "\xb3". Other literals below are split before "b" for the same reason.
  const std::string lodz = dir.path() + "/\xc5\x81\xc3\xb3" "d\xc5\xba";  // "Lodz" with its Polish letters
  std::filesystem::create_directory(lodz);
  const std::filesystem::path before = std::filesystem::current_path();
  // The folder is entered through the standard library, since no Windows-1252 text could name it
  // for SetCurrentFolder.
  std::filesystem::current_path(lodz);
  EXPECT_EQ(CurrentFolder(), "");
  // One "?" stands for each character that is missing, not for each byte: the two-byte first and
  // last letters give one each, while the second letter exists as "\xf3".
  EXPECT_EQ(CurrentFolderShown(), dir.path() + "/?\xf3" "d?");
  std::filesystem::current_path(before);
  EXPECT_EQ(CurrentFolderShown(), CurrentFolder());
}

TEST(NameEncodingTest, AnEntryTheProgramsTextCannotSpellIsNoFileOfTheirs) {
  testing_support::TempFolder dir;
  dir.Write("a\xe4\xb8\xad" "b.R08", "CJK");  // a character Windows-1252 lacks
  dir.Write("a\xff" "b.R08", "bytes");        // not UTF-8
  dir.Write("a?b.r08", "question");
  // Spelt lossily, the first entry would be "a?b.R08" and come first.
  EXPECT_EQ(FindExisting(dir.path() + "/A?B.R08").value_or(""), dir.path() + "/a?b.r08");
  // The byte 0xff is a proper letter in Windows-1252, but its UTF-8 form has two bytes. The entry
  // holding the bare byte is therefore a different name.
  EXPECT_FALSE(FindExisting(dir.path() + "/a\xff" "b.r08").has_value());
}

TEST(NameEncodingTest, ConversionsBothWays) {
  // Windows-1252 assigns no character to 0x81. It is passed through as U+0081 and comes back as
  // the same byte, so the round trip loses nothing.
  EXPECT_EQ(SystemName("caf\xe9 \x80\x9f\x81"), "caf\xc3\xa9 \xe2\x82\xac\xc5\xb8\xc2\x81");
  EXPECT_EQ(ModelName("caf\xc3\xa9 \xe2\x82\xac\xc5\xb8\xc2\x81").value_or("?"), "caf\xe9 \x80\x9f\x81");
  // Each of these is either malformed UTF-8 or a character Windows-1252 lacks. Both give no name
  // at all, not an approximate one.
  for (const char* system : {"\xe4\xb8\xad", "\xff", "\xc3", "\xc0\xa9", "\xed\xa0\x80", "\xf0\x9f\x98\x80"})
    EXPECT_FALSE(ModelName(system).has_value()) << system;
  EXPECT_TRUE(StorableName("Ana 'best'.R08"));
  EXPECT_FALSE(StorableName("Ana \"best\".R08"));
}

}  // namespace
}  // namespace files
