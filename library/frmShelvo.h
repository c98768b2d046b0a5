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
  ui::CommandButton cmdXAll{*this, "cmdXAll"};
  ui::CommandButton cmdXOff{*this, "cmdXOff"};
  ui::CommandButton cmdQuickSave{*this, "cmdQuickSave"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::FlexGrid grdLib{*this, "grdLib"};

  // The record entry frame.
  ui::Frame fraDataEntry{*this, "fraDataEntry"};
  ui::ComboBox cmbDistType{fraDataEntry, "cmbDistType"};
  ui::CommandButton cmdShowRDF{fraDataEntry, "cmdShowRDF"};
  ui::Label lblCumDist{fraDataEntry, "lblCumDist"};
  ui::FlexGrid grdCumDist{fraDataEntry, "grdCumDist"};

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
  /// Exit: the save question, then the end of the program (stand-alone)
  /// or the road back to the treatment editor.  False when the exit
  /// stopped; true when it went back to the editor.
  bool ExitManager();

  // ------------------------------------------------ grid and views

  /// Rewrites every row of grdLib and g_RowOfRecord; compact non-zero
  /// closes up the empty record numbers.
  void FillLibraryGrid(int16_t compact);
  void CloseUpRows() { FillLibraryGrid(1); }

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
  bool UnsavedRecordStops();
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

  void mnuCloseUP_Click();
  void ShowRichTextFile(int topic);
  void mnuAbout_Click();
  void WriteRecordRow(int32_t row, int r);

  ShelvoContext& cx_;
  LibraryTables& lib_;
  bool exited_ = false;
};

}  // namespace library
