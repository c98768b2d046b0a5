// The Exposure Scenarios menu of the main window: the route scenario
// window set up for a route and adjusted to it; and the guard of the
// windows that show part of the open file.
#include <initializer_list>
#include <string>

#include "treatment/SubsetLibraryImport.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

const char* const kNormalizeCaptions[] = {"", "Contact Amt based on Ratio of average BR to resting BR",
                                          "Contact Normalized to Percent of Body Surface Area", ""};

}  // namespace

void frmAGXmain::WireRoutes() {
  mnuInhalation.Click = [this] { RouteMenu(kInhalation); };
  mnuDermal.Click = [this] { RouteMenu(kDermal); };
  mnuOral.Click = [this] { RouteMenu(kOral); };
}

ui::Label& frmAGXmain::RouteMark(int16_t route) {
  return route == kInhalation ? lblInhalation : route == kDermal ? lblDermal : lblOral;
}

void frmAGXmain::RouteMenu(int16_t route) {
  EditorState& st = cx_.state;
  frmContact& w = cx_.contact;
  if (w.ManagerOpenStops()) return;
  if (w.Visible()) {
    // What was typed in the open window stays: its own route comes forward
    // as it is, another route waits until the window is closed.
    if (route == st.g_CurrentRoute) w.Show();
    else RouteWindowOpenStops();
    return;
  }
  st.g_CurrentRoute = route;
  SetUpContactForm();
  w.SetCaption("Contact and Residue Index Assignments: Exposure Route = " + st.RouteName(route));
  if (route == kOral) {
    w.chkNormalize.SetVisible(false);
  } else {
    w.chkNormalize.SetVisible(true);
    w.chkNormalize.SetValue(cx_.model.g_ContactNormalized[route] != 0 ? ui::vbChecked : ui::vbUnchecked);
    w.chkNormalize.SetCaption(kNormalizeCaptions[route]);
  }
  w.cmdHtM.SetEnabled(route == kDermal);
  w.cmdSA110.Click();
  w.cmdpa110.Click();
  w.optContactWeekend.SetValue(cx_.model.g_ContactWeekMode[route] != 0);
}

bool frmAGXmain::RouteWindowOpenStops() {
  frmContact& w = cx_.contact;
  if (w.ManagerOpenStops()) return true;
  if (!w.Visible()) return false;
  MsgBox("The route window of " + cx_.state.RouteName(cx_.state.g_CurrentRoute) +
             " is open over this file. Close it first ('Exit to RUD Menu' or 'Cancel Changes').",
         ui::vbInformation, "Exposure Scenarios");
  w.Show();
  return true;
}

bool frmAGXmain::FileWindowOpenStops() {
  if (RouteWindowOpenStops()) return true;
  // A schedule window stores into the file that is open when its Return is
  // pressed: it holds the file it was filled from until it is closed.
  for (ui::Form* w : std::initializer_list<ui::Form*>{&cx_.apps1, &cx_.apps2}) {
    if (!w->Loaded() || !w->Visible()) continue;
    const int16_t kind = w == &cx_.apps1 ? cx_.apps1.Kind() : cx_.apps2.Kind();
    MsgBox(std::string("The schedule window of ") + (kind == kSA ? "Self-Application" : "Professional Application") +
               " is open over this file. Close it first ('Exit to RUD Menu' or 'Cancel Changes').",
           ui::vbInformation, "Application Schedules");
    w->Show();
    return true;
  }
  return false;
}

bool frmAGXmain::SetUpContactForm() {
  EditorState& st = cx_.state;
  TreatmentModel& m = cx_.model;
  frmContact& w = cx_.contact;
  int16_t error = 0;
  readmain(0, error);
  if (error != 0) return false;
  st.g_TreatmentSaved = 0;
  if (m.g_Schedules[kSA].NumSchedules == 0 && m.g_Schedules[kPA].NumSchedules == 0) {
    MsgBox("You must set up at least one self-application or professional-application schedule before you can "
           "g_Assign contact/residue schedules to those Schedules.",
           ui::vbOKOnly, "Warning");
    return false;
  }
  const int16_t r = st.g_CurrentRoute;
  bool failed = false;
  for (int16_t kind : {int16_t{1}, int16_t{2}}) {
    LibraryTable& t = m.Library(kind);
    std::string& name = kind == 1 ? m.g_ContactLibFile[r] : m.g_ResidueLibFile[r];
    if (m.g_RouteDone[r] == 0) {
      // A new route has no library: no index of another route's library
      // counts as one of its records.
      t.Forget();
    } else if (!failed) {
      failed = ImportLibrary(cx_, kind, name, true) != 0;
    } else {
      // One failure serves both libraries: the residue library is only
      // checked.
      CheckLibraryOnly(cx_, kind, name);
    }
    if (failed) continue;
    FillLibraryGrid(cx_, kind);
    w.LibraryLabel(kind).SetCaption(name);
  }
  const float p = m.g_ProbSelfApp;
  const float professional = 1.0f - p;
  w.chkScenSA(0).SetEnabled(p != 0);
  w.chkScenPA(0).SetEnabled(professional != 0);
  for (int16_t i = 1; i <= kMaxSchedules; ++i) {
    w.chkScenSA(i).SetEnabled(m.g_Schedules[kSA].SchedProb[i] > 0 && p > 0);
    w.chkScenPA(i).SetEnabled(m.g_Schedules[kPA].SchedProb[i] > 0 && professional > 0);
  }
  w.AssignGridLibrary();
  st.g_NumScenariosOnForm = m.g_NumResidueScenarios[r] != 0 ? m.g_NumResidueScenarios[r] : 1;
  w.cmbSchedule.Clear();
  for (int k = 1; k <= st.g_NumScenariosOnForm; ++k) w.cmbSchedule.AddItem("Residue Scenario #" + std::to_string(k));
  st.g_CurrentScenario = 1;
  w.cmbSchedule.SetListIndex(0);
  w.setupschedule(1);
  w.txtApplicatorIndex.SetEnabled(st.g_AdultsIncluded != 0);
  w.lblApplicatorIndex.SetEnabled(st.g_AdultsIncluded != 0);
  w.KeepRouteOnEntry();
  w.Show();
  return true;
}

}  // namespace treatment
