// The manager opened from the treatment editor's route window: a subset
// library of the route read into the window, or a new one named in the
// manager's own dialog, with the commands the editor does not use
// disabled and Quick Save/Exit shown.
#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"

namespace library {

void frmShelvo::OpenLibraryFromEditor(int16_t& status) {
  SizeRecordTables(lib_);
  lib_.g_ManagerFromEditor = 1;
  lib_.g_LibrarySavedThisSession = 0;
  lib_.g_LibFileDoc.clear();
  lib_.g_LibOpen = 0;
  ui::Screen& screen = host().screen();
  const int16_t pointer = screen.MousePointer();
  const char* const kLoading = "Please stand by while file is loaded.";
  cx_.standBy.ShowWith(kLoading);
  status = 0;
  if (!lib_.g_LibraryFileName.empty()) {
    cx_.standBy.ShowWith(kLoading);
    ReadLibraryFile(cx_, lib_.g_LibraryFileName, 0, status);
    cx_.standBy.Hide();
    screen.SetMousePointer(pointer);
    if (status != 0) return;
  } else {
    SelectLibraryFile(lib_.g_LibraryFileName, 1);
    if (lib_.g_LibraryFileName.empty()) {
      // Unloading the window runs its Exit, which gives the route its
      // library name back.
      cx_.UnloadManager();
      status = 1;
      return;
    }
    lblCFName.SetCaption(lib_.g_LibraryFileName);
    cx_.standBy.ShowWith("Please stand by while data grid is cleared.");
    StartEmptyLibrary();
    cx_.standBy.Hide();
  }
  for (ui::Menu* m : {&mnuFileType, &mnuNew, &mnuOpen, &mnuAppend, &mnuWriteSubset, &mnuClose}) m->SetEnabled(false);
  lib_.g_LibOpen = 1;
  fraQuickFind.SetVisible(true);
  grdLib.SetRow(1);
  LoadCurrentRow();
  lblFileType2.SetCaption("Subset " + lib_.g_LibKindName);
  cmdQuickSave.SetVisible(true);
  SetCaption(lib_.g_LibKind == kContact ? "Sorvane Library Manager - Contact Functions"
                                        : "Sorvane Library Manager - Residue Functions");
}

}  // namespace library
