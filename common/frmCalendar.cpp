#include "common/frmCalendar.h"

#include <array>

namespace common {
namespace {

const std::array<const char*, 13> kMonthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<int, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct WeekStart {
  int16_t day = 0;
  std::string text;
};

// The weeks from the start of the year: a week is shorter than any month,
// so its first day passes at most one month end.
std::array<WeekStart, kCalendarWeeks + 1> BuildWeeks() {
  std::array<WeekStart, kCalendarWeeks + 1> weeks;
  int month = 1;
  int monthEnd = kMonthDays[1];
  int first = -6;
  for (int k = 1; k <= kCalendarWeeks; ++k) {
    first += 7;
    if (monthEnd < first) {
      ++month;
      monthEnd += kMonthDays[month];
    }
    weeks[k].day = static_cast<int16_t>(first);
    weeks[k].text = std::string(kMonthNames[month]) + " " +
                    std::to_string(first - (monthEnd - kMonthDays[month]));
  }
  return weeks;
}

const std::array<WeekStart, kCalendarWeeks + 1>& Weeks() {
  static const std::array<WeekStart, kCalendarWeeks + 1> weeks = BuildWeeks();
  return weeks;
}

constexpr int kHalf = kCalendarWeeks / 2;

}  // namespace

int16_t WeekFirstDay(int week) { return week >= 1 && week <= kCalendarWeeks ? Weeks()[week].day : 0; }

std::string WeekDateText(int week) { return week >= 1 && week <= kCalendarWeeks ? Weeks()[week].text : ""; }

frmCalendar::frmCalendar(ui::Host& host) : ui::Form(host, "frmCalendar") {}

void frmCalendar::Design() {
  SetCaption("Weekly Calendar");
  // A reference window of fixed content: fixed size, without minimise or
  // maximise buttons.
  SetBorderStyle(ui::vbFixedDouble);
  const int32_t kWidths[] = {750, 650, 550, 100, 750, 650, 550};
  int32_t columns = 0;
  for (int32_t width : kWidths) columns += width;
  // The grid holds its seven columns whole inside its border, so the whole
  // year shows side by side without a horizontal scroll bar; the client
  // area is the grid.
  const int32_t gridWidth = columns + 2 * ui::FlexGrid::kBorderWidth;
  SetWidth(gridWidth + 120);
  SetHeight(6720 + 405);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  grdCalendar.Move(0, 0, gridWidth, 6720);
  grdCalendar.SetRows(kHalf + 1);
  grdCalendar.SetCols(7);
  grdCalendar.SetFixedRows(1);
  grdCalendar.SetFixedCols(0);
  for (int c = 0; c < 7; ++c) {
    grdCalendar.SetColWidth(c, kWidths[c]);
    grdCalendar.SetColAlignment(c, ui::flexAlignLeftCenter);
    grdCalendar.SetFixedAlignment(c, ui::flexAlignLeftCenter);
  }
}

void frmCalendar::Form_Load() {
  const char* const kHeadings[] = {"Week of", "Week#", "Day #", "", "Week of", "Week#", "Day #"};
  for (int c = 0; c < 7; ++c) grdCalendar.SetTextMatrix(0, c, kHeadings[c]);
  for (int r = 1; r <= kHalf; ++r) {
    for (int half = 0; half < 2; ++half) {
      const int week = r + half * kHalf;
      const int c = half * 4;
      grdCalendar.SetTextMatrix(r, c, WeekDateText(week));
      grdCalendar.SetTextMatrix(r, c + 1, std::to_string(week));
      grdCalendar.SetTextMatrix(r, c + 2, std::to_string(WeekFirstDay(week)));
    }
  }
}

void ToggleCalendar(frmCalendar& calendar, int16_t& shown, int top, int left) {
  calendar.SetTop(top);
  calendar.SetLeft(left);
  if (shown == 1) {
    shown = 0;
    calendar.Hide();
  } else {
    calendar.Show();
    shown = 1;
  }
}

}  // namespace common
