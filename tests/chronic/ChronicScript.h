// The chronic program on a hand-made installation, driven by a UI script:
// whole runs (RunTarro, which ends with the script) and runs whose window
// and data a test looks at afterwards.
#pragma once

#include <memory>
#include <string>

#include "chronic/ChronicContext.h"
#include "platform/ui/ProgramRunner.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/chronic/ChronicFixture.h"

namespace chronic {

/// The whole program under the script, in the current folder.
inline ui::ScriptedRun RunTarroScript(const std::string& script) { return ui::RunScriptText(script, RunTarro); }

/// The program's window shown on a scripted host; Play() takes the
/// script's actions, and the test may look at the window and data after.
struct ChronicScript {
  explicit ChronicScript(const std::string& script)
      : host(std::make_unique<ui::ScriptedHost>(script)), context(std::make_unique<ChronicContext>(*host)) {
    context->mainForm.Show();
  }
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }
  frmChronic& form() { return context->mainForm; }

  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<ChronicContext> context;  // declared last: goes first
};

/// The open dialog of the residue file, as the transcript shows it.
inline std::string OpenDialog(const std::string& folder, const std::string& file = "",
                              const std::string& filter = "Residue files (*.R08)|*.R08;*.r08") {
  return "open \"\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter + "\" index 1\n";
}

/// Script lines that open a residue file of the residue folder by name.
inline std::string OpenLines(const std::string& name) {
  return "click frmChronic.mnuOpenRes\nfile \"" + name + "\"\n";
}

}  // namespace chronic
