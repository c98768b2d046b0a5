/*
 * Builds one run of the manager and starts it stand-alone. RunShelvo keeps the context on its
 * stack until the host's event loop returns, so the tables and windows live as long as the loop.
 * StartShelvo fills the tables before it shows the window, because loading the window reads the
 * version text and the type names from them.
 */
#include "library/ShelvoContext.h"

#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"

namespace library {

// Members are built in the order the header declares them; host must stay ahead of shelvo, whose
// constructor reads it at once.
ShelvoContext::ShelvoContext(ui::Host& host, bool embedded, EditorHooks hooks)
    : host(host),
      editor(std::move(hooks)),
      shelvo(*this),
      docForm(host),
      standBy(host),
      report3(host, false, "frmReport3") {
  lib.g_Embedded = embedded;
}

void ShelvoContext::RestoreProgramFolder() const {
  // The folder is empty until Form_Load of the manager window records it; until then the current
  // folder stays as it is.
  if (!lib.g_ProgramFolder.empty()) files::SetCurrentFolder(lib.g_ProgramFolder);
}

void ShelvoContext::UnloadManager() {
  docForm.Unload();
  standBy.Unload();
  report3.Unload();
  shelvo.Unload();
}

void StartShelvo(ShelvoContext& cx) {
  ui::Host& host = cx.host;
  if (host.Version().Major == 0) host.SetVersion(kShelvoVersion);
  const ui::ProgramVersion v = host.Version();
  InitTables(cx.lib, VersionText(v.Major, v.Minor, v.Revision));
  cx.shelvo.lblFileType2.SetCaption(cx.lib.g_LibKindName);
  cx.shelvo.Show(ui::vbModeless);
  const char* const kProjectFile = "setupsorv.fil";
  std::string folder;
  if (files::FileExists(kProjectFile)) {
    files::ItemReader in;
    if (in.Open(kProjectFile).ok()) folder = in.ReadItem();
  }
  // An empty or unreadable project set-up file counts as none: the
  // current folder is the project folder.
  cx.lib.g_ProjectFolder = folder.empty() ? files::WithFinalSeparator(files::CurrentFolder()) : folder;
}

void RunShelvo(ui::Host& host) {
  ShelvoContext cx(host);
  StartShelvo(cx);
  host.Run();
}

}  // namespace library
