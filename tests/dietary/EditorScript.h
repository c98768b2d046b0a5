// The residue file editor on a generated installation, driven by a UI
// script: the program starts as usual, the editor of the data set is shown,
// and the test may set up the data set before the script's actions run.
#pragma once

#include <memory>
#include <string>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace dietary {

struct EditorScript {
  /// Writes the installation of the data set, makes it current and loads the
  /// program with `script` as the person's actions (not taken yet).
  EditorScript(int dataSet, const std::string& script)
      : installation(dataSet), host(std::make_unique<ui::ScriptedHost>(script)),
        context(std::make_unique<PelqContext>(*host)) {
    context->startUpForm.Show();
    context->startUpForm.mnuEditor.UserClick();
  }

  /// Takes the script's actions; the transcript so far.
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }

  frmResidue& editor() { return context->Editor(); }
  ResidueDataSet& data() { return context->data; }
  /// The residue folder of the set-up file, with its final "/".
  std::string Residues() const { return installation.folder().path() + "/residues/"; }
  std::string Folder() const { return installation.folder().path(); }

  /// Opens a new file `name` in the residue folder with a chemical name, as
  /// New and the header form would.
  void NewFile(const std::string& name, const std::string& chemical = "Chlor") {
    ResidueDataSet& d = data();
    InitResidueArrays(context->support, d);
    d.g_ResidueFileName = Residues() + name;
    d.g_ResidueFileFolder = Residues();
    d.g_ChemicalName = chemical;
    d.g_NPointerColumns = d.g_NPointerColumnsShown = 1;
    d.g_FileOpen = 1;
    d.g_NewFile = 1;
    d.g_FileSaved = 0;
  }

  testing_support::TempInstallation installation;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<PelqContext> context;  // declared last: goes first
};

// Transcript lines of the scripted host.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}
inline std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& file,
                              const std::string& filter) {
  return "save \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter +
         "\" index 1\n";
}

}  // namespace dietary
