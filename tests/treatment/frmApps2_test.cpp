// The seasonal schedule window: schedules with their follow-on intervals,
// the time unit, the week-of-first-application table.
#include "treatment/frmApps2.h"

#include <gtest/gtest.h>

#include "tests/treatment/ScheduleWindow.h"

namespace treatment {
namespace {

frmApps2& Apps2(VarnelContext& cx) { return cx.apps2; }

// The days are filled at once with a set that adds up to 100, so that the day-of-week check passes
// and a refusal comes from the part under test.
struct Model2 : ScheduleWindow<frmApps2> {
  explicit Model2(const std::string& script = "", int16_t kind = kSA) : ScheduleWindow(script, Apps2, kind) {
    Days(kEvenDays);
  }
  /// Schedule r: probability, N and the cells of applications 2, 3, ...
  void Row(int r, const std::string& prob, const std::string& n, const std::vector<std::string>& cells = {}) {
    ui::FlexGrid& g = window.grdModel2;
    g.SetTextMatrix(r + 1, 2, prob);
    g.SetTextMatrix(r + 1, 3, n);
    // Application k belongs in column k + 2. The first cell is application 2, since the initial
    // application has no interval, and so it goes to column 4.
    for (size_t k = 0; k < cells.size(); ++k) g.SetTextMatrix(r + 1, static_cast<int32_t>(k) + 4, cells[k]);
  }
  /// Week table rows: thru week and cumulative percent.
  void Weeks(const std::vector<std::pair<std::string, std::string>>& rows) {
    // The table is read just while equal weeks is unticked, so the tick is taken off here. A test
    // that wants it on has to set it after this call.
    window.chkWeekProbSame.SetValue(ui::vbUnchecked);
    for (size_t i = 0; i < rows.size(); ++i) {
      window.grdWeekProb.SetTextMatrix(static_cast<int32_t>(i) + 2, 0, rows[i].first);
      window.grdWeekProb.SetTextMatrix(static_cast<int32_t>(i) + 2, 1, rows[i].second);
    }
  }
};

// A schedule of 4 applications needs 3 intervals, and their sum must stay within the year of the
// chosen unit: 20 + 20 + 13 = 53 exceeds 52 weeks, and 200 + 100 + 66 = 366 exceeds 365 days.
// Empty cells between intervals are skipped.
TEST(frmApps2Test, FollowOnIntervalsAreCheckedAndPacked) {
  const struct {
    bool days;
    std::vector<std::string> cells;
    const char* refusal;
  } kCases[] = {
      {false, {"13", "13", "13"}, ""},
      {true, {"13", "13", "13"}, ""},
      {false, {"20", "20", "13"}, "For Application Schedule # 1 at app # 4 the sum of the application intervals exceeds 52 weeks."},
      {true, {"200", "100", "66"}, "For Application Schedule # 1 at app # 4 the sum of the application intervals exceeds 365 days."},
      {false, {"13", "", "", "13", "", "", "", "13"}, ""},  // cells of applications 2, 5 and 9
      {false, {"13", "13"},
       "For Application Schedule #1 the number of declared applications (4) does not equal the initial application "
       "plus the number of valid entries in this row (3)."},
      {false, {"13", "1.5"}, "For Application Schedule #1 the 'Weeks to application #3' must be an integer (no decimal point allowed)."},
      {true, {"13", "1.5"}, "For Application Schedule #1 the 'Days to application #3' must be an integer (no decimal point allowed)."},
  };
  for (const auto& c : kCases) {
    const std::string refusal = c.refusal;
    Model2 run(refusal.empty() ? "" : "answer OK\n");
    (c.days ? run.window.optDays : run.window.optWeeks).SetValue(true);
    run.Row(1, "100", "4", c.cells);
    EXPECT_EQ(run.Return(), refusal.empty() ? "" : Warning(refusal)) << c.cells.size();
    const ApplicationSchedules& s = run.schedules();
    // The unit is stored even when the row is refused, so this is checked before the refused cases
    // are left.
    EXPECT_EQ(s.AppTimeUnits, c.days ? 1 : 2);
    EXPECT_EQ(run.window.Caption(), "Application Scenarios: Seasonal or Irregular Application Intervals ( Model II)");
    if (!refusal.empty()) continue;
    EXPECT_EQ(s.AppsN[1], 4);
    // In the case with gaps the entries of applications 2, 5 and 9 must have moved together into
    // places 2, 3 and 4.
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(s.FollowOn[1][k], 13) << k;
    EXPECT_EQ(s.NumSchedules, 1);
    EXPECT_EQ(s.SchedProb[1], 1);
    EXPECT_FALSE(run.window.Visible());
  }
}

// The probability decides how a bad count is reported: with 100 % a count of 60 is taken as no
// applications, with 0 % it is out of range. 2.0 is refused for its decimal point although its
// value is whole. An entirely empty grid fails on the total, unlike in the regular-interval
// window.
TEST(frmApps2Test, ProbabilitiesAndApplicationCounts) {
  const struct {
    const char* prob;
    const char* n;
    const char* title;
    const char* refusal;
  } kCases[] = {
      {"100", "60", "Invalid application schedule", "Schedule #1 has a probability assigned but no applications."},
      {"100", "", "Invalid application schedule", "Schedule #1 has a probability assigned but no applications."},
      {"0", "60", "Warning", "For index 1 the number of applications per year must be between 1 and 52."},
      {"100", "2.0", "Warning",
       "For Application Schedule #1 the number of applications per year must be an integer (no decimal point allowed)."},
      {"", "", "Warning", "The total probability of all Application Schedules does not equal 100."},
  };
  for (const auto& c : kCases) {
    Model2 run("answer OK\n");
    run.Row(1, c.prob, c.n);
    // In this table the icon goes with the title, so it is derived from the title instead of being
    // listed.
    const std::string icon = std::string(c.title) == "Warning" ? "none [OK]" : "exclamation [OK]";
    EXPECT_EQ(run.Return(), Box(c.title, icon, c.refusal) + "answer OK\n") << c.prob << " " << c.n;
    EXPECT_TRUE(run.window.Visible());
  }
  // A schedule of probability 0 counts; the other one makes up the total.
  Model2 run;
  // A probability of 0 is a valid entry and not an empty one, so the schedule keeps its 3
  // applications and is counted.
  run.Row(1, "0", "3", {"10", "20"});
  run.Row(2, "100", "1");
  EXPECT_EQ(run.Return(), "");
  EXPECT_EQ(run.schedules().NumSchedules, 2);
  EXPECT_EQ(run.schedules().AppsN[1], 3);
  EXPECT_EQ(run.schedules().SchedProb[1], 0);
}

TEST(frmApps2Test, ARowWithIntervalsButNoApplicationsIsDeletedOnRequest) {
  // An interval in the cell of application 3 asks; one in that of 6 does not.
  Model2 run("answer No\nanswer Yes\n");
  // An earlier count, which shows whether the row was really deleted: it has to survive No and be
  // cleared by Yes.
  run.schedules().AppsN[1] = 2;
  run.Row(1, "", "", {"", "7"});
  run.Row(2, "100", "1");
  run.Row(3, "", "", {"", "", "", "", "9"});
  const std::string ask = Box("Deleting application schedule", "none [Yes]/No",
                              "Do you want to delete Application Schedule #1? If not, click 'No' and then enter a "
                              "valid number of applications per year (1-52).");
  EXPECT_EQ(run.Return(), ask + "answer No\n");
  EXPECT_EQ(run.schedules().AppsN[1], 2);
  // After No the window and its cells are unchanged, so the same question comes again and takes
  // the second answer.
  EXPECT_EQ(run.Return(), ask + "answer Yes\n");
  EXPECT_EQ(run.schedules().AppsN[1], 0);
  // Row 3 went without a question, as the transcript shows no box for it.
  EXPECT_EQ(run.schedules().AppsN[3], 0);
  EXPECT_FALSE(run.window.Visible());
}

// The weeks have to rise and stay within 52, and the cumulative percents must not fall and must
// reach 100. Reading stops at the first 100 %, so the week 10 and the x below it do no harm. A
// single row of week 52 at 100 % covers the whole year and is stored as no table.
TEST(frmApps2Test, TheWeekOfTheFirstApplication) {
  const char* const kOrder =
      "In the column headed 'Thru week' each successive week listed must be larger than the one above, not to exceed "
      "52. Once the cumulative probability = 100%, you do not need to continue adding weeks up to 52.";
  const char* const kCumOrder =
      "In the cumulative probability schedule for week of initial application, each success probability must be >= "
      "the one above, up to 100%. Once the cumulative probability = 100%, you do not need to continue adding weeks "
      "up to 52.";
  const char* const kLast =
      "In the cumulative probability schedule for week of initial application, the last cumulative probability must "
      "be 100%.";
  const struct {
    std::vector<std::pair<std::string, std::string>> rows;
    bool information;
    const char* refusal;
    // The row count is left in the model even after a refusal and tells how far the check had
    // come. Week 13 below 17 stops it at 1, while a falling percent is found after the weeks of
    // all 3 rows were counted.
    int16_t rowsStored;
  } kCases[] = {
      {{{"13", "0"}, {"17", "80"}, {"21", "100"}}, false, "", 3},
      {{{"13", "0"}, {"17", "100"}, {"10", "x"}}, false, "", 2},  // rows after the first 100% are not read
      {{{"52", "100"}}, false, "", 0},
      {{{"17", "80"}, {"13", "90"}}, true, kOrder, 1},
      {{{"13", "50"}, {"17", "40"}, {"21", "100"}}, true, kCumOrder, 3},
      {{{"13", "50"}, {"17", "90"}}, false, kLast, 2},
      {{}, false, kLast, 0},
      {{{"53", "100"}}, false,
       "In the cumulative probability schedule for week of initial application, the week numbers cannot exceed 52.", 0},
      // A first row below 0 is refused; the order check would let it pass.
      {{{"13", "-10"}, {"52", "100"}}, true,
       "In the cumulative probability schedule for week of initial application, the cumulative probability in row 1 "
       "cannot be less than 0.",
       0},
  };
  for (const auto& c : kCases) {
    const std::string refusal = c.refusal;
    // The cases run for the professional kind; the stored values are checked for self-application
    // further down.
    Model2 run(refusal.empty() ? "" : "answer OK\n", kPA);
    run.Row(1, "100", "1");
    run.Weeks(c.rows);
    const std::string box = Box("Warning", c.information ? "information [OK]" : "none [OK]", refusal) + "answer OK\n";
    EXPECT_EQ(run.Return(), refusal.empty() ? "" : box) << (c.rows.empty() ? "" : c.rows[0].first);
    const ApplicationSchedules& s = run.schedules();
    EXPECT_EQ(s.WeekTableRows, c.rowsStored) << refusal;
    if (refusal.empty()) continue;
    // A refusal about the table puts the focus on the table and not on the schedule grid.
    EXPECT_TRUE(run.window.grdWeekProb.HasFocus());
  }
  Model2 run;
  run.Row(1, "100", "1");
  run.Weeks({{"13", "0"}, {"17", "80"}, {"21", "100"}});
  run.Return();
  const ApplicationSchedules& s = run.schedules();
  // Table rows are stored from element 1, so the third row's week is element 3. The percents
  // become fractions: 80 is stored as .8.
  EXPECT_EQ(s.WeekTableThru[3], 21);
  EXPECT_EQ(s.WeekTableCumPct[2], .8f);
  EXPECT_EQ(s.WeekTableCumPct[3], 1);
  // With equal probability ticked the table is not read.
  Model2 same;
  // Week 60 and the x would both be refused if they were read. The tick comes after Weeks, which
  // takes it off.
  same.Row(1, "100", "1");
  same.Weeks({{"60", "x"}});
  same.window.chkWeekProbSame.SetValue(ui::vbChecked);
  EXPECT_EQ(same.Return(), "");
  EXPECT_EQ(same.schedules().WeekTableRows, 0);
}

// Setting the box from code has the same effect as a click: the week table and its calendar button
// give way to the information label when it is ticked, and come back when it is not.
TEST(frmApps2Test, TheWeekTableControlsFollowTheEqualWeeksBox) {
  Model2 run;
  frmApps2& w = run.window;
  w.chkWeekProbSame.SetValue(ui::vbChecked);
  EXPECT_FALSE(w.grdWeekProb.Visible());
  EXPECT_FALSE(w.cmdCalendar.Visible());
  EXPECT_TRUE(w.lblMoreInfo.Visible());
  w.chkWeekProbSame.SetValue(ui::vbUnchecked);
  EXPECT_TRUE(w.grdWeekProb.Visible());
  EXPECT_FALSE(w.lblMoreInfo.Visible());
  w.optDays.SetValue(true);
  EXPECT_EQ(w.grdModel2.TextMatrix(0, 4), "Days to");
  // Column 54 belongs to application 52, the highest a schedule can have, so the change of unit
  // has to reach the last heading.
  EXPECT_EQ(w.grdModel2.TextMatrix(0, 54), "Days to");
  EXPECT_EQ(w.grdModel2.TextMatrix(1, 54), "App # 52");
  EXPECT_EQ(w.Label2.Caption(), "(Follow-on applications are entered in days from previous application)");
  // The calendar button shows and hides the calendar.
  w.cmdCalendar.UserClick();
  EXPECT_TRUE(run.cx->calendar.Visible());
  EXPECT_EQ(run.cx->calendar.Top(), 500);
  EXPECT_EQ(run.cx->calendar.Left(), 1000);
  w.cmdCalendar.UserClick();
  EXPECT_FALSE(run.cx->calendar.Visible());
}

// Yes goes on to the next box, and the third offers OK alone, so two Yes answers and one OK read
// the help to its end.
TEST(frmApps2Test, HelpComesInThreeBoxes) {
  Model2 run("answer Yes\nanswer Yes\nanswer OK\n");
  run.window.cmdHelp.UserClick();
  const std::string t = run.host->Transcript();
  EXPECT_NE(t.find("box \"Help for Seasonal or Irregular Application Interval data entry screen \" none [Yes]/No: "),
            std::string::npos);
  EXPECT_NE(t.find("box \"Help for Model II data entry screen (continued)\" none [Yes]/No: "), std::string::npos);
  // Checks a place in the middle of the text where one sentence ends and a new line has to begin.
  EXPECT_NE(t.find("(Thus 0% prob that first app will be made later in the year.)\\nEnter '13, 0'"),
            std::string::npos);
  EXPECT_NE(t.find("box \"Help (continued)\" none [OK]: This will force"), std::string::npos);
}

}  // namespace
}  // namespace treatment
