// The treatment editor on a generated installation, driven by a UI script:
// the installation's folder holds the calendar program, so the editor
// starts there without asking; the test may prepare files before the
// script's actions run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/text/NumberText.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/TreatmentFiles.h"
#include "treatment/VarnelContext.h"

namespace treatment {

/// A stand-in for the calendar program's file in the folder.
inline void WriteCalendarProgram(const testing_support::TempFolder& folder, const std::string& under = "") {
  const std::string path = folder.Write(under + "sorv914", "#!/bin/sh\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

struct VarnelScript {
  /// Writes the installation with the calendar program, makes it current
  /// and, unless `start` is false, shows the main window (its start-up
  /// runs); the script's actions are not taken yet.
  explicit VarnelScript(const std::string& script, bool start = true)
      : host(std::make_unique<ui::ScriptedHost>(script)), cx(std::make_unique<VarnelContext>(*host)) {
    WriteCalendarProgram(installation.folder());
    if (start) cx->main.Show();
  }

  /// Takes the script's actions; the transcript so far.
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }

  const testing_support::TempFolder& folder() const { return installation.folder(); }
  /// The working folder of the set-up file, with its final "/".
  std::string Work() const { return installation.folder() / installation::kWorkingFolder + "/"; }
  frmAGXmain& main() { return cx->main; }
  /// A header in the window that readmain takes: treatment "Pet", chemical
  /// "Chem", 10 percent of U.S. households, adults, the self-application
  /// share given.
  void FillHeader(const std::string& selfShare) {
    frmAGXmain& w = main();
    w.cmbTreatment.SetText("Pet");
    w.txtChemName.SetText("Chem");
    w.txtRegionProb(0).SetText("10");
    w.chkPop(5).SetValue(ui::vbChecked);
    w.txtPrSA.SetText(selfShare);
    w.txtPrPA.SetText(numtext::PlainText(100 - numtext::LeadingNumber(selfShare)));
  }
  TreatmentModel& model() { return cx->model; }
  EditorState& state() { return cx->state; }

  testing_support::TempInstallation installation;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<VarnelContext> cx;  // declared last: goes first
};

// Transcript lines of the scripted host.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}
inline std::string Dialog(const std::string& kind, const std::string& title, const std::string& folder,
                          const std::string& file, const std::string& filter) {
  return kind + " \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter +
         "\" index 1\n";
}

}  // namespace treatment
