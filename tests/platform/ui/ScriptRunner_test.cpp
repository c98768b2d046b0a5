// The runner: a small program run under UI_SCRIPT, its transcript compared
// with the expected one and its exit status checked.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/ScriptedHost.h"

namespace {

struct ProgramRun {
  std::string out;
  int status = -1;
};

/// Runs the test program with UI_SCRIPT naming `script` (stdout captured).
ProgramRun RunProgram(const std::string& script) {
  std::string command = "UI_SCRIPT='" + script + "' '" UI_SCRIPT_PROGRAM "' 2>/dev/null";
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ScriptRunner, TranscriptsAndExitStatuses) {
  struct Case {
    const char* name;
    int status;
  };
  const Case cases[] = {
      {"session", ui::kScriptOk},                 // boxes, dialogs, printing, a start, DoEvents
      {"scriptend", ui::kScriptOk},               // the script ends first: no closing question
      {"unexpected", ui::kScriptUnexpected},      // a box the script does not answer
      {"unknown", ui::kScriptUnknownControl},     // a control the form does not have
      {"leftover", ui::kScriptLeftover},          // the program ends first
  };
  for (const Case& c : cases) {
    std::string base = std::string(TEST_SOURCE_DIR) + "/scripts/" + c.name;
    ProgramRun run = RunProgram(base + ".uis");
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, ReadFile(base + ".out")) << c.name;
  }
}

TEST(ScriptRunner, AScriptThatCannotBeReadStopsBeforeTheProgram) {
  std::string dir = std::string(TEST_SOURCE_DIR) + "/scripts/";
  for (const std::string& script : {dir + "malformed.uis", dir + "no-such-script.uis"}) {
    ProgramRun run = RunProgram(script);
    EXPECT_EQ(run.status, ui::kScriptMalformed) << script;
    EXPECT_EQ(run.out, "") << script;
  }
}

}  // namespace
