// The critical exposure contribution set-up: the CEC file name and the two
// boundaries, as percentiles of the total exposure (two passes of the run)
// or as exposures (one pass).  The window has no close box; it is left
// through "Ok / E&xit" or "&Cancel CEC", and keeps its texts while hidden.
#pragma once

#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;

class frmCEC : public ui::Form {
 public:
  explicit frmCEC(AnalysisSetUp& setUp);

  ui::Label lblCECFile{*this, "lblCECFile"};
  ui::TextBox txtCECFlName{*this, "txtCECFlName"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton optPctlBounds{Frame1, "optPctlBounds"};
  ui::OptionButton optExpBounds{Frame1, "optExpBounds"};
  ui::Label lblLowPctl{Frame1, "lblLowPctl"};
  ui::TextBox txtLowPctl{Frame1, "txtLowPctl"};
  ui::Label lblHighPctl{Frame1, "lblHighPctl"};
  ui::TextBox txtHighPctl{Frame1, "txtHighPctl"};
  ui::Label lblWarning{Frame1, "lblWarning"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cndCancel{*this, "cndCancel"};
  ui::CommandButton Command1{*this, "Command1"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void optPctlBounds_Click();
  void optExpBounds_Click();
  void txtCECFlName_LostFocus();
  void txtLowPctl_LostFocus();
  void txtHighPctl_LostFocus();
  void cmdExit_Click();
  void cndCancel_Click();
  void Command1_Click();
  void Refuse(const std::string& message, ui::TextBox& box);

  AnalysisSetUp& s_;
};

}  // namespace calendar
