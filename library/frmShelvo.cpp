/*
 * Wires the manager's main window, lays out its menus and grids, and holds the checks that guard
 * leaving a record, a library kind or the window itself. The constructor only attaches handlers;
 * Design sets the fixed layout, and Form_Load then fills in what comes from the shared tables.
 * Those tables, reached through lib_, must therefore be initialised before the window loads.
 * Commands that could lose typed edits can ask UnsavedRecordStops, while closing the window goes
 * through ExitManager.
 */
#include "library/frmShelvo.h"

#include "common/GridEdit.h"
#include "common/ProgramFolder.h"
#include "library/ShelvoContext.h"
#include "platform/files/Paths.h"
#include "platform/ui/Placement.h"

namespace library {

// The context is still being built when this runs: its host and lib exist, but the windows
// declared after this one do not. The constructor may store the reference, but must not use those
// windows; handlers may, since they run later.
frmShelvo::frmShelvo(ShelvoContext& context)
    : ui::Form(context.host, "frmShelvo"), cx_(context), lib_(context.lib) {
  mnuContact.Click = [this] { SetFileType(kContact); };
  mnuResidue.Click = [this] { SetFileType(kResidue); };
  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuOpenMaster.Click = [this] { OpenCommand(kMaster); };
  mnuOpenSubset.Click = [this] { OpenCommand(kSubset); };
  mnuSave.Click = [this] { mnuSave_Click(); };
  mnuSaveAs.Click = [this] { mnuSaveAs_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  // The result can be dropped here; only Form_QueryUnload needs it, to decide whether the window
  // may close.
  mnuExit.Click = [this] { if (!Busy()) ExitManager(); };
  cmdQuickSave.Click = [this] { cmdQuickSave_Click(); };
  mnuCloseUP.Click = [this] { mnuCloseUP_Click(); };
  mnuContactUnits.Click = [this] { ShowRichTextFile(0); };
  mnuResidueUnits.Click = [this] { ShowRichTextFile(1); };
  mnuMenuBar.Click = [this] { ShowRichTextFile(2); };
  mnuLibGrid.Click = [this] { ShowRichTextFile(3); };
  mnuCommandButtons.Click = [this] { ShowRichTextFile(4); };
  mnuAbout.Click = [this] { mnuAbout_Click(); };
  mnuFileDoc.Click = [this] { mnuFileDoc_Click(); };

  grdLib.Click = [this] { grdLib_Click(); };
  grdLib.DblClick = [this] { grdLib_DblClick(); };
  cmbDistType.Click = [this] { cmbDistType_Click(); };
  cmbDistType.LostFocus = [this] { cmbDistType_LostFocus(); };
  for (ui::TextBox* box : {&txtParam1, &txtParam2, &txtParam3, &txtGroupCode, &txtSourceCode})
    box->Change = [this] { MarkChanged(); };
  rtbDocLF.Change = [this] { MarkChanged(); };
  txtDocSF.Change = [this] { txtDocSF_Change(); };
  cmdEnter.Click = [this] { cmdEnter_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdDelete.Click = [this] { cmdDelete_Click(); };
  cmdShowRDF.Click = [this] { PickDistributionFile(); };
  cmdCopy.Click = [this] { cmdCopy_Click(); };
  cmdMove.Click = [this] { cmdMove_Click(); };
  cmdShowRecursive.Click = [this] { cmdShowRecursive_Click(); };

  grdCumDist.Click = [this] { grdCumDist_Click(); };
  // Focus coming to the grid and the current cell about to change both run the same commit, so the
  // edit box is dealt with before another cell becomes current.
  grdCumDist.GotFocus = [this] { CommitPairBox(); };
  grdCumDist.LeaveCell = [this] { CommitPairBox(); };
  // These two handlers take the key by value, so nothing they do to it can cancel or replace the
  // keystroke.
  grdCumDist.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { grdCumDist_KeyDown(KeyCode, Shift); };
  grdCumDist.KeyPress = [this](int16_t& KeyAscii) { grdCumDist_KeyPress(KeyAscii); };
  txtEditCum.LostFocus = [this] { txtEditCum_LostFocus(); };
  txtEditCum.KeyDown = [this](int16_t& KeyCode, int16_t Shift) {
    common::EditKeyCode(grdCumDist, txtEditCum, KeyCode, Shift);
  };
  // Setting KeyAscii to 0 drops the character, so Enter never reaches the box as text; other keys
  // pass unchanged.
  txtEditCum.KeyPress = [](int16_t& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
  };
  // Moving the focus to the grid is enough to end the edit: it fires the box's LostFocus and the
  // grid's GotFocus, and the latter commits the box.
  txtEditCum.DblClick = [this] { grdCumDist.SetFocus(); };

  // The numbers are the modes kByGroupCode, kByExtract and kByBoth of Subset.h and must stay equal
  // to them.
  mnuGroupCode.Click = [this] { mnuWriteSubset_Click(1); };
  mnuExtract.Click = [this] { mnuWriteSubset_Click(2); };
  mnuBoth.Click = [this] { mnuWriteSubset_Click(3); };
  // The three answer buttons only raise their flags. They do not test Busy, because they have to
  // work while the confirmation that makes it true is pending.
  cmdSubsetYes.Click = [this] { lib_.g_SubsetYes = 1; };
  cmdSubsetNo.Click = [this] { lib_.g_SubsetNo = 1; };
  cmdSubsetCancel.Click = [this] { lib_.g_SubsetCancel = 1; };
  cmdXAll.Click = [this] { SetAllExtractMarks(true); };
  cmdXOff.Click = [this] { SetAllExtractMarks(false); };
  mnuAppendMaster.Click = [this] { mnuAppend_Click(kMaster); };
  mnuAppendSubset.Click = [this] { mnuAppend_Click(kSubset); };
  mnuAppendContact.Click = [this] { mnuAppend_Click(kOldStart); };
  // 0 lies outside the library file kinds 1, 3 and 4 that AppendLibraryFile takes, which sets the
  // cumulative distribution library apart from them.
  mnuAppendCumDist.Click = [this] { mnuAppend_Click(0); };
  mnuReporttoScreen.Click = [this] { mnuReporttoScreen_Click(); };
  mnuReporttoPrinter.Click = [this] { mnuReporttoPrinter_Click(); };
  mnuReporttoFile.Click = [this] { mnuReporttoFile_Click(); };

  // Quick find: Enter (on its release) or a double click starts a find.
  struct FindBox {
    ui::TextBox* box;
    std::function<void()> find;
  };
  // Each box passes its own position member by reference, so a search in one box does not disturb
  // where another one stands.
  const FindBox finds[] = {
      {&txtQFRec, [this] { FindRecordNumber(); }},
      {&txtQFGroup,
       [this] {
         FindText(txtQFGroup, m_QFGroupPos, 0, "No instances of this Group Code found in Group Code column.");
       }},
      {&txtQFDoc,
       [this] {
         FindText(txtQFDoc, m_QFDocPos, 1, "No instances of this search string found in Description or Documentation.");
       }},
      {&txtQFSource,
       [this] {
         FindText(txtQFSource, m_QFSourcePos, 2, "No instances of this search string found in Source Column.");
       }},
  };
  for (const FindBox& f : finds) {
    // The search is copied into the handler because the finds array is gone once the constructor
    // returns. Key release is used since a held Enter repeats its key-down but is released once,
    // giving one search per press.
    f.box->KeyUp = [find = f.find](int16_t& KeyCode, int16_t /*Shift*/) {
      if (KeyCode == ui::vbKeyReturn) find();
    };
    f.box->DblClick = f.find;
  }
}

// Only the fixed layout belongs here; what depends on lib_, such as the window caption and the
// type list, waits for Form_Load.
void frmShelvo::Design() {
  SetWidth(16620);
  SetHeight(11100);
  SetStartUpPosition(ui::vbStartUpScreen);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);

  ui::Place(lblFileType, "Library Type:", 120, 120, 1215, 255);
  lblFileType2.Move(1380, 120, 3000, 255);
  ui::Place(lblCurrentFile, "Current Library File Name:", 120, 420, 2000, 255);
  lblCFName.Move(2160, 420, 7200, 255);
  ui::Place(fraHighestRec, "Highest Record =", 9600, 60, 1620, 615);
  lblHighestRec.Move(120, 270, 1200, 255);
  DesignQuickFind();
  DesignSubsetFrame();
  cmdXAll.SetCaption("X On All");
  // Both mark buttons start disabled, in line with Form_Load, which begins with no file open.
  cmdXAll.SetEnabled(false);
  cmdXAll.Move(120, 8520, 1095, 315);
  cmdXOff.SetCaption("X Off All");
  cmdXOff.SetEnabled(false);
  cmdXOff.Move(1320, 8520, 1095, 315);
  cmdQuickSave.SetCaption("&Quick Save/Exit");
  cmdQuickSave.SetVisible(false);
  cmdQuickSave.Move(2520, 8520, 1695, 315);

  grdLib.Move(120, 840, 11820, 7560);
  DesignEntryFrame();
  DesignMenus();
}

// These captions and the check mark describe the contact kind, as does the window caption in
// Form_Load. SetFileType rewrites them on a change of kind, so a different starting kind would
// need all of these places changed together.
void frmShelvo::DesignMenus() {
  mnuFile.SetCaption("&File");
  mnuFileType.SetCaption("Set &File Type");
  mnuContact.SetCaption("&Contact");
  mnuContact.SetChecked(true);
  mnuResidue.SetCaption("&Residue");
  mnuNew.SetCaption("&New Master");
  mnuOpen.SetCaption("&Open");
  mnuOpenMaster.SetCaption("&Master (*.MCN)");
  mnuOpenSubset.SetCaption("&Subset (*.SCN)");
  mnuAppend.SetCaption("A&ppend");
  mnuAppendMaster.SetCaption("&Master (*.MCN)");
  mnuAppendSubset.SetCaption("&Subset (*.SCN)");
  mnuAppendContact.SetCaption("Old &Contact File (*.CON)");
  mnuAppendCumDist.SetCaption("Old Cum &Dist Lib (*.CDL)");
  mnuSave.SetCaption("&Save");
  mnuSaveAs.SetCaption("Save&As");
  mnuWriteSubset.SetCaption("Write &Subset");
  mnuGroupCode.SetCaption("By &Group Code");
  mnuExtract.SetCaption("By Extract &X");
  mnuBoth.SetCaption("By &Both");
  mnuPrintReport.SetCaption("Print &Report");
  mnuReporttoScreen.SetCaption("to &Screen");
  mnuReporttoPrinter.SetCaption("to &Printer");
  mnuReporttoFile.SetCaption("to &File");
  mnuClose.SetCaption("&Close");
  mnuExit.SetCaption("E&xit");
  mnuView.SetCaption("&View");
  mnuCloseUP.SetCaption("&Close Up Empty Rows");
  mnuFileDoc.SetCaption("File &Documentation");
  mnuUnits.SetCaption("Show &Units");
  mnuContactUnits.SetCaption("&Contact Units");
  mnuResidueUnits.SetCaption("&Residue Units");
  mnuHelp.SetCaption("&Help");
  mnuAbout.SetCaption("&About Shelvo");
  mnuHelp2.SetCaption("&Help");
  mnuMenuBar.SetCaption("&Menu Bar");
  mnuLibGrid.SetCaption("&Library Grid and Data Entry Fields");
  mnuCommandButtons.SetCaption("&Command Buttons");
}

void frmShelvo::DesignLibraryGrid() {
  struct Column {
    const char* heading;
    int32_t width;
    int16_t alignment;
  };
  // The order of the entries fixes the column numbers, from 0 for Record to 8 for Extract. The
  // count must match the 9 in SetCols and in the loop below; with fewer entries the loop would
  // read past the end.
  static const Column kColumns[] = {
      {"Record", 600, ui::flexAlignCenterTop},         {"Description", 4325, ui::flexAlignLeftCenter},
      {"DistType", 700, ui::flexAlignCenterTop},       {"Parameter #1", 2000, ui::flexAlignLeftCenter},
      {"Param #2", 1000, ui::flexAlignLeftCenter},     {"Param #3", 1000, ui::flexAlignLeftCenter},
      {"Group", 600, ui::flexAlignCenterTop},          {"Source", 600, ui::flexAlignCenterTop},
      {"Extract", 600, ui::flexAlignCenterTop}};
  // One row more than the records, because row 0 holds the headings. Row and record number agree
  // only while no empty rows are closed up.
  grdLib.SetRows(kMaxRecords + 1);
  grdLib.SetCols(9);
  grdLib.SetFixedRows(1);
  grdLib.SetFixedCols(1);
  grdLib.SetBackColorFixed(kFixedColor);
  grdLib.SetRowHeight(0, 400);
  for (int c = 0; c < 9; ++c) {
    grdLib.SetTextMatrix(0, c, kColumns[c].heading);
    grdLib.SetColWidth(c, kColumns[c].width);
    grdLib.SetColAlignment(c, kColumns[c].alignment);
    grdLib.SetFixedAlignment(c, ui::flexAlignCenterCenter);
  }
  // Taken from the grid itself, so that a tinted cell can be given back the colour it really had.
  m_NormalCellColor = grdLib.BackColor();
}

void frmShelvo::DesignCumulativeGrid() {
  static const ui::Color kPairColor = ui::RGB(192, 255, 255);
  grdCumDist.SetVisible(false);
  grdCumDist.SetRows(kMaxPairs + 1);
  grdCumDist.SetCols(3);
  grdCumDist.SetRowHeight(0, 600);
  const char* const headings[] = {"Pair   #", "Cumulative   Prob(%)", "   Value"};
  const int32_t widths[] = {600, 1200, 1100};
  for (int c = 0; c < 3; ++c) {
    grdCumDist.SetTextMatrix(0, c, headings[c]);
    grdCumDist.SetColWidth(c, widths[c]);
  }
  grdCumDist.SetBackColorFixed(kPairColor);
  // Pair j sits in row j, below the heading row, so grid rows and the 1-based pair arrays share
  // their index.
  for (int j = 1; j <= kMaxPairs; ++j) grdCumDist.SetTextMatrix(j, 0, std::to_string(j));
  // A cumulative distribution starts at 0 percent, so the first pair's percentage is filled in
  // beforehand.
  grdCumDist.SetTextMatrix(1, 1, "0");
}

void frmShelvo::Form_Load() {
  SetCaption("Sorvane Library Manager (ver. " + lib_.g_VersionText + ") - Contact Functions");
  lblCFName.SetCaption("No File Open");
  m_RefsMarked = 0;
  // Recorded at load because RestoreProgramFolder returns to this folder after a file dialog has
  // moved the current one.
  lib_.g_ProgramFolder = common::CurrentProgramFolder(host());
  DesignLibraryGrid();
  fraDataEntry.SetVisible(false);
  // Emptied first, so that loading the window again does not list every type twice.
  cmbDistType.Clear();
  for (const std::string& name : lib_.g_DistTypeNames) cmbDistType.AddItem(name);
  DesignCumulativeGrid();
  // Loading the window resets the record count, so a library has to be read after the load, not
  // before it. With 0, loops from 1 to the highest record do nothing.
  lib_.g_HighestRecord = 0;
  lblHighestRec.SetCaption("0");
}

void frmShelvo::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  // The editor's hook unloads this window from inside ExitManager, which brings control back here;
  // the flag lets that unload through instead of asking a second time. The hook is tested before
  // it is called because calling an empty std::function throws.
  if (lib_.g_Embedded && cx_.editor.ExitingEditor && cx_.editor.ExitingEditor()) return;
  // A non-zero Cancel keeps the window open when the exit was stopped, for instance because the
  // person chose to stay.
  if (!ExitManager()) Cancel = 1;
}

// Covers a stand-alone window that ends without having gone through Exit; exited_ keeps the exit
// from running twice. The embedded window is left out because its way back belongs to the editor.
void frmShelvo::Form_Terminate() {
  if (!exited_ && !lib_.g_Embedded) ExitManager();
}

bool frmShelvo::Busy() const { return lib_.g_SubsetConfirmPending != 0; }

void frmShelvo::LibraryChanged() { lib_.g_LibFileSaved = 0; }

bool frmShelvo::UnsavedRecordStops() {
  // This comes before the test because taking the value can itself set m_RecordChanged; in the
  // other order an edit still in the box would be missed.
  TakeTypedPairValue();
  if (m_RecordChanged) CheckUnsavedRecord(m_RecordChanged);
  // The flag is read again since the question may have cleared it: after Yes it is 1 and the
  // command stops, after No it is 0 and the command goes on.
  return m_RecordChanged != 0;
}

// Yes stores nothing by itself. The record must still pass the checks behind Enter, so the person
// is sent there and the calling command is stopped. No only clears the flag and leaves the entry
// fields as they are.
void frmShelvo::CheckUnsavedRecord(int16_t& changed) {
  if (MsgBox("Warning: you did not save this record since the last change. Do you want to save this record?",
             ui::vbYesNo | ui::vbQuestion, "Record Change Warning") == ui::vbYes) {
    MsgBox(lib_.g_Embedded ? "You must click on the 'Enter' button on this screen to save record."
                           : "You must click on 'Enter' key to save record.",
           ui::vbInformation, "Save Record");
    // The focus moves after the message has closed, since the message box holds it while it is
    // open.
    cmdEnter.SetFocus();
    changed = 1;
    return;
  }
  changed = 0;
}

void frmShelvo::SetFileType(int16_t kind) {
  if (Busy()) return;
  // The type names and file extensions depend on the kind, so it may change only while no library
  // is open.
  if (lib_.g_LibOpen) {
    MsgBox("You must close the current file before designating a new file type.", ui::vbExclamation,
           "Select File Type");
    return;
  }
  const bool contact = kind == kContact;
  // The tables switch first, because the kind name, type names and extensions read below all come
  // from them.
  SetLibraryKind(lib_, kind);
  lblFileType2.SetCaption(lib_.g_LibKindName);
  mnuContact.SetChecked(contact);
  mnuResidue.SetChecked(!contact);
  SetCaption("Sorvane Library Manager (ver. " + lib_.g_VersionText + ") - " +
             (contact ? "Contact Functions" : "Residue Functions"));
  cmdShowRDF.SetCaption(contact ? "Show Available CDFs" : "Show Available RDF/EDFs");
  cmbDistType.Clear();
  for (const std::string& name : lib_.g_DistTypeNames) cmbDistType.AddItem(name);
  // The extension must bring its own dot: ".MCN" gives "&Master (*.MCN)", the same caption that
  // DesignMenus sets.
  const std::string master = "&Master (*" + lib_.ExtensionFor(kMaster) + ")";
  const std::string subset = "&Subset (*" + lib_.ExtensionFor(kSubset) + ")";
  mnuOpenMaster.SetCaption(master);
  mnuOpenSubset.SetCaption(subset);
  mnuAppendMaster.SetCaption(master);
  mnuAppendSubset.SetCaption(subset);
  // The two old file formats can be appended only to a contact library, so their commands are
  // hidden for the residue kind.
  mnuAppendContact.SetVisible(contact);
  mnuAppendCumDist.SetVisible(contact);
}

// The grid colours only its current cell, so the method walks that cell along the row and puts it
// back at the end. Columns 1 to 3 colour three cells; a first column beyond the last colours none.
void frmShelvo::TintRow(ui::FlexGrid& grid, int32_t row, int32_t firstCol, int32_t lastCol, ui::Color color) {
  // Rows past the end are ignored as well, so a caller may pass m_HighlightedRow while it is still
  // 0.
  if (row < 1 || row >= grid.Rows()) return;  // never the heading row
  const int32_t oldRow = grid.Row(), oldCol = grid.Col();
  grid.SetRow(row);
  for (int32_t c = firstCol; c <= lastCol; ++c) {
    grid.SetCol(c);
    grid.SetCellBackColor(color);
  }
  grid.SetRow(oldRow);
  grid.SetCol(oldCol);
}

}  // namespace library
