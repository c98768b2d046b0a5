/*
 * Connects the route scenario window's controls to their handlers and gives them their starting
 * captions, places and visibility. The constructor attaches the handlers once the member controls
 * exist, while Design sets the form's own size and font and then works through the panels, from
 * the libraries at the top to the command buttons at the bottom. Places inside a panel count from
 * that panel's frame, so a frame moves together with its contents. The split of the schedule boxes
 * into two pages is made in Pages and repeated in DesignSchedulePages, and the two must agree.
 */
#include "treatment/frmContact.h"

#include "platform/ui/Placement.h"
#include "treatment/VarnelContext.h"

namespace treatment {

// The controls are built by their member initializers before this body runs, so each Wire call
// finds them ready. The handlers set here capture this, which ties them to this object's address,
// and cx_ is a reference, so the context must outlive the window.
frmContact::frmContact(VarnelContext& context) : ui::Form(context.host, "frmContact"), cx_(context) {
  WireLeaving();
  WireContactAssignments();
  WireResidueScenario();
  WireScenarios();
  WireDisplay();
  WireLibraries();
  WireHelp();
  cmdHtM.Click = [this] { cx_.htm.Open(); };
  cmbSchedule.Click = [this] { cmbSchedule_Click(); };
}

// Runs while chkScenSA and chkScenPA are being initialized, before the constructor body, so it is
// static and works from its arguments alone. Every entry starts as the second page and the first
// eleven are then overwritten. The frames passed in must be declared ahead of the arrays in the
// class.
std::vector<ui::Control*> frmContact::Pages(ui::Frame& first, ui::Frame& second) {
  std::vector<ui::Control*> pages(kMaxSchedules + 1, &second);
  for (int i = 0; i <= 10; ++i) pages[i] = &first;
  return pages;
}

void frmContact::Form_Load() {
  calendarShown_ = 0;
  // Applied after the form's 8.25 font so that these four grids use a slightly smaller size.
  for (ui::FlexGrid* g : {&grdConPtr, &grdContactLib, &grdExposLib, &grdResPtr}) g->SetFontSize(8);
}

void frmContact::Design() {
  SetCaption("Contact and Residue Index Assignments-");
  SetWidth(15360);
  SetHeight(11160);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  DesignLibraries();
  DesignContactAssignments();
  DesignResidueScenario();
  DesignSchedulePages();
  DesignCommands();
}

void frmContact::DesignLibraries() {
  // One row per library panel. The panels share one layout and differ only in controls, captions
  // and left edge: the first covers 120 to 7560, the second 7680 to 15120, inside the form width
  // of 15360.
  const struct {
    ui::Frame* frame;
    ui::Label* title;
    const char* caption;
    ui::Label* label;
    ui::Label* name;
    const char* none;
    ui::FlexGrid* grid;
    ui::CommandButton* load;
    const char* loadCaption;
    ui::CommandButton* edit;
    ui::CommandButton* create;
    ui::CommandButton* help;
    int32_t left;
  } kLibraries[] = {
      {&fraContactLib, &Label2, "Contact Function Library", &lblContactFileName, &lblContactFileName2,
       "No file loaded", &grdContactLib, &cmdLoadContactLib, "&Load Existing Lib", &cmdEditContactLib,
       &cmdNewConLib, &cmdHelpContactLib, 120},
      {&fraResidueLib, &Label11, "Residue Function Library ", &lblResidueFileName, &lblResidueFileName2,
       "No File Loaded", &grdExposLib, &cmdLoadResidueLib, "Load Existing Lib", &cmdEditResidueLib, &cmdNewResLib,
       &cmdHelpResidueLib, 7680},
  };
  for (const auto& l : kLibraries) {
    l.frame->Move(l.left, 60, 7440, 3420);
    l.title->SetCaption(l.caption);
    l.title->SetFontBold(true);
    l.title->Move(120, 180, 2640, 255);
    l.label->SetCaption("File Name:");
    l.label->Move(120, 480, 855, 255);
    l.name->SetCaption(l.none);
    l.name->Move(1020, 480, 6300, 255);
    // The single row is the fixed heading row, so a grid has no data rows until a library fills
    // it.
    l.grid->SetRows(1);
    l.grid->SetCols(6);
    l.grid->SetFixedRows(1);
    l.grid->SetFixedCols(0);
    l.grid->Move(120, 780, 7200, 2040);
    l.load->SetCaption(l.loadCaption);
    l.load->Move(120, 2940, 1560, 375);
    l.edit->SetCaption("Edit Current Library");
    l.edit->Move(1800, 2940, 1680, 375);
    l.create->SetCaption("Create New Library");
    l.create->Move(3600, 2940, 1680, 375);
    l.help->SetCaption("Help");
    l.help->Move(6540, 2940, 795, 375);
  }
  // Only the contact panel has this box, so it stays out of the shared loop; it starts right of
  // the title, which ends at 2760.
  chkNormalize.Move(2880, 180, 4440, 255);
  // Follows the loop because the headings need the six columns set there.
  AssignGridLibrary();
}

void frmContact::DesignContactAssignments() {
  fraContactAssign.Move(120, 3540, 7440, 3840);
  Label3.SetCaption("Contact Index Assignments ");
  Label3.SetFontBold(true);
  Label3.Move(120, 180, 2640, 255);
  ui::Place(lblWeekend, "All Days of Week", 120, 480, 2400, 255);
  fraWeekMode.Move(2640, 120, 4680, 615);
  ui::Place(optContactWeek, "All Week", 120, 240, 1080, 255);
  ui::Place(optContactWeekend, "By Weekday/Weekend", 1260, 240, 1995, 255);
  cmdContactWeekend.Move(3285, 180, 1320, 375);
  // Starts hidden, in the space right of the two options: the second ends at 3255 and this button
  // begins at 3285.
  cmdContactWeekend.SetVisible(false);
  grdConPtr.Move(120, 840, 5400, 2500);
  txtEdit3.SetVisible(false);
  ui::Place(cmdHelpContactIndex, "Help", 6540, 3360, 795, 375);
}

void frmContact::DesignResidueScenario() {
  fraResidue.Move(7680, 3540, 7440, 6900);
  lblSched2.SetCaption("Scenario #1");
  lblSched2.SetFontBold(true);
  lblSched2.Move(120, 180, 2640, 255);
  ui::Place(lblTitleofGrid, "Residue Index Assignments,", 120, 480, 2400, 255);
  // A dropdown list takes no typed text, so the user can pick only scenarios already in the list.
  cmbSchedule.SetStyle(ui::vbComboDropdownList);
  cmbSchedule.Move(2760, 180, 2400, 315);
  ui::Place(cmdNewSched, "&Add new Scenario", 5400, 150, 1800, 375);
  fraScenario.Move(120, 720, 7200, 2520);
  Label12.SetCaption("<---Click box to select      available scenarios");
  Label12.SetWordWrap(true);
  Label12.Move(4680, 840, 2400, 495);
  Label13.SetCaption("Right-click on check box to see application schedule name.");
  Label13.SetWordWrap(true);
  Label13.Move(4680, 1680, 2400, 495);
  ui::Place(fraMaporDegFunc, "Post-Application Residue Assignments", 120, 3300, 7200, 615);
  ui::Place(optFunction, "Use degradation functions", 120, 240, 2760, 255);
  ui::Place(optMap, "Use residue indices", 3240, 240, 2760, 255);
  grdResPtr.Move(120, 3960, 5775, 1050);
  txtEdit2.SetVisible(false);
  Label1.SetCaption(
      "Degradation types: 1= half life (days); 2= straight line (days to 0 residue); Degradation parameter (days) set "
      "to zero negates degradation.");
  Label1.SetWordWrap(true);
  Label1.Move(120, 5040, 7200, 435);
  ui::Place(lblMaxResPersist, "Maximum period of residue persistance (1-365 days)", 120, 5580, 4200, 255);
  txtMaxResPersist.Move(4440, 5520, 840, 315);
  ui::Place(lblApplicatorIndex, "Applicator Exposure: Residue Index:", 120, 5940, 4200, 255);
  txtApplicatorIndex.Move(4440, 5880, 840, 315);
  ui::Place(cmdHelpResidueIndex, "Help", 6540, 6360, 795, 375);
  ui::Place(cmdShowCalendar, "&Show Calendar", 4920, 6360, 1500, 375);
}

// The two pages of a kind lie on the same spot, at top 800 or 1600, and only the first starts
// visible. Each page's button names the range on the other page, so caption and visibility have to
// change together when pages are swapped.
void frmContact::DesignSchedulePages() {
  const struct {
    ui::Frame* frame;
    const char* caption;
    ui::CommandButton* button;
    const char* buttonCaption;
    ui::ControlArray<ui::CheckBox>* boxes;
    int first;
    int32_t top;
    bool shown;
  } kPages[] = {{&FraSA110, "Use with Self-Application schedules:", &cmdSA1120, "Show 11-20", &chkScenSA, 0, 800, true},
                {&fraSA1120, "Use with Self-Application Schedules", &cmdSA110, "Show 1-10", &chkScenSA, 11, 800, false},
                {&fraPA110, "Use with Professional Application schedules:", &cmdpa1120, "Show 11-20", &chkScenPA, 0,
                 1600, true},
                {&fraPA1120, "Use with Professional Application schedules", &cmdpa110, "Show 1-10", &chkScenPA, 11,
                 1600, false}};
  for (const auto& p : kPages) {
    p.frame->SetCaption(p.caption);
    p.frame->Move(120, p.top, 4455, 800);
    p.frame->SetVisible(p.shown);
    p.button->SetCaption(p.buttonCaption);
    p.button->Move(3240, 420, 1080, 315);
    // Page 1 holds eleven boxes, "All" at 0 and schedules 1 to 10; page 2 starts at 11 and has no
    // "All" of its own. A different split here would place boxes by the wrong page's slots.
    const int last = p.first == 0 ? 10 : kMaxSchedules;
    for (int i = p.first; i <= last; ++i) {
      ui::CheckBox& box = (*p.boxes)(static_cast<int16_t>(i));
      const int slot = i - p.first;
      // Six boxes to a row, counted from the page's first box. Box 8 on page 1 is slot 8, column 2
      // of row 1, at left 1140 and top 510; box 14 on page 2 is slot 3, at left 1650 and top 240.
      // The sixth column ends at 3170, just short of the page button at 3240.
      ui::Place(box, i == 0 ? "All" : std::to_string(i), 120 + (slot % 6) * 510, 240 + (slot / 6) * 270, 500, 255);
    }
  }
}

void frmContact::DesignCommands() {
  ui::Place(cmdHtM, "&Dermal HtM Percent", 120, 7500, 1800, 375);
  ui::Place(cmdShowDistContact, "&Show Dist. Codes", 2040, 7500, 1800, 375);
  ui::Place(lblFileName, "RUD file:", 120, 8040, 7440, 255);
  ui::Place(cmdExit, "E&xit to RUD  Menu", 120, 8520, 2160, 495);
  ui::Place(cmdCancel, "&Cancel Changes", 2400, 8520, 2160, 495);
  ui::Place(cmdDeleteRoute, "Delete this Route", 4680, 8520, 2160, 495);
  // Each row is X1, Y1, X2, Y2 of a horizontal rule. The rules at 7440, 8400 and 9120 set off the
  // display buttons with the file name from the three leaving buttons.
  const int32_t kLines[3][4] = {{120, 7440, 7560, 7440}, {120, 8400, 7560, 8400}, {120, 9120, 7560, 9120}};
  // Same order and count as the rows of kLines, since the loop pairs them by index.
  ui::Line* lines[] = {&Line1, &Line2, &Line3};
  for (int i = 0; i < 3; ++i) {
    lines[i]->SetX1(kLines[i][0]);
    lines[i]->SetY1(kLines[i][1]);
    lines[i]->SetX2(kLines[i][2]);
    lines[i]->SetY2(kLines[i][3]);
  }
}

}  // namespace treatment
