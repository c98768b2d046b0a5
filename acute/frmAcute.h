// The acute program's main window: start-up with the support and set-up
// files, the file panel of the open residue or batch file, the analysis
// options with their checks, the standard and custom populations, the run
// comment, the File, Run Analysis, report specification and Help menus,
// and the buttons that show the last reports.
//
// The window is in one of three states: no input open (at start and after
// File|Close), a residue file open, or a batch file open.  While a launch
// runs (g_RunInProgress) the file commands, Clear Form, the report buttons,
// Redo Last CEC and a second launch do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/FileStatus.h"
#include "platform/ui/Ui.h"

namespace acute {

class AcuteContext;

/// What the batch set-up keeps of each entry's residue file for the
/// launch, entries 1..count (entry 0 unused).
struct BatchEntryTables {
  std::vector<float> BatchNoel;
  std::vector<float> BatchARfD;
  std::vector<int16_t> BatchNRdlEntries;
  std::vector<int16_t> BatchHighestRdl;
  std::vector<std::vector<int16_t>> BatchRdlType;                ///< [entry][0..500]
  std::vector<std::vector<std::string>> BatchRdfName;            ///< [entry][0..500], type 6
  std::vector<std::vector<std::array<float, 4>>> BatchRdlParam;  ///< [entry][0..500][1..3]

  /// Every table sized 0..count (lists 0..500), all zero or empty.
  void Size(int16_t count);
};

/// Where a report button's temporary report is and the texts it is sent
/// with.
struct ReportRoute {
  std::string file;           ///< the temporary report in the program folder
  int16_t kind = 0;           ///< the chooser's report kind
  int16_t firstChoice = 0;    ///< the chooser's answer before it is shown
  const char* chooserCaption;
  const char* printed;        ///< the message after printing
  const char* saved;          ///< the start of the message after a disk save
  const char* viewerCaption;
};

class frmAcute : public ui::Form {
 public:
  explicit frmAcute(AcuteContext& context);

  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  ui::Label lblStart{*this, "lblStart"};

  // ---------------------------------------------------------- file panel
  ui::Frame fraResFile{*this, "fraResFile"};
  ui::Label lblResfl1{fraResFile, "lblResfl1"};
  ui::Label lblResfl2{fraResFile, "lblResfl2"};
  ui::Label lblDate1{fraResFile, "lblDate1"};
  ui::Label lblDate2{fraResFile, "lblDate2"};
  ui::Label lblChemName{fraResFile, "lblChemName"};
  ui::Label lblChemName2{fraResFile, "lblChemName2"};
  ui::Label lblDefault1{fraResFile, "lblDefault1"};
  ui::Label lblDefault{fraResFile, "lblDefault"};

  // ---------------------------------------------------------- analysis parameters
  ui::Frame frmParam{*this, "frmParam"};
  ui::CheckBox chkSecondAdj{frmParam, "chkSecondAdj"};
  ui::CheckBox chkBW{frmParam, "chkBW"};
  ui::CheckBox chkTwoDayAvg{frmParam, "chkTwoDayAvg"};
  ui::Label lblTox0{frmParam, "lblTox0"};
  ui::Label lblTox1{frmParam, "lblTox1"};
  ui::TextBox txtMOE{frmParam, "txtMOE"};
  ui::Label lblUnits{frmParam, "lblUnits"};
  ui::Label lblTox2{frmParam, "lblTox2"};
  ui::TextBox txtMOE2{frmParam, "txtMOE2"};
  ui::Label lblUnits2{frmParam, "lblUnits2"};
  ui::CheckBox chkPAD{frmParam, "chkPAD"};
  ui::CommandButton cmdPAD{frmParam, "cmdPAD"};
  ui::Frame fraLineItem{frmParam, "fraLineItem"};
  ui::OptionButton optDaily{fraLineItem, "optDaily"};
  ui::OptionButton optLineItem{fraLineItem, "optLineItem"};
  ui::CheckBox chkReversal{fraLineItem, "chkReversal"};
  ui::Label lblHalfLife{fraLineItem, "lblHalfLife"};
  ui::TextBox txtHalfLife{fraLineItem, "txtHalfLife"};
  ui::CheckBox chkMonteCarlo{frmParam, "chkMonteCarlo"};
  ui::Label lblIterations{frmParam, "lblIterations"};
  ui::TextBox txtIterations{frmParam, "txtIterations"};
  ui::Label lblSeed{frmParam, "lblSeed"};
  ui::TextBox txtSeed{frmParam, "txtSeed"};
  ui::CheckBox chkHoldRes{frmParam, "chkHoldRes"};
  ui::Frame fraRNG{frmParam, "fraRNG"};
  ui::OptionButton optMS{fraRNG, "optMS"};
  ui::OptionButton optMT{fraRNG, "optMT"};
  ui::CheckBox chkSaveRpt{frmParam, "chkSaveRpt"};
  ui::Label lblRptFile{frmParam, "lblRptFile"};
  ui::TextBox txtRptFile{frmParam, "txtRptFile"};
  ui::CheckBox chkSavePlot{frmParam, "chkSavePlot"};
  ui::Label lblPlotFile{frmParam, "lblPlotFile"};
  ui::TextBox txtPlotfile{frmParam, "txtPlotfile"};
  ui::CheckBox chkDWLOC{frmParam, "chkDWLOC"};
  ui::Label lblDWLOC{frmParam, "lblDWLOC"};
  ui::TextBox txtDWLOC{frmParam, "txtDWLOC"};

  // The CEC file generator.
  ui::Frame fraCEC{frmParam, "fraCEC"};
  ui::CheckBox chkSaveCEC{fraCEC, "chkSaveCEC"};
  ui::CheckBox chkExcel{fraCEC, "chkExcel"};
  ui::CheckBox chkSurpress{fraCEC, "chkSurpress"};
  ui::Label lblCECFlName{fraCEC, "lblCECFlName"};
  ui::TextBox txtCECFlName{fraCEC, "txtCECFlName"};
  ui::Label lblNrecords{fraCEC, "lblNrecords"};
  ui::TextBox txtNRecords{fraCEC, "txtNRecords"};
  ui::Label lblMinPerc{fraCEC, "lblMinPerc"};
  ui::TextBox txtMinPerc{fraCEC, "txtMinPerc"};
  ui::Label lblLowPctl{fraCEC, "lblLowPctl"};
  ui::ComboBox cmbLowPctl{fraCEC, "cmbLowPctl"};
  ui::TextBox txtLowExpAmt{fraCEC, "txtLowExpAmt"};
  ui::Label lblHighPctl{fraCEC, "lblHighPctl"};
  ui::ComboBox cmbHighPctl{fraCEC, "cmbHighPctl"};
  ui::TextBox txtHighExpAmt{fraCEC, "txtHighExpAmt"};
  ui::Frame fraCECBase{fraCEC, "fraCECBase"};
  ui::OptionButton optPercentile{fraCECBase, "optPercentile"};
  ui::OptionButton optExpAmt{fraCECBase, "optExpAmt"};
  ui::CheckBox chkCumulative{fraCEC, "chkCumulative"};
  ui::CommandButton cmdCumCECHelp{fraCEC, "cmdCumCECHelp"};

  // ---------------------------------------------------------- populations and comment
  ui::Frame fraStandard{*this, "fraStandard"};
  /// Box i stands for standard population i + 1.
  ui::ControlArray<ui::CheckBox> chkStandard{fraStandard, "chkStandard"};
  ui::Frame fraCustom{*this, "fraCustom"};
  /// Row i is custom population i + 1.
  ui::ControlArray<ui::Label> lblCustomIndex{fraCustom, "lblCustomIndex"};
  ui::ControlArray<ui::TextBox> txtCustomName{fraCustom, "txtCustomName"};
  ui::Frame fraComment{*this, "fraComment"};
  ui::TextBox txtComment{fraComment, "txtComment"};

  // ---------------------------------------------------------- buttons
  ui::CommandButton cmdClear{*this, "cmdClear"};
  ui::CommandButton cmdPrintAnalysis{*this, "cmdPrintAnalysis"};
  ui::CommandButton cmdPlotFile{*this, "cmdPlotFile"};
  ui::CommandButton cmdCECReport{*this, "cmdCECReport"};
  ui::CommandButton cmdPrintResFl{*this, "cmdPrintResFl"};
  ui::CommandButton cmdBatch{*this, "cmdBatch"};
  ui::CommandButton cmdPrintRdfSum{*this, "cmdPrintRdfSum"};
  ui::CommandButton cmdRepeatCEC{*this, "cmdRepeatCEC"};
  ui::CommandButton cmdDWLOC{*this, "cmdDWLOC"};
  ui::CommandButton cmdDWLOCPlot{*this, "cmdDWLOCPlot"};
  ui::Label lblPrinterMsg{*this, "lblPrinterMsg"};
  ui::CheckBox chkQA{*this, "chkQA"};

  // ---------------------------------------------------------- menus
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuOpenRes{mnuFile, "mnuOpenRes"};
  ui::Menu mnuOpenBatch{mnuFile, "mnuOpenBatch"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuBatchEdit{mnuFile, "mnuBatchEdit"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuRun{*this, "mnuRun"};
  ui::Menu mnuStart{mnuRun, "mnuStart"};
  ui::Menu mnuDWLOC{mnuRun, "mnuDWLOC"};
  ui::Menu mnuReportSpecs{*this, "mnuReportSpecs"};
  ui::Menu mnuHlp{*this, "mnuHlp"};
  ui::Menu mnuHelp{mnuHlp, "mnuHelp"};

  // ---------------------------------------------------------- window fields
  int16_t RdfFilesRead = 0;     ///< 1 once the open residue file's distribution files are in the value file
  int16_t CumulativeRdfs = 0;   ///< 1 when every list entry is a distribution file with chemicals
  int16_t BatchFileLoaded = 0;  ///< 1 while a batch file is open
  int16_t MinPercentSkipOnce = 0;  ///< 1: the next leaving of the minimum box is not checked
  /// The last names checked in the CEC, plot and report boxes (the DWLOC
  /// box shares ReportFileName).
  std::string CecFileName, PlotFileName, ReportFileName;
  std::string ShownReportFile;  ///< the temporary report showreport sends
  std::array<std::string, 6> CustomNameAtOpen;  ///< each name box when its definition was last opened
  std::array<std::string, 5> RegionName;        ///< 1..4
  BatchEntryTables batchEntries;

  // ---------------------------------------------------------- operations
  /// The panel for the open file `name`: "Filename:", its bare name and its
  /// date and time on disk.
  void ShowFileInPanel(const std::string& name);
  /// The panel, run comment and endpoint boxes for the residue file read.
  void ShowResidueFile();
  /// The panel emptied and hidden: no file is open.
  void ClearFilePanel();
  /// g_ResidueFolder becomes the folder of `name` when it has one; shown in
  /// lblDefault either way.
  void TakeWorkingFolderOf(const std::string& name);

  /// Opens a batch file and reads the residue file of every entry into the
  /// batch tables, stopping at the first refusal; `bu` 0 done, 1 cancelled
  /// or refused.
  void batchsetup(int16_t& bu);
  /// Reads the distribution files of the residue file `resFl` (list entries
  /// 1..highestRdl of the tables read last) into the value file:
  /// "rdfacute.tmp", or `batrdflx` in a batch run; then the chemicals of a
  /// cumulative analysis.  `bu` 0 done; 1 failed after its message (the
  /// open file is closed); 2 the person cancelled the reading.
  void setuprdfs(int16_t& highestRdl, const std::string& batrdflx, const std::string& resFl, int16_t& bu);
  /// The File menu's Close without its guard: no file open afterwards.
  void CloseOpenFile();
  /// The launch of a run from the Run Analysis menu.
  void LaunchAnalysis();
  /// Sends the temporary report ShownReportFile on with the acute report's
  /// texts.
  void showreport();

  /// Unloads every window and ends the program (nothing while a launch
  /// runs).
  void mnuExit_Click();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  // Design (frmAcuteDesign.cpp).
  void DesignFilePanel();
  void DesignParameters();
  void DesignCec();
  void DesignPopulations();
  void DesignButtonsAndMenus();
  void WireOptions();
  void WireFiles();
  void WirePopulations();
  void WireReports();

  // Start-up (frmAcute.cpp).
  void LocateProgramFolder();
  void BuildStandardPopulationBoxes();
  void BuildCustomPopulationRows();

  // Options and field checks (frmAcuteOptions.cpp).
  void chkBW_Click();
  void chkPAD_Click();
  void chkTwoDayAvg_Click();
  void optDaily_Click();
  void optLineItem_Click();
  void chkReversal_Click();
  void chkMonteCarlo_Click();
  void chkSaveRpt_Click();
  void chkSavePlot_Click();
  void chkDWLOC_Click();
  void chkSaveCEC_Click();
  void optPercentile_Click();
  void optExpAmt_Click();
  void chkExcel_Click();
  void ApplyCumulativeRule();
  void txtIterations_LostFocus();
  void txtSeed_LostFocus();
  void txtNRecords_LostFocus();
  void txtMinPerc_LostFocus();
  void txtMOE_LostFocus();
  void txtMOE2_LostFocus();
  void txtRptFile_LostFocus();
  void txtPlotfile_LostFocus();
  void txtCECFlName_LostFocus();
  void txtDWLOC_LostFocus();
  void cmbLowPctl_LostFocus();
  void cmbHighPctl_LostFocus();
  /// The bare-name check of an output name box; `kind` names the file in
  /// the path message.
  void CheckBareName(ui::TextBox& box, std::string& lastName, const char* kind);
  /// The name with the extension its box wants.
  std::string WithWantedExtension(const ui::TextBox& box, std::string name) const;

  // File and Help menus, Clear Form (frmAcuteFiles.cpp).
  void mnuOpenRes_Click();
  void mnuOpenBatch_Click();
  void mnuClose_Click();
  void mnuBatchEdit_Click();
  void cmdClear_Click();
  void mnuHelp_Click();
  /// False (after the message when a file is open) when a `kind` ("residue",
  /// "batch") file cannot be opened now.
  bool MayOpen(const char* kind);
  /// Leaves the box being edited, so that its check runs first.
  void LeaveEditedBox();
  void CopyEntryTables(int16_t entry);

  // Custom populations on the main window (frmAcuteCustom.cpp).
  void lblCustomIndex_Click(int16_t index);
  void txtCustomName_Check(int16_t index);

  // Report buttons (frmAcuteReports.cpp).
  /// True when the temporary report is in the program folder; otherwise
  /// its message (and nothing while a launch runs).
  bool LastReportPresent(const std::string& file, const char* missing, const char* title);
  void cmdPrintResFl_Click();
  void cmdBatch_Click();
  void cmdPrintRdfSum_Click();
  void cmdCumCECHelp_Click();
  /// Asks the output chooser where the report goes, has a listing written
  /// by `writeReport` (after its own message, a failure stops), and sends it.
  void OfferReport(const ReportRoute& route, const std::function<files::Status()>& writeReport);
  void SendReport(const ReportRoute& route);

  // Launch (frmAcuteLaunch.cpp).
  void mnuStart_Click();
  void mnuDWLOC_Click();
  /// The engine on the pass file in the program folder (repeat 1: the last
  /// run's CEC step again); its status, 0 when the run completed.
  int16_t RunEngine(int16_t repeatFlag);
  /// Redo Last CEC (frmAcuteRepeat.cpp).
  void cmdRepeatCEC_Click();

  AcuteContext& context_;
  bool exiting_ = false;
};

/// The file name as the residue-file panel shows it: folders and drive
/// removed; a name longer than 50 characters as "..." and its last 47.
std::string PanelFileName(const std::string& name);

/// A file's date and time on disk as the panel shows it,
/// "mm-dd-yyyy hh:mm:ss"; empty when there is no such file.
std::string PanelFileDate(const std::string& name);

/// Gives the control the focus when it can take it (shown and enabled);
/// otherwise the focus stays where it is.
void FocusIfPossible(ui::Control& control);

}  // namespace acute
