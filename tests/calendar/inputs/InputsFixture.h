// What the tests of the calendar program's readers share: a temporary
// folder that is the current folder (the program folder) while a test
// runs, a scripted host per call, and the transcript lines of message
// boxes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/run/ShowMessage.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace calendar::testing {

/// The transcript of one message box and its answer; line breaks of the
/// text as "\n".
inline std::string Box(const std::string& title, const std::string& icon, const std::string& buttons,
                       const std::string& text, const std::string& answer = "OK") {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i] == '\n' || text[i] == '\r' ? std::string("\\n") : std::string(1, text[i]);
  }
  return "box \"" + title + "\" " + icon + " " + buttons + ": " + shown + "\nanswer " + answer + "\n";
}

/// A box with the OK button alone.
inline std::string OkBox(const std::string& title, const std::string& icon, const std::string& text) {
  return Box(title, icon, "[OK]", text);
}

/// The header lines of a residue file of chemical "Chem X" with the version
/// token given, in the form the residue file editor writes.
inline std::string ResidueHeader(const std::string& version) {
  return "\"Chem X\"\r\n .01 \r\n" + version + ", .05 \r\nNOEL,         1  2  3 \r\n01-15-2024/09:30:00\r\n";
}

struct InputsTest : ::testing::Test {
  InputsTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder.path()); }
  ~InputsTest() override {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }

  /// A fresh host answering from `script`.
  ui::ScriptedHost& Host(const std::string& script = "") {
    host = std::make_unique<ui::ScriptedHost>(script);
    return *host;
  }
  std::string Transcript() const { return host ? host->Transcript() : std::string(); }
  /// Shows what a reader returned through the host of the last Host() call,
  /// as the window or the run driver does; true when it is ok.
  bool Show(const EngineOutcome& outcome) { return ShowOutcome(*host, outcome); }
  /// A reader's questions, put to the host of the last Host() call.
  AskUser Ask() {
    return [this](const InputMessage& question) { return ShowMessage(*host, question); };
  }
  /// The folder with a final "/", as the set-up and master-list folders are held.
  std::string Folder() const { return folder.path() + "/"; }

  testing_support::TempFolder folder;
  std::unique_ptr<ui::ScriptedHost> host;
  SorvData data;

 private:
  std::filesystem::path previous_;
};

}  // namespace calendar::testing
