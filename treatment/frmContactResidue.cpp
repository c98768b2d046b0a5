// The residue assignment scenario of the route scenario window: loading a
// scenario into the window, the residue grid's two layouts and the switch
// between them, the grid's edit box and the persistence box.
#include <algorithm>

#include "platform/text/NumberText.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// Shows one stored residue scenario of a route and lets the person change its kind. setupschedule
// takes the scenario from the model, ticks its schedule boxes, picks the layout from the stored
// mode and has FillResidueGrid put the numbers in. In both layouts row 2 is the entry row for the
// indices, the day of application standing in column 1 of the through-day layout and in column 0
// of the degradation one. g_ScenarioModeOnForm tells the option handlers which layout is up;
// unless the click is muted, it has to be set before an option button is, or the handler asks its
// question.
constexpr int kMapCols = kMaxDayRows + 1;  // the day of application and 100 spans
constexpr int kMaxNameShown = 50;

}  // namespace

void frmContact::WireResidueScenario() {
  residueEntry_.Wire(true, [this](bool shiftTab) { ResidueTab(shiftTab); });
  // Typed text goes into the grid's cells when a cell is left and again when the edit box loses
  // focus, since the option handlers and StoreResidueGrid read only the cells.
  grdResPtr.LeaveCell = [this] { residueEntry_.CommitToCurrent(); };
  txtEdit2.LostFocus = [this] {
    // A cell never remembered goes to the day of application's index row.
    if (residueEntry_.editCol < 1) residueEntry_.editCol = 0;
    if (residueEntry_.editRow < 1) residueEntry_.editRow = 2;
    residueEntry_.CommitToRemembered();
  };
  optFunction.Click = [this] { optFunction_Click(); };
  optMap.Click = [this] { optMap_Click(); };
  txtMaxResPersist.LostFocus = [this] { txtMaxResPersist_LostFocus(); };
}

void frmContact::AssignGridMap() {
  ui::FlexGrid& g = grdResPtr;
  // Taken before SetCols widens the grid, since the column count is what tells the layouts apart:
  // 3 columns in the degradation layout, kMapCols here.
  const bool fromFunction = g.Cols() < kMapCols;
  g.SetVisible(false);
  g.SetRows(3);
  g.SetCols(kMapCols);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.Move(g.Left(), g.Top(), 5775, 1050);
  for (int c = 0; c < kMapCols; ++c) {
    g.SetColWidth(c, c == 0 ? 1350 : c == 1 ? 1000 : 800);
    g.SetColAlignment(c, ui::flexAlignCenterCenter);
    g.SetFixedAlignment(c, ui::flexAlignCenterCenter);
    g.SetTextMatrix(0, c, c == 0 ? "" : c == 1 ? "Day of App" : "Post App");
  }
  g.SetTextMatrix(1, 0, "  Through Day:");
  g.SetTextMatrix(2, 0, "Residue Index:");
  g.SetTextMatrix(1, 1, "");
  g.SetTextMatrix(2, 1, "");
  // The other layout's heading above its parameter is no through-day.
  if (fromFunction) g.SetTextMatrix(1, 2, "");
  Label1.SetVisible(false);
  g.SetVisible(true);
}

void frmContact::AssignGridFunction() {
  ui::FlexGrid& g = grdResPtr;
  g.SetVisible(false);
  g.SetRows(3);
  g.SetCols(3);
  g.SetFixedCols(0);
  g.SetFixedRows(2);
  g.Move(g.Left(), g.Top(), 4150, 820);
  const char* const kSecond[] = {"Residue Index", "Degrad. Type", "Degrad. Param"};
  for (int c = 0; c < 3; ++c) {
    g.SetColWidth(c, 1350);
    g.SetColAlignment(c, ui::flexAlignCenterCenter);
    g.SetFixedAlignment(c, ui::flexAlignCenterCenter);
    g.SetTextMatrix(1, c, kSecond[c]);
    g.SetTextMatrix(2, c, "");
  }
  g.SetTextMatrix(0, 0, "Day of Applic");
  g.SetTextMatrix(0, 1, "Post App");
  Label1.SetVisible(true);
  g.SetVisible(true);
}

void frmContact::setupschedule(int16_t s) {
  TreatmentModel& m = cx_.model;
  const EditorState& st = cx_.state;
  const int16_t r = st.g_CurrentRoute;
  if (r < 1 || r > kRoutes || s < 1 || s > kMaxResidueScenarios) return;
  const std::string& file = st.g_TreatmentFileName;
  const size_t slash = file.find_last_of("\\/");
  lblFileName.SetCaption("RUD File: " + (file.size() > kMaxNameShown
                                             ? "..." + file.substr(file.size() - kMaxNameShown)
                                             : slash == std::string::npos ? file : file.substr(slash + 1)));
  // TickAssigned only ticks, so the boxes must be clear on entry; a scenario switch gets this from
  // readschedules, which clears them after storing. g_CurrentScenario must already be s, as the
  // box rules treat the other scenarios as rivals.
  TickAssigned(chkScenSA, kSA, r, s);
  TickAssigned(chkScenPA, kPA, r, s);
  if (m.g_PostAppMode[r][s] == kModeThroughDays) {
    // Set before the option button, so that its Click finds the mode already in force and returns
    // without asking. A mode that is not kModeThroughDays, 0 included, takes the degradation
    // layout.
    m.g_ScenarioModeOnForm[s] = kModeThroughDays;
    optMap.SetValue(true);
    AssignGridMap();
  } else {
    m.g_ScenarioModeOnForm[s] = kModeDegradation;
    optFunction.SetValue(true);
    AssignGridFunction();
  }
  AssignContactPtrGrid();
  if (m.g_ContactWeekMode[r] != 0) {
    optContactWeekend.SetValue(true);
    lblWeekend.SetCaption("Week Days Only");
    cx_.state.g_WeekendSetOnForm = 0;
    cmdContactWeekend.SetCaption("Show WeekEnds");
  } else {
    optContactWeek.SetValue(true);
    lblWeekend.SetCaption("All Days of Week");
  }
  SetContactGrid();
  FillResidueGrid(r, s);
  txtMaxResPersist.SetText(std::to_string(m.g_MaxPersistDays[r][s]));
  const bool applicator = m.g_ProbSelfApp > 0 && st.g_AdultsIncluded == 1;
  txtApplicatorIndex.SetText(applicator ? std::to_string(m.g_ApplicatorResidueIndex[r][s]) : "");
}

// Ticking a box runs its rules; a box the schedule list names outside
// 1..20 has no box.
void frmContact::TickAssigned(ui::ControlArray<ui::CheckBox>& boxes, int16_t kind, int16_t r, int16_t s) {
  const TreatmentModel& m = cx_.model;
  const auto& list = m.g_Assigned[kind][r][s];
  // -1 in the first entry stands for all schedules, as StoreAssigned writes it; every enabled box
  // is ticked, box 0 ("All") among them.
  if (list[1] == -1) {
    for (int16_t i = 0; i <= kMaxSchedules; ++i)
      if (boxes(i).Enabled()) boxes(i).SetValue(ui::vbChecked);
    return;
  }
  const int count = std::clamp<int>(m.g_NumAssigned[kind][r][s], 0, kMaxSchedules);
  for (int k = 1; k <= count; ++k)
    if (list[k] >= 1 && list[k] <= kMaxSchedules) boxes(list[k]).SetValue(ui::vbChecked);
}

void frmContact::FillResidueGrid(int16_t r, int16_t s) {
  const TreatmentModel& m = cx_.model;
  ui::FlexGrid& g = grdResPtr;
  g.SetVisible(false);
  const auto& index = m.g_ResidueIndex[r][s][1];
  if (m.g_PostAppMode[r][s] == kModeThroughDays) {
    // Column j shows entry j, so a count of 4 fills columns 1 to 4, three of them after the day of
    // application. Column 2 of the index row is written whatever the count; a 0 there is skipped
    // again when the grid is stored.
    const int n = std::clamp<int>(m.g_NumThroughDayRows[r][s], 0, kMaxDayRows);
    g.SetTextMatrix(1, 1, "0");
    for (int j = 2; j <= n; ++j) g.SetTextMatrix(1, j, std::to_string(m.g_ThroughDay[r][s][j]));
    g.SetTextMatrix(2, 1, std::to_string(index[1]));
    g.SetTextMatrix(2, 2, std::to_string(index[2]));
    for (int j = 3; j <= n; ++j) g.SetTextMatrix(2, j, std::to_string(index[j]));
  } else if (m.g_PostAppMode[r][s] == kModeDegradation) {
    g.SetTextMatrix(2, 0, std::to_string(index[1]));
    g.SetTextMatrix(2, 1, std::to_string(index[2]));
    g.SetTextMatrix(2, 2, numtext::ShortText(m.g_DegradParam[r][s][1]));
  }
  // The first scrolling column leftmost: in the degradation layout, which
  // has no fixed column, every column stays in view.
  g.SetLeftCol(g.FixedCols());
  g.SetVisible(true);
}

void frmContact::optFunction_Click() {
  TreatmentModel& m = cx_.model;
  const int16_t c = cx_.state.g_CurrentScenario;
  // This also ends the Click that follows when a "No" in optMap_Click sets this button back: the
  // mode is still kModeDegradation, so no second question comes.
  if (suppressFunctionClick_ || c < 0 || c > kMaxResidueScenarios || m.g_ScenarioModeOnForm[c] == kModeDegradation)
    return;
  if (MsgBox("Under Post Application Residue Assignment, if you change the schedule type from 'Use residue indices' "
             "to 'Use degradation functions' all index assignments beyond the application day will be dropped." +
                 std::string(kCrLf) + "Are you sure you want to do this?",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes) {
    optMap.SetValue(true);
    return;
  }
  m.g_ScenarioModeOnForm[c] = kModeDegradation;
  // Read before AssignGridFunction blanks row 2. The index moves from column 1 to column 0:
  // indices 12, 14 and 15 become 12 with an empty type and parameter.
  const double d = numtext::RoundHalfEven(numtext::LeadingNumber(grdResPtr.TextMatrix(2, 1)));
  AssignGridFunction();
  grdResPtr.SetVisible(false);
  grdResPtr.SetTextMatrix(2, 1, "");
  grdResPtr.SetTextMatrix(2, 2, "");
  grdResPtr.SetTextMatrix(2, 0, numtext::LeadingBlankText(d));
  grdResPtr.SetVisible(true);
}

void frmContact::optMap_Click() {
  TreatmentModel& m = cx_.model;
  const int16_t c = cx_.state.g_CurrentScenario;
  if (c < 0 || c > kMaxResidueScenarios || m.g_ScenarioModeOnForm[c] == kModeThroughDays) return;
  if (MsgBox("Under Residue Index Assigment, if you change schedule type from 'Use degradation functions' to 'Use "
             "residue indices' the degradation type and parameter will be dropped." +
                 std::string(kCrLf) + "Are you sure you want to do this?",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes) {
    optFunction.SetValue(true);
    return;
  }
  m.g_ScenarioModeOnForm[c] = kModeThroughDays;
  // Column 0 must be read now, as AssignGridMap writes the row label "Residue Index:" over it.
  const double d = numtext::RoundHalfEven(numtext::LeadingNumber(grdResPtr.TextMatrix(2, 0)));
  AssignGridMap();
  // AssignGridMap leaves the cell at row 2, column 2 alone, so an old degradation parameter of 30
  // would otherwise stay as the index of the first span.
  for (int32_t row = 1; row <= 2; ++row)
    for (int col = 1; col <= 2; ++col) grdResPtr.SetTextMatrix(row, col, "");
  grdResPtr.SetTextMatrix(1, 1, "0");
  grdResPtr.SetTextMatrix(2, 1, numtext::LeadingBlankText(d));
}

void frmContact::txtMaxResPersist_LostFocus() {
  // Rounded to whole days before the test, ties to the even number: 365.4 counts as 365 and
  // passes, 0.5 counts as 0 and is refused.
  const double d = numtext::RoundHalfEven(numtext::LeadingNumber(txtMaxResPersist.Text()));
  if (d >= 1 && d <= 365) return;
  MsgBox("Maximum period of residue persistence must be between 1 and 365.", ui::vbInformation,
         "Residue input parameters");
  if (txtMaxResPersist.CanTakeFocus()) txtMaxResPersist.SetFocus();
}

// Shift+Tab stops at column 1; Tab runs on to column 0 of the next row.
void frmContact::ResidueTab(bool shiftTab) {
  ui::FlexGrid& g = grdResPtr;
  const int32_t row = g.Row();
  const int32_t col = g.Col();
  if (shiftTab) {
    if (col > 1) g.SetCol(col - 1);
    return;
  }
  if (col < g.Cols() - 1) {
    g.SetCol(col + 1);
  } else if (row < g.Rows() - 1) {
    g.SetRow(row + 1);
    g.SetCol(0);
  }
}

}  // namespace treatment
