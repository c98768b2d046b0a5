// The residue scenarios of a route: adding one, and tying the scenario on
// screen to schedules through the schedule boxes, whose rules keep each
// schedule with one scenario of the route: a box ticked for a schedule
// that another scenario serves asks to take it from there, and "All"
// follows the numbered boxes.  The rules run on every change of a box, by
// the person or by the window, nested as they arise.
#include "platform/text/Strings.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// Keeps the schedule boxes, the lists in g_Assigned and g_NumAssigned and the scenario count in
// step. The ticks of the scenario on screen live only in the boxes until readschedules stores
// them, while a schedule taken from another scenario leaves that scenario's list in the model at
// once. A change of a box runs NumberedRule or AllRule; AllFollowUp then sets box 0, which can run
// AllRule again, and boxRulesOff_ cuts this chain. A new scenario starts only after the one on
// screen has been stored without a refusal.
constexpr ui::Color kNameBackColor = ui::RGB(255, 255, 128);

}  // namespace

void frmContact::WireScenarios() {
  for (int16_t kind : {kSA, kPA}) {
    Boxes(kind).SetHandlers([this, kind](ui::CheckBox& box) {
      const int16_t i = box.Index();
      box.Click = [this, kind, i] {
        if (boxRulesOff_) return;
        if (i == 0) AllRule(kind);
        else NumberedRule(kind, i);
      };
      box.MouseDown = [this, kind, i](int16_t Button, int16_t, float, float) {
        if (Button == ui::vbRightButton) ShowScheduleName(kind, i);
      };
      box.MouseUp = [this](int16_t Button, int16_t, float, float) {
        if (Button != ui::vbRightButton) return;
        Label12.SetBackColor(label12Back_);
        Label12.SetCaption(label12Caption_);
      };
    });
  }
  cmdNewSched.Click = [this] { cmdNewSched_Click(); };
  cmdShowCalendar.Click = [this] { cmdShowCalendar_Click(); };
}

ui::ControlArray<ui::CheckBox>& frmContact::Boxes(int16_t kind) { return kind == kSA ? chkScenSA : chkScenPA; }

void frmContact::NumberedRule(int16_t kind, int16_t i) {
  const EditorState& st = cx_.state;
  TreatmentModel& m = cx_.model;
  ui::ControlArray<ui::CheckBox>& boxes = Boxes(kind);
  const int16_t r = st.g_CurrentRoute;
  const int16_t c = st.g_CurrentScenario;
  const int16_t n = st.g_NumScenariosOnForm;
  if (boxes(i).Value() == ui::vbChecked && n >= 2 && r >= 1 && r <= kRoutes) {
    for (int16_t j = 1; j <= n && j <= kMaxResidueScenarios; ++j) {
      if (j == c) continue;
      auto& list = m.g_Assigned[kind][r][j];
      int16_t& count = m.g_NumAssigned[kind][r][j];
      const int last = std::min<int>(count, kMaxSchedules);
      for (int k = 1; k <= last; ++k) {
        // -1 marks scenario j as holding all schedules and never equals i, so its list stays as it
        // is. A self-application tick stays too and only "All" goes off; a professional one is
        // taken back.
        if (list[k] == -1) {
          if (kind == kSA) {
            MsgBox("All Self-Application schedules are currently assigned to scenario #" + std::to_string(j) +
                       ". Before saving this file you must return to that scenario and reassign individual "
                       "Self-Application schedules. ",
                   ui::vbOKOnly, "Assigning residue scenarios to application schedules");
            boxes(0).SetValue(ui::vbUnchecked);
          } else {
            MsgBox("All Professional Application schedules are currently assigned to residue scenario #" +
                       std::to_string(j) +
                       ". You must return to that scenario and g_Assign individual PA schedules before you can "
                       "g_Assign scenario #" +
                       std::to_string(c) + " to any Professional Application schedule.",
                   ui::vbOKOnly, "Sorry!");
            boxes(i).SetValue(ui::vbUnchecked);
          }
        }
        if (list[k] != i) continue;
        const std::string text =
            kind == kSA ? "Self-Application Schedule #" + std::to_string(i) + " has already been assigned to scenario #"
                        : "Professional Application Schedule #" + std::to_string(i) +
                              " has already been assigned to residue scenario #";
        if (MsgBox(text + std::to_string(j) + ". Are you sure you want to change this assignment?", ui::vbYesNo,
                   "Warning") != ui::vbYes) {
          // The untick runs this rule again for the now empty box, and that inner run does
          // AllFollowUp, so returning here leaves "All" up to date.
          boxes(i).SetValue(ui::vbUnchecked);
          return;
        }
        // Taken out of scenario j at once: the entries after it move up.
        for (int q = k; q < count; ++q) list[q] = list[q + 1];
        // With 3, 7, 9 and a count of 3, taking out 7 gives 3, 9, 0 and a count of 2. last keeps
        // the old count, so the loop still visits the emptied entry, whose 0 matches no box.
        list[count] = 0;
        --count;
      }
    }
  }
  AllFollowUp(kind);
}

void frmContact::AllRule(int16_t kind) {
  const EditorState& st = cx_.state;
  TreatmentModel& m = cx_.model;
  ui::ControlArray<ui::CheckBox>& boxes = Boxes(kind);
  const int16_t r = st.g_CurrentRoute;
  const int16_t c = st.g_CurrentScenario;
  const int16_t n = st.g_NumScenariosOnForm;
  if (boxes(0).Value() != ui::vbChecked) {
    // "All" cannot be taken off alone: with every enabled box still ticked, AllFollowUp ticks it
    // again. Unticking a numbered box takes it off.
    AllFollowUp(kind);
    return;
  }
  if (n >= 2 && r >= 1 && r <= kRoutes) {
    bool othersHold = false;
    for (int16_t j = 1; j <= n && j <= kMaxResidueScenarios; ++j)
      if (j != c && m.g_NumAssigned[kind][r][j] != 0) othersHold = true;
    if (othersHold) {
      const std::string which = kind == kSA ? "self-application" : "professional-application";
      if (MsgBox("Checking 'All' here will turn off all usage checkboxes for all other " + which + " schedules." +
                     kCrLf + "Are you sure you want to do this?",
                 ui::vbYesNo, "Warning!") != ui::vbYes) {
        // Unticked without its rules: "All" stays off until the next change
        // of a box of the kind, so no question comes round again.
        SetBoxQuietly(boxes(0), ui::vbUnchecked);
        return;
      }
      // Runs over the full range of scenarios, not just the n on the form, and before the ticks
      // below: otherwise NumberedRule would ask about each schedule that another list still holds.
      for (int16_t j = 1; j <= kMaxResidueScenarios; ++j) {
        if (j == c) continue;
        m.g_Assigned[kind][r][j].fill(0);
        m.g_NumAssigned[kind][r][j] = 0;
      }
    }
  }
  // Each tick ends in AllFollowUp, so with boxes 1 to 3 enabled and clear, "All" goes off after
  // box 1 and comes back after box 3.
  for (int16_t i = 1; i <= kMaxSchedules; ++i)
    if (boxes(i).Enabled()) boxes(i).SetValue(ui::vbChecked);
}

void frmContact::AllFollowUp(int16_t kind) {
  ui::ControlArray<ui::CheckBox>& boxes = Boxes(kind);
  // With "All" enabled and no numbered box enabled the answer is ticked, which agrees with the
  // marker StoreAssigned writes; a disabled "All" is left unticked.
  bool all = boxes(0).Enabled();
  for (int16_t i = 1; i <= kMaxSchedules && all; ++i)
    if (boxes(i).Enabled() && boxes(i).Value() != ui::vbChecked) all = false;
  boxes(0).SetValue(all ? ui::vbChecked : ui::vbUnchecked);
}

void frmContact::SetBoxQuietly(ui::CheckBox& box, int16_t value) {
  // The earlier value is put back, not false, so a call made while the rules are already off does
  // not switch them on.
  const bool before = boxRulesOff_;
  boxRulesOff_ = true;
  box.SetValue(value);
  boxRulesOff_ = before;
}

void frmContact::ClearScenarioAssignments() {
  for (int16_t i = 0; i <= kMaxSchedules; ++i) {
    chkScenSA(i).SetValue(ui::vbUnchecked);
    chkScenPA(i).SetValue(ui::vbUnchecked);
  }
}

void frmContact::ShowScheduleName(int16_t kind, int16_t i) {
  label12Caption_ = Label12.Caption();
  label12Back_ = Label12.BackColor();
  std::string caption;
  if (i == 0) {
    caption = kind == kSA ? "All Self-Application Schedules" : "All prof-application schedules";
  } else {
    const std::string& name = cx_.model.g_Schedules[kind].SchedName[i];
    caption = strings::Trim(name).empty() ? "Not specified" : name;
  }
  Label12.SetCaption(caption);
  Label12.SetBackColor(kNameBackColor);
}

void frmContact::cmdNewSched_Click() {
  EditorState& st = cx_.state;
  TreatmentModel& m = cx_.model;
  if (st.g_NumScenariosOnForm >= kMaxResidueScenarios) {
    MsgBox("Can't have more than " + std::to_string(kMaxResidueScenarios) + " residue scenarios", ui::vbOKOnly,
           "Warning");
    return;
  }
  const int16_t r = st.g_CurrentRoute;
  int16_t failed = 0;
  // Stores the scenario on screen while g_CurrentScenario still names it; a success also empties
  // the boxes and the grid for the new scenario.
  readschedules(r, st.g_CurrentScenario, failed);
  if (failed != 0) {
    grdResPtr.SetVisible(true);
    grdResPtr.SetFocus();
    return;
  }
  const int16_t n = static_cast<int16_t>(st.g_NumScenariosOnForm + 1);
  st.g_NumScenariosOnForm = n;
  // Set before SetListIndex, whose Click then finds the selected scenario already current and
  // neither stores nor loads: going from 2 to 3 scenarios selects list index 2, which is scenario
  // 3.
  st.g_CurrentScenario = n;
  const std::string entry = "Scenario #" + std::to_string(n);
  cmbSchedule.AddItem(entry);
  cmbSchedule.SetListIndex(static_cast<int16_t>(n - 1));
  lblSched2.SetCaption(entry + " of  " + std::to_string(n));
  // g_ScenarioModeOnForm[n] may still hold an earlier use's mode at this point, and
  // optFunction_Click would ask its question.
  suppressFunctionClick_ = true;
  optFunction.SetValue(true);
  suppressFunctionClick_ = false;
  m.g_ScenarioModeOnForm[n] = kModeDegradation;
  // What an earlier use of this scenario number left in the route.
  for (int p = 1; p <= cx_.state.g_NumPopulations && p <= kMaxPopulations; ++p) {
    if (m.g_PopIncluded[p] == 0) continue;
    for (int row = 2; row <= m.g_NumThroughDayRows[r][n] && row <= kMaxDayRows; ++row) m.g_ResidueIndex[r][n][p][row] = 0;
  }
  // Comes after the loop, which needs the old count to know how far to clear.
  m.g_NumThroughDayRows[r][n] = 2;
  AssignGridFunction();
  grdResPtr.SetVisible(false);
  for (int c = 0; c <= 2; ++c) grdResPtr.SetTextMatrix(2, c, "");
  grdResPtr.SetVisible(true);
  txtApplicatorIndex.SetText("");
}

void frmContact::cmdShowCalendar_Click() {
  common::ToggleCalendar(cx_.calendar, calendarShown_, 500, 6000);
}

}  // namespace treatment
