// The drinking-water conversion window: a PRZM-EXAMS series of daily water
// residues (".CSV") is opened, read and checked, converted into the pair of
// drinking-water files (".PE1" header, ".PE2" daily values, formats in
// inputs/WaterFiles.h) with an optional documentation line, and summarised.
// Modeless beside the main menu.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class SorvContext;

class frmTier5Water : public ui::Form {
 public:
  explicit frmTier5Water(SorvContext& context);

  ui::Label LBLFileName{*this, "LBLFileName"};
  ui::Label lblFileName2{*this, "lblFileName2"};
  ui::Label lblFileDate{*this, "lblFileDate"};
  ui::Label lblFileDate2{*this, "lblFileDate2"};
  ui::CommandButton cmdRead{*this, "cmdRead"};
  ui::Label lblStatus{*this, "lblStatus"};
  ui::Label lblStatus2{*this, "lblStatus2"};
  ui::Label lblNYears{*this, "lblNYears"};
  ui::Label lblNYears2{*this, "lblNYears2"};
  ui::Label lblFirstYear{*this, "lblFirstYear"};
  ui::Label lblFirstYear2{*this, "lblFirstYear2"};
  ui::Label lblLastYear{*this, "lblLastYear"};
  ui::Label lblLastYear2{*this, "lblLastYear2"};
  ui::Label lblLeapYear{*this, "lblLeapYear"};
  ui::Label lblDoc{*this, "lblDoc"};
  ui::TextBox txtDoc{*this, "txtDoc"};
  ui::CommandButton cmdConvert{*this, "cmdConvert"};
  ui::Label lblComplete{*this, "lblComplete"};
  ui::CommandButton cmdSummary{*this, "cmdSummary"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuHelp{*this, "mnuHelp"};

  /// The save dialog for the header file and the conversion: 0 when the
  /// files were written (or the dialog gave no name), 1 when cancelled or
  /// failed (after the message).
  void ConvertPrzmFile(int16_t& status);

  /// True while a series is open (from Open until Close or Exit).
  bool HasOpenFile() const { return g_WaterFileOpen == 1; }

  // Window-level values.
  int16_t g_WaterFileOpen = 0;     ///< 1 from a successful Open until Close or Exit
  std::string g_WaterSourceFile;   ///< the opened ".CSV" series
  std::string g_WaterHeaderFile;   ///< ".PE1" of the last conversion
  std::string g_WaterDailyFile;    ///< ".PE2" of the last conversion

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  void mnuOpen_Click();
  void mnuClose_Click();
  void mnuExit_Click();
  void mnuHelp_Click();
  void cmdRead_Click();
  void cmdConvert_Click();
  void cmdSummary_Click();
  /// g_WaterFolder from a name the dialog returned: its folder, or the
  /// working folder for a bare name.
  void TakeWaterFolder(const std::string& name);
  void ShowValue(ui::Label& label, ui::Label& value, const std::string& text);

  SorvContext& cx_;
};

}  // namespace calendar
