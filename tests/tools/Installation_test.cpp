// The whole generated installation under folders named as people name
// them: written where the programs look for it, and the tool refusing a
// folder the programs could not name.
#include "tools/make-installation/Installation.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "common/SetupFile.h"
#include "common/SorvSetupFile.h"
#include "common/SupportFile.h"
#include "platform/files/Paths.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

// "caf\xe9" is the programs' spelling of the folder the file system spells
// "caf\xc3\xa9".
TEST(InstallationTest, AFolderWithAnAccentHoldsTheInstallationTheProgramsFindThere) {
  testing_support::TempFolder dir;
  Options options;
  options.folder = dir.path() + "/caf\xe9/sample";
  options.persons = 20;
  ASSERT_EQ(WriteInstallation(options), "");
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/caf\xc3\xa9/sample/PelqSupport.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/caf\xc3\xa9/sample/consumption/Exp4N1.ran"));

  const std::string before = files::CurrentFolder();
  ASSERT_TRUE(files::SetCurrentFolder(options.folder).ok());
  common::SupportFileSettings support;
  common::SetupFileSettings setup;
  const bool read = common::ReadSupportSettings(common::kSupportFileName, support).ok() &&
                    common::ReadSetupFile(setup).ok();
  const std::vector<std::string> missing = common::MissingDataFiles(support);
  ASSERT_TRUE(files::SetCurrentFolder(before).ok());
  ASSERT_TRUE(read);
  EXPECT_EQ(setup.g_ResidueFolder, options.folder + "/residues/");
  EXPECT_TRUE(missing.empty()) << missing.front();
}

// A folder whose name differs only in case is another folder: the
// installation goes into the folder named, and the other one keeps its
// files.
TEST(InstallationTest, AnotherFolderMatchingButForCaseIsLeftAlone) {
  testing_support::TempFolder dir;
  dir.Write("study/SorvSupport.txt", "my own support file");
  dir.Write("data/work/notes.txt", "mine");
  for (const std::string named : {"Study", "Data"}) {
    Options options;
    options.folder = dir.path() + "/" + named;
    options.persons = 12;
    ASSERT_EQ(WriteInstallation(options), "") << named;
    EXPECT_TRUE(std::filesystem::exists(options.folder + "/SorvSupport.txt")) << named;
    // The working folder the set-up file names exists under that spelling.
    const std::string setup = dir.Read(named + "/" + common::kSorvSetupFileName);
    EXPECT_NE(setup.find(options.folder + "/work/"), std::string::npos) << setup;
    EXPECT_TRUE(std::filesystem::is_directory(options.folder + "/work")) << named;
  }
  EXPECT_EQ(dir.Read("study/SorvSupport.txt"), "my own support file");
  EXPECT_EQ(dir.Listing(), "Data;Study;data;study;");
  // The other folders hold what they held, nothing more.
  for (const std::string other : {"study", "data/work"})
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / other), {}), 1) << other;
  EXPECT_EQ(dir.Read("data/work/notes.txt"), "mine");
}

struct ToolRun {
  int status = -1;
  std::string errors;
};

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The tool on `argument` in the folder `in`, its standard error kept.
ToolRun RunTool(const std::string& in, const std::string& argument) {
  const std::string command = "cd " + ShellQuoted(in) + " && " +
                              ShellQuoted(TEST_BINARY_DIR "/tools/make-installation/make-installation") + " " +
                              ShellQuoted(argument) + " --persons 12 2>&1 >/dev/null";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.errors.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(InstallationTest, TheToolTakesItsFolderInTheProgramsTextAndRefusesOneTheyCannotName) {
  testing_support::TempFolder dir;
  // Relative and in full, under a folder with an accent.
  std::filesystem::create_directory(dir.path() + "/jos\xc3\xa9");
  const ToolRun relative = RunTool(dir.path() + "/jos\xc3\xa9", "caf\xc3\xa9/sample");
  EXPECT_EQ(relative.status, 0) << relative.errors;
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/jos\xc3\xa9/caf\xc3\xa9/sample/SorvSupport.txt"));
  const ToolRun full = RunTool(dir.path(), dir.path() + "/Study 2.1/Smith, Jones/O'Brien data");
  EXPECT_EQ(full.status, 0) << full.errors;
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Study 2.1/Smith, Jones/O'Brien data/PelqSupport.txt"));

  // A character outside Windows-1252, a byte that is not UTF-8 and a double
  // quote: nothing is written, and the folder is named.
  for (const std::string name : {"\xc5\x81\xc3\xb3" "d\xc5\xba", "bad\xff", "say \"hi\""}) {
    const ToolRun refused = RunTool(dir.path(), name);
    EXPECT_EQ(refused.status, 1) << name;
    EXPECT_NE(refused.errors.find(name + " cannot be an installation's folder"), std::string::npos) << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/" + name)) << name;
  }

  // A relative folder in a current folder the programs cannot name.
  std::filesystem::create_directory(dir.path() + "/\xc5\x81\xc3\xb3" "d\xc5\xba");
  const ToolRun inLodz = RunTool(dir.path() + "/\xc5\x81\xc3\xb3" "d\xc5\xba", "sample");
  EXPECT_EQ(inLodz.status, 1);
  EXPECT_NE(inLodz.errors.find("/?\xc3\xb3" "d? cannot be named"), std::string::npos) << inLodz.errors;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/\xc5\x81\xc3\xb3" "d\xc5\xba/sample"));
}

}  // namespace
}  // namespace installation
