// The route scenario window: one exposure route of the treatment on screen
// with its contact and residue libraries, the contact index assignments
// (all week, or weekday and weekend sets), the residue assignment
// scenarios tied to application schedules, and the commands that leave
// it: Exit stores and marks the route done, Cancel leaves it as it was when
// the window was set up for it, Delete this Route clears it.  The main window's route items set it up for a route
// (frmAGXmain::SetUpContactForm) and it stays beside the main window.
// Its handlers are spread over a few source files by area.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "treatment/GridEntry.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

class VarnelContext;

class frmContact : public ui::Form {
 public:
  explicit frmContact(VarnelContext& context);

  // Window commands.
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdDeleteRoute{*this, "cmdDeleteRoute"};
  ui::Label lblFileName{*this, "lblFileName"};
  ui::Line Line1{*this, "Line1"};
  ui::Line Line2{*this, "Line2"};
  ui::Line Line3{*this, "Line3"};

  // The contact library.
  ui::Frame fraContactLib{*this, "fraContactLib"};
  ui::Label Label2{fraContactLib, "Label2"};
  ui::Label lblContactFileName{fraContactLib, "lblContactFileName"};
  ui::Label lblContactFileName2{fraContactLib, "lblContactFileName2"};
  ui::FlexGrid grdContactLib{fraContactLib, "grdContactLib"};
  ui::CommandButton cmdLoadContactLib{fraContactLib, "cmdLoadContactLib"};
  ui::CommandButton cmdEditContactLib{fraContactLib, "cmdEditContactLib"};
  ui::CommandButton cmdNewConLib{fraContactLib, "cmdNewConLib"};
  ui::CommandButton cmdHelpContactLib{fraContactLib, "cmdHelpContactLib"};
  ui::CheckBox chkNormalize{fraContactLib, "chkNormalize"};

  // The residue library.
  ui::Frame fraResidueLib{*this, "fraResidueLib"};
  ui::Label Label11{fraResidueLib, "Label11"};
  ui::Label lblResidueFileName{fraResidueLib, "lblResidueFileName"};
  ui::Label lblResidueFileName2{fraResidueLib, "lblResidueFileName2"};
  ui::FlexGrid grdExposLib{fraResidueLib, "grdExposLib"};
  ui::CommandButton cmdLoadResidueLib{fraResidueLib, "cmdLoadResidueLib"};
  ui::CommandButton cmdEditResidueLib{fraResidueLib, "cmdEditResidueLib"};
  ui::CommandButton cmdNewResLib{fraResidueLib, "cmdNewResLib"};
  ui::CommandButton cmdHelpResidueLib{fraResidueLib, "cmdHelpResidueLib"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // Contact index assignments.
  ui::Frame fraContactAssign{*this, "fraContactAssign"};
  ui::Label Label3{fraContactAssign, "Label3"};
  ui::Label lblWeekend{fraContactAssign, "lblWeekend"};
  ui::Frame fraWeekMode{fraContactAssign, "fraWeekMode"};
  ui::OptionButton optContactWeek{fraWeekMode, "optContactWeek"};
  ui::OptionButton optContactWeekend{fraWeekMode, "optContactWeekend"};
  ui::CommandButton cmdContactWeekend{fraWeekMode, "cmdContactWeekend"};
  ui::FlexGrid grdConPtr{fraContactAssign, "grdConPtr"};
  ui::TextBox txtEdit3{fraContactAssign, "txtEdit3"};
  ui::CommandButton cmdHelpContactIndex{fraContactAssign, "cmdHelpContactIndex"};

  // The residue assignment scenario.
  ui::Frame fraResidue{*this, "fraResidue"};
  ui::Label lblSched2{fraResidue, "lblSched2"};
  ui::Label lblTitleofGrid{fraResidue, "lblTitleofGrid"};
  ui::ComboBox cmbSchedule{fraResidue, "cmbSchedule"};
  ui::CommandButton cmdNewSched{fraResidue, "cmdNewSched"};
  ui::Frame fraScenario{fraResidue, "fraScenario"};
  ui::Frame FraSA110{fraScenario, "FraSA110"};
  ui::CommandButton cmdSA1120{FraSA110, "cmdSA1120"};
  ui::Frame fraSA1120{fraScenario, "fraSA1120"};
  ui::CommandButton cmdSA110{fraSA1120, "cmdSA110"};
  ui::Frame fraPA110{fraScenario, "fraPA110"};
  ui::CommandButton cmdpa1120{fraPA110, "cmdpa1120"};
  ui::Frame fraPA1120{fraScenario, "fraPA1120"};
  ui::CommandButton cmdpa110{fraPA1120, "cmdpa110"};
  /// Element 0 "All", element i schedule i: 0 to 10 on page 1, 11 to 20 on
  /// page 2.
  ui::ControlArray<ui::CheckBox> chkScenSA{*this, "chkScenSA", Pages(FraSA110, fraSA1120)};
  ui::ControlArray<ui::CheckBox> chkScenPA{*this, "chkScenPA", Pages(fraPA110, fraPA1120)};
  ui::Label Label12{fraScenario, "Label12"};
  ui::Label Label13{fraScenario, "Label13"};
  ui::Frame fraMaporDegFunc{fraResidue, "fraMaporDegFunc"};
  ui::OptionButton optFunction{fraMaporDegFunc, "optFunction"};
  ui::OptionButton optMap{fraMaporDegFunc, "optMap"};
  ui::FlexGrid grdResPtr{fraResidue, "grdResPtr"};
  ui::TextBox txtEdit2{fraResidue, "txtEdit2"};
  ui::Label Label1{fraResidue, "Label1"};
  ui::Label lblMaxResPersist{fraResidue, "lblMaxResPersist"};
  ui::TextBox txtMaxResPersist{fraResidue, "txtMaxResPersist"};
  ui::Label lblApplicatorIndex{fraResidue, "lblApplicatorIndex"};
  ui::TextBox txtApplicatorIndex{fraResidue, "txtApplicatorIndex"};
  ui::CommandButton cmdHelpResidueIndex{fraResidue, "cmdHelpResidueIndex"};
  ui::CommandButton cmdShowCalendar{fraResidue, "cmdShowCalendar"};

  // Hand-to-mouth and the distribution display.
  ui::CommandButton cmdHtM{*this, "cmdHtM"};
  ui::CommandButton cmdShowDistContact{*this, "cmdShowDistContact"};

  /// The library grid of a kind (1 contact, 2 residue) and its label.
  ui::FlexGrid& LibraryGrid(int16_t kind) { return kind == 2 ? grdExposLib : grdContactLib; }
  ui::Label& LibraryLabel(int16_t kind) { return kind == 2 ? lblResidueFileName2 : lblContactFileName2; }

  // ------------------------------------------------ contact assignments

  /// The contact grid's layout: labels of the included populations and of
  /// the applicator.
  void AssignContactPtrGrid();
  /// Shows set 1 (all week or weekdays) or set 2 (weekends) of the route.
  void SetContactGrid();
  void SetContactGridWeekend();
  /// Checks the contact grid and stores it into the set on screen; sets
  /// `error` to 1 after the refusal's message, leaves it otherwise.
  void readcontactschedule(int16_t& error);
  /// Blanks the contact grid and the residue grid's data cells.
  void clearpointerschedules();
  /// The headings of the two library grids.
  void AssignGridLibrary();

  // ------------------------------------------------ residue scenarios

  /// Puts scenario s of the current route on screen, with the contact
  /// grid's set 1.
  void setupschedule(int16_t s);
  /// The residue grid in the through-day and the degradation layout.
  void AssignGridMap();
  void AssignGridFunction();
  /// Stores the window into scenario `scenario` of `route`: the schedule
  /// boxes, the mode, the contact grid, the residue grid, hand-to-mouth,
  /// persistence and applicator.  `failed` is 1 after a refusal's message;
  /// the route's data are then as they were before the call.
  void readschedules(int16_t route, int16_t scenario, int16_t& failed);
  /// Keeps a copy of the route on screen as it is now, for Cancel.
  void KeepRouteOnEntry();
  /// True, after a message, while the library manager opened from this
  /// window is open: the route on screen is neither left nor replaced
  /// then, so that the manager's return finds the route it came from.
  bool ManagerOpenStops();
  /// The embedded library manager's road back: its Exit and its Save As.
  void ReturnFromManager();
  void LibrarySavedAs(const std::string& name);

  /// Unticks every schedule box, each change running the boxes' rules.
  void ClearScenarioAssignments();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  /// The containers of a schedule box array: page 1 for 0..10, page 2 for
  /// 11..20.
  static std::vector<ui::Control*> Pages(ui::Frame& first, ui::Frame& second);

  void DesignLibraries();
  void DesignContactAssignments();
  void DesignResidueScenario();
  void DesignSchedulePages();
  void DesignCommands();

  // Leaving.
  void WireLeaving();
  void cmdExit_Click();
  void cmdCancel_Click();
  void cmdDeleteRoute_Click();
  void ClearRouteData(int16_t route);
  /// Leaves for the main window after the grids are cleared.
  void ClearAndLeave(const char* standByText);
  void ShowPage(ui::Frame& hide, ui::Frame& show, int32_t top);

  // Contact assignments.
  void WireContactAssignments();
  void optContactWeek_Click();
  void optContactWeekend_Click();
  void cmdContactWeekend_Click();
  void FillContactSet(int16_t set);
  void ContactTab(bool shiftTab);
  /// Reads the index of cell (row, col) and checks it against the
  /// contact library; `who` names the population ("for population X") in
  /// the messages.  False after the refusal.
  bool ContactIndexAt(int32_t row, int32_t col, bool applicator, const std::string& name, int16_t& index);
  bool RefuseContact(const std::string& message, const std::string& title, int style, int16_t& error);

  // Residue scenario.
  void WireResidueScenario();
  void optFunction_Click();
  void optMap_Click();
  void txtMaxResPersist_LostFocus();
  void ResidueTab(bool shiftTab);
  void FillResidueGrid(int16_t route, int16_t s);
  void TickAssigned(ui::ControlArray<ui::CheckBox>& boxes, int16_t kind, int16_t route, int16_t s);

  // Storing.
  /// Runs `store` for the route; when it fails (`failed` non-zero) the
  /// route's data are put back as they were before it.
  void StoreRefusedLeavesRoute(int16_t route, const std::function<void(int16_t&)>& store, int16_t& failed);
  void StoreScenario(int16_t route, int16_t scenario, int16_t& failed);
  void StoreAssigned(ui::ControlArray<ui::CheckBox>& boxes, int16_t kind, int16_t route, int16_t s);
  bool StoreResidueGrid(int16_t route, int16_t s, bool degradation);
  bool StoreThroughDays(int16_t route, int16_t s);
  bool StoreOtherInputs(int16_t route, int16_t s);
  /// A refusal of storing: the grid shown, the stand-by window hidden, the
  /// message, the focus on `focus` (at cell row, col of the residue grid).
  bool RefuseStore(const std::string& message, int style, const std::string& title, ui::Control& focus,
                   int32_t row = -1, int32_t col = -1);

  void WireHelp();

  // Libraries.
  void WireLibraries();
  std::string& RouteLibrary(int16_t kind);
  ui::CommandButton& LibraryHelp(int16_t kind);
  void LoadExistingLibrary(int16_t kind);
  void CreateNewLibrary(int16_t kind);
  void EditCurrentLibrary(int16_t kind);
  /// Prepares the embedded manager for the kind and opens `name` in it
  /// (a new library when empty); the status of OpenLibraryFromEditor.
  int16_t OpenManager(int16_t kind, const std::string& name, bool edit);

  // Distribution display.
  void WireDisplay();
  bool IndexCellReacts(bool contact) const;
  void ShowDistribution(bool contact);

  // Scenario selector, new scenarios and the schedule boxes.
  void cmbSchedule_Click();
  std::string ScenarioLabel(int16_t s) const;
  void WireScenarios();
  ui::ControlArray<ui::CheckBox>& Boxes(int16_t kind);
  /// The rules of a numbered box and of "All", and "All" following the
  /// numbered boxes of its kind.
  void NumberedRule(int16_t kind, int16_t i);
  void AllRule(int16_t kind);
  void AllFollowUp(int16_t kind);
  /// A change of a box that runs none of the rules.
  void SetBoxQuietly(ui::CheckBox& box, int16_t value);
  void ShowScheduleName(int16_t kind, int16_t i);
  void cmdNewSched_Click();
  void cmdShowCalendar_Click();

  VarnelContext& cx_;
  /// The route on screen as it was when the window was set up for it.
  std::unique_ptr<TreatmentModel> routeOnEntry_;
  /// Set while "Add new Scenario" chooses the degradation option itself.
  bool suppressFunctionClick_ = false;
  bool boxRulesOff_ = false;
  /// Label12 as it was when the right button went down on a box.
  std::string label12Caption_;
  ui::Color label12Back_ = 0;
  int16_t calendarShown_ = 0;
  GridEntry contactEntry_{grdConPtr, txtEdit3};
  GridEntry residueEntry_{grdResPtr, txtEdit2};
};

}  // namespace treatment
