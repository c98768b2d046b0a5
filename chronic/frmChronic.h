// The chronic program's main window and start form. Its Load brings the
// program from nothing to a usable state: the program folder, the support,
// set-up and names files and the master lists. Then the person opens a
// residue file, chooses endpoints and options, and starts the chronic or
// the commodity contribution analysis from the Run Analysis menu; the
// buttons along the bottom show the last reports and the residue file
// listing.
#pragma once

#include <cstdint>
#include <string>

#include "common/ReportCopies.h"
#include "platform/ui/Ui.h"

namespace chronic {

class ChronicContext;

class frmChronic : public ui::Form {
 public:
  explicit frmChronic(ChronicContext& context);

  ui::Frame fraResFile{*this, "fraResFile"};
  ui::Label lblResfl1{fraResFile, "lblResfl1"};
  ui::Label lblResfl2{fraResFile, "lblResfl2"};
  ui::Label lblDate1{fraResFile, "lblDate1"};
  ui::Label lblDate2{fraResFile, "lblDate2"};
  ui::Label lblChemName{fraResFile, "lblChemName"};
  ui::Label lblChemName2{fraResFile, "lblChemName2"};
  ui::Label lblWorkingFile{fraResFile, "lblWorkingFile"};
  ui::Label lblDefault{fraResFile, "lblDefault"};
  ui::Label lblStart{*this, "lblStart"};

  ui::Frame frmParam{*this, "frmParam"};
  ui::CheckBox chkSecondAdj{frmParam, "chkSecondAdj"};
  ui::Label lblTox0{frmParam, "lblTox0"};
  ui::Label Label1{frmParam, "Label1"};
  ui::Label Label2{frmParam, "Label2"};
  ui::CheckBox chkMOE1{frmParam, "chkMOE1"};
  ui::Label lblTox1{frmParam, "lblTox1"};
  ui::TextBox txtMOE1{frmParam, "txtMOE1"};
  ui::Label lblUnits{frmParam, "lblUnits"};
  ui::CheckBox chkMOE2{frmParam, "chkMOE2"};
  ui::Label lblTox2{frmParam, "lblTox2"};
  ui::TextBox txtMOE2{frmParam, "txtMOE2"};
  ui::Label lblUnits2{frmParam, "lblUnits2"};
  ui::CheckBox chkMOE3{frmParam, "chkMOE3"};
  ui::Label lblTox3{frmParam, "lblTox3"};
  ui::TextBox txtMOE3{frmParam, "txtMOE3"};
  ui::CheckBox chkMOE4{frmParam, "chkMOE4"};
  ui::Label lblTox4{frmParam, "lblTox4"};
  ui::CommandButton cmdPAD{frmParam, "cmdPAD"};
  ui::CheckBox chkSaveRpt{frmParam, "chkSaveRpt"};
  ui::Label lblRptFile{frmParam, "lblRptFile"};
  ui::TextBox txtRptFile{frmParam, "txtRptFile"};
  ui::Label lblComment{frmParam, "lblComment"};
  ui::TextBox txtComment{frmParam, "txtComment"};

  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox chkComplete{Frame1, "chkComplete"};
  ui::CheckBox chkCritical{Frame1, "chkCritical"};
  ui::Label lblCrit1{Frame1, "lblCrit1"};
  ui::TextBox txtCrit1{Frame1, "txtCrit1"};
  ui::Label lblCrit2{Frame1, "lblCrit2"};
  ui::TextBox txtCrit2{Frame1, "txtCrit2"};
  ui::Label lblCrit3{Frame1, "lblCrit3"};
  ui::Line lineCrit1{Frame1, "lineCrit1"};
  ui::Line lineCrit2{Frame1, "lineCrit2"};
  ui::Line lineCrit3{Frame1, "lineCrit3"};

  ui::Frame frmSubPop{*this, "frmSubPop"};
  ui::ControlArray<ui::CheckBox> chkStandard{frmSubPop, "chkStandard"};

  ui::CommandButton cmdClear{*this, "cmdClear"};
  ui::CommandButton cmdPrintResFl{*this, "cmdPrintResFl"};
  ui::CommandButton cmdPrintChronicAnalysis{*this, "cmdPrintChronicAnalysis"};
  ui::CommandButton cmdCommodity{*this, "cmdCommodity"};
  ui::Label lblPrinterMsg{*this, "lblPrinterMsg"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuOpenRes{mnuFile, "mnuOpenRes"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuRunAnalysis{*this, "mnuRunAnalysis"};
  ui::Menu mnuStart{mnuRunAnalysis, "mnuStart"};
  ui::Menu mnuCommodity{mnuRunAnalysis, "mnuCommodity"};
  ui::Menu mnuHelpMenu{*this, "mnuHelpMenu"};
  ui::Menu mnuHelp{mnuHelpMenu, "mnuHelp"};

  /// Validates the window for a run of report kind 1 (chronic analysis) or
  /// 2 (commodity contribution analysis), sets the run options and runs it;
  /// or shows the first problem found and moves the focus to it.
  void checkstart(int16_t reportKind);

  /// The chronic analysis and its report, then its copy or its display.
  void RunChronicAnalysis(const std::string& reportPath);
  /// The commodity contribution analysis and its reports, then their copy
  /// or their display.
  void RunCommodityAnalysis(const std::string& reportPath);

  /// The last reports and the residue file listing, to the destination the
  /// output chooser gives (straight to the printer when g_ReportDestination
  /// is 2 already).
  void cmdPrintChronicAnalysis_Click();
  void cmdCommodity_Click();
  void cmdPrintResFl_Click();
  void ShowChronicReport();
  void showCCCreport();
  /// Prints the report of the last kind offered, without the chooser.
  void printfile();

  /// Unloads every window and ends the program.
  void ExitProgram();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  // Start-up.
  void LocateProgramFolder();
  void StartUp();
  [[noreturn]] void StopAtStart(const std::string& text, int style, const std::string& title);
  void CheckedStartUpRead(const files::Status& status);
  void CreatePopulationBoxes();

  // Menus.
  void mnuOpenRes_Click();
  void mnuClose_Click();
  void mnuHelp_Click();
  void OpenChronicResidueFile(int16_t& status);
  void ShowOpenResidueFile();

  // Options and their checks.
  void chkMOE1_Click();
  void chkMOE2_Click();
  void chkMOE3_Click();
  void chkMOE4_Click();
  void chkComplete_Click();
  void chkCritical_Click();
  void chkSaveRpt_Click();
  void ShowCriticalFields(bool shown);
  void CheckValueBox(ui::TextBox& box, const char* message);
  void CheckReportName();
  /// Shows the illegal-character message and returns true when the report
  /// name holds one of ? * / < > | or the double quote.
  bool RefuseIllegalReportName(const std::string& name);
  void cmdClear_Click();
  void cmdPAD_Click();
  bool Refuse(const std::string& message, const std::string& title, ui::Control* focus);
  bool TakeReportPath(int16_t reportKind, std::string& path);
  bool TakeEndpoints();
  bool TakeCriticalPercents();
  bool TakePopulationCodes(int16_t reportKind);

  // Reports.
  struct ReportOffer;
  void OfferReport(const ReportOffer& offer);
  bool WriteReportFile(const char* fileName, const std::string& text, const std::string& title);
  bool SummedExposure();
  void CopyRunReport(const char* fileName, const std::string& reportPath, const char* failureTitle,
                     const std::string& done, const char* doneTitle, ui::CommandButton& show);
  void SendReport(const std::string& fileName, const std::string& viewerCaption, common::FormFeedLines formFeeds,
                  const std::string& savedText, const std::string& printedText);
  bool TakeListingEndpoints();

  ChronicContext& context_;
  bool exiting_ = false;
};

}  // namespace chronic
