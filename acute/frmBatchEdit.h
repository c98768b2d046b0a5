// The batch file editor: creates a batch file or opens an existing one
// (converting the older layout with a file of the "MCL" kind after each
// residue file name), edits its documentation and its entry lines as plain
// text, checks the entries and saves the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace acute {

class AcuteContext;

class frmBatchEdit : public ui::Form {
 public:
  explicit frmBatchEdit(AcuteContext& context);

  // Cancel comes first in the tab order: the window opens with the focus
  // on it, not in a text box.
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::Label Label4{*this, "Label4"};
  ui::Label lblFileName2{*this, "lblFileName2"};
  ui::Label lblYear{*this, "lblYear"};
  ui::Label lblResFileType{*this, "lblResFileType"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox txtDoc{*this, "txtDoc"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtFileList{*this, "txtFileList"};
  ui::Label lblInstructions{*this, "lblInstructions"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuNewFile{mnuFile, "mnuNewFile"};
  ui::Menu mnuOpenExisting{mnuFile, "mnuOpenExisting"};
  ui::Menu mnuSave{mnuFile, "mnuSave"};
  ui::Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuHelpBatch{*this, "mnuHelpBatch"};

  /// Checks the two text boxes and fills the lists to write; `failure` is
  /// set to 1 after any message and left otherwise.
  void checkbatchfl(int16_t& failure);
  /// Writes the lists to m_FileName, whole or not at all.
  void savebatch();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void cmdCancel_Click();
  void mnuNewFile_Click();
  void mnuOpenExisting_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuClose_Click();
  void mnuExit_Click();
  void mnuHelpBatch_Click();
  void TextBox_GotFocus();

  bool RefuseSecondFile();
  bool RefuseWithoutFile();
  /// The extension's filter, "PELQ-VIVU Batch files (*.B08)|*.B08" or
  /// without the prefix.
  std::string BatchFilter(bool named) const;
  /// The save dialog until a name is chosen that is new or may be written
  /// over; empty when cancelled.  `withExtension` gives the chosen name the
  /// batch extension before the question.
  std::string AskNewName(bool withExtension);
  void OfferFileNameOfKind();
  /// Reads an existing file into the boxes; false after a message.
  bool ReadExisting(const std::string& name);
  void ClearFile();

  AcuteContext& context_;
  bool m_FileOpen = false;
  bool m_Saved = false;
  bool m_SaveAsCancelled = false;
  std::string m_FileName;
  std::vector<std::string> m_DocLines;
  int16_t m_NDocLines = 0;
  std::vector<std::string> m_ResidueNames;
  std::vector<std::string> m_ReportNames;
  int16_t m_NPairs = 0;
};

/// The lines of a text box's text as the box shows them (each line break,
/// CR LF or a lone CR or LF, ends one); the last piece, which has no line
/// break, counts only when longer than `lastAtLeast` - 1 characters.
std::vector<std::string> SplitBoxLines(const std::string& text, size_t lastAtLeast);

/// The name the batch editor saves under: its extension replaced by the
/// batch extension `ext` (added when it has none); the folder is kept as
/// chosen.
std::string WithBatchExtension(const std::string& name, const std::string& ext);

}  // namespace acute
