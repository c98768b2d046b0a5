// The matching-file generator on a generated installation, driven by a UI
// script: whole runs (RunMenumatch, which ends with the script) and runs
// whose window and data a test looks at afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "matching/MatchContext.h"
#include "platform/ui/ProgramRunner.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace matching {

/// A two-day installation of `persons` participants, the current folder
/// while it lives.
struct MatchFixture {
  explicit MatchFixture(int persons = 20) : installation(2, persons) {}

  const testing_support::TempFolder& folder() const { return installation.folder(); }
  /// The working folder of the set-up file, where documentation files go.
  std::string Work(const std::string& name = "") const { return folder().path() + "/work/" + name; }
  /// Replaces `from` by `to` in the support file.
  void EditSupport(const std::string& from, const std::string& to) const {
    std::string text = folder().Read("SorvSupport.txt");
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    folder().Write("SorvSupport.txt", text);
  }

  testing_support::TempInstallation installation;
};

/// The whole program under the script, in the current folder.
inline ui::ScriptedRun RunMenumatchScript(const std::string& script) {
  return ui::RunScriptText(script, RunMenumatch);
}

/// The program's window shown on a scripted host; Play() takes the
/// script's actions, and the test may look at the window and data after.
struct MatchScript {
  explicit MatchScript(const std::string& script)
      : host(std::make_unique<ui::ScriptedHost>(script)), context(std::make_unique<MatchContext>(*host)) {
    context->mainForm.Show();
  }
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }
  frmDMF& form() { return context->mainForm; }

  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<MatchContext> context;  // declared last: goes first
};

/// The transcript line of a message box.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}

/// The lines of a text, without their CR LF ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

/// Script lines that start a new documentation file of the working folder
/// and save it (the save's message answered).
inline std::string NewDocumentationLines(const std::string& name) {
  return "click frmDMF.mnuNew\nfile \"" + name + "\"\nclick frmDMF.mnuSave\nanswer OK\n";
}

/// Script lines that calculate the cohort sizes and then generate the
/// matching file (its two messages answered).
inline const char* const kCalculateAndGenerate =
    "click frmDMF.cmdCalcCohorts\nclick frmDMF.cmdGenerate\nanswer OK\nanswer OK\n";

}  // namespace matching
