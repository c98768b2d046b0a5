/*
 * Checks how a program is found by name in a folder and started there. The fixture fills a new
 * temporary folder with small shell scripts, one file without execute permission and one
 * subfolder, so lookups meet both usable and unusable entries. A started script leaves a marker
 * file, which the tests poll for because the program runs on its own after StartProgram returns.
 */
#include "platform/process/Process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A program folder in a fresh temporary folder, removed afterwards.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "process_test_XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The script writes the number of its arguments into a marker file in
    // its current folder, so the test sees both the folder and the arguments.
    const std::string script = "#!/bin/sh\necho \"$#\" > started.txt\n";
    WriteFile("kavrin31", script, 0755);
    WriteFile("Distview3", script, 0755);
    WriteFile("tarro31.EXE", script, 0755);
    WriteFile("varnel9", script, 0644);
    fs::create_directory(folder_ / "shelvo9");
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  void WriteFile(const std::string& name, const std::string& text, mode_t mode) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // mode is set and the script can be run. chmod sets the exact mode, whatever the umask.
    std::ofstream(folder_ / name) << text;
    ASSERT_EQ(::chmod((folder_ / name).c_str(), mode), 0);
  }

  // Waits up to five seconds for the started program's marker file.
  std::string WaitForMarker() {
    const fs::path marker = folder_ / "started.txt";
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(marker);
      std::string line;
      // The shell creates the marker before echo writes to it, so a file without a line yet counts
      // as not ready.
      if (in && std::getline(in, line)) return line;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "(no marker)";
  }

  fs::path folder_;
};

TEST_F(ProcessTest, ProgramFilesAreFoundWithoutRegardToCaseOrExtension) {
  struct Case {
    const char* name;
    bool found;
  };
  // An .exe ending may be missing or extra on either side: tarro31 finds tarro31.EXE, and
  // KAVRIN31.EXE finds kavrin31. Only one ending is dropped, and a name that holds a path is never
  // found.
  const Case cases[] = {
      {"KAVRIN31.EXE", true},  {"kavrin31", true},     {"distview3.exe", true}, {"DISTVIEW3", true},
      {"tarro31", true},       {"TARRO31.exe", true},  {"kavrin31.exe.exe", false},
      {"varnel9", false},      // not executable
      {"shelvo9", false},      // a folder
      {"menumatch2", false},   // absent
      {"", false},             {".exe", false},        {"..", false},
      {"../kavrin31", false},  {"sub/kavrin31", false}, {"x\\kavrin31", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(process::ProgramFileExists(folder_, c.name), c.found) << c.name;
  }
  EXPECT_EQ(process::FindProgramFile(folder_, "KAVRIN31.EXE"), folder_ / "kavrin31");
  EXPECT_FALSE(process::ProgramFileExists(folder_ / "missing", "kavrin31"));
}

TEST_F(ProcessTest, ExactSpellingWinsOverOtherCases) {
  // This needs a file system that keeps names differing only in case apart; elsewhere this write
  // would replace kavrin31.
  WriteFile("KAVRIN31", "#!/bin/sh\n", 0755);
  EXPECT_EQ(process::FindProgramFile(folder_, "KAVRIN31"), folder_ / "KAVRIN31");
  EXPECT_EQ(process::FindProgramFile(folder_, "kavrin31"), folder_ / "kavrin31");
}

TEST_F(ProcessTest, StartedProgramRunsInTheProgramFolderWithoutArguments) {
  const process::StartResult r = process::StartProgram(folder_, "KAVRIN31.EXE");
  ASSERT_TRUE(r.started) << r.message;
  EXPECT_EQ(WaitForMarker(), "0");
  // Once it has ended it is reaped: a zombie would still answer kill(pid, 0).
  bool gone = false;
  for (int i = 0; i < 500 && !gone; ++i) {
    // Signal 0 delivers nothing and only asks whether the process exists.
    gone = ::kill(r.processId, 0) == -1 && errno == ESRCH;
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone);
}

TEST_F(ProcessTest, StartFailuresAreReportedNotRun) {
  struct Case {
    const char* name;
    const char* messagePart;
  };
  // Each cause has its own message: a name that is no plain file name, an absent file, and a file
  // that may not be run.
  const Case cases[] = {
      {"sub/kavrin31", "is not a program name"},
      {"..", "is not a program name"},
      {"menumatch2", "was not found"},
      {"varnel9", "is not executable"},
  };
  for (const Case& c : cases) {
    const process::StartResult r = process::StartProgram(folder_, c.name);
    EXPECT_FALSE(r.started) << c.name;
    EXPECT_THAT(r.message, HasSubstr(c.messagePart)) << c.name;
  }
  EXPECT_FALSE(fs::exists(folder_ / "started.txt"));
}

}  // namespace
