// The File menu of the library manager: the kind, New Master, Open, Save,
// Save As, Close, Quick Save/Exit and Exit, with the library file dialogs.
#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

// The name up to its last separator, without it.
std::string FolderWithoutSeparator(const std::string& name) {
  std::string folder = files::FolderPart(name);
  if (!folder.empty()) folder.pop_back();
  return folder;
}

// SaveLibraryAs uses this to leave g_LibraryFolder alone when the name carries no folder.
bool HasSeparator(const std::string& name) {
  for (char c : name)
    if (files::IsSeparator(c)) return true;
  return false;
}

}  // namespace

// SaveLibraryAs shows this while no subset folder is known. The note on copying referenced files
// is left out when the manager runs inside the editor.
void frmShelvo::ShowSubsetFolderAdvice() {
  const std::string where =
      " save your subset file to the project folder or directory where it will be used, not to the folder (" +
      lib_.g_ProgramFolder +
      ") where the master files and Sorvane program are located. Since the project-specific directory has not yet "
      "been identified, you should change the folder location in the dialog box that will appear next.";
  const std::string advice =
      lib_.g_Embedded ? "It is strongly advised that you" + where
                      : "In general it is recommended that you" + where +
                            "\n\r\n\rNote: all referenced RDF, CDF, and EDF files without a path are assumed to be in "
                            "the same project folder as the Library itself. Therefore if you save the subset library "
                            "file to another project folder, you must make sure that you copy all referenced files "
                            "to that folder as well.";
  MsgBox(advice, ui::vbInformation, "Folder specification for subset files");
}

// Only names the new library and prepares an empty grid; the disk file is written when the user
// saves. Open and the kind menu stay disabled until mnuClose_Click enables them again.
void frmShelvo::mnuNew_Click() {
  if (Busy()) return;
  if (lib_.g_LibOpen) {
    MsgBox("File is already open. Close this file first.", ui::vbExclamation, "Start New File");
    return;
  }
  lib_.g_LibState = kMaster;
  lblFileType2.SetCaption("Master " + lib_.g_LibKindName);
  SelectLibraryFile(lib_.g_LibraryFileName, 1);
  // An empty name is how SelectLibraryFile reports a cancelled dialog.
  if (lib_.g_LibraryFileName.empty()) return;
  lblCFName.SetCaption(lib_.g_LibraryFileName);
  lib_.g_LibOpen = 1;
  // The tables must be sized before StartEmptyLibrary, which writes to g_RowOfRecord and g_LibType
  // for each record number up to kMaxRecords.
  SizeRecordTables(lib_);
  StartEmptyLibrary();
  mnuOpen.SetEnabled(false);
  mnuFileType.SetEnabled(false);
  fraQuickFind.SetVisible(true);
  cmdXAll.SetEnabled(true);
  cmdXOff.SetEnabled(true);
}

void frmShelvo::StartEmptyLibrary() {
  grdLib.SetVisible(false);
  // One row more than the records, because row 0 holds the headings.
  grdLib.SetRows(kMaxRecords + 1);
  for (int r = 1; r <= kMaxRecords; ++r) {
    grdLib.SetTextMatrix(r, 0, std::to_string(r));
    for (int c = 1; c <= 8 && c < grdLib.Cols(); ++c) grdLib.SetTextMatrix(r, c, "");
    // In an empty library record r sits in row r, which gives the one-row-per-number layout.
    lib_.g_RowOfRecord[r] = static_cast<int16_t>(r);
    lib_.g_LibType[r] = kEmpty;
  }
  grdLib.SetVisible(true);
  lib_.g_LibFileDoc.clear();
  lib_.g_HighestRecord = 0;
  lblHighestRec.SetCaption("0");
  lib_.g_NumCumDists = 0;
}

void frmShelvo::OpenCommand(int16_t state) {
  if (Busy()) return;
  if (lib_.g_LibOpen) {
    MsgBox("You must close the current file before opening a new file.", ui::vbExclamation, "Opening New File");
    return;
  }
  // Set before the dialog, because SelectLibraryFile takes the extension, the title and the
  // starting folder from it.
  lib_.g_LibState = state;
  int16_t status = 1;
  OpenLibraryFile(status);
  if (status != 0) return;
  mnuNew.SetEnabled(false);
  mnuFileType.SetEnabled(false);
  lblFileType2.SetCaption((state == kSubset ? "Subset " : "Master ") + lib_.g_LibKindName);
  cmdXAll.SetEnabled(true);
  cmdXOff.SetEnabled(true);
}

// Repeats the dialog while the chosen file proves to be of the wrong kind. Status is 0 once a
// library is open and 1 when the user cancels or the read is given up.
void frmShelvo::OpenLibraryFile(int16_t& status) {
  while (true) {
    SelectLibraryFile(lib_.g_LibraryFileName, 0);
    if (lib_.g_LibraryFileName.empty()) {
      status = 1;
      return;
    }
    SizeRecordTables(lib_);
    lib_.g_LibFileDoc.clear();
    ui::Screen& screen = host().screen();
    const int16_t pointer = screen.MousePointer();
    cx_.standBy.ShowWith("Please stand by while file is loaded.");
    int16_t read = 0;
    ReadLibraryFile(cx_, lib_.g_LibraryFileName, 0, read);
    cx_.standBy.Hide();
    screen.SetMousePointer(pointer);
    // Read status 1 means not a valid library of this kind, so another name is asked for. Status 2
    // ends the command without a further message from here.
    if (read == 1) {
      MsgBox("File " + lib_.g_LibraryFileName + " is not a valid " + lib_.g_LibKindName +
                 " Library file. Try another file name.",
             ui::vbExclamation, "Warning");
      continue;
    }
    if (read == 2) {
      status = 1;
      return;
    }
    // LoadCurrentRow refuses to work without an open library, so the flag has to be set before
    // that call.
    lib_.g_LibOpen = 1;
    fraQuickFind.SetVisible(true);
    LoadCurrentRow();
    status = 0;
    return;
  }
}

// Mode 0 asks for an existing file and mode 1 for a new one. The path goes in as the proposal and
// comes out as the choice, or empty if the user cancels.
void frmShelvo::SelectLibraryFile(std::string& path, int16_t mode) {
  const int16_t state = lib_.g_LibState;
  const std::string& ext = lib_.ExtensionFor(state);
  const std::string kind = lib_.g_LibKindName;
  std::string initial;
  if (state == kSubset) {
    if (lib_.g_LibraryFolder.empty()) lib_.g_LibraryFolder = lib_.g_ProjectFolder;
    initial = lib_.g_LibraryFolder;
  } else {
    initial = lib_.g_ProjectFolder;
  }
  // A name left from the other kind or state has the wrong extension and is dropped as a proposal.
  if (!files::HasExtension(path, ext)) path.clear();
  const std::string what = state == kSubset ? " Subset Library File" : " Master Library File";
  while (true) {
    CommonDialog1.SetFilter(kind + " Library Files (*" + ext + ")|*" + ext);
    CommonDialog1.SetDialogTitle((mode == 1 ? "Open New " : "Open Existing ") + kind + what);
    CommonDialog1.SetInitDir(initial);
    CommonDialog1.SetFileName(path);
    CommonDialog1.SetFilterIndex(1);
    // The open dialog serves both modes, so the questions about missing and existing files are
    // asked in this loop.
    const bool chosen = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!chosen) {
      path.clear();
      lib_.g_LibrarySavedThisSession = 0;
      return;
    }
    path = CommonDialog1.FileName();
    if (!path.empty()) {
      // The subset folder is stored without its final separator and the project folder with it.
      if (state == kSubset) lib_.g_LibraryFolder = FolderWithoutSeparator(path);
      else lib_.g_ProjectFolder = files::FolderPart(path);
    }
    if (files::FileExists(path)) {
      if (mode == 0) return;
      const ui::MsgBoxResult answer = MsgBox("File " + path + " already exits. Write over?",
                                             ui::vbYesNoCancel | ui::vbInformation, "Open New " + kind + " File");
      // Yes accepts the existing name, Cancel clears it, and No shows the dialog again.
      if (answer == ui::vbYes) return;
      if (answer == ui::vbCancel) {
        path.clear();
        return;
      }
      continue;
    }
    // For a new library a file that does not exist yet is the normal case.
    if (mode == 1) return;
    const ui::MsgBoxResult answer =
        MsgBox("Can't find file " + path +
                   ". Press 'OK' to return to dialog box and make sure that the path name and file name are "
                   "correctly matched, or press 'Cancel' to start over.",
               ui::vbOKCancel | ui::vbInformation, "Open Existing " + kind + " File");
    if (answer != ui::vbOK) {
      path.clear();
      return;
    }
  }
}

// ------------------------------------------------------------ saving

int16_t frmShelvo::WriteWholeLibrary(const std::string& path) {
  // Flag 0 set with the others left at zero asks WriteLibraryFile for the whole library. The extra
  // element lets record numbers up to g_HighestRecord serve as indexes. Unlike the read status, a
  // write status of 1 means success.
  std::vector<int16_t> all(static_cast<size_t>(lib_.g_HighestRecord) + 1, 0);
  all[0] = 1;
  int16_t status = 0;
  WriteLibraryFile(cx_, path, all, lib_.g_LibFileDoc, status);
  return status;
}

// The search runs on the whole name in upper case, so a path ending in tempcont.scn is refused as
// well. The message has already been shown when this returns true.
bool frmShelvo::RefuseTemporaryName(const std::string& name) {
  const std::string upper = strings::UpperCase(name);
  if (upper.find("TEMPCONT.SCN") != std::string::npos) {
    MsgBox("You must change the temporary contact library file name (TempCont.SCN) to a permanent file name. Use "
           "the 'Save As' menu option.",
           ui::vbInformation, "Can't save with temporary filename for Contact Function Library");
    return true;
  }
  if (upper.find("TEMPRESI.SRS") != std::string::npos) {
    MsgBox("You must change the temporary residue library file name (TempResi.SRS) to a permanent file name. Use "
           "the 'Save As' menu option.",
           ui::vbInformation, "Can't save with temporary filename for Residue Function Library");
    return true;
  }
  return false;
}

void frmShelvo::mnuSave_Click() {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("There is no open file to save.", ui::vbInformation, "Save Library");
    return;
  }
  if (UnsavedRecordStops()) return;
  // Tells cmdQuickSave_Click whether the temporary name was refused. A failed write does not set
  // it; that shows as g_LibFileSaved being 0.
  m_SaveRefused = 0;
  if (RefuseTemporaryName(lib_.g_LibraryFileName)) {
    m_SaveRefused = 1;
    return;
  }
  if (WriteWholeLibrary(lib_.g_LibraryFileName) == 1) {
    lib_.g_LibrarySavedThisSession = 1;
    lib_.g_LibFileSaved = 1;
  } else {
    lib_.g_LibFileSaved = 0;
  }
}

void frmShelvo::mnuSaveAs_Click() {
  if (Busy()) return;
  if (UnsavedRecordStops()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("There is no open file to save.", ui::vbInformation, "Save Library");
    return;
  }
  SaveLibraryAs();
}

// Returns true only when the file was written. Close and ReadyToLeave depend on this, because they
// go on to drop the library from memory.
bool frmShelvo::SaveLibraryAs() {
  const int16_t state = lib_.g_LibState;
  const std::string& ext = lib_.ExtensionFor(state);
  std::string initial = lib_.g_ProjectFolder;
  if (state == kSubset) {
    // Once the folder has been filled in, later saves skip the advice.
    if (lib_.g_LibraryFolder.empty()) {
      lib_.g_LibraryFolder = lib_.g_ProjectFolder;
      ShowSubsetFolderAdvice();
    }
    initial = lib_.g_LibraryFolder;
  }
  const std::string filter = std::string(state == kSubset ? "Subset " : "Master ") + lib_.g_LibKindName +
                             " File (*" + ext + ")|*" + ext;
  std::string proposal = lib_.g_LibraryFileName;
  while (true) {
    if (!files::HasExtension(proposal, ext)) proposal.clear();
    CommonDialog1.SetDialogTitle("Save As");
    CommonDialog1.SetFilter(filter);
    CommonDialog1.SetInitDir(initial);
    CommonDialog1.SetFileName(proposal);
    CommonDialog1.SetFilterIndex(1);
    const bool chosen = CommonDialog1.ShowSave();
    cx_.RestoreProgramFolder();
    if (!chosen) return false;
    std::string name = CommonDialog1.FileName();
    // Kept so that a refused or declined name comes back in the dialog for editing; the top of the
    // loop clears it if its extension does not match.
    proposal = name;
    if (name.empty()) return false;
    if (RefuseTemporaryName(name)) return false;
    if (HasSeparator(name)) lib_.g_LibraryFolder = FolderWithoutSeparator(name);
    if (strings::Trim(name).empty()) return false;
    if (!files::HasExtension(name)) {
      // A name typed without an extension is saved with the expected one.
      name += ext;
    } else if (!files::HasExtension(name, ext)) {
      MsgBox("File name extension must be " + ext, ui::vbOKOnly, "Warning");
      continue;
    }
    // Catches a name that is nothing but an extension, such as .SRS.
    if (files::FilePart(files::WithoutExtension(name)).empty()) {
      MsgBox("No valid file name has been entered for the residue file name.", ui::vbOKOnly, "Warning");
      continue;
    }
    if (files::FileExists(name)) {
      const ui::MsgBoxResult answer =
          MsgBox(std::string(state == kSubset ? "Subset" : "Master") +
                     " Library file already exists with the file name " + name +
                     ". Do you want to write over this file?",
                 ui::vbYesNoCancel, "Warning");
      // No returns to the dialog, Cancel abandons the save, and Yes falls through to the write.
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbCancel) return false;
    }
    const bool written = WriteWholeLibrary(name) == 1;
    if (written) {
      // The new name is adopted only after a successful write, so a failure leaves the library
      // open under its old name.
      lib_.g_LibraryFileName = name;
      lib_.g_LibFileSaved = 1;
      lblCFName.SetCaption(name);
      lib_.g_LibrarySavedThisSession = 1;
      // The editor is told the new name if it has installed a callback for it.
      if (lib_.g_Embedded && cx_.editor.SavedAs) cx_.editor.SavedAs(name);
    } else {
      lib_.g_LibFileSaved = 0;
    }
    if (state == kSubset) lib_.g_LibraryFolder = files::FolderPart(name);
    else lib_.g_ProjectFolder = files::FolderPart(name);
    return written;
  }
}

// Saves and then leaves. If the write failed, ExitManager still runs, but ReadyToLeave finds
// g_LibFileSaved at 0 and asks before the edits are dropped.
void frmShelvo::cmdQuickSave_Click() {
  if (Busy()) return;
  // Cleared here too, because mnuSave_Click can return before it reaches its own reset, and an old
  // refusal would then block the exit.
  m_SaveRefused = 0;
  mnuSave_Click();
  if (m_SaveRefused == 0) ExitManager();
}

// ------------------------------------------------------------ closing

void frmShelvo::mnuClose_Click() {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("There is no open file.", ui::vbInformation, "Close Current File");
    return;
  }
  if (UnsavedRecordStops()) return;
  fraDataEntry.SetVisible(false);
  TintRow(grdLib, m_CurrentRow, 1, 8, m_NormalCellColor);
  // Yes leads to Save As rather than a plain save, so the user confirms the name before the
  // library closes.
  if (lib_.g_LibFileSaved == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Do you want to save this file first?", ui::vbYesNoCancel | ui::vbQuestion, "Save Current Library File");
    if (answer == ui::vbCancel) return;
    // The library closes only once it is saved: a cancelled or failed Save
    // As keeps it open rather than losing the edits without a question.
    if (answer == ui::vbYes && !SaveLibraryAs()) return;
  }
  cx_.standBy.ShowWith("Please stand by while file is closed and form is cleared.");
  lib_.g_LibraryFileName.clear();
  lblCFName.SetCaption("No File Open");
  lblFileType2.SetCaption("");
  lib_.g_LibOpen = 0;
  m_RecordChanged = 0;
  // Must come before g_HighestRecord is set to 0, since the clearing loop runs up to that number
  // and would otherwise leave the old text in the grid.
  ResetGridAfterClose();
  mnuNew.SetEnabled(true);
  mnuOpen.SetEnabled(true);
  mnuFileType.SetEnabled(true);
  fraQuickFind.SetVisible(false);
  lib_.g_HighestRecord = 0;
  lblHighestRec.SetCaption("0");
  cmdXAll.SetEnabled(false);
  cmdXOff.SetEnabled(false);
  cx_.standBy.Hide();
  DoEvents();
}

void frmShelvo::ResetGridAfterClose() {
  grdLib.SetVisible(false);
  // Rows beyond the highest record are left alone, and the second test stops at the grid's last
  // row when the layout has fewer rows than record numbers.
  for (int r = 1; r <= lib_.g_HighestRecord && r < grdLib.Rows(); ++r)
    for (int c = 1; c <= 8; ++c) grdLib.SetTextMatrix(r, c, "");
  grdLib.SetTopRow(1);
  grdLib.SetVisible(true);
}

// Settles the edited record first and the library file second. False means that the user chose to
// stay or that the save did not succeed.
bool frmShelvo::ReadyToLeave() {
  if (UnsavedRecordStops()) return false;
  if (lib_.g_LibOpen && lib_.g_LibFileSaved == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Do you want to save the current file before exiting?", ui::vbYesNoCancel | ui::vbQuestion,
               lib_.g_Embedded ? "Save Current Library File" : "Exit Library Manager");
    if (answer == ui::vbCancel) return false;
    // As at Close: the edits are not lost behind a cancelled or failed save.
    if (answer == ui::vbYes && !SaveLibraryAs()) return false;
  }
  return true;
}

bool frmShelvo::ExitManager() {
  if (!ReadyToLeave()) return false;
  // Both flags are cleared before the window is unloaded, so another pass through ReadyToLeave has
  // no open library to ask about.
  lib_.g_LibOpen = 0;
  m_RecordChanged = 0;
  if (lib_.g_Embedded) {
    // Inside the editor, control goes back through its callback, or the window is just unloaded if
    // none is set. The program itself keeps running.
    if (cx_.editor.ReturnToEditor) cx_.editor.ReturnToEditor();
    else cx_.UnloadManager();
    return true;
  }
  // Recorded before the unload and End, which closes the program; this branch therefore has no
  // return value.
  exited_ = true;
  cx_.UnloadManager();
  End();
}

}  // namespace library
