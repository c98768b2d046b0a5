// Scenario selection, new scenarios and the schedule boxes' rules, on the
// sample: inhalation has two scenarios (1 serves SA schedules 1 and 3, 2
// every PA schedule), dermal one that serves every schedule.
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

// Adds helpers that set up and read the schedule lists directly in the model, so that a test can
// compare them with what the boxes show. A list's entries start at 1 and its length is kept apart
// in g_NumAssigned; entry 0 is not used.
struct Scenarios : RouteWindow {
  explicit Scenarios(const std::string& script) : RouteWindow(script) {}
  // Clears the whole list first, so that no entry of a longer former list stays behind the new
  // end. {2, 5, 7} becomes entries 1 to 3 with a count of 3. The list must be shorter than the
  // model's array, since entry 0 is skipped.
  void Assign(int16_t kind, int16_t r, int16_t s, std::vector<int16_t> list) {
    auto& a = model().g_Assigned[kind][r][s];
    a.fill(0);
    for (size_t k = 0; k < list.size(); ++k) a[k + 1] = list[k];
    model().g_NumAssigned[kind][r][s] = static_cast<int16_t>(list.size());
  }
  // Reads just as far as the stored count, so leftovers behind the end don't show here; a test
  // that cares about them must look at g_Assigned itself.
  std::vector<int16_t> List(int16_t kind, int16_t r, int16_t s) {
    std::vector<int16_t> list;
    for (int k = 1; k <= model().g_NumAssigned[kind][r][s]; ++k) list.push_back(model().g_Assigned[kind][r][s][k]);
    return list;
  }
  /// SA schedules with a share: the sample's 1 and 3 and these.
  void MoreSA(std::vector<int16_t> numbers) {
    // Call this before the route is shown: a schedule without a share has its box disabled.
    for (int16_t d : numbers) {
      model().g_Schedules[kSA].AppsN[d] = 4;
      model().g_Schedules[kSA].SchedProb[d] = .1f;
    }
  }
  // Scenarios count from 1 but the list's entries from 0, so scenario 2 is entry 1.
  void Select(int16_t s) { w().cmbSchedule.UserSelect(static_cast<int16_t>(s - 1)); }
};

const std::string kTaken5 =
    Box("Warning", "none [Yes]/No",
        "Self-Application Schedule #5 has already been assigned to scenario #1. Are you sure you want to change this "
        "assignment?");

TEST(frmContactScenariosTest, ASchedulesServedElsewhereIsTakenOnlyOnYes) {
  // The first two answers go to the two clicks on box 5, the last to the question that Cancel
  // asks.
  Scenarios run("answer No\nanswer Yes\nanswer Yes\n");
  run.MoreSA({2, 5, 7});
  run.Assign(kSA, kInhalation, 1, {2, 5, 7});
  run.Route(kInhalation);
  EXPECT_EQ(run.w().chkScenSA(5).Value(), ui::vbChecked);
  run.Select(2);
  EXPECT_EQ(run.w().lblSched2.Caption(), "Scenario #2 of 2");
  // Leaving scenario 1 stores it, and its list must come through that unchanged.
  EXPECT_EQ(run.List(kSA, kInhalation, 1), (std::vector<int16_t>{2, 5, 7}));
  ui::CheckBox& five = run.w().chkScenSA(5);
  five.UserClick();
  EXPECT_EQ(five.Value(), ui::vbUnchecked);
  EXPECT_EQ(run.List(kSA, kInhalation, 1), (std::vector<int16_t>{2, 5, 7}));
  five.UserClick();
  EXPECT_EQ(five.Value(), ui::vbChecked);
  // Taking 5 out closes the gap, so 7 moves from entry 3 to entry 2. The next check makes sure
  // that the freed entry 3 is set to 0 and does not keep a second 7.
  EXPECT_EQ(run.List(kSA, kInhalation, 1), (std::vector<int16_t>{2, 7}));
  EXPECT_EQ(run.model().g_Assigned[kSA][kInhalation][1][3], 0);
  // Cancel takes the change in the other scenario back with the rest.
  run.w().cmdCancel.UserClick();
  EXPECT_EQ(run.List(kSA, kInhalation, 1), (std::vector<int16_t>{2, 5, 7}));
  const std::string t = run.host->Transcript();
  // The two questions about schedule 5 are compared in full. For the Cancel box the expected text
  // is cut from the transcript itself, so only its opening words and its place after the others
  // are checked.
  EXPECT_EQ(t.substr(t.find("box")), kTaken5 + "answer No\n" + kTaken5 + "answer Yes\n" +
                                         t.substr(t.find("box \"Warning\" none [Yes]/No: When you cancel")));
}

TEST(frmContactScenariosTest, AScheduleOfAScenarioThatServesAll) {
  Scenarios run("answer OK\nanswer OK\n");
  run.Route(kDermal);
  // Adds scenario 2 and shows it at once, while scenario 1 still holds every schedule of both
  // kinds.
  run.w().cmdNewSched.UserClick();
  EXPECT_EQ(run.w().lblSched2.Caption(), "Scenario #2 of  2");
  // A single -1 stands for all schedules. Adding a scenario does not break it up into numbers.
  EXPECT_EQ(run.List(kSA, kDermal, 1), (std::vector<int16_t>{-1}));
  frmContact& w = run.w();
  w.chkScenSA(3).UserClick();
  EXPECT_EQ(w.chkScenSA(3).Value(), ui::vbChecked);  // kept: a notice only
  EXPECT_EQ(w.chkScenSA(0).Value(), ui::vbUnchecked);
  w.chkScenPA(1).UserClick();
  // The two kinds differ here: the self-application tick stays after its notice, while the
  // professional one is taken back.
  EXPECT_EQ(w.chkScenPA(1).Value(), ui::vbUnchecked);
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Assigning residue scenarios to application schedules", "none [OK]",
                "All Self-Application schedules are currently assigned to scenario #1. Before saving this file you "
                "must return to that scenario and reassign individual Self-Application schedules. ") +
                "answer OK\n" +
                Box("Sorry!", "none [OK]",
                    "All Professional Application schedules are currently assigned to residue scenario #1. You must "
                    "return to that scenario and g_Assign individual PA schedules before you can g_Assign scenario #2 "
                    "to any Professional Application schedule.") +
                "answer OK\n");
}

TEST(frmContactScenariosTest, AllEmptiesTheOtherScenariosOnYes) {
  const std::string ask = Box("Warning!", "none [Yes]/No",
                              "Checking 'All' here will turn off all usage checkboxes for all other "
                              "professional-application schedules.\\nAre you sure you want to do this?");
  Scenarios run("answer No\nanswer Yes\n");
  // Scenario 1 gets schedule 2 and scenario 2 nothing, so that there is something to lose when
  // "All" is ticked in scenario 2.
  run.Assign(kPA, kInhalation, 1, {2});
  run.Assign(kPA, kInhalation, 2, {});
  run.Route(kInhalation);
  run.Select(2);
  frmContact& w = run.w();
  w.chkScenPA(0).UserClick();
  EXPECT_EQ(w.chkScenPA(0).Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkScenPA(1).Value(), ui::vbUnchecked);
  // After No, neither the boxes on screen nor the other scenario's list may have changed.
  EXPECT_EQ(run.List(kPA, kInhalation, 1), (std::vector<int16_t>{2}));
  w.chkScenPA(0).UserClick();
  // The other scenario is emptied in the model as soon as Yes is given, without waiting for a
  // store. The numbered boxes here are then ticked along with "All".
  EXPECT_EQ(run.List(kPA, kInhalation, 1), (std::vector<int16_t>{}));
  EXPECT_EQ(w.chkScenPA(1).Value(), ui::vbChecked);
  EXPECT_EQ(w.chkScenPA(2).Value(), ui::vbChecked);
  EXPECT_EQ(w.chkScenPA(0).Value(), ui::vbChecked);
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")), ask + "answer No\n" + ask + "answer Yes\n");
  // Unticking "All" while every numbered box is ticked: ticked again.
  w.chkScenPA(0).UserClick();
  EXPECT_EQ(w.chkScenPA(0).Value(), ui::vbChecked);
}

TEST(frmContactScenariosTest, TheLastBoxTicksAllAndAsksOnce) {
  // Scenario 2 holds schedule 2, whose box is disabled (no share).
  Scenarios run("answer No\nanswer Yes\n");
  run.Assign(kSA, kInhalation, 1, {});
  // Only boxes 1 and 3 are enabled, so ticking these two completes the set, though box 2 stays out
  // of reach.
  run.Assign(kSA, kInhalation, 2, {2});
  run.Route(kInhalation);
  frmContact& w = run.w();
  // Box 3 is still open after this click, so nothing may be asked yet.
  w.chkScenSA(1).UserClick();
  EXPECT_EQ(run.host->Transcript().find("box \"Warning!\""), std::string::npos);
  w.chkScenSA(3).UserClick();
  // No turns down only "All". The tick on box 3 that raised the question stays, and scenario 2
  // keeps its schedule.
  EXPECT_EQ(w.chkScenSA(0).Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkScenSA(3).Value(), ui::vbChecked);
  EXPECT_EQ(run.List(kSA, kInhalation, 2), (std::vector<int16_t>{2}));
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Warning!", "none [Yes]/No",
                "Checking 'All' here will turn off all usage checkboxes for all other self-application "
                "schedules.\\nAre you sure you want to do this?") +
                "answer No\n");
  // The next change of a box of the kind asks again.
  w.chkScenSA(3).UserClick();
  // The first of the two clicks unticks box 3 and the second ticks it again. That completes the
  // set once more and uses up the Yes, which empties scenario 2.
  w.chkScenSA(3).UserClick();
  EXPECT_EQ(w.chkScenSA(0).Value(), ui::vbChecked);
  EXPECT_EQ(run.List(kSA, kInhalation, 2), (std::vector<int16_t>{}));
}

TEST(frmContactScenariosTest, AddingScenariosUpToForty) {
  Scenarios run("answer OK\n");
  // Raised before the route is shown, so that the window opens with three scenarios instead of the
  // sample's two.
  run.model().g_NumResidueScenarios[kInhalation] = 3;
  run.Route(kInhalation);
  frmContact& w = run.w();
  run.Select(3);  // scenario 3 is a fresh one: give it a valid grid first
  // The cells are those of the degradation layout: column 0 is the residue index, column 1 the
  // degradation type.
  w.grdResPtr.SetTextMatrix(2, 0, "1");
  w.grdResPtr.SetTextMatrix(2, 1, "1");
  w.txtMaxResPersist.SetText("10");
  w.txtApplicatorIndex.SetText("1");
  w.cmdNewSched.UserClick();
  EXPECT_EQ(w.lblSched2.Caption(), "Scenario #4 of  4");
  EXPECT_EQ(w.cmbSchedule.List(3), "Scenario #4");
  EXPECT_EQ(w.cmbSchedule.ListIndex(), 3);
  EXPECT_TRUE(w.optFunction.Value());
  EXPECT_EQ(w.txtMaxResPersist.Text(), "10");  // kept from the scenario before
  EXPECT_EQ(w.txtApplicatorIndex.Text(), "");
  // The loop starts at 0 to take in the "All" box as well.
  for (int16_t i = 0; i <= kMaxSchedules; ++i) EXPECT_EQ(w.chkScenSA(i).Value(), ui::vbUnchecked);
  EXPECT_EQ(run.model().g_NumThroughDayRows[kInhalation][4], 2);
  // Scenario 4 needs a valid grid too, since moving to scenario 1 stores it first and a refused
  // store would block the move.
  w.grdResPtr.SetTextMatrix(2, 0, "1");
  w.grdResPtr.SetTextMatrix(2, 1, "2");
  w.txtApplicatorIndex.SetText("1");
  run.Select(1);
  EXPECT_EQ(w.lblSched2.Caption(), "Scenario #1 of 4");
  // Exit stores the new count; the window's count was 4.
  w.cmdExit.UserClick();
  EXPECT_EQ(run.model().g_NumResidueScenarios[kInhalation], 4);
  EXPECT_EQ(run.model().g_PostAppMode[kInhalation][4], kModeDegradation);
  // A route of 40 scenarios takes no more.
  run.model().g_NumResidueScenarios[kInhalation] = 40;
  // Showing the route again makes the window take up the count of 40. The script's single answer
  // is meant for the box that follows, so none of the steps before may ask anything.
  run.Route(kInhalation);
  w.cmdNewSched.UserClick();
  EXPECT_EQ(w.cmbSchedule.ListCount(), 40);
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Warning", "none [OK]", "Can't have more than 40 residue scenarios") + "answer OK\n");
}

TEST(frmContactScenariosTest, CancelAfterAddingKeepsTheCount) {
  Scenarios run("answer Yes\n");
  run.Route(kDermal);
  run.w().cmdNewSched.UserClick();
  run.w().cmdCancel.UserClick();
  // The added scenario counts only in the window until Exit stores it, so after Cancel the model
  // still has 1.
  EXPECT_EQ(run.model().g_NumResidueScenarios[kDermal], 1);
}

TEST(frmContactScenariosTest, ARefusedSwitchStaysOnTheScenario) {
  Scenarios run("answer OK\n");
  run.Route(kInhalation);
  // An empty application day index makes the store fail, and with it the switch that depends on
  // the store.
  run.w().grdResPtr.SetTextMatrix(2, 1, "");
  run.Select(2);
  // The user's choice in the list has to be set back as well, or the list would name scenario 2
  // while scenario 1 is on screen.
  EXPECT_EQ(run.w().cmbSchedule.ListIndex(), 0);
  EXPECT_EQ(run.state().g_CurrentScenario, 1);
  // The wording "Residue Scenario" is what a refused switch leaves in place; a completed one
  // writes "Scenario #", as the tests above show.
  EXPECT_EQ(run.w().lblSched2.Caption(), "Residue Scenario #1 of 2");
  EXPECT_TRUE(run.w().grdResPtr.HasFocus());
}

TEST(frmContactScenariosTest, TheRightButtonShowsAScheduleName) {
  Scenarios run("");
  run.Route(kInhalation);
  frmContact& w = run.w();
  // Taken before the first press, so each release is compared with the original label and not with
  // what the case before left.
  const std::string caption = w.Label12.Caption();
  const ui::Color back = w.Label12.BackColor();
  const struct {
    ui::CheckBox* box;
    const char* name;
  } kCases[] = {{&w.chkScenSA(3), "Not specified"},
                {&w.chkScenSA(1), "Monthly"},
                {&w.chkScenSA(0), "All Self-Application Schedules"},
                {&w.chkScenPA(0), "All prof-application schedules"}};
  for (const auto& c : kCases) {
    const int16_t value = c.box->Value();
    c.box->UserMouseDown(ui::vbRightButton, 0, 10, 10);
    EXPECT_EQ(w.Label12.Caption(), c.name);
    EXPECT_EQ(w.Label12.BackColor(), ui::RGB(255, 255, 128));
    c.box->UserMouseUp(ui::vbRightButton, 0, 10, 10);
    EXPECT_EQ(w.Label12.Caption(), caption);
    EXPECT_EQ(w.Label12.BackColor(), back);
    // Looking up a name with the right button must not tick or untick the box.
    EXPECT_EQ(c.box->Value(), value);
  }
}

TEST(frmContactScenariosTest, WithoutSelfApplicationAllIsNeverTicked) {
  Scenarios run("");
  // The shares have to be set before the route is shown, as the boxes are enabled or disabled from
  // them.
  run.main().txtPrSA.SetText("0");
  run.main().txtPrPA.SetText("100");
  run.Route(kDermal);
  frmContact& w = run.w();
  for (int16_t i = 0; i <= kMaxSchedules; ++i) EXPECT_FALSE(w.chkScenSA(i).Enabled());
  EXPECT_EQ(w.chkScenSA(0).Value(), ui::vbUnchecked);
  run.Store();
  // With no box enabled, "every enabled box is ticked" would hold for an empty set. The store must
  // still give an empty list here and not the marker for all schedules.
  EXPECT_EQ(run.model().g_NumAssigned[kSA][kDermal][1], 0);
}

TEST(frmContactScenariosTest, TheCalendarButtonShowsAndHides) {
  Scenarios run("");
  run.Route(kDermal);
  run.w().cmdShowCalendar.UserClick();
  EXPECT_TRUE(run.cx->calendar.Visible());
  EXPECT_EQ(run.cx->calendar.Left(), 6000);
  EXPECT_EQ(run.cx->calendar.Top(), 500);
  // The same button does both: a second click on it hides the calendar again.
  run.w().cmdShowCalendar.UserClick();
  EXPECT_FALSE(run.cx->calendar.Visible());
}

}  // namespace
}  // namespace treatment
