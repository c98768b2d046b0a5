// The report specifications window: which distributions, page headers and
// summary percentiles the acute reports show and the CEC report's minimum
// contribution, kept in "AcutSpec.txt" for every later run.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace acute {

struct AcuteReportSpecs;

class frmReportSpecs : public ui::Form {
 public:
  /// `specs` is the program's AcuteReportSpecs, which the window sets from
  /// the file when it loads and from its boxes when they are saved.
  frmReportSpecs(ui::Host& host, AcuteReportSpecs& specs);

  ui::Label lblNote{*this, "lblNote"};
  ui::CheckBox chkUsers{*this, "chkUsers"};
  ui::CheckBox chkPerCapita{*this, "chkPerCapita"};
  ui::CheckBox chkHeaderAll{*this, "chkHeaderAll"};
  ui::CheckBox chkSpecMinPerc{*this, "chkSpecMinPerc"};
  ui::TextBox txtMinPerc{*this, "txtMinPerc"};
  ui::Label lblPerc{*this, "lblPerc"};
  ui::Frame fraSummaryPerc{*this, "fraSummaryPerc"};
  /// Box i is summary percentile index i (90 % to 99.9 %).
  ui::ControlArray<ui::CheckBox> chkSumPerc{fraSummaryPerc, "chkSumPerc", 7};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdSave{*this, "cmdSave"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void chkSpecMinPerc_Click();
  void chkSumPerc_Click(int16_t index);
  void cmdHelp_Click();
  void cmdSave_Click();

  AcuteReportSpecs& specs_;
  bool loading_ = false;
};

}  // namespace acute
