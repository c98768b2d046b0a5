#include "common/frmCalendar.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"

namespace common {
namespace {

// The first days worked by hand: days 7k - 6 of a year whose months have
// 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 days.
TEST(frmCalendarTest, WeeksStartOnTheirDaysWithoutALeapDay) {
  const struct {
    int week;
    int16_t day;
    const char* date;
  } kCases[] = {{1, 1, "Jan 1"},   {5, 29, "Jan 29"},  {6, 36, "Feb 5"},  {9, 57, "Feb 26"},
                {10, 64, "Mar 5"}, {27, 183, "Jul 2"}, {40, 274, "Oct 1"}, {52, 358, "Dec 24"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(WeekFirstDay(c.week), c.day) << c.week;
    EXPECT_EQ(WeekDateText(c.week), c.date) << c.week;
  }
  for (int k = 1; k <= kCalendarWeeks; ++k) EXPECT_EQ((WeekFirstDay(k) - 1) % 7, 0);
}

TEST(frmCalendarTest, TheGridShowsTheYearInTwoBlocks) {
  ui::ScriptedHost host("");
  frmCalendar form(host);
  form.Show();
  ui::FlexGrid& g = form.grdCalendar;
  ASSERT_EQ(g.Rows(), 27);
  ASSERT_EQ(g.Cols(), 7);
  const char* const kHeadings[] = {"Week of", "Week#", "Day #", "", "Week of", "Week#", "Day #"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.TextMatrix(0, c), kHeadings[c]);
  const auto row = [&](int r) {
    std::string s;
    for (int c = 0; c < 7; ++c) s += g.TextMatrix(r, c) + "|";
    return s;
  };
  EXPECT_EQ(row(1), "Jan 1|1|1||Jul 2|27|183|");
  EXPECT_EQ(row(26), "Jun 25|26|176||Dec 24|52|358|");
  EXPECT_EQ(row(10), "Mar 5|10|64||Sep 3|36|246|");
  // Unloaded and shown again: the same table.
  form.Unload();
  form.Show();
  EXPECT_EQ(row(26), "Jun 25|26|176||Dec 24|52|358|");
  EXPECT_EQ(form.Caption(), "Weekly Calendar");
}

// The calendar opens on its first column and row, its seven columns whole
// inside the grid's border and the grid inside the window.
TEST(frmCalendarTest, TheWholeYearFitsTheWindowFromItsFirstColumn) {
  ui::ScriptedHost host("");
  frmCalendar form(host);
  form.Show();
  const ui::FlexGrid& g = form.grdCalendar;
  EXPECT_EQ(g.LeftCol(), 0);
  EXPECT_EQ(g.TopRow(), 1);
  int32_t columns = 0;
  for (int c = 0; c < g.Cols(); ++c) columns += g.ColWidth(c);
  EXPECT_LE(columns + 2 * ui::FlexGrid::kBorderWidth, g.Width());
  int32_t rows = 0;
  for (int r = 0; r < g.Rows(); ++r) rows += g.RowHeight(r);
  EXPECT_LE(rows + 2 * ui::FlexGrid::kBorderWidth, g.Height());
  EXPECT_LE(g.Width() + 120, form.Width());
}

}  // namespace
}  // namespace common
