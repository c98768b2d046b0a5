// The dietary main program's start form and main menu, with its set-up
// panel. Its Load brings the program from nothing to a usable state: the
// program folder, the support and set-up files, the installation data and
// the crop-group membership.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmStartUp : public ui::Form {
 public:
  explicit frmStartUp(PelqContext& context);

  ui::Label Label3{*this, "Label3"};
  ui::Label Label11{*this, "Label11"};
  ui::Label Label16{*this, "Label16"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label1{*this, "Label1"};

  ui::Frame fraSetUp{*this, "fraSetUp"};
  ui::Label lblHint{fraSetUp, "lblHint"};
  ui::Label lblResPath{fraSetUp, "lblResPath"};
  ui::CommandButton cmdChangeResPath{fraSetUp, "cmdChangeResPath"};
  ui::TextBox txtresfiles{fraSetUp, "txtresfiles"};
  ui::Label lblFCFPath{fraSetUp, "lblFCFPath"};
  ui::CommandButton cmdChangeFCFpath{fraSetUp, "cmdChangeFCFpath"};
  ui::TextBox txtConsumptionFiles{fraSetUp, "txtConsumptionFiles"};
  ui::Label lblCompanyName{fraSetUp, "lblCompanyName"};
  ui::TextBox txtCompanyName{fraSetUp, "txtCompanyName"};
  ui::Label lblPgBrk{fraSetUp, "lblPgBrk"};
  ui::TextBox txtPgBrk{fraSetUp, "txtPgBrk"};
  ui::Label lblNLines{fraSetUp, "lblNLines"};
  ui::TextBox txtNLines{fraSetUp, "txtNLines"};
  ui::Label lblSourceYN{fraSetUp, "lblSourceYN"};
  ui::TextBox txtSourceYN{fraSetUp, "txtSourceYN"};
  ui::Label lblPercOrder{fraSetUp, "lblPercOrder"};
  ui::TextBox txtPercOrder{fraSetUp, "txtPercOrder"};
  ui::CommandButton cmdOkay{fraSetUp, "cmdOkay"};
  ui::CommandButton cmdCancel{fraSetUp, "cmdCancel"};
  ui::CommonDialog CommonDialog1{fraSetUp, "CommonDialog1"};

  ui::Menu mnuFiles{*this, "mnuFiles"};
  ui::Menu mnudefaultdir{mnuFiles, "mnudefaultdir"};
  ui::Menu mnuEditor{mnuFiles, "mnuEditor"};
  ui::Menu mnuExit{mnuFiles, "mnuExit"};
  ui::Menu mnuAnalysis{*this, "mnuAnalysis"};
  ui::Menu mnuExp1{mnuAnalysis, "mnuExp1"};
  ui::Menu mnuExp4{mnuAnalysis, "mnuExp4"};
  ui::Menu mnuDistview{*this, "mnuDistview"};
  ui::Menu mnuRunDistview{mnuDistview, "mnuRunDistview"};
  ui::Menu mnuHlp{*this, "mnuHlp"};
  ui::Menu mnuHelp{mnuHlp, "mnuHelp"};
  ui::Menu mnuAboutPelq{mnuHlp, "mnuAboutPelq"};

  /// Ends the program: unloads every window in the program's order, then
  /// this one, and ends the process.
  void ExitProgram();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  // Start-up.
  void LocateProgramFolder();
  void ReadSupportFile();
  void ReadInstallationData();
  void ShowVersionAndDataSet();
  void DecideProgramMenus();
  [[noreturn]] void FatalError(const std::string& text);

  // Menu commands.
  void mnudefaultdir_Click();
  void mnuEditor_Click();
  void mnuExp1_Click();
  void mnuExp4_Click();
  void mnuRunDistview_Click();
  void mnuHelp_Click();
  void mnuAboutPelq_Click();
  void StartSuiteProgram(const std::string& name, const std::string& title);

  // The set-up panel.
  void FillSetUpPanel();
  void CloseSetUpPanel();
  void ChooseFolderInto(ui::TextBox& box, const std::string& filter, const std::string& title);
  void KeepLetter(ui::TextBox& box, char first, char second);
  void cmdChangeResPath_Click();
  void cmdChangeFCFpath_Click();
  void cmdOkay_Click();
  bool TakeSetUpPanel();
  void Refuse(const std::string& message, const std::string& title, ui::TextBox& box);

  PelqContext& context_;
  bool exiting_ = false;
};

}  // namespace dietary
