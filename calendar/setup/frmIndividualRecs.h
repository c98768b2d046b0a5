// The individual records window: the exposure of one survey participant in
// one Monte Carlo iteration under the settings of the analysis window, with
// the person's identity in place of its population choices; the report is
// shown, printed or saved.  Modeless; closed only through its buttons.
//
// The person is found through the survey's participant and SEQN indexes
// (lookup files 3 and 4).  An index that cannot be read, that ends before
// the range the support file states, or whose SEQN record names a
// participant outside the survey is refused with a message naming the file
// and what is wrong, and nothing is computed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;

/// The individual report the run leaves in the program folder.
inline constexpr const char* kIndividualReportFile = "IndRec.tmp";

class frmIndividualRecs : public ui::Form {
 public:
  explicit frmIndividualRecs(AnalysisSetUp& setUp);

  ui::Label lblPID{*this, "lblPID"};
  ui::TextBox txtPID{*this, "txtPID"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Label lblHHID{*this, "lblHHID"};
  ui::TextBox txtHHID{*this, "txtHHID"};
  ui::Label lblHHIDBound{*this, "lblHHIDBound"};
  ui::Label lblIteratation{*this, "lblIteratation"};
  ui::TextBox txtIteration{*this, "txtIteration"};
  ui::Label lblnote2{*this, "lblnote2"};
  ui::Label lblNote1{*this, "lblNote1"};
  ui::CheckBox chkScreen{*this, "chkScreen"};
  ui::CheckBox chkSaveFile{*this, "chkSaveFile"};
  ui::Label lblFileName{*this, "lblFileName"};
  ui::TextBox txtFileName{*this, "txtFileName"};
  ui::Label lblFileName2{*this, "lblFileName2"};
  ui::CheckBox chkPrinter{*this, "chkPrinter"};
  ui::CommandButton cmdIndivCalcs{*this, "cmdIndivCalcs"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void cmdIndivCalcs_Click();
  bool TargetName(std::string& target);
  bool Person(int32_t& pid);
  void Deliver(const std::string& target);
  void cmdCancel_Click();
  void cmdHelp_Click();

  AnalysisSetUp& s_;
  int16_t screenFlag_ = 0;
  int16_t printerFlag_ = 0;
  int16_t saveFlag_ = 0;
};

}  // namespace calendar
