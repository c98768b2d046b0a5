// Storing the residue scenario on screen, with messages A to K, on the
// sample's dermal route: its contact grid is valid, its residue library
// Sample.SRS holds records 1 to 8.
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

// Gives each test a route that is already on screen, so a test only has to change one input and
// store.
struct Scenario : RouteWindow {
  /// The dermal route on screen, in the degradation layout when asked.
  explicit Scenario(const std::string& script, bool degradation = false) : RouteWindow(script) {
    // Must be done before Route, which fills the grid from the model. The sample's entry 2 is a
    // residue index, 6, and would not do as a degradation type, so it is replaced by 1.
    if (degradation) {
      model().g_PostAppMode[kDermal][1] = kModeDegradation;
      model().g_ResidueIndex[kDermal][1][1][2] = 1;
    }
    Route(kDermal);
  }
  // A read-only view for the checks; tests that change the model go through model().
  const TreatmentModel& m() { return model(); }
};

// The text that a refused store adds to the transcript: the box with its one button, then the
// scripted answer. An accepted store is compared with an empty string instead.
std::string Refusal(const std::string& title, const std::string& icon, const std::string& text) {
  return Box(title, icon + " [OK]", text) + "answer OK\n";
}

// The bad index goes between these two parts. The first ends without a space, so each use adds " "
// before the number.
const char* const kA = "Under Post Application Residue Assignments, the residue index";
const char* const kATail = " is invalid. There is no corresponding distribution in the Residue Function Library";

TEST(frmContactStoreTest, TheDayOfApplicationIndex) {
  // An empty or negative cell is reported as index 0, while 9 and 70000 are shown as typed,
  // although 70000 does not fit the 16-bit index. Both layouts must give the same messages.
  const struct {
    const char* cell;
    bool gap;
    std::string message;
  } kCases[] = {
      {"", false, std::string(kA) + " 0" + kATail},
      {"-5", false, std::string(kA) + " 0" + kATail},
      {"9", false, std::string(kA) + " 9" + kATail},
      {"70000", false, std::string(kA) + " 70000" + kATail},
      {"3", true,
       "Under Post Application Residue Assignments, you must specify a valid application day residue function index "
       "(there is no distribution in the residue library at index 3 )."},
  };
  for (const auto& c : kCases) {
    for (bool degradation : {false, true}) {
      Scenario run("answer OK\n", degradation);
      // The library now runs up to 5 but lacks 3, so index 3 is inside the range and still has no
      // record. That leads to a message of its own.
      if (c.gap) run.Library(2, {1, 2, 4, 5});
      // The application day's index is in column 0 of the degradation layout, but in column 1 of
      // the other, where column 0 holds the row's label.
      run.ResidueRow(2, {c.cell}, degradation ? 0 : 1);
      int16_t failed = 0;
      EXPECT_EQ(run.Store(&failed), Refusal("Warning", "information", c.message)) << c.cell << degradation;
      EXPECT_EQ(failed, 1);
      EXPECT_EQ(run.w().grdResPtr.Row(), 2);
      EXPECT_EQ(run.w().grdResPtr.Col(), degradation ? 0 : 1);
      EXPECT_TRUE(run.w().grdResPtr.HasFocus());
      // A refused store leaves the route as it was: these are the sample's.
      EXPECT_EQ(run.m().g_PostAppMode[kDermal][1], degradation ? kModeDegradation : kModeThroughDays);
      EXPECT_EQ(run.m().g_NumContactPeriods[kDermal][1], 1);
    }
  }
}

TEST(frmContactStoreTest, TheDegradationFunction) {
  const char* const kC =
      "Under Residue Index Assignment, the degradation function code can only be 1 (half-life method) or 2 "
      "(straight-line method).";
  const char* const kD =
      "Under Residue Index Assignment, the degradation parameter must be greater than zero and less than 365.";
  // The type loses its fraction before it is checked: 1.9 is stored as 1 and 2.5 as 2, but 0.9
  // becomes 0 and is refused. Parameters 0 and 365 are both accepted, and text such as "abc"
  // counts as 0.
  const struct {
    const char* type;
    const char* param;
    const char* refusal;
    int16_t storedType;
    float storedParam;
  } kCases[] = {{"1.9", "0", "", 1, 0},      {"2.5", "365", "", 2, 365}, {"2", "abc", "", 2, 0},
                {"0.9", "5", kC, 0, 0},      {"3", "5", kC, 0, 0},       {"1", "-0.5", kD, 0, 0},
                {"1", "365.5", kD, 0, 0}};
  for (const auto& c : kCases) {
    const std::string refusal = c.refusal;
    Scenario run(refusal.empty() ? "" : "answer OK\n", true);
    // A copy and not a reference, so it still holds the old entries after the store.
    const auto before = run.m().g_ResidueIndex[kDermal][1][1];
    const float param = run.m().g_DegradParam[kDermal][1][1];
    // If the sample already had index 7, the check that a refused store does not keep it would
    // prove nothing.
    ASSERT_NE(before[1], 7);
    run.ResidueRow(2, {"7", c.type, c.param}, 0);
    EXPECT_EQ(run.Store(), refusal.empty() ? "" : Refusal("Warning", "none", refusal)) << c.type << " " << c.param;
    if (refusal.empty()) {
      EXPECT_EQ(run.m().g_ResidueIndex[kDermal][1][1][1], 7);
      EXPECT_EQ(run.m().g_ResidueIndex[kDermal][1][1][2], c.storedType);
      EXPECT_EQ(run.m().g_DegradParam[kDermal][1][1], c.storedParam);
      EXPECT_EQ(run.w().grdResPtr.TextMatrix(2, 0), "");  // emptied after the store
    } else {
      // The index read before the refused check is not kept either.
      EXPECT_EQ(run.m().g_ResidueIndex[kDermal][1][1], before) << c.type << " " << c.param;
      EXPECT_EQ(run.m().g_DegradParam[kDermal][1][1], param) << c.type << " " << c.param;
    }
  }
}

TEST(frmContactStoreTest, ThroughDaysAndTheirIndices) {
  Scenario run("");
  // The empty cell is skipped, so 14 and 30 move up to become days 3 and 4 and the count is 4. The
  // "x" in the application day's place does not stop the store.
  run.ResidueRow(1, {"x", "7", "", "14", "30"});
  run.ResidueRow(2, {"1", "4", "", "", "5"});
  EXPECT_EQ(run.Store(), "");
  const TreatmentModel& m = run.m();
  EXPECT_EQ(m.g_NumThroughDayRows[kDermal][1], 4);
  EXPECT_EQ(m.g_ThroughDay[kDermal][1][4], 30);
  // The index row closes up on its own.
  EXPECT_EQ(m.g_ResidueIndex[kDermal][1][1][2], 4);
  EXPECT_EQ(m.g_ResidueIndex[kDermal][1][1][3], 5);
  EXPECT_EQ(m.g_ResidueIndex[kDermal][1][1][4], 0);
  const char* const kE =
      "The 'Through day' entries under Post Application Residue Assignments for this schedule has a problem. The "
      "appication day must be set to 0 and each subsequent day must have a value greater than the day before. The "
      "highest day value cannot exceed 365.";
  // The column is that of the refused day after the gaps are closed. In the last case 3 is typed
  // in column 4, but it is the third day left after the empty cell is skipped, so column 3 is
  // reported. An equal day is refused just like a smaller one.
  const struct {
    std::vector<std::string> days;
    int32_t col;
  } kRefused[] = {{{"", "7", "7"}, 3}, {{"", "366"}, 2}, {{"", "70000"}, 2}, {{"", "7", "", "3"}, 3}};
  for (const auto& c : kRefused) {
    Scenario bad("answer OK\n");
    bad.ResidueRow(1, c.days);
    EXPECT_EQ(bad.Store(), Refusal("Warning!", "none", kE)) << c.days[1];
    EXPECT_EQ(bad.w().grdResPtr.Row(), 1);
    EXPECT_EQ(bad.w().grdResPtr.Col(), c.col);
  }
  Scenario index("answer OK\n");
  index.ResidueRow(2, {"1", "9"});
  // For an index after the application day the message ends with a full stop, which the
  // application day's message does not have.
  EXPECT_EQ(index.Store(), Refusal("Warning", "information",
                                   std::string(kA) + " 9" + kATail + "."));
  EXPECT_EQ(index.w().grdResPtr.Col(), 2);
}

TEST(frmContactStoreTest, HandToMouthPersistenceAndApplicator) {
  // Each edit is a lambda without captures, which is why it fits a plain function pointer; it runs
  // on a route already on screen. "7 days" is refused as 0 and not read as 7, and 70000 gets the
  // range message, not the one for 0.
  const struct {
    void (*edit)(Scenario&);
    const char* title;
    const char* icon;
    const char* message;
  } kCases[] = {
      {[](Scenario& s) { s.model().g_HtMIndex[1] = 7; }, "Warning", "information",
       "Under Hand-to-Mouth Assignments, for population Infants the contact index 7 is invalid. There is no "
       "corresponding distribution in the Contact Function Library."},
      {[](Scenario& s) { s.w().txtMaxResPersist.SetText("0"); }, "", "none",
       "The maximum active exposure period (days)cannot be set to 0."},
      {[](Scenario& s) { s.w().txtMaxResPersist.SetText("7 days"); }, "", "none",
       "The maximum active exposure period (days)cannot be set to 0."},
      {[](Scenario& s) { s.w().txtMaxResPersist.SetText("70000"); }, "Residue input parameters", "information",
       "Maximum period of residue persistence must be between 1 and 365."},
      {[](Scenario& s) { s.w().txtApplicatorIndex.SetText(""); }, "Applicator Residue Index", "information",
       "The Applicator Residue Index cannot be set to zero."},
      {[](Scenario& s) { s.w().txtApplicatorIndex.SetText("9"); }, "Applicator Residue Index", "information",
       "The Applicator Residue Index 9 is invalid. There is no corresponding distribution in the Residue Function "
       "Library."},
      {[](Scenario& s) {
         s.Library(2, {1, 2, 4, 5});
         s.w().txtApplicatorIndex.SetText("3");
       },
       "Applicator Residue Index", "information",
       "There is no distribution record in the current residue library with 'Applicator Exposure: Residue Index' = "
       "3."},
  };
  for (const auto& c : kCases) {
    Scenario run("answer OK\n");
    c.edit(run);
    // Puts valid indices in the grid so that only the edited input can be refused. The last case
    // needs this most: its library has no record 6, which the sample's own row uses.
    run.ResidueRow(2, {"1", "1"});
    int16_t failed = 0;
    EXPECT_EQ(run.Store(&failed), Refusal(c.title, c.icon, c.message)) << c.message;
    EXPECT_EQ(failed, 1);
  }
  // Without adults the applicator box is not read.
  Scenario run("");
  // The constructor has already shown the route, so it is shown again after the box is unticked.
  run.main().chkPop(5).SetValue(ui::vbUnchecked);
  run.Route(kDermal);
  // Index 12 is beyond the sample's library and would be refused if the box were read. The store
  // passes and leaves 0 as the applicator index.
  run.w().txtApplicatorIndex.SetText("12");
  EXPECT_EQ(run.Store(), "");
  EXPECT_EQ(run.m().g_ApplicatorResidueIndex[kDermal][1], 0);
  EXPECT_EQ(run.m().g_MaxPersistDays[kDermal][1], 14);
}

TEST(frmContactStoreTest, TheScheduleBoxesMakeTheLists) {
  Scenario run("");
  frmContact& w = run.w();
  // Every enabled SA box ticked, "All" not: the all-schedules marker.
  w.chkScenSA(0).SetValue(ui::vbUnchecked);
  w.chkScenSA(1).SetValue(ui::vbChecked);
  w.chkScenSA(3).SetValue(ui::vbChecked);
  // Unticked a second time because ticking the last numbered box can tick "All" too, and this case
  // needs it off.
  w.chkScenSA(0).SetValue(ui::vbUnchecked);
  w.chkScenPA(0).SetValue(ui::vbUnchecked);
  w.chkScenPA(1).SetValue(ui::vbUnchecked);
  w.chkScenPA(2).SetValue(ui::vbChecked);
  w.chkNormalize.SetValue(ui::vbUnchecked);
  EXPECT_EQ(run.Store(), "");
  // A reference to the live model, so the checks after the later stores see the new values without
  // fetching it again.
  const TreatmentModel& m = run.m();
  EXPECT_EQ(m.g_NumAssigned[kSA][kDermal][1], 1);
  EXPECT_EQ(m.g_Assigned[kSA][kDermal][1][1], -1);
  EXPECT_EQ(m.g_NumAssigned[kPA][kDermal][1], 1);
  EXPECT_EQ(m.g_Assigned[kPA][kDermal][1][1], 2);
  EXPECT_EQ(m.g_ContactNormalized[kDermal], 0);
  EXPECT_EQ(w.chkScenPA(2).Value(), ui::vbUnchecked);  // unticked after the store
  // None ticked: an empty list.
  run.ResidueRow(2, {"1"});
  // The store before emptied the grid and unticked the boxes. An index had to be put back for this
  // one to pass, while the boxes stay as they are and give a count of 0.
  EXPECT_EQ(run.Store(), "");
  EXPECT_EQ(m.g_NumAssigned[kSA][kDermal][1], 0);
  // Scenario 25 keeps its own lists.
  w.chkScenPA(1).SetValue(ui::vbChecked);
  int16_t failed = 0;
  run.ResidueRow(2, {"1"});
  // Called directly, without a full store, so it reads the boxes into scenario 25 alone. Scenario
  // 1, which is the one on screen, must keep its empty list.
  w.readschedules(kDermal, 25, failed);
  EXPECT_EQ(m.g_Assigned[kPA][kDermal][25][1], 1);
  EXPECT_EQ(m.g_NumAssigned[kPA][kDermal][1], 0);
}

}  // namespace
}  // namespace treatment
