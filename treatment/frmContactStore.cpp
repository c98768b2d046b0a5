// Storing the route scenario window into the model: the scenario on screen
// with its schedule boxes, its mode and its residue grid, the contact grid,
// the hand-to-mouth indices, the persistence and the applicator's index,
// each value written right after its own check.  And the scenario
// selector, which stores the scenario it leaves.
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/text/NumberText.h"
#include "treatment/EntryNumbers.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// Turns the window's entries into one scenario of the model, or refuses them and leaves the route
// as it was. readschedules wraps StoreScenario in StoreRefusedLeavesRoute, which copies the model
// first and puts the route back if a check fails. The steps run in a fixed order, boxes, mode,
// contact grid, residue grid and the rest, and the first refusal ends them: RefuseStore shows its
// message and returns false. After a success the boxes and the residue grid are empty, so a caller
// must load another scenario, start a new one or leave the window.
constexpr int kMapCols = kMaxDayRows + 1;

// The whole number a text starts with, rounded; negatives count as 0.
double IndexOf(const std::string& text) {
  return std::max(0.0, numtext::RoundHalfEven(numtext::LeadingNumber(text)));
}

// A record number of the table; an entry beyond the 16-bit range is none.
bool InLibrary(const LibraryTable& t, double i) {
  // The range tests come first, on the double, so that the cast and the array access see only 1 to
  // kMaxLibRecords. A number within MaxRec can still have no record: its RowOfRec entry is then 0.
  return i >= 1 && i <= t.MaxRec && i <= kMaxLibRecords && t.RowOfRec[static_cast<int>(i)] != 0;
}

}  // namespace

void frmContact::StoreRefusedLeavesRoute(int16_t route, const std::function<void(int16_t&)>& store,
                                         int16_t& failed) {
  failed = 0;
  // The state just before this store, not that of the window's opening: a schedule that
  // NumberedRule moved earlier in the visit stays moved after a refusal.
  const auto before = std::make_unique<TreatmentModel>(cx_.model);
  store(failed);
  // The checks store each value right after its own check: a refusal
  // would leave the values before it in the model, a route that its checks
  // refuse, which a save would write.
  if (failed != 0) CopyRoute(*before, cx_.model, route);
}

void frmContact::readschedules(int16_t route, int16_t scenario, int16_t& failed) {
  StoreRefusedLeavesRoute(route, [&](int16_t& f) { StoreScenario(route, scenario, f); }, failed);
}

void frmContact::StoreScenario(int16_t route, int16_t scenario, int16_t& failed) {
  failed = 0;
  TreatmentModel& m = cx_.model;
  const int16_t r = route;
  const int16_t s = scenario;
  if (r < 1 || r > kRoutes || s < 1 || s > kMaxResidueScenarios) return;
  if (r == kInhalation || r == kDermal) m.g_ContactNormalized[r] = chkNormalize.Value() == ui::vbChecked ? 1 : 0;
  StoreAssigned(chkScenSA, kSA, r, s);
  StoreAssigned(chkScenPA, kPA, r, s);
  const bool degradation = optFunction.Value();
  m.g_PostAppMode[r][s] = degradation ? kModeDegradation : kModeThroughDays;
  readcontactschedule(failed);
  if (failed != 0) return;
  grdResPtr.SetVisible(false);
  // The second check runs only if the first passes, so the person gets one message at a time, and
  // the entries stay in the window to be corrected.
  if (!StoreResidueGrid(r, s, degradation) || !StoreOtherInputs(r, s)) {
    failed = 1;
    return;
  }
  ClearScenarioAssignments();
  grdResPtr.SetVisible(false);
  if (degradation) {
    for (int c = 0; c <= 2; ++c) grdResPtr.SetTextMatrix(2, c, "");
  } else {
    for (int32_t row = 1; row <= 2; ++row)
      for (int c = 1; c < std::min(grdResPtr.Cols(), kMapCols); ++c) grdResPtr.SetTextMatrix(row, c, "");
  }
  grdResPtr.SetVisible(true);
}

// The enabled boxes that are ticked, in schedule order; all of them ticked
// (or none enabled) with "All" enabled is the all-schedules marker.
void frmContact::StoreAssigned(ui::ControlArray<ui::CheckBox>& boxes, int16_t kind, int16_t r, int16_t s) {
  TreatmentModel& m = cx_.model;
  auto& list = m.g_Assigned[kind][r][s];
  int16_t& count = m.g_NumAssigned[kind][r][s];
  list.fill(0);
  if (boxes(0).Value() == ui::vbChecked) {
    list[1] = -1;
    count = 1;
    return;
  }
  int16_t n = 0;
  bool unticked = false;
  for (int16_t i = 1; i <= kMaxSchedules; ++i) {
    // Disabled boxes count neither way. With 1, 2 and 5 enabled, ticks on 1 and 5 give the list 1,
    // 5 and a count of 2; ticks on all three give -1 and a count of 1.
    if (!boxes(i).Enabled()) continue;
    if (boxes(i).Value() == ui::vbChecked) list[++n] = i;
    else unticked = true;
  }
  count = n;
  // Covers an "All" that AllRule unticked quietly while every enabled box was still ticked.
  if (!unticked && boxes(0).Enabled()) {
    list.fill(0);
    list[1] = -1;
    count = 1;
  }
}

bool frmContact::RefuseStore(const std::string& message, int style, const std::string& title, ui::Control& focus,
                             int32_t row, int32_t col) {
  grdResPtr.SetVisible(true);
  // cmdExit_Click returns on a failure without hiding the stand-by window, so it has to go here,
  // before the message.
  cx_.shelvo.standBy.Hide();
  if (row >= 0) {
    grdResPtr.SetRow(row);
    grdResPtr.SetCol(col);
  }
  MsgBox(message, style, title);
  if (focus.CanTakeFocus()) focus.SetFocus();
  return false;
}

bool frmContact::StoreResidueGrid(int16_t r, int16_t s, bool degradation) {
  TreatmentModel& m = cx_.model;
  const LibraryTable& t = m.g_ResLib;
  ui::FlexGrid& g = grdResPtr;
  const int dayCol = degradation ? 0 : 1;
  const double i = IndexOf(g.TextMatrix(2, dayCol));
  if (i == 0 || i > t.MaxRec)
    return RefuseStore("Under Post Application Residue Assignments, the residue index" + numtext::LeadingBlankText(i) +
                           " is invalid. There is no corresponding distribution in the Residue Function Library",
                       ui::vbInformation, "Warning", g, 2, dayCol);
  // The first test catches 0 and numbers above MaxRec, this one a gap in the table: with MaxRec
  // 40, 41 gets the first message and a 12 without a record the second.
  if (!InLibrary(t, i))
    return RefuseStore("Under Post Application Residue Assignments, you must specify a valid application day residue "
                       "function index (there is no distribution in the residue library at index" +
                           numtext::LeadingBlankText(i) + " ).",
                       ui::vbInformation, "Warning", g, 2, dayCol);
  m.g_ResidueIndex[r][s][1][1] = static_cast<int16_t>(i);
  if (!degradation) return StoreThroughDays(r, s);
  const double type = numtext::Int(numtext::LeadingNumber(g.TextMatrix(2, 1)));
  if (type != 1 && type != 2)
    return RefuseStore("Under Residue Index Assignment, the degradation function code can only be 1 (half-life method) "
                       "or 2 (straight-line method).",
                       ui::vbOKOnly, "Warning", g, 2, 1);
  // Entry 2 holds the type code in this mode and the first span's index in the other, so it can
  // only be read together with g_PostAppMode.
  m.g_ResidueIndex[r][s][1][2] = static_cast<int16_t>(type);
  // Text that is no number is blanked first; LeadingNumber alone would take "30 days" as 30.
  if (!numtext::IsNumeric(g.TextMatrix(2, 2))) g.SetTextMatrix(2, 2, "");
  const double p = numtext::LeadingNumber(g.TextMatrix(2, 2));
  if (p < 0 || p > 365)
    return RefuseStore("Under Residue Index Assignment, the degradation parameter must be greater than zero and less "
                       "than 365.",
                       ui::vbOKOnly, "Warning", g, 2, 2);
  m.g_DegradParam[r][s][1] = static_cast<float>(p);
  return true;
}

bool frmContact::StoreThroughDays(int16_t r, int16_t s) {
  TreatmentModel& m = cx_.model;
  const LibraryTable& t = m.g_ResLib;
  ui::FlexGrid& g = grdResPtr;
  const int lastCol = std::min(g.Cols(), kMapCols) - 1;
  g.SetTextMatrix(1, 1, "0");
  auto& days = m.g_ThroughDay[r][s];
  days[1] = 0;
  int n = 1;
  for (int c = 2; c <= lastCol; ++c) {
    const double v = numtext::LeadingNumber(g.TextMatrix(1, c));
    // Empty columns are skipped and the days packed: 7, blank, 14 give days[2] = 7, days[3] = 14
    // and n = 3, the day of application included. An entry of 0.4 counts, rounds to 0 and is then
    // refused by the check below.
    if (v > 0) days[++n] = Stored16(numtext::RoundHalfEven(v));
  }
  m.g_NumThroughDayRows[r][s] = static_cast<int16_t>(n);
  for (int k = 2; k <= n; ++k)
    if (days[k] > 365 || days[k] <= days[k - 1])
      return RefuseStore("The 'Through day' entries under Post Application Residue Assignments for this schedule has "
                         "a problem. The appication day must be set to 0 and each subsequent day must have a value "
                         "greater than the day before. The highest day value cannot exceed 365.",
                         ui::vbOKOnly, "Warning!", g, 1, k);
  auto& index = m.g_ResidueIndex[r][s][1];
  // Entry 1 was just written by StoreResidueGrid and stays. The rest is cleared so that a shorter
  // list leaves no old indices, nor a type code, behind it.
  std::fill(index.begin() + 2, index.end(), 0);
  int stored = 1;
  for (int c = 2; c <= lastCol; ++c) {
    if (!numtext::IsNumeric(g.TextMatrix(2, c))) g.SetTextMatrix(2, c, "");
    // Blank and 0 mean no entry; 0.4 passes this test, becomes 0 in IndexOf and is refused.
    if (numtext::LeadingNumber(g.TextMatrix(2, c)) <= 0) continue;
    const double i = IndexOf(g.TextMatrix(2, c));
    if (!InLibrary(t, i))
      return RefuseStore("Under Post Application Residue Assignments, the residue index" +
                             numtext::LeadingBlankText(i) +
                             " is invalid. There is no corresponding distribution in the Residue Function Library.",
                         ui::vbInformation, "Warning", g, 2, c);
    index[++stored] = static_cast<int16_t>(i);
  }
  return true;
}

bool frmContact::StoreOtherInputs(int16_t r, int16_t s) {
  TreatmentModel& m = cx_.model;
  grdResPtr.SetVisible(true);
  const LibraryTable& contact = m.g_ConLib;
  for (int p = 1; p <= kMaxPopulations; ++p) {
    const int16_t index = m.g_HtMIndex[p];
    // These indices come from the model, not from the residue grid; 0 passes as no assignment.
    if (index != 0 && !(index >= 1 && index <= kMaxLibRecords && contact.RowOfRec[index] != 0))
      return RefuseStore("Under Hand-to-Mouth Assignments, for population " + cx_.state.PopulationName(p) +
                             " the contact index" + numtext::LeadingBlankText(index) +
                             " is invalid. There is no corresponding distribution in the Contact Function Library.",
                         ui::vbInformation, "Warning", grdResPtr);
  }
  const std::string persistText = txtMaxResPersist.Text();
  // ParseNumber's result is dereferenced without a test, so IsNumeric has to come first; other
  // text counts as 0 and is refused below.
  const double persist = numtext::IsNumeric(persistText) ? numtext::RoundHalfEven(*numtext::ParseNumber(persistText)) : 0;
  // Beyond the 16-bit range the persistence is out of its 1..365 range.
  if (persist > 32767 || persist < -32768)
    return RefuseStore("Maximum period of residue persistence must be between 1 and 365.", ui::vbInformation,
                       "Residue input parameters", txtMaxResPersist);
  // A 0 is written before the next check refuses it; StoreRefusedLeavesRoute then undoes it.
  m.g_MaxPersistDays[r][s] = static_cast<int16_t>(persist);
  if (persist == 0)
    return RefuseStore("The maximum active exposure period (days)cannot be set to 0.", ui::vbOKOnly, "",
                       txtMaxResPersist);
  const bool applicator = m.g_ProbSelfApp > 0 && cx_.state.g_AdultsIncluded == 1;
  if (!applicator) {
    // Without an applicator the box is not read, and an index from earlier is cleared.
    m.g_ApplicatorResidueIndex[r][s] = 0;
    return true;
  }
  const double a = numtext::RoundHalfEven(numtext::LeadingNumber(txtApplicatorIndex.Text()));
  const LibraryTable& residue = m.g_ResLib;
  if (a <= 0)
    return RefuseStore("The Applicator Residue Index cannot be set to zero.", ui::vbInformation,
                       "Applicator Residue Index", txtApplicatorIndex);
  if (a > residue.MaxRec)
    return RefuseStore("The Applicator Residue Index" + numtext::LeadingBlankText(a) +
                           " is invalid. There is no corresponding distribution in the Residue Function Library.",
                       ui::vbInformation, "Applicator Residue Index", txtApplicatorIndex);
  if (!InLibrary(residue, a))
    return RefuseStore("There is no distribution record in the current residue library with 'Applicator Exposure: "
                       "Residue Index' =" +
                           numtext::LeadingBlankText(a) + ".",
                       ui::vbInformation, "Applicator Residue Index", txtApplicatorIndex);
  m.g_ApplicatorResidueIndex[r][s] = static_cast<int16_t>(a);
  return true;
}

// ------------------------------------------------------------ the selector

std::string frmContact::ScenarioLabel(int16_t s) const {
  return "Scenario #" + std::to_string(s) + " of " + std::to_string(cx_.state.g_NumScenariosOnForm);
}

void frmContact::cmbSchedule_Click() {
  EditorState& st = cx_.state;
  const int16_t s = static_cast<int16_t>(cmbSchedule.ListIndex() + 1);
  if (s < 1) return;
  if (s != st.g_CurrentScenario) {
    int16_t failed = 0;
    readschedules(st.g_CurrentRoute, st.g_CurrentScenario, failed);
    if (failed != 0) {
      grdResPtr.SetVisible(true);
      grdResPtr.SetFocus();
      // This raises Click again, but s then equals g_CurrentScenario, so the refused store is not
      // repeated.
      cmbSchedule.SetListIndex(static_cast<int16_t>(st.g_CurrentScenario - 1));
      lblSched2.SetCaption(cmbSchedule.List(static_cast<int16_t>(st.g_CurrentScenario - 1)) + " of " +
                           std::to_string(st.g_NumScenariosOnForm));
      return;
    }
    // Must come before setupschedule, whose ticks run the box rules: with the old number, the
    // rules would find the new scenario's own schedules in its list and ask to take them away.
    st.g_CurrentScenario = s;
    setupschedule(s);
  }
  lblSched2.SetCaption(ScenarioLabel(s));
  grdResPtr.SetVisible(true);
}

}  // namespace treatment
