// The acute program on a generated installation, driven by a UI script:
// the main window is loaded (start-up read the support and set-up files)
// and the test may call the program's procedures or take the script's
// actions.
#pragma once

#include <memory>
#include <string>

#include "acute/AcuteContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace acute {

struct AcuteProgram {
  explicit AcuteProgram(const std::string& script, int dataSet = 2, int persons = 20, uint32_t seed = 1)
      : installation(dataSet, persons, seed), host(std::make_unique<ui::ScriptedHost>(script)),
        context(std::make_unique<AcuteContext>(*host)) {
    context->acuteForm.Show();
  }

  /// Takes the script's actions; the transcript so far.
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }
  const std::string& Transcript() const { return host->Transcript(); }

  std::string Folder() const { return installation.folder().path(); }
  /// The residue folder of the set-up file, with its final "/".
  std::string Residues() const { return Folder() + "/residues/"; }
  /// Writes a file into the residue folder; its full name.
  std::string WriteResidueFolderFile(const std::string& name, const std::string& text) const {
    return installation.folder().Write("residues/" + name, text);
  }

  testing_support::TempInstallation installation;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<AcuteContext> context;  // declared last: goes first
};

// Transcript lines of the scripted host.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}
/// An information box with OK, and its answer.
inline std::string InfoBox(const std::string& title, const std::string& text) {
  return Box(title, "information [OK]", text) + "answer OK\n";
}
inline std::string OpenDialog(const std::string& title, const std::string& folder, const std::string& file,
                              const std::string& filter) {
  return "open \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter +
         "\" index 1\n";
}

}  // namespace acute
