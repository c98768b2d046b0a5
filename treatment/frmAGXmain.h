// The treatment editor's main window: the header of the treatment scenario
// (documentation, file, treatment type, chemical, comment, completed
// routes, percent of households treated, schedule types, populations and
// the shares of self- and professional application) and the menus of the
// file commands, the listings, the schedule and scenario windows and help.
// Its handlers are spread over a few source files by subject.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace treatment {

class VarnelContext;

class frmAGXmain : public ui::Form {
 public:
  explicit frmAGXmain(VarnelContext& context);

  ui::Frame fraDocumentation{*this, "fraDocumentation"};
  ui::TextBox txtDoc{fraDocumentation, "txtDoc"};

  ui::Frame fraFile{*this, "fraFile"};
  ui::Label lblFileName{fraFile, "lblFileName"};
  ui::Label lblFileName2{fraFile, "lblFileName2"};
  ui::Label lblPath{fraFile, "lblPath"};
  ui::Label lblPath2{fraFile, "lblPath2"};
  ui::Label lblDate1{fraFile, "lblDate1"};
  ui::Label lblDate2{fraFile, "lblDate2"};
  ui::Label lblTreatName{fraFile, "lblTreatName"};
  ui::ComboBox cmbTreatment{fraFile, "cmbTreatment"};
  ui::Label lblChemName{fraFile, "lblChemName"};
  ui::TextBox txtChemName{fraFile, "txtChemName"};
  ui::Label lblComment{fraFile, "lblComment"};
  ui::TextBox txtComment{fraFile, "txtComment"};
  ui::Label lblRoutes{fraFile, "lblRoutes"};
  ui::Label lblInhalation{fraFile, "lblInhalation"};
  ui::Label lblDermal{fraFile, "lblDermal"};
  ui::Label lblOral{fraFile, "lblOral"};
  ui::Label lblInhalation2{fraFile, "lblInhalation2"};
  ui::Label lblDermal2{fraFile, "lblDermal2"};
  ui::Label lblOral2{fraFile, "lblOral2"};
  ui::Label lblInfo{fraFile, "lblInfo"};

  ui::Frame fraRegion{*this, "fraRegion"};
  ui::Frame fraDefinedBy{fraRegion, "fraDefinedBy"};
  ui::OptionButton optByRegion{fraDefinedBy, "optByRegion"};
  ui::OptionButton optUSOverall{fraDefinedBy, "optUSOverall"};
  ui::CommandButton cmdPercentHHHelp{fraRegion, "cmdPercentHHHelp"};
  ui::Frame fraRegions{fraRegion, "fraRegions"};
  /// Element 0 the U.S. overall, 1 to 9 the regions in fraRegions.
  ui::ControlArray<ui::Label> lblRegion{*this, "lblRegion", {&fraRegion, &fraRegions, &fraRegions, &fraRegions,
                                                              &fraRegions, &fraRegions, &fraRegions, &fraRegions,
                                                              &fraRegions, &fraRegions}};
  ui::ControlArray<ui::TextBox> txtRegionProb{*this, "txtRegionProb",
                                              {&fraRegion, &fraRegions, &fraRegions, &fraRegions, &fraRegions,
                                               &fraRegions, &fraRegions, &fraRegions, &fraRegions, &fraRegions}};
  /// The "%" beside region i is element i - 1.
  ui::ControlArray<ui::Label> lblRegionPercent{fraRegions, "lblRegionPercent", 9};
  ui::Label lblPercentUS{fraRegion, "lblPercentUS"};

  ui::Frame fraProfApp{*this, "fraProfApp"};
  ui::OptionButton optPAModel1{fraProfApp, "optPAModel1"};
  ui::OptionButton optPAModel2{fraProfApp, "optPAModel2"};
  ui::Frame fraSelfApp{*this, "fraSelfApp"};
  ui::OptionButton optSAModel1{fraSelfApp, "optSAModel1"};
  ui::OptionButton optSAModel2{fraSelfApp, "optSAModel2"};

  ui::Frame fraPops{*this, "fraPops"};
  ui::CommandButton cmdHelpPops{fraPops, "cmdHelpPops"};
  ui::ControlArray<ui::CheckBox> chkPop{fraPops, "chkPop", 6};

  ui::Frame fraSites{*this, "fraSites"};
  ui::Label lblSelf{fraSites, "lblSelf"};
  ui::TextBox txtPrSA{fraSites, "txtPrSA"};
  ui::Label lblSelfPercent{fraSites, "lblSelfPercent"};
  ui::Label lblProf{fraSites, "lblProf"};
  ui::TextBox txtPrPA{fraSites, "txtPrPA"};
  ui::Label lblProfPercent{fraSites, "lblProfPercent"};
  ui::Label lblTotal{fraSites, "lblTotal"};

  ui::Label lblStartMsg{*this, "lblStartMsg"};
  ui::Line Line3{*this, "Line3"};
  ui::Line Line4{*this, "Line4"};
  ui::Line Line5{*this, "Line5"};
  ui::Line Line6{*this, "Line6"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::Menu mnufile{*this, "mnufile"};
  ui::Menu mnuNew{mnufile, "mnuNew"};
  ui::Menu mnuOpen{mnufile, "mnuOpen"};
  ui::Menu mnuAppend{mnufile, "mnuAppend"};
  ui::Menu mnuSave{mnufile, "mnuSave"};
  ui::Menu mnuSaveAs{mnufile, "mnuSaveAs"};
  ui::Menu mnuPrint{mnufile, "mnuPrint"};
  ui::Menu mnuScreen{mnuPrint, "mnuScreen"};
  ui::Menu mnuPrinter{mnuPrint, "mnuPrinter"};
  ui::Menu mnuSendToFile{mnuPrint, "mnuSendToFile"};
  ui::Menu mnuClose{mnufile, "mnuClose"};
  ui::Menu mnuExit{mnufile, "mnuExit"};
  ui::Menu mnuAppScen{*this, "mnuAppScen"};
  ui::Menu mnuAppScenSA{mnuAppScen, "mnuAppScenSA"};
  ui::Menu mnuAppScenPA{mnuAppScen, "mnuAppScenPA"};
  ui::Menu mnuScheds{*this, "mnuScheds"};
  ui::Menu mnuInhalation{mnuScheds, "mnuInhalation"};
  ui::Menu mnuOral{mnuScheds, "mnuOral"};
  ui::Menu mnuDermal{mnuScheds, "mnuDermal"};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  ui::Menu mnuHelpMenu{mnuHelp, "mnuHelpMenu"};
  ui::Menu mnuHelpForms{mnuHelp, "mnuHelpForms"};
  ui::Menu mnuAbout{mnuHelp, "mnuAbout"};

  // Methods the commands share.

  /// Reads and checks the header fields into the model; with `saveFlag`
  /// also that every schedule of a completed route has a residue scenario.
  /// `errorFlag` is 1 after a check failed (its message shown).
  void readmain(int16_t saveFlag, int16_t& errorFlag);
  /// Checks before a save that each kind with a share above 0 has
  /// schedules whose day-of-week probabilities add up to 1.
  void checkapps(int16_t& errorFlag);
  /// Asks for a new file: kind 1 a treatment file, 2 a listing file.
  /// Status 0 with the chosen name, 1 when the user gave up.
  void GetFileName(std::string& name, int16_t kind, int16_t& status);
  /// Asks for the name to save under and writes the file.  Status 0 when
  /// written; non-zero when cancelled, declined or not written.
  void SaveAs2(std::string& name, int16_t& status);
  /// The window as for a file without content.
  void clearmain();
  /// Exit: refused while a window over the file is open
  /// (FileWindowOpenStops); offers to save, closes every window and ends
  /// the program; returns when the user kept the editor open.
  void ExitEditor();
  /// True when the named file has changes it does not hold yet: a box of
  /// the window was edited (g_TreatmentSaved 0), or what the windows stored
  /// into the model differs from what was last opened or saved.
  bool FileChanged();
  /// Sets the route scenario window up for g_CurrentRoute and shows it;
  /// false when it refused (its message shown; the window untouched).
  bool SetUpContactForm();
  /// The completed-route mark of a route (1..3).
  ui::Label& RouteMark(int16_t route);
  /// True, after a message naming the window to close first (which is
  /// brought forward), while the route scenario window or the library
  /// manager opened from it is open: they act on the open file alone.
  bool RouteWindowOpenStops();
  /// True, after the message naming the window to close first (which is
  /// brought forward), while any window showing part of the open file is
  /// open: the route scenario window (as RouteWindowOpenStops) or a
  /// schedule window.  The commands that replace or end the file call it.
  bool FileWindowOpenStops();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  // Start-up.
  void FindCalendarFolder();
  void ReadCalendarSetupFile();

  // File commands.
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuAppend_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuClose_Click();
  /// Save As from its checks on (readmain, checkapps, the temporary
  /// names, SaveAs2, the labels); true when the file was written.
  bool SaveAsChain();
  /// Writes the model to `name` and says whether it was saved.
  void WriteAndConfirm(const std::string& name, int16_t& status);
  /// The model as it is now is the file's content (after an open, a new
  /// file or a save).
  void RememberSavedContent();
  /// True after the message when a route's library has a temporary name.
  bool TemporaryLibraryNamed(bool saveAs);
  /// An existing ".RUD" file chosen in the open dialog; "" when given up.
  std::string ChooseExistingFile(const std::string& title);
  bool ShowDialog(bool save);
  void ShowFileName();
  void MarkCompletedRoutes();
  void LoadRouteLibraries();
  void FillFromModel();
  void EnableScheduleGroups(bool selfApplication, bool professional);

  // Application schedules.
  void WireSchedules();
  /// The Application Schedules item of a kind.
  void ScheduleMenu(int16_t kind);

  // Exposure scenarios.
  void WireRoutes();
  /// The Exposure Scenarios item of a route.
  void RouteMenu(int16_t route);

  // Listings and help.
  void WireListingAndHelp();
  void ListingCommand(int16_t destination);
  void mnuHelpForms_Click();

  // Fields.
  void WireFields();
  /// True when a file is named; otherwise the message that one must be.
  bool FileNamed();
  void cmbTreatment_DropDown();
  void PercentageRules(ui::TextBox& own, ui::TextBox& other, bool selfBox);
  void RegionRules(int16_t i);
  void ApplyRangeRules();
  /// The rules the focused box runs when it is left: a menu command takes
  /// no focus, so they run before its values are read.
  void ApplyFocusedBoxRules();
  /// Marks the file changed when a box is edited while a file is named.
  void BoxEdited();
  void StoreDocumentation();
  bool SchedulesHaveScenarios();

  void DesignFileFrame();
  void DesignRegions();
  void DesignSchedulesAndPopulations();
  void DesignMenus();

  VarnelContext& cx_;
  bool exiting_ = false;
};

}  // namespace treatment
