// The calendar program's set-up window: the working-files folder, the
// folder of the intake data files, the company name, whether listings
// print sources, the order of percentile tables and the default dietary
// matching file, kept in "setupsorv.txt" (layout: common/SorvSetupFile.h).
// Modal over the main menu; it exists only while it is shown.
#pragma once

#include "calendar/SorvData.h"
#include "platform/ui/Ui.h"

namespace calendar {

class SorvContext;

/// Reads "setupsorv.txt" from the current folder, when it is there, into
/// the settings: its six values replace those in memory and the order flag
/// follows the percentile order.  kNotFound when there is no such file; any
/// other failure is a file that cannot be read or is damaged (its message
/// says why, naming the file), and the settings stay as they were.
files::Status ReadSetUpFile(SetUpSettings& settings);

class frmSetUp : public ui::Form {
 public:
  explicit frmSetUp(SorvContext& context);

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label lblHint{Frame1, "lblHint"};
  ui::Label lblResFiles{Frame1, "lblResFiles"};
  ui::TextBox txtResFiles{Frame1, "txtResFiles"};
  ui::CommandButton cmdWorkingFiles{Frame1, "cmdWorkingFiles"};
  ui::Label lblConsumptionFiles{Frame1, "lblConsumptionFiles"};
  ui::TextBox txtConsumptionFiles{Frame1, "txtConsumptionFiles"};
  ui::CommandButton cmdCSFIIPath{Frame1, "cmdCSFIIPath"};
  ui::Label lblCompanyName{Frame1, "lblCompanyName"};
  ui::TextBox txtCompanyName{Frame1, "txtCompanyName"};
  ui::Label lblSourceYN{Frame1, "lblSourceYN"};
  ui::TextBox txtSourceYN{Frame1, "txtSourceYN"};
  ui::Label lblPercentiles{Frame1, "lblPercentiles"};
  ui::TextBox txtPercentiles{Frame1, "txtPercentiles"};
  ui::Label lblDMF{Frame1, "lblDMF"};
  ui::TextBox txtDMF{Frame1, "txtDMF"};
  ui::CommandButton cmdDMF{Frame1, "cmdDMF"};
  ui::CommandButton cmdOkay{Frame1, "cmdOkay"};
  ui::CommandButton cmdCancel{Frame1, "cmdCancel"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  /// The main menu's "Set Up": the file read again when it is there, the
  /// boxes filled from the settings, the window shown modally; returns when
  /// it closes.
  void ShowSetUpForm();
  /// OK: both folders tested, every value taken, the file written, the
  /// window closed.  A folder that cannot be made current keeps the window
  /// open with the focus in its box, and nothing is written.
  void SaveSetUp();
  void BrowseWorkingFilesFolder();
  void BrowseConsumptionFilesFolder();

 protected:
  void Design() override;

 private:
  void BrowseFolderInto(ui::TextBox& box, const std::string& title, const std::string& filter);
  /// The folder typed into `box`, tested; false (after the warning) when it
  /// cannot be made the current folder.  An empty box gives "".
  bool TakeFolder(ui::TextBox& box, const std::string& what, std::string& folder);
  /// Refuses a name the set-up file cannot store: false, the focus on `box`.
  bool RefuseUnstorable(const std::string& name, ui::TextBox& box);
  void cmdDMF_Click();
  void KeepLetter(ui::TextBox& box, char first, char second);

  SorvContext& cx_;
};

}  // namespace calendar
