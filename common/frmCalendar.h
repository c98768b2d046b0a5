// The 52-week calendar: a read-only window that lists the weeks in which
// the suite counts the treatment year, with the date and the day number of
// each week's first day.  The treatment editor's schedule and scenario
// windows and the calendar program's analysis settings show it beside
// them; each caller places it and keeps its own shown flag.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace common {

/// Weeks of the treatment year.
inline constexpr int kCalendarWeeks = 52;

/// The day number (1..358) of the first day of week k (1..52) in a year of
/// 365 days from 1 January.
int16_t WeekFirstDay(int week);
/// "Jan 1", "Feb 5": the month and the day of the month of that day; no
/// leap day is ever counted.
std::string WeekDateText(int week);

/// Row r (1..26) shows week r on the left and week r + 26 on the right.
class frmCalendar : public ui::Form {
 public:
  explicit frmCalendar(ui::Host& host);

  ui::FlexGrid grdCalendar{*this, "grdCalendar"};

 protected:
  void Design() override;
  void Form_Load() override;
};

}  // namespace common
