// The advanced water window: the PRZM-EXAMS drinking-water file of the run,
// a ".PE1" header with its ".PE2" partner of daily values.  Shown modally
// over the settings window; only "OK / &Exit" stores a water file.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;

class frmAdvWater : public ui::Form {
 public:
  explicit frmAdvWater(AnalysisSetUp& setUp);

  ui::CheckBox chkPEWaterRes{*this, "chkPEWaterRes"};
  ui::Label lblPRZMFileName{*this, "lblPRZMFileName"};
  ui::TextBox txtPRZMFileName{*this, "txtPRZMFileName"};
  ui::CommandButton cmdShowPRZM{*this, "cmdShowPRZM"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommonDialog CommonDialog2{*this, "CommonDialog2"};

 protected:
  void Design() override;

 private:
  void chkPEWaterRes_Click();
  void PickWaterFile();
  void cmdExit_Click();
  void cmdHelp_Click();
  void ShowFileControls(bool shown);

  AnalysisSetUp& s_;
  /// The start folder of the PE1 dialog: the working folder at its first
  /// opening while the program runs.
  std::string startFolder_;
};

/// The ".PE2" partner of a PE1 name: the name without its last three
/// characters, then "PE2".
std::string WaterPartnerName(const std::string& pe1);

}  // namespace calendar
