// The library manager's main window: the library grid, the record entry
// frame, the quick-find and subset frames, and the menus of the file,
// view, units and help commands.  Its handlers are spread over a few
// source files by subject (file commands, grid and views).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace library {

class ShelvoContext;
struct LibraryTables;

/// The selection tint of the current record's row (light cyan).
inline constexpr ui::Color kSelectionColor = ui::RGB(192, 255, 255);
/// The fixed cells of the library grid (light yellow).
inline constexpr ui::Color kFixedColor = ui::RGB(255, 255, 192);

class frmShelvo : public ui::Form {
 public:
  explicit frmShelvo(ShelvoContext& context);

  // File-level labels and frames.
  ui::Label lblFileType{*this, "lblFileType"};
  ui::Label lblFileType2{*this, "lblFileType2"};
  ui::Label lblCurrentFile{*this, "lblCurrentFile"};
  ui::Label lblCFName{*this, "lblCFName"};
  ui::Frame fraHighestRec{*this, "fraHighestRec"};
  ui::Label lblHighestRec{fraHighestRec, "lblHighestRec"};
  ui::Frame fraQuickFind{*this, "fraQuickFind"};
  ui::Label lblQFRec{fraQuickFind, "lblQFRec"};
  ui::TextBox txtQFRec{fraQuickFind, "txtQFRec"};
  ui::Label lblQFGroup{fraQuickFind, "lblQFGroup"};
  ui::TextBox txtQFGroup{fraQuickFind, "txtQFGroup"};
  ui::Label lblQFText{fraQuickFind, "lblQFText"};
  ui::TextBox txtQFDoc{fraQuickFind, "txtQFDoc"};
  ui::Label lblQFSource{fraQuickFind, "lblQFSource"};
  ui::TextBox txtQFSource{fraQuickFind, "txtQFSource"};
  ui::Frame fraSaveSubset{*this, "fraSaveSubset"};
  ui::Label lblNrecords{fraSaveSubset, "lblNrecords"};
  ui::Label lblYellowRecords{fraSaveSubset, "lblYellowRecords"};
  ui::Label lblSubset2{fraSaveSubset, "lblSubset2"};
  ui::CommandButton cmdSubsetYes{fraSaveSubset, "cmdSubsetYes"};
  ui::CommandButton cmdSubsetNo{fraSaveSubset, "cmdSubsetNo"};
  ui::CommandButton cmdSubsetCancel{fraSaveSubset, "cmdSubsetCancel"};
  ui::CommandButton cmdXAll{*this, "cmdXAll"};
  ui::CommandButton cmdXOff{*this, "cmdXOff"};
  ui::CommandButton cmdQuickSave{*this, "cmdQuickSave"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::FlexGrid grdLib{*this, "grdLib"};

  // The record entry frame.
  ui::Frame fraDataEntry{*this, "fraDataEntry"};
  ui::ComboBox cmbDistType{fraDataEntry, "cmbDistType"};
  ui::Label lblParam1{fraDataEntry, "lblParam1"};
  ui::TextBox txtParam1{fraDataEntry, "txtParam1"};
  ui::Label lblParam2{fraDataEntry, "lblParam2"};
  ui::TextBox txtParam2{fraDataEntry, "txtParam2"};
  ui::Label lblParam3{fraDataEntry, "lblParam3"};
  ui::TextBox txtParam3{fraDataEntry, "txtParam3"};
  ui::Label lblOptional{fraDataEntry, "lblOptional"};
  ui::Label lblArithmeticMsg{fraDataEntry, "lblArithmeticMsg"};
  ui::Label lblIndConstMsg{fraDataEntry, "lblIndConstMsg"};
  ui::CommandButton cmdShowRDF{fraDataEntry, "cmdShowRDF"};
  ui::Label lblCumDist{fraDataEntry, "lblCumDist"};
  ui::FlexGrid grdCumDist{fraDataEntry, "grdCumDist"};
  ui::TextBox txtEditCum{fraDataEntry, "txtEditCum"};
  ui::Label lblDocSF{fraDataEntry, "lblDocSF"};
  ui::TextBox txtDocSF{fraDataEntry, "txtDocSF"};
  ui::Label lblDocLF{fraDataEntry, "lblDocLF"};
  ui::RichTextBox rtbDocLF{fraDataEntry, "rtbDocLF"};
  ui::Label lblGroupCode{fraDataEntry, "lblGroupCode"};
  ui::TextBox txtGroupCode{fraDataEntry, "txtGroupCode"};
  ui::Label lblSourceCode{fraDataEntry, "lblSourceCode"};
  ui::TextBox txtSourceCode{fraDataEntry, "txtSourceCode"};
  ui::CommandButton cmdEnter{fraDataEntry, "cmdEnter"};
  ui::CommandButton cmdCancel{fraDataEntry, "cmdCancel"};
  ui::CommandButton cmdDelete{fraDataEntry, "cmdDelete"};
  ui::CommandButton cmdCopy{fraDataEntry, "cmdCopy"};
  ui::CommandButton cmdMove{fraDataEntry, "cmdMove"};
  ui::CommandButton cmdShowRecursive{fraDataEntry, "cmdShowRecursive"};

  // Menus.
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuFileType{mnuFile, "mnuFileType"};
  ui::Menu mnuContact{mnuFileType, "mnuContact"};
  ui::Menu mnuResidue{mnuFileType, "mnuResidue"};
  ui::Menu mnuNew{mnuFile, "mnuNew"};
  ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  ui::Menu mnuOpenMaster{mnuOpen, "mnuOpenMaster"};
  ui::Menu mnuOpenSubset{mnuOpen, "mnuOpenSubset"};
  ui::Menu mnuAppend{mnuFile, "mnuAppend"};
  ui::Menu mnuAppendMaster{mnuAppend, "mnuAppendMaster"};
  ui::Menu mnuAppendSubset{mnuAppend, "mnuAppendSubset"};
  ui::Menu mnuAppendContact{mnuAppend, "mnuAppendContact"};
  ui::Menu mnuAppendCumDist{mnuAppend, "mnuAppendCumDist"};
  ui::Menu mnuSave{mnuFile, "mnuSave"};
  ui::Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  ui::Menu mnuWriteSubset{mnuFile, "mnuWriteSubset"};
  ui::Menu mnuGroupCode{mnuWriteSubset, "mnuGroupCode"};
  ui::Menu mnuExtract{mnuWriteSubset, "mnuExtract"};
  ui::Menu mnuBoth{mnuWriteSubset, "mnuBoth"};
  ui::Menu mnuPrintReport{mnuFile, "mnuPrintReport"};
  ui::Menu mnuReporttoScreen{mnuPrintReport, "mnuReporttoScreen"};
  ui::Menu mnuReporttoPrinter{mnuPrintReport, "mnuReporttoPrinter"};
  ui::Menu mnuReporttoFile{mnuPrintReport, "mnuReporttoFile"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuView{*this, "mnuView"};
  ui::Menu mnuCloseUP{mnuView, "mnuCloseUP"};
  ui::Menu mnuFileDoc{mnuView, "mnuFileDoc"};
  ui::Menu mnuUnits{*this, "mnuUnits"};
  ui::Menu mnuContactUnits{mnuUnits, "mnuContactUnits"};
  ui::Menu mnuResidueUnits{mnuUnits, "mnuResidueUnits"};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  ui::Menu mnuAbout{mnuHelp, "mnuAbout"};
  ui::Menu mnuHelp2{mnuHelp, "mnuHelp2"};
  ui::Menu mnuMenuBar{mnuHelp2, "mnuMenuBar"};
  ui::Menu mnuLibGrid{mnuHelp2, "mnuLibGrid"};
  ui::Menu mnuCommandButtons{mnuHelp2, "mnuCommandButtons"};

  // ------------------------------------------------ file commands

  /// Status 0: a library was read and is open; 1: none.
  void OpenLibraryFile(int16_t& status);
  /// The file dialog of the current kind and state; mode 0 an existing
  /// file, 1 a new one.  Returns the chosen full name in `path`, "" when
  /// the person gave up.
  void SelectLibraryFile(std::string& path, int16_t mode);
  /// The Save As dialog and write.  True when the library was written.
  bool SaveLibraryAs();
  /// An empty library in the grid: record numbers 1 to 1000, every slot
  /// empty, no documentation, no cumulative table.
  void StartEmptyLibrary();
  /// The treatment editor's opening of the window, which it has shown with
  /// the kind, the subset state and g_LibraryFileName set: that library
  /// read, or for an empty name a new one named in the new-file dialog.
  /// Status 0: a library is open; non-zero: reading failed (the caller
  /// closes the window) or the dialog was given up (the window is closed).
  void OpenLibraryFromEditor(int16_t& status);
  /// The questions of Exit: the unsaved record, then the save question
  /// (Yes saves through Save As).  False when the person stayed.
  bool ReadyToLeave();
  /// Exit: the save question, then the end of the program (stand-alone)
  /// or the road back to the treatment editor.  False when the exit
  /// stopped; true when it went back to the editor.
  bool ExitManager();

  // ------------------------------------------------ grid and views

  /// Rewrites every row of grdLib and g_RowOfRecord; compact non-zero
  /// closes up the empty record numbers.
  void FillLibraryGrid(int16_t compact);
  void CloseUpRows() { FillLibraryGrid(1); }

  // ------------------------------------------------ records

  /// Stores the entry fields as record r after the checks of its type.
  /// Status 1 when stored, 0 when refused (after the message, the focus on
  /// the field at fault).
  void EnterRecord(int16_t& r, int16_t& status);
  /// Deletes record r unless another record names it (types 8 to 11, 14, 15
  /// and 16); status 1 when deleted.
  void DeleteRecord(int16_t& r, int16_t& status);
  /// The row click: loads the grid's current row into the entry frame.
  void LoadCurrentRow();

  // ------------------------------------------------ subsets, appends, find, report

  /// One subset command of the mode (1 group code, 2 extract mark, 3 both);
  /// status 1 when a file was written.
  void WriteSubset(int16_t mode, int16_t& status, ui::Color normalColor);
  /// The subset file name dialog; `name` empty when the person gave up.
  void GetSubsetFileName(std::string& name);
  /// Appends a library file of the kind (1 old contact, 3 master, 4 subset).
  void AppendLibraryFile(int16_t fileKind);
  /// Appends the distributions of a cumulative distribution library.
  void AppendCumDistLibrary();
  /// Writes the library report; status 1 when written.
  void WriteLibraryReport(const std::string& fileName, int16_t& status);

  /// Sets the colour of cells firstCol..lastCol of a grid row, keeping the
  /// current cell where it was.
  void TintRow(ui::FlexGrid& grid, int32_t row, int32_t firstCol, int32_t lastCol, ui::Color color);

  // Window state shared by the entry frame and the file commands.
  int16_t m_RecordChanged = 0;
  int16_t m_SaveRefused = 0;
  int16_t m_CurrentRow = 0;
  int16_t m_CurrentRecord = 0;
  int16_t m_HighlightedRow = 0;
  int16_t m_CloseUpMode = 0;
  int16_t m_RefsMarked = 0;
  ui::Color m_NormalCellColor = ui::vbWhite;
  // The pair grid's edit cell, the cell before it, and the last key
  // (1 after Shift+Tab, else 4).
  int16_t m_CumEditCol = 0;
  int16_t m_CumEditRow = 0;
  int16_t m_CumPrevCol = 0;
  int16_t m_CumPrevRow = 0;
  int16_t m_CumShiftTab = 4;
  /// The embedded revision's load guard: set while a row is loaded or Copy
  /// stores, so that viewing marks nothing as changed.
  int16_t m_Loading = 0;
  // Quick find: the record each text box found last.
  int16_t m_QFGroupPos = 0;
  int16_t m_QFDocPos = 0;
  int16_t m_QFSourcePos = 0;

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void DesignMenus();
  void DesignLibraryGrid();
  void DesignCumulativeGrid();

  /// True while a subset confirmation keeps every command from running.
  bool Busy() const;
  /// True when unsaved record edits stop the command (after the warning).
  /// A value typed into the pair grid's box and not yet taken into its
  /// cell counts as such an edit: it is taken first.
  bool UnsavedRecordStops();
  /// Takes the pair box's typed value into its cell, as Enter would.
  void TakeTypedPairValue();
  /// The library differs from its file now: Exit and Close ask.
  void LibraryChanged();
  /// The unsaved-record warning: Yes keeps the flag and sends the focus to
  /// Enter; No clears it.
  void CheckUnsavedRecord(int16_t& changed);

  void SetFileType(int16_t kind);
  void mnuNew_Click();
  void OpenCommand(int16_t state);
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void cmdQuickSave_Click();
  void mnuClose_Click();
  /// The whole library to `path`; status 1 when written.
  int16_t WriteWholeLibrary(const std::string& path);
  /// The temporary-name refusal of Save and Save As; true when refused.
  bool RefuseTemporaryName(const std::string& name);
  void ResetGridAfterClose();
  /// The advice to keep subset files in the project folder.
  void ShowSubsetFolderAdvice();

  // Entry frame (frmShelvoEntry.cpp).
  void DesignEntryFrame();
  void grdLib_Click();
  void grdLib_DblClick();
  void cmbDistType_Click();
  void cmbDistType_LostFocus();
  void MarkChanged();
  void txtDocSF_Change();
  void cmdEnter_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void PickDistributionFile();
  void RemoveReferenceMarks();
  void FillPairGrid(int r);
  void ClearPairValues();
  /// The type shown in the type box (the number its text starts with).
  int16_t TypeInBox() const;

  // Pair grid (frmShelvoPairs.cpp).
  void grdCumDist_Click();
  void grdCumDist_KeyDown(int16_t KeyCode, int16_t Shift);
  void grdCumDist_KeyPress(int16_t KeyAscii);
  void txtEditCum_LostFocus();
  void CommitPairBox();

  // Record commands (frmShelvoRecords.cpp).
  void cmdCopy_Click();
  void cmdMove_Click();
  void cmdShowRecursive_Click();
  /// The empty record number that Copy or Move goes to, as typed; 0 after
  /// a refusal (no current record, `invalid`, an active target) or none.
  int16_t FreeTarget(const std::string& title, const std::string& prompt, const std::string& invalid,
                     const std::string& verb);
  void SelectTargetRow(int16_t r);
  void mnuFileDoc_Click();

  // Subsets (frmShelvoSubset.cpp).
  void DesignSubsetFrame();
  void mnuWriteSubset_Click(int16_t mode);
  void TintGroupCells(const std::vector<int16_t>& selection, bool chosenColours);
  void SetAllExtractMarks(bool on);

  // Appends (frmShelvoAppend.cpp).
  void mnuAppend_Click(int16_t fileKind);
  /// The open dialog of an append, with its missing-file question; "" when
  /// the person gave up.  `previous` is the name of the last try.
  std::string ChooseAppendFile(const std::string& title, const std::string& filter, const std::string& extension,
                               std::string& previous, const std::string& missingEnd);

  // Quick find (frmShelvoFind.cpp).
  void DesignQuickFind();
  void FindRecordNumber();
  void FindText(ui::TextBox& box, int16_t& position, int field, const char* notFound);
  void GoToRecord(int16_t r);

  // Report (frmShelvoReport.cpp).
  bool ReportAllowed();
  void mnuReporttoScreen_Click();
  void mnuReporttoPrinter_Click();
  void mnuReporttoFile_Click();

  void mnuCloseUP_Click();
  void ShowRichTextFile(int topic);
  void mnuAbout_Click();
  void WriteRecordRow(int32_t row, int r);

  std::string m_AppendFile;     // the file of the last append, proposed again
  std::string m_CumDistFile;
  std::string m_SubsetFile;     // the subset file named last
  ShelvoContext& cx_;
  LibraryTables& lib_;
  bool exited_ = false;
};

}  // namespace library
