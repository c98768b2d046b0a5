// The calendar program's main menu and its start-up (Main): the support
// file, the set-up file, the version line; the menu opens the set-up
// window, the master list editor, the drinking-water conversion and the
// analysis settings window, and starts the treatment editor, the library
// manager and the matching-file generator as separate programs.
#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class SorvContext;

class frmStartUp : public ui::Form {
 public:
  explicit frmStartUp(SorvContext& context);

  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::Label Label12{*this, "Label12"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label2{*this, "Label2"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuSetup{mnuFile, "mnuSetup"};
  ui::Menu mnuSupportFiles{mnuFile, "mnuSupportFiles"};
  ui::Menu mnuR89{mnuSupportFiles, "mnuR89"};
  ui::Menu mnuRUD{mnuSupportFiles, "mnuRUD"};
  ui::Menu mnuAGM{mnuSupportFiles, "mnuAGM"};
  ui::Menu mnuShelvo{mnuSupportFiles, "mnuShelvo"};
  ui::Menu mnuTier5{mnuSupportFiles, "mnuTier5"};
  ui::Menu mnuMenumatch{mnuSupportFiles, "mnuMenumatch"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuAnalysis{*this, "mnuAnalysis"};
  ui::Menu mnuCompute{mnuAnalysis, "mnuCompute"};
  ui::Menu mnuHlp{*this, "mnuHlp"};
  ui::Menu mnuHelp{mnuHlp, "mnuHelp"};
  ui::Menu mnuAboutSorvane{mnuHlp, "mnuAboutSorvane"};

  /// The start-up: support file, version line, the menu shown, set-up
  /// file, library manager item, body-height tables.  Ends the program
  /// where the support file is missing or cannot be used.
  void Main();
  /// Closes everything and ends the process; a master list editor that
  /// holds unsaved changes, or a conversion window with a series open,
  /// says why it stays and keeps the program running with every window as
  /// it was.
  void ExitProgram();
  /// The main menu's help text.
  void ShowMainMenuHelp();

 protected:
  void Design() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void ReadSupportFile();
  void ReadSetUpFileAtStart();
  void mnuR89_Click();
  void mnuRUD_Click();
  void mnuAGM_Click();
  void mnuShelvo_Click();
  void mnuTier5_Click();
  void mnuMenumatch_Click();
  void mnuCompute_Click();
  void mnuAboutSorvane_Click();
  /// Starts the program of the suite when its file is in the program
  /// folder, else shows `missing` (information icon, `title`).
  void StartSuiteProgram(const std::string& fileName, const std::string& startName, const std::string& missing,
                         const std::string& title);
  std::string ProductTitle() const;

  SorvContext& cx_;
  bool exiting_ = false;
};

}  // namespace calendar
