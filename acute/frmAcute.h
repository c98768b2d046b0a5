// The acute program's main window, as far as its input files go: the
// start-up that reads the support and set-up files, the File menu's opening
// of residue and batch files and of the batch file editor, and the
// residue-file panel that shows the open file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace acute {

class AcuteContext;

class frmAcute : public ui::Form {
 public:
  explicit frmAcute(AcuteContext& context);

  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  ui::Label lblStart{*this, "lblStart"};

  ui::Frame fraResFile{*this, "fraResFile"};
  ui::Label lblResfl1{fraResFile, "lblResfl1"};
  ui::Label lblResfl2{fraResFile, "lblResfl2"};
  ui::Label lblDate2{fraResFile, "lblDate2"};
  ui::Label lblChemName{fraResFile, "lblChemName"};
  ui::Label lblChemName2{fraResFile, "lblChemName2"};
  ui::Label lblDefault{fraResFile, "lblDefault"};

  ui::Frame frmParam{*this, "frmParam"};
  ui::TextBox txtMOE{frmParam, "txtMOE"};
  ui::TextBox txtMOE2{frmParam, "txtMOE2"};
  ui::Frame fraLineItem{frmParam, "fraLineItem"};

  ui::TextBox txtComment{*this, "txtComment"};
  ui::CommandButton cmdBatch{*this, "cmdBatch"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuOpenRes{mnuFile, "mnuOpenRes"};
  ui::Menu mnuOpenBatch{mnuFile, "mnuOpenBatch"};
  ui::Menu mnuBatchEdit{mnuFile, "mnuBatchEdit"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};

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

  /// Opens a batch file and reads the residue file of every entry, stopping
  /// at the first refusal; `bu` 0 done, 1 cancelled or refused.
  void batchsetup(int16_t& bu);

  /// Unloads every window and ends the program.
  void mnuExit_Click();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  void mnuOpenRes_Click();
  void mnuOpenBatch_Click();
  void mnuBatchEdit_Click();

  AcuteContext& context_;
  bool exiting_ = false;
};

/// The file name as the residue-file panel shows it: folders and drive
/// removed; a name longer than 50 characters as "..." and its last 47.
std::string PanelFileName(const std::string& name);

/// The question when a file chosen in a dialog does not exist: OK returns
/// to the dialog, Cancel to `returnTo` ("main menu", "Batch Editor").
std::string MissingFilePrompt(const std::string& name, const std::string& returnTo);

/// A file's date and time on disk as the panel shows it,
/// "mm-dd-yyyy hh:mm:ss"; empty when there is no such file.
std::string PanelFileDate(const std::string& name);

}  // namespace acute
