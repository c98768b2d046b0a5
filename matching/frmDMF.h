// The generator's only window and start form.  Its Load brings the program
// from nothing to a usable state: the support file, the set-up file and the
// files they name.  The person then starts or opens a documentation file
// (File menu), ticks the demographic criteria of each age group, calculates
// the cohort sizes, saves the documentation and generates the matching
// file; the report buttons show one participant's records, the last size
// report and the use of every survey day.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "matching/Cohorts.h"
#include "matching/DocumentationFile.h"
#include "platform/ui/Ui.h"

namespace matching {

class MatchContext;

class frmDMF : public ui::Form {
 public:
  explicit frmDMF(MatchContext& context);

  ui::Label lbl5{*this, "lbl5"};

  ui::Frame frmDemog{*this, "frmDemog"};
  /// Element 0 is designed; 1..41 are loaded at start-up.
  ui::ControlArray<ui::CheckBox> chkGroup{frmDemog, "chkGroup"};
  ui::ControlArray<ui::Label> lblColumn{frmDemog, "lblColumn", kAgeGroups};
  ui::ControlArray<ui::Label> lblRow{frmDemog, "lblRow", 6};

  ui::Label lblDMXNTitle{*this, "lblDMXNTitle"};
  ui::Label lblCMXFileName{*this, "lblCMXFileName"};
  ui::Label lblDMFNTitle{*this, "lblDMFNTitle"};
  ui::Label lblCMFName2{*this, "lblCMFName2"};
  ui::Label lblNotesTitle{*this, "lblNotesTitle"};
  ui::TextBox txtDocNotes{*this, "txtDocNotes"};

  ui::CommandButton cmdCalcCohorts{*this, "cmdCalcCohorts"};
  ui::CommandButton cmdGenerate{*this, "cmdGenerate"};
  ui::CheckBox chkUseStatWt{*this, "chkUseStatWt"};
  ui::Label lblProgressTitle{*this, "lblProgressTitle"};
  ui::Label lblProgress2{*this, "lblProgress2"};
  ui::Label lblCohortTitle{*this, "lblCohortTitle"};
  ui::Label lblAtCohort2{*this, "lblAtCohort2"};
  ui::CommandButton cmdShowLast{*this, "cmdShowLast"};
  ui::CommandButton cmdClear{*this, "cmdClear"};

  ui::Label lblOpenFileTitle{*this, "lblOpenFileTitle"};
  ui::CommandButton cmdShow365{*this, "cmdShow365"};
  ui::CommandButton cmdCountRecs{*this, "cmdCountRecs"};
  ui::Label lblAnyTimeTitle{*this, "lblAnyTimeTitle"};
  ui::CommandButton cmdShowDiet{*this, "cmdShowDiet"};
  ui::Label lblPID{*this, "lblPID"};
  ui::TextBox txtPIDNo{*this, "txtPIDNo"};
  ui::Label lblOr{*this, "lblOr"};
  ui::Label lblHHID{*this, "lblHHID"};
  ui::TextBox txtHHID{*this, "txtHHID"};
  ui::Label lblMaker{*this, "lblMaker"};
  ui::CommonDialog CommonDialog{*this, "CommonDialog"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuNew{mnuFile, "mnuNew"};
  ui::Menu mnuExisting{mnuFile, "mnuExisting"};
  ui::Menu mnuSave{mnuFile, "mnuSave"};
  ui::Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  ui::Menu mnuUserInfo{mnuHelp, "mnuUserInfo"};
  ui::Menu mnuAbout{mnuHelp, "mnuAbout"};

  /// The cohort engine: mode 3 generates the matching file, any other
  /// value calculates the cohort sizes.  Status 0 when it finished, 1 when
  /// the cancel window stopped it, 2 when it stopped at a message of its
  /// own (data outside the survey's, a file that cannot be read or
  /// written).  Every file is closed on return.
  void RunCohortMatching(int16_t mode, int16_t& status);

  /// 0 when the PID box (or, when it is empty, the SEQN box) names a
  /// participant, with both boxes then made to agree; 1 after a message.
  void ValidatePIDEntry(int16_t& status);

  // Documentation file procedures.
  /// Mode 1 start new, 2 open existing, 3 save as.  `result` becomes 1
  /// when the caller may go on with g_DocFileName, 0 after Cancel to a
  /// question (or Yes to start new in mode 2); a cancelled dialog leaves it.
  void GetDocFileName(int16_t mode, int16_t& result);
  /// Status 1 after its message when the file cannot be written.
  void SaveDocFile(int16_t& status);
  /// Status 1 after its message when the file cannot be read whole; what
  /// was put into the window before the failure stays.
  void ReadDocFile(int16_t& status);
  void ClearMainForm();

  /// The values of the 42 criteria boxes.
  std::array<int16_t, kCriteriaBoxes> CriteriaValues() const;

  /// Ends the program: the viewer and the window go.  Notes or criteria
  /// changed since they were last saved, read or cleared are first offered
  /// for saving; Cancel, or a save that did not happen, keeps the program.
  void ExitProgram();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  // Design and start-up.
  void DesignCriteria();
  void DesignFilesAndNotes();
  void DesignButtons();
  void DesignMenus();
  void CreateCriteriaBoxes();

  // Engine buttons and the runs.
  void cmdCalcCohorts_Click();
  void cmdGenerate_Click();
  void cmdClear_Click();
  void RunEngine(int16_t mode, int16_t& status);
  void ClearProgress();
  bool CalculateCohortSizes(const CriteriaTable& criteria, const std::vector<std::string>& list, int16_t& status);
  bool GenerateMatchingFile(bool useWeights, const std::vector<std::string>& list, int16_t& status);
  bool Cancelled();
  void StopAtError(const std::string& text, int16_t& status);

  // Participant number entry.
  void txtPIDNo_KeyPress(int16_t& KeyAscii);
  void txtPIDNo_LostFocus();

  // File and Help menus.
  void mnuNew_Click();
  void mnuExisting_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuClose_Click();
  void mnuUserInfo_Click();
  void mnuAbout_Click();
  bool RefusedWhileOpen();
  void SaveAs();
  /// The documentation as the window holds it.
  DocumentationContent WindowContent() const;
  /// What the user edits of it: the notes as typed and the criteria.
  std::string EditedText() const;
  /// The window's documentation is now that of its file (or of none).
  void MarkUnchanged() { unchangedText_ = EditedText(); }
  /// True when nothing typed would be lost, after the user's answer.
  bool ReadyToLeave();
  /// ReadyToLeave's question and save before what is typed is replaced
  /// (`prompt` and `title` the question's): true when nothing would be
  /// lost, false after Cancel or a save that did not happen.
  bool ReadyToReplace(const std::string& prompt, const std::string& title);

  // Reports.
  void cmdShowLast_Click();
  void cmdShow365_Click();
  void cmdShowDiet_Click();
  void cmdCountRecs_Click();
  void OfferReport(int16_t kind);
  /// Prints the report file as the document named `caption`.
  void PrintReport(int16_t kind, const std::string& fileName, const std::string& caption);

  MatchContext& context_;
  bool exiting_ = false;
  std::string unchangedText_;  ///< EditedText() when last saved, read or cleared
};

}  // namespace matching
