// The regular-interval schedule window: the day-of-week table, the rows'
// checks and stores, the edit box.
#include "treatment/frmApps1.h"

#include <gtest/gtest.h>

#include "tests/treatment/ScheduleWindow.h"

namespace treatment {
namespace {

// Handed to ScheduleWindow so that the shared test class can pick this window out of the context.
frmApps1& Apps1(VarnelContext& cx) { return cx.apps1; }

// Schedule r stands in grid row r + 1 because two heading rows come first. Columns 1 to 3 take the
// name, the interval in weeks and the probability in percent, as text, just as a user would leave
// them.
struct Model1 : ScheduleWindow<frmApps1> {
  explicit Model1(const std::string& script = "", int16_t kind = kSA) : ScheduleWindow(script, Apps1, kind) {}
  void Row(int r, const std::string& name, const std::string& interval, const std::string& prob) {
    window.grdModel1.SetTextMatrix(r + 1, 1, name);
    window.grdModel1.SetTextMatrix(r + 1, 2, interval);
    window.grdModel1.SetTextMatrix(r + 1, 3, prob);
  }
};

// Text that is not a number and an empty box count as 0. The sum has to be 100 with no slack of a
// thousandth: 6 x 14.28 + 14.32 = 100 passes, while 99.999 is refused.
TEST(frmApps1Test, DayOfWeekPercentsMustAddToAHundred) {
  const struct {
    std::vector<std::string> days;
    const char* refusal;
  } kCases[] = {
      {kEvenDays, ""},
      {{"14.28", "14.28", "14.28", "14.28", "14.28", "14.28", "14.32"}, ""},
      {{"33.333", "33.333", "33.334", "0", "0", "0", "0"}, ""},
      {{"99.999", "0", "0", "0", "0", "0", "0"},
       "Sum of probabilities of application by DAY OF WEEK is 99.999%. This must equal 100%"},
      {{"abc", "", "0", "0", "0", "0", "0"}, "Sum of probabilities of application by DAY OF WEEK is 0%. This must equal 100%"},
      // Each day lies in 0..100, whatever the sum.
      {{"150", "-50", "0", "0", "0", "0", "0"},
       "Probability of application on Sunday is 150%. This must be between 0 and 100%"},
      {{"50", "-10", "60", "0", "0", "0", "0"},
       "Probability of application on Monday is -10%. This must be between 0 and 100%"},
  };
  for (const auto& c : kCases) {
    const std::string refusal = c.refusal;
    // An answer is scripted just for the cases that should raise a box.
    Model1 run(refusal.empty() ? "" : "answer OK\n");
    run.Days(c.days);
    run.window.days.chkRandomWeek.SetValue(ui::vbChecked);
    EXPECT_EQ(run.Return(), refusal.empty() ? "" : Warning(refusal)) << c.days[0];
    EXPECT_EQ(run.schedules().SameWeekday, 1);  // stored before any check
    EXPECT_EQ(run.window.Visible(), !refusal.empty());
    // Percents are stored as fractions, with Sunday, the first box, in element 1. After a refusal
    // the element is still 0, so the days are stored once the checks have passed.
    if (refusal.empty()) EXPECT_FLOAT_EQ(run.schedules().DayProb[1], std::stof(c.days[0]) / 100);
    else EXPECT_EQ(run.schedules().DayProb[1], 0);
  }
  Model1 typed;
  // The exact sum is 50 + 50.5 = 100.5, but the label shows 100. The five empty boxes add nothing.
  typed.Days({"50", "", "", "", "", "", "50.5"});
  EXPECT_EQ(typed.window.days.lblTotal.Caption(), " 100");  // each addition rounded, 50.5 to even
}

// The cases follow the order of the checks: a whole number of weeks, then the range 1 to 52, then
// the row's probability, then the total. 99.99 is valid for a row and fails on the total, while
// 1e1 is read as the number 10 and accepted.
TEST(frmApps1Test, IntervalsAndProbabilitiesOfTheRows) {
  const struct {
    const char* interval;
    const char* prob;
    const char* refusal;
  } kCases[] = {
      {"0.5", "100", "For scenario #1 the application frequency (in weeks) must be an integer (no decimal point allowed)."},
      {"-3", "100", "For scenario #1 the application frequency (in weeks) must be between 1 and 52."},
      {"53", "100", "For scenario #1 the application frequency (in weeks) must be between 1 and 52."},
      {"4", "", "For scenario #1 there is no valid probability value."},
      {"4", "abc", "For scenario #1 there is no valid probability value."},
      {"4", "101", "For scenario #1 there is no valid probability value."},
      {"4", "99.99", "Total probability of valid application schedules must add to 100.00"},
      {"1e1", "100", ""},
  };
  for (const auto& c : kCases) {
    const std::string refusal = c.refusal;
    Model1 run(refusal.empty() ? "" : "answer OK\n");
    run.Days(kEvenDays);
    // The blanks around the name are there to show that it is trimmed before it is stored.
    run.Row(1, " lawn ", c.interval, c.prob);
    EXPECT_EQ(run.Return(), refusal.empty() ? "" : Warning(refusal)) << c.interval << " " << c.prob;
    if (refusal.empty()) {
      EXPECT_EQ(run.schedules().AppsN[1], 10);  // 1e1 weeks
      EXPECT_EQ(run.schedules().SchedName[1], "lawn");
      EXPECT_EQ(run.schedules().SchedProb[1], 1);
      EXPECT_FALSE(run.window.Visible());
      // An accepted return empties the grid as well as hiding the window, so the next opening does
      // not start with old rows.
      EXPECT_EQ(run.window.grdModel1.TextMatrix(2, 2), "");
    } else {
      EXPECT_TRUE(run.window.grdModel1.HasFocus());
    }
  }
  // A probability that is not a number is emptied before it is refused;
  // the row's interval and name are stored already.
  Model1 run("answer OK\n");
  run.Days(kEvenDays);
  run.Row(1, "a", "4", "abc");
  run.Return();
  EXPECT_EQ(run.window.grdModel1.TextMatrix(2, 3), "");
  // The cursor is put on the refused cell: schedule 1 is grid row 2, and column 3 is its
  // probability.
  EXPECT_EQ(run.window.grdModel1.Row(), 2);
  EXPECT_EQ(run.window.grdModel1.Col(), 3);
  EXPECT_EQ(run.schedules().AppsN[1], 4);
  EXPECT_EQ(run.schedules().SchedName[1], "a");
}

// A schedule is identified by its row, so deleting the second must not move the third up. The 50 %
// of the deleted row stays out of the total: 25 + 75 = 100 passes, where 150 would be refused.
TEST(frmApps1Test, SchedulesKeepTheirNumbers) {
  Model1 run;
  ApplicationSchedules& s = run.schedules();
  s.AppsN[2] = 13;
  s.SchedProb[2] = .5f;
  s.SchedName[2] = "deleted";
  run.Days(kEvenDays);
  run.Row(1, "one", "4", "25");
  run.Row(2, "", "", "50");  // a probability without an interval: deleted silently
  run.Row(3, "three", "26", "75");
  EXPECT_EQ(run.Return(), "");
  // This counts the schedules that exist, 1 and 3, and is not the highest number in use. Code that
  // walks the schedules up to this count would miss the third.
  EXPECT_EQ(s.NumSchedules, 2);
  EXPECT_EQ(s.AppsN[1], 4);
  EXPECT_EQ(s.AppsN[2], 0);
  EXPECT_EQ(s.SchedProb[2], 0);
  EXPECT_EQ(s.SchedName[2], "deleted");  // a deleted schedule keeps its name
  EXPECT_EQ(s.AppsN[3], 26);
  EXPECT_EQ(s.SchedProb[3], .75f);
  // Every row empty: no total check, the count 0.
  Model1 empty;
  empty.Days(kEvenDays);
  EXPECT_EQ(empty.Return(), "");
  EXPECT_EQ(empty.schedules().NumSchedules, 0);
  EXPECT_FALSE(empty.window.Visible());
}

// As typed, the three shares add up to 100, but they are kept as fractions of five decimals: 3 x
// .33333 = .99999, so the total is refused. The values and the count are already stored by then,
// under the professional kind alone.
TEST(frmApps1Test, ARefusedTotalKeepsWhatWasStored) {
  Model1 run("answer OK\n", kPA);
  run.Days(kEvenDays);
  for (int r = 1; r <= 3; ++r) run.Row(r, "", "13", r == 3 ? "33.3334" : "33.3333");
  EXPECT_EQ(run.Return(), Warning("Total probability of valid application schedules must add to 100.00"));
  EXPECT_EQ(run.model().g_Schedules[kPA].NumSchedules, 3);
  EXPECT_EQ(run.model().g_Schedules[kPA].SchedProb[3], 0.33333f);
  EXPECT_EQ(run.model().g_Schedules[kSA].NumSchedules, 0);
  EXPECT_EQ(run.window.grdModel1.Row(), 2);
  EXPECT_EQ(run.window.grdModel1.Col(), 3);
}

// Typing goes into the cell at once, so Escape closes the box without taking anything back, and
// the total of 12 is already shown. The second text has 41 characters; the cell takes 40 and the
// last one is answered by a beep.
TEST(frmApps1Test, TheEditBoxWritesItsTextIntoItsCell) {
  Model1 run(
      "cell frmApps1.grdModel1 2 3\n"
      "cell frmApps1.grdModel1 2 3\n"  // the second click opens the box
      "type frmApps1.txtEdit \"12\"\n"
      "key frmApps1.txtEdit Escape\n"  // hides the box and keeps the text
      "show frmApps1.lblProbTotal2\n"
      "cell frmApps1.grdModel1 3 1\n"
      "type frmApps1.grdModel1 \"12345678901234567890123456789012345678901\"\n"
      "key frmApps1.txtEdit Enter\n");
  const std::string t = run.Play();
  EXPECT_EQ(t, "frmApps1.lblProbTotal2: 12\nbeep\n");
  EXPECT_EQ(run.window.grdModel1.TextMatrix(2, 3), "12");
  EXPECT_EQ(run.window.grdModel1.TextMatrix(3, 1), "1234567890123456789012345678901234567890");
  EXPECT_FALSE(run.window.txtEdit.Visible());
}

// Tab moves right and goes on to column 1 of the next row. At the two ends, grid row 20 going
// forward and row 2 going back, the cursor stays where it is.
TEST(frmApps1Test, TabRunsAlongTheRows) {
  Model1 run;
  ui::FlexGrid& g = run.window.grdModel1;
  const struct {
    int32_t row, col;
    bool shift;
    int32_t toRow, toCol;
  } kCases[] = {{2, 1, false, 2, 2}, {2, 3, false, 3, 1}, {20, 3, false, 20, 3}, {3, 1, true, 2, 2},
                {2, 1, true, 2, 1},  {4, 3, true, 4, 2}};
  for (const auto& c : kCases) {
    g.SetRow(c.row);
    g.SetCol(c.col);
    g.UserKey(ui::vbKeyTab, c.shift ? ui::vbShiftMask : 0, ui::vbKeyTab);
    EXPECT_EQ(g.Row(), c.toRow) << c.row << "," << c.col;
    EXPECT_EQ(g.Col(), c.toCol) << c.row << "," << c.col;
  }
}

// No leaves the window open with its entries, so Cancel can be clicked again. Yes hides it and
// empties the grid, and neither the row nor the day percents reach the model.
TEST(frmApps1Test, CancelStoresNothing) {
  Model1 run("answer No\nanswer Yes\n");
  run.Days(kEvenDays);
  run.Row(1, "", "4", "100");
  run.window.cmdCancel.UserClick();
  EXPECT_TRUE(run.window.Visible());
  run.window.cmdCancel.UserClick();
  EXPECT_FALSE(run.window.Visible());
  EXPECT_EQ(run.window.grdModel1.TextMatrix(2, 2), "");
  EXPECT_EQ(run.schedules().AppsN[1], 0);
  EXPECT_EQ(run.schedules().DayProb[1], 0);
}

}  // namespace
}  // namespace treatment
