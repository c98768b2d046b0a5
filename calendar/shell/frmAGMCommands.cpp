// The master list editor's file commands: New, Open with its scan of every
// listed treatment file, Save, Save As, PrintFile, Close, and the two name
// dialogs.
#include "calendar/SorvContext.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/shell/MissingFile.h"
#include "calendar/shell/frmAGM.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// Runs the list-level commands of the master list editor: naming, opening, saving, closing and
// printing a list. New and Open refuse while a list is open and the others need one, so the open
// flag in st_ decides which commands go on, while the saved flag decides whether Close asks. Open
// works in a fixed order: readagmfl fills the link tables and the editor's names, ProbeListedFiles
// turns the names into route flags, and FillGrid draws the grid from both. Save and Save As both
// end in WriteAGMfl, whose status tells whether the list may be marked saved.
constexpr const char* kTitle = "AGM File Editor";
constexpr const char* kSavedTitle = "Sorvane AGM File Editor";
constexpr const char* kFilter = "AGM files (*.AGM)|*.AGM";

}  // namespace

// ------------------------------------------------------------ name dialogs

int16_t frmAGM::AskListName(const std::string& title, int style, std::string& name) {
  // Works on a copy, so name changes only once a file is confirmed; after a cancel the caller
  // still holds what it passed in.
  std::string current = name;
  while (true) {
    CommonDialog1.SetInitDir(AGMFolder());
    CommonDialog1.SetCancelError(true);
    CommonDialog1.SetFilter(kFilter);
    CommonDialog1.SetFilterIndex(1);
    // Only a name with the AGM extension is proposed. New passes an empty name and starts with a
    // blank box; a retry after No proposes the file just declined.
    CommonDialog1.SetFileName(files::HasExtension(current, "AGM") ? current : "");
    CommonDialog1.SetDialogTitle(title);
    const bool chosen = CommonDialog1.ShowSave();
    // The system file dialogs can change the process's current folder, so it is put back before
    // the result is looked at; the cancel path needs this too.
    cx_.RestoreProgramFolder();
    if (!chosen) return 1;
    current = CommonDialog1.FileName();
    const std::string folder = files::FolderPart(current);
    // Taken over before the overwrite question, so the next dialog opens in this folder even when
    // the file is declined. A name without a folder part falls back to the working folder.
    cx_.program.g_AGMFolder = folder.empty() ? cx_.setup.g_WorkingFolder : folder;
    if (files::FileExists(current)) {
      const ui::MsgBoxResult answer =
          MsgBox("File " + current + " already exists. Write over?", ui::vbYesNoCancel | style, kTitle);
      // No goes back to the dialog for another name; Cancel gives up the whole command with the
      // same 1 as a cancelled dialog.
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbCancel) return 1;
    }
    name = current;
    return 0;
  }
}

void frmAGM::getfilename(std::string& Flxx, int16_t& BU) {
  std::string name;
  BU = AskListName("New file name", ui::vbInformation, name);
  if (BU == 0) Flxx = name;
}

void frmAGM::SaveAs(const std::string& Flxx, int16_t /*FileType*/, int16_t& BU) {
  // Flxx can be a reference to the editor's own file name, as in mnuSaveAs_Click, so it is copied
  // before that member is assigned below.
  std::string name = Flxx;
  BU = AskListName("Save this AGM file as", ui::vbQuestion, name);
  if (BU != 0) return;
  st_.g_AGMEditorFileName = name;
  lblFileName2.SetCaption(name);
  int16_t status = 0;
  WriteAGMfl(name, status);
  BU = status;
  if (status == 0) st_.g_AGMEditorSaved = 1;
}

// ------------------------------------------------------------ New, Open

void frmAGM::mnuNew_Click() {
  if (st_.g_AGMEditorOpen == 1) {
    MsgBox("Can't open new file until current file is closed. (Use 'File/Close')", ui::vbInformation, kTitle);
    return;
  }
  std::string name;
  int16_t bu = 0;
  getfilename(name, bu);
  if (bu != 0) return;
  st_.g_AGMEditorFileName = name;
  st_.g_AGMEditorDocLines.assign(kMaxAGMDocLines + 1, "");
  st_.g_AGMEditorNames.assign(kRows + 1, "");
  // ClearAGM leaves the route flags alone, so they are dimensioned afresh here; otherwise the new
  // list would start with the active routes of the one before.
  st_.g_AGMEditorRouteActive.Dim({{0, kRows}, {0, 3}});
  ClearAGM();
  st_.g_AGMEditorOpen = 1;
  // Choosing a name writes nothing to disk, so a new list counts as unsaved from the start and
  // Close asks about it.
  st_.g_AGMEditorSaved = 0;
  lblFileName2.SetCaption(name);
  lblFileDate2.SetCaption("");
  ShowFileLabels(true);
  grdAGM.SetFocus();
}

void frmAGM::mnuOpen_Click() {
  if (st_.g_AGMEditorOpen == 1) {
    MsgBox("Can't open file until current file is closed. (Use 'File/Close')", ui::vbInformation, kTitle);
    return;
  }
  std::string name;
  while (true) {
    CommonDialog1.SetDialogTitle("Open an AGM file");
    CommonDialog1.SetFilter("Master AGM files (*.AGM)|*.AGM");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir(AGMFolder());
    CommonDialog1.SetFileName(files::HasExtension(name, "AGM") ? name : "");
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!chosen) return;
    name = CommonDialog1.FileName();
    const std::string folder = files::FolderPart(name);
    cx_.program.g_AGMFolder = folder.empty() ? cx_.setup.g_WorkingFolder : folder;
    if (files::FileExists(name)) break;
    if (!AskAgainForMissingFile(*this, name, kTitle)) return;
  }
  st_.g_AGMEditorDocLines.assign(kMaxAGMDocLines + 1, "");
  st_.g_AGMEditorNames.assign(kRows + 1, "");
  st_.g_AGMEditorFileName = name;
  if (!files::HasExtension(name, "AGM")) {
    MsgBox(name + " is not an AGM file. AGM files must have the extension 'AGM'.", ui::vbExclamation, kTitle);
    return;
  }
  int16_t status = 0;
  readagmfl(name, status);
  if (status != 0) {
    MsgBox("File " + name + " is not a valid AGM file. Try another file name.", ui::vbInformation, kTitle);
    return;
  }
  st_.g_AGMEditorOpen = 1;
  st_.g_AGMEditorSaved = 1;
  lblFileName2.SetCaption(name);
  lblFileDate2.SetCaption(files::FileGeneralDateTime(name));
  std::string doc;
  for (size_t i = 1; i < st_.g_AGMEditorDocLines.size(); ++i) {
    if (!st_.g_AGMEditorDocLines[i].empty()) doc += st_.g_AGMEditorDocLines[i] + "\r\n";
  }
  SetDocText(doc);
  if (!ProbeListedFiles()) {
    st_.g_AGMEditorOpen = 0;
    return;
  }
  FillGrid();
  ShowFileLabels(true);
  grdAGM.SetFocus();
}

// Every listed file is probed for the routes it makes active; the first
// file refused ends the open.
bool frmAGM::ProbeListedFiles() {
  const int16_t n = st_.g_AGMEditorEntryCount;
  ScenarioTables& t = cx_.scenario;
  // Sized for all n entries because each file is scanned under its own index, unlike the single
  // pick in ScanAndMarkRow, which uses index 1.
  SizeScanTables(t, n);
  st_.g_AGMEditorRouteActive.Dim({{0, kRows}, {0, 3}});
  for (int16_t file = 1; file <= n; ++file) {
    // The completed routes carry no file index, so they are set up anew for each file and copied
    // into that file's row of flags before the next scan.
    t.g_RouteCompleted.Dim({{0, 3}});
    const std::string& name = st_.g_AGMEditorNames[static_cast<size_t>(file)];
    int16_t version = 0;
    int16_t status = 0;
    ShowOutcome(host(), cx_.scanTreatmentFile(cx_, name, file, kScanMode, kProbeRoute, version, status));
    if (status == 1)
      MsgBox("RUD file " + name + " does not have a currently valid RUD file format. Can't continue.",
             ui::vbExclamation, "Warning");
    // Status 1 has its own message above, but every nonzero status ends the open.
    if (status != 0) return false;
    for (int r = 1; r <= 3; ++r) {
      if (t.g_RouteCompleted(r) != 0) st_.g_AGMEditorRouteActive(file, r) = 1;
    }
    // The oral route can also become active through the dermal one: a file with route 2 completed
    // and this flag at 1 gets flags 2 and 3, even if route 3 was not completed itself.
    if (t.g_RUDHandToMouth(file) == 1 && t.g_RouteCompleted(2) == 1) st_.g_AGMEditorRouteActive(file, 3) = 1;
  }
  return true;
}

void frmAGM::FillGrid() {
  const AGMTables& agm = cx_.agm;
  grdAGM.SetRedraw(false);
  for (int32_t r = 1; r <= st_.g_AGMEditorEntryCount; ++r) {
    const size_t e = static_cast<size_t>(r);
    const std::string& code = agm.g_AGMLinkCode[e];
    grdAGM.SetTextMatrix(r, kNameCol, st_.g_AGMEditorNames[e]);
    if (!code.empty()) grdAGM.SetTextMatrix(r, kCodeCol, code);
    // The percentage has a meaning only with these codes; for code 1, a letter or no code the cell
    // is blanked whatever the table holds.
    const bool withPercent = code == "2" || code == "3" || code == "4";
    grdAGM.SetTextMatrix(r, kPercentCol, withPercent ? numtext::LeadingBlankText(agm.g_AGMLinkPercent[e]) : "");
    for (int k = 1; k <= 3; ++k) {
      // Route k sits in column 3 + k, so route 3 lands in column 6.
      const int32_t col = kFirstPotencyCol + k - 1;
      grdAGM.SetTextMatrix(r, col, numtext::LeadingBlankText(agm.g_AGMPotency(r, k)));
      SetPotencyColor(r, col, st_.g_AGMEditorRouteActive(r, k) == 1);
    }
  }
  grdAGM.SetRow(1);
  grdAGM.SetCol(kNameCol);
  grdAGM.SetRedraw(true);
}

// ------------------------------------------------------------ Save, Save As, Close

// Save and Save As need an open list, and say where it went.
bool frmAGM::RefuseWithoutOpenList() {
  // False lets the caller go on; true means the user has been told and the caller must stop.
  if (st_.g_AGMEditorOpen == 1) return false;
  MsgBox("No file is currently open", ui::vbInformation, kTitle);
  return true;
}

void frmAGM::SaySaved() {
  st_.g_AGMEditorSaved = 1;
  MsgBox("AGM file saved as " + st_.g_AGMEditorFileName, ui::vbInformation, kSavedTitle);
}

void frmAGM::mnusave_Click() {
  if (RefuseWithoutOpenList()) return;
  int16_t status = 0;
  WriteAGMfl(st_.g_AGMEditorFileName, status);
  // After a refused write the saved flag stays as it was, so unsaved changes are still asked about
  // at Close.
  if (status == 0) SaySaved();
}

void frmAGM::mnuSaveAs_Click() {
  if (RefuseWithoutOpenList()) return;
  int16_t bu = 0;
  SaveAs(st_.g_AGMEditorFileName, 1, bu);
  if (bu != 0) return;
  lblFileName2.SetCaption(st_.g_AGMEditorFileName);
  SaySaved();
}

void frmAGM::mnuClose_Click() {
  if (st_.g_AGMEditorOpen == 0) {
    MsgBox("No AGM file is currently open.", ui::vbInformation, kTitle);
    return;
  }
  if (st_.g_AGMEditorSaved == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Do you want to save this file before closing it.", ui::vbYesNoCancel | ui::vbQuestion, kTitle);
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes) {
      // Saved, the list stays open: a second Close closes it.
      int16_t bu = 0;
      SaveAs(st_.g_AGMEditorFileName, 1, bu);
      return;
    }
    // No gives the changes up. The flag goes back to 1, the value it has while no list is open.
    st_.g_AGMEditorSaved = 1;
  }
  st_.g_AGMEditorOpen = 0;
  ShowFileLabels(false);
  ClearAGM();
}

// ------------------------------------------------------------ PrintFile

void frmAGM::mnuPrint_Click() {
  if (st_.g_AGMEditorOpen == 0)
    MsgBox("Can't print AGM documentation until file is opened.", ui::vbInformation, kTitle);
}

void frmAGM::mnuPrinter_Click() {
  // Returns without a word because mnuPrint_Click, on the parent menu, gives the message.
  if (st_.g_AGMEditorOpen == 0) return;
  int16_t status = 0;
  PrintAGMfile(1, status);
}

}  // namespace calendar
