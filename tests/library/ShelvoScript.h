// Runs the library manager under a UI script in a fresh generated
// installation, with the installation's folder shown as "@" in the
// transcript.
#pragma once

#include <string>

#include "library/ShelvoContext.h"
#include "platform/ui/ProgramRunner.h"
#include "tests/support/TempFolder.h"

namespace library {

inline std::string WithFolderAsAt(std::string text, const std::string& folder) {
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1))
    text.replace(at, folder.size(), "@");
  return text;
}

class ShelvoScript {
 public:
  const testing_support::TempFolder& folder() const { return installation_.folder(); }

  /// The script's run: its exit status and transcript.
  ui::ScriptedRun Run(const std::string& script) {
    ui::ScriptedRun run = ui::RunScriptText(script, RunShelvo);
    run.transcript = WithFolderAsAt(run.transcript, folder().path());
    return run;
  }

 private:
  testing_support::TempInstallation installation_;
};

}  // namespace library
