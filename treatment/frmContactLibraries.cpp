// The route's two libraries in the route scenario window: Load Existing Lib
// reads another subset library into the side's table, Create New Library
// and Edit Current Library open the embedded library manager over the
// window; when the manager is left, the library saved during the visit is
// imported again, or the route keeps the name it had.
#include "library/LibraryTables.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "treatment/SubsetLibraryImport.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// What sets the contact (1) and residue (2) sides apart.
struct Side {
  const char* lower;  // "contact", in the load question
  const char* capital;
  const char* extension;
  const char* loadFilter;
  // Caption of the manager's cmdShowRDF button when a new library is started; the next field is
  // its caption when a library is edited.
  const char* rdfButtonNew;
  const char* rdfButtonEdit;
  const char* newTitle;
  // CreateNewLibrary joins this and newLast into one question, with line breaks between them.
  const char* newFirst;
  const char* newLast;
};

// Indexed by kind, 1 or 2. Entry 0 is a filler whose pointers are null, so kind 0 must not be
// used: FunctionLibrary would build a string from a null pointer.
const Side kSides[] = {
    {},
    {"contact", "Contact", ".SCN", "Contact Function Library Files (*.SCN)|*.SCN", "Show Available CDFs",
     "Show Available CDFs", "Create New Contact Distribution Library",
     "If you start a new Contact Function Library, the contact distributions displayed on this form will be replaced "
     "with the distributions from the new library.",
     "Are you sure you want to create a new Contact Function Library?"},
    {"Residue", "Residue", ".SRS", "Residue Function Library Files (*.SRS)|*.SRS", "Show Available RDFs",
     "Show Available RDF/EDFs", "Create New Residue Distribution Library",
     "If you start a new Residue Function Library, the residue distributions displayed on this form will be replaced "
     "with the distributions from the new library.",
     "Are you sure you want to create a new Residue Function Library?"},
};

std::string FunctionLibrary(int16_t kind) {
  return std::string(kSides[kind].capital) + " Function Library";
}

}  // namespace

void frmContact::WireLibraries() {
  // The handlers capture kind by value because they run after the loop variable is gone.
  for (int16_t kind : {int16_t{1}, int16_t{2}}) {
    (kind == 1 ? cmdLoadContactLib : cmdLoadResidueLib).Click = [this, kind] { LoadExistingLibrary(kind); };
    (kind == 1 ? cmdNewConLib : cmdNewResLib).Click = [this, kind] { CreateNewLibrary(kind); };
    (kind == 1 ? cmdEditContactLib : cmdEditResidueLib).Click = [this, kind] { EditCurrentLibrary(kind); };
  }
}

// Returns a reference into the model, so assigning to the result renames the route's library. The
// route is clamped to 0..kRoutes: a current route of -1 lands on slot 0.
std::string& frmContact::RouteLibrary(int16_t kind) {
  const int16_t r = std::clamp<int16_t>(cx_.state.g_CurrentRoute, 0, kRoutes);
  return kind == 2 ? cx_.model.g_ResidueLibFile[r] : cx_.model.g_ContactLibFile[r];
}

ui::CommandButton& frmContact::LibraryHelp(int16_t kind) { return kind == 2 ? cmdHelpResidueLib : cmdHelpContactLib; }

// Asks first if the route already has a library, repeats the dialog until an existing file is
// picked or the user gives up, and gives the route the new name just when LoadLibrarySide accepts
// the file.
void frmContact::LoadExistingLibrary(int16_t kind) {
  const Side& side = kSides[kind];
  std::string& route = RouteLibrary(kind);
  if (!route.empty() &&
      MsgBox("If you load a " + std::string(side.lower) + " function library, the distributions in this grid will be "
                 "replaced with the distributions in the selected library. Are you sure you want to load a new " +
                 side.lower + " function library file?",
             ui::vbYesNo, "Warning") != ui::vbYes)
    return;
  ui::Screen& screen = host().screen();
  // chosen refers to the shared g_LibraryFileToEdit, so a pick is recorded there even if the file
  // is then not found or is refused.
  std::string& chosen = cx_.state.g_LibraryFileToEdit;
  while (true) {
    CommonDialog1.SetFilter(side.loadFilter);
    if (!files::HasExtension(route, side.extension)) route.clear();
    CommonDialog1.SetFileName(route);
    const int16_t pointer = screen.MousePointer();
    CommonDialog1.SetInitDir(cx_.lib().g_ProjectFolder);
    CommonDialog1.SetFilterIndex(1);
    const bool picked = CommonDialog1.ShowOpen();
    // A file dialog can change the process's current folder, so this runs after a cancel as well
    // as after a pick.
    cx_.RestoreProgramFolder();
    if (!picked) {
      screen.SetMousePointer(pointer);
      return;
    }
    chosen = CommonDialog1.FileName();
    if (files::FileExists(chosen)) break;
    if (MsgBox("Can't find file " + chosen +
                   ". Press 'OK' to return to dialog box and make sure that the path name and file name are correctly "
                   "matched, or press 'Cancel' to return to " +
                   FunctionLibrary(kind) + ".",
               ui::vbOKCancel, "Path Error") != ui::vbOK)
      return;
  }
  // A library that is refused leaves the route its previous library.
  if (LoadLibrarySide(cx_, kind, chosen, false, OnFailure::kKeep)) route = chosen;
}

void frmContact::CreateNewLibrary(int16_t kind) {
  const Side& side = kSides[kind];
  std::string& route = RouteLibrary(kind);
  if (!route.empty() && MsgBox(std::string(side.newFirst) + "\n\r\n\r" + side.newLast, ui::vbYesNo | ui::vbExclamation,
                               side.newTitle) != ui::vbYes) {
    LibraryHelp(kind).SetFocus();
    return;
  }
  // Kept so that ReturnFromManager can put the old name back if the visit ends without a save.
  cx_.state.g_LibraryFileToEdit = route;
  if (OpenManager(kind, "", false) != 0) return;
  const std::string& name = cx_.lib().g_LibraryFileName;
  // A blank name from the manager leaves the route, and with it the label, at the old library.
  if (!strings::Trim(name).empty()) route = name;
  LibraryLabel(kind).SetCaption(route);
}

// The manager gets the label's caption as its file name, while the route's own name is put aside
// in g_LibraryFileToEdit first, since ReturnFromManager restores from there.
void frmContact::EditCurrentLibrary(int16_t kind) {
  std::string& route = RouteLibrary(kind);
  cx_.state.g_LibraryFileToEdit = route;
  if (OpenManager(kind, LibraryLabel(kind).Caption(), true) != 0) {
    // Unloading the manager runs its Exit: the route keeps its name.
    cx_.shelvo.shelvo.Unload();
    return;
  }
  route = cx_.lib().g_LibraryFileName;
  LibraryLabel(kind).SetCaption(route);
}

// Prepares the shared tables and the manager's controls, then opens the library and returns the
// status, which the callers take as a failure unless it is 0. The kind is set before g_LibKindName
// and g_DistTypeNames are read for the label and the type list. An empty name stands for a new
// file.
int16_t frmContact::OpenManager(int16_t kind, const std::string& name, bool edit) {
  const Side& side = kSides[kind];
  library::LibraryTables& lib = cx_.lib();
  library::frmShelvo& manager = cx_.shelvo.shelvo;
  library::InitTables(lib, lib.g_VersionText);
  manager.Show();
  lib.g_SubsetConfirmPending = 0;
  lib.g_LibraryFolder = lib.g_ProjectFolder;
  lib.g_LibraryFileName = name;
  library::SetLibraryKind(lib, kind);
  lib.g_LibState = library::kSubset;
  manager.lblFileType2.SetCaption(lib.g_LibKindName);
  manager.cmdShowRDF.SetCaption(edit ? side.rdfButtonEdit : side.rdfButtonNew);
  // Cleared first, so that types already in the list do not appear twice.
  manager.cmbDistType.Clear();
  for (const std::string& type : lib.g_DistTypeNames) manager.cmbDistType.AddItem(type);
  if (name.empty()) cx_.state.g_NewFileMode = 1;
  int16_t status = 0;
  manager.OpenLibraryFromEditor(status);
  return status;
}

// The manager's Exit, back in the route: the library saved during the
// visit is imported again; otherwise the route has its name back.
void frmContact::ReturnFromManager() {
  library::LibraryTables& lib = cx_.lib();
  // When this flag is 0 the route and its label are left alone, but the manager is still unloaded
  // and this window shown.
  if (lib.g_ManagerFromEditor != 0) {
    const int16_t kind = lib.g_LibKind == library::kResidue ? 2 : 1;
    if (lib.g_LibrarySavedThisSession == 1) {
      if (kind == 1) ReloadContactLibraryAfterEdit(cx_);
      else ReloadResidueLibraryAfterEdit(cx_);
    } else {
      LibraryLabel(kind).SetCaption(cx_.state.g_LibraryFileToEdit);
      RouteLibrary(kind) = cx_.state.g_LibraryFileToEdit;
      if (LibraryHelp(kind).CanTakeFocus()) LibraryHelp(kind).SetFocus();
    }
  }
  // Stays 1 just while UnloadManager runs, so code triggered by the unloading can see it, and is
  // back at 0 before the window is shown.
  cx_.state.g_ExitingEditor = 1;
  cx_.shelvo.UnloadManager();
  cx_.state.g_ExitingEditor = 0;
  Show();
}

// Changes the route's name and the label together. The side comes from the library kind now held
// in the tables, not from the caller.
void frmContact::LibrarySavedAs(const std::string& name) {
  const int16_t kind = cx_.lib().g_LibKind == library::kResidue ? 2 : 1;
  RouteLibrary(kind) = name;
  LibraryLabel(kind).SetCaption(name);
}

}  // namespace treatment
