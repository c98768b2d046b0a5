// Leaving the route scenario window: Exit stores the scenario on screen
// and marks the route done, Cancel puts the route back as it was when the
// window was set up for it, Delete this Route clears the route; and the two pages of each kind's schedule boxes.
#include <memory>

#include "treatment/SubsetLibraryImport.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

constexpr int32_t kPageLeft = 120;
constexpr int32_t kPageWidth = 4455;
constexpr int32_t kPageHeight = 800;
constexpr int32_t kSAPageTop = 800;
constexpr int32_t kPAPageTop = 1600;

}  // namespace

void frmContact::WireLeaving() {
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdDeleteRoute.Click = [this] { cmdDeleteRoute_Click(); };
  cmdSA1120.Click = [this] { ShowPage(FraSA110, fraSA1120, kSAPageTop); };
  cmdSA110.Click = [this] { ShowPage(fraSA1120, FraSA110, kSAPageTop); };
  cmdpa1120.Click = [this] { ShowPage(fraPA110, fraPA1120, kPAPageTop); };
  cmdpa110.Click = [this] { ShowPage(fraPA1120, fraPA110, kPAPageTop); };
}

void frmContact::ShowPage(ui::Frame& hide, ui::Frame& show, int32_t top) {
  hide.SetVisible(false);
  show.Move(kPageLeft, top, kPageWidth, kPageHeight);
  show.SetVisible(true);
}

void frmContact::cmdExit_Click() {
  if (ManagerOpenStops()) return;
  EditorState& st = cx_.state;
  library::frmStandBy& standBy = cx_.shelvo.standBy;
  standBy.ShowWith("Please stand by while form is scanned and checked.");
  const std::string caption = Caption();
  SetCaption("Stand by while data are checked.");
  int16_t failed = 0;
  readschedules(st.g_CurrentRoute, st.g_CurrentScenario, failed);
  SetCaption(caption);
  if (failed != 0) return;
  const int16_t r = st.g_CurrentRoute;
  cx_.model.g_NumResidueScenarios[r] = st.g_NumScenariosOnForm;
  cx_.model.g_RouteDone[r] = 1;
  cx_.main.RouteMark(r).SetCaption(" X");
  ClearScenarioAssignments();
  clearpointerschedules();
  ClearLibraryGrids(cx_, 0);
  SetCaption(caption);
  standBy.Hide();
  Hide();
  cx_.main.Show();
}

void frmContact::ClearAndLeave(const char* standByText) {
  library::frmStandBy& standBy = cx_.shelvo.standBy;
  standBy.ShowWith(standByText);
  ClearScenarioAssignments();
  clearpointerschedules();
  ClearLibraryGrids(cx_, 0);
  Hide();
  cx_.main.Show();
  standBy.Hide();
  DoEvents();
}

void frmContact::KeepRouteOnEntry() { routeOnEntry_ = std::make_unique<TreatmentModel>(cx_.model); }

// Cancel puts the route back as it was when the window was set up for it:
// what the visit stored on the way (a scenario switch, a library chosen)
// goes too, so no half-finished route stays behind to be saved.
void frmContact::cmdCancel_Click() {
  if (ManagerOpenStops()) return;
  if (MsgBox("When you cancel this form, all information added since this form was displayed will be lost." +
                 std::string(kCrLf) + "Do you want to cancel?",
             ui::vbYesNo, "Warning") != ui::vbYes)
    return;
  const int16_t r = cx_.state.g_CurrentRoute;
  if (routeOnEntry_) {
    CopyRoute(*routeOnEntry_, cx_.model, r);
    if (r >= 1 && r <= kRoutes) cx_.main.RouteMark(r).SetCaption(cx_.model.g_RouteDone[r] != 0 ? " X" : "");
  }
  ClearAndLeave("Please stand by while form is cleared.");
}

bool frmContact::ManagerOpenStops() {
  library::frmShelvo& manager = cx_.shelvo.shelvo;
  if (!manager.Loaded() || !manager.Visible()) return false;
  MsgBox("The Library Manager is open for a library of this route. Exit the Library Manager first.",
         ui::vbInformation, "Library Manager");
  manager.Show();
  return true;
}

void frmContact::cmdDeleteRoute_Click() {
  if (ManagerOpenStops()) return;
  const int16_t r = cx_.state.g_CurrentRoute;
  if (MsgBox("Are you sure you want to delete this route (" + cx_.state.RouteName(r) + ")?",
             ui::vbYesNo | ui::vbQuestion, "Warning") != ui::vbYes)
    return;
  cx_.model.g_RouteDone[r] = 0;
  cx_.main.RouteMark(r).SetCaption("");
  ClearRouteData(r);
  ClearAndLeave("Please stand by while form is cleared.");
}

// The route's assignments, its all-week (or weekday) contact set, its
// scenarios and its library names.  The weekend set, the week mode, the
// normalisation and the hand-to-mouth values stay.
void frmContact::ClearRouteData(int16_t r) {
  if (r < 1 || r > kRoutes) return;
  TreatmentModel& m = cx_.model;
  for (int16_t kind : {kSA, kPA})
    for (int s = 1; s <= kMaxResidueScenarios; ++s) {
      m.g_NumAssigned[kind][r][s] = 0;
      m.g_Assigned[kind][r][s].fill(0);
    }
  m.g_NumContactPeriods[r][1] = 0;
  m.g_ContactThruWeek[r][1].fill(0);
  for (auto& byPeriod : m.g_ContactIndex[r][1]) byPeriod.fill(0);
  m.g_ApplicatorContactIndex[r][1].fill(0);
  for (int s = 1; s <= kMaxResidueScenarios; ++s) {
    m.g_PostAppMode[r][s] = 0;
    m.g_DegradParam[r][s][1] = 0;
    m.g_MaxPersistDays[r][s] = 0;
    m.g_ApplicatorResidueIndex[r][s] = 0;
    m.g_ThroughDay[r][s].fill(0);
    m.g_ResidueIndex[r][s][1].fill(0);
  }
  // A route reopened after its deletion starts with one scenario: a count
  // kept over scenarios of mode 0 would make the next save fail.
  m.g_NumResidueScenarios[r] = 0;
  m.g_ContactLibFile[r].clear();
  m.g_ResidueLibFile[r].clear();
}

}  // namespace treatment
