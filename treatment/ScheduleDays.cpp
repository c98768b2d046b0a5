/*
 * Moves day-of-week percents between an ApplicationSchedules and the boxes of a schedule window,
 * and supplies small helpers for its heading, grid and Cancel question. Fill turns stored
 * fractions into percents, edits refresh a rough whole-number total, and Store cuts, checks and
 * writes the percents back as fractions. The total shown is for display only: Store adds up the
 * boxes afresh. Design sets positions and captions and is separate from filling in values.
 */
#include "treatment/ScheduleDays.h"

#include <cmath>
#include <limits>

#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace treatment {
namespace {

const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

// For example, 14.2857 becomes 14285.8 after scaling, then 14285, and returns 14.285. The floor
// rounds downwards, so -0.0005 becomes -0.001 and still fails the test for negative days in Store.
float CutToThousandths(float percent) {
  const float scaled = percent * 1000.0f + 0.1f;
  return static_cast<float>(std::floor(scaled)) / 1000.0f;
}

ScheduleDays::ScheduleDays(ui::Form& form)
    : Frame2(form, "Frame2"), chkRandomWeek(form, "chkRandomWeek"), form_(form) {
  // The handlers capture this, so the object must stay at its address while the boxes can raise
  // Change.
  txtAppday.SetHandlers([this](ui::TextBox& box) { box.Change = [this] { UpdateTotal(); }; });
}

void ScheduleDays::Design(int32_t left, int32_t top) {
  ui::Place(Frame2, "Probability of application by day of week (0-100)", left, top, 7320, 900);
  const char* const kLabels[] = {"Sunday", "Monday", "Tuesday", "Wednes", "Thurs", "Friday", "Saturday", "Total"};
  // Eight labels stand over seven boxes: the last one, Total, lies above lblTotal, which takes the
  // eighth column at 120 + 7 * 900 = 6420.
  for (int16_t i = 0; i < 8; ++i) {
    lbSADay(i).SetCaption(kLabels[i]);
    lbSADay(i).SetAlignment(ui::vbCenter);
    lbSADay(i).Move(120 + i * 900, 240, 840, 255);
  }
  for (int16_t i = 0; i < 7; ++i) txtAppday(i).Move(120 + i * 900, 500, 840, 315);
  lblTotal.SetAlignment(ui::vbCenter);
  lblTotal.SetBorderStyle(1);
  lblTotal.Move(120 + 7 * 900, 500, 840, 315);
  ui::Place(chkRandomWeek, "Reapplication always on same day of week", left, top + 960, 4200, 255);
}

void ScheduleDays::Fill(const ApplicationSchedules& s) {
  chkRandomWeek.SetValue(s.SameWeekday != 0 ? ui::vbChecked : ui::vbUnchecked);
  // Boxes count from 0 and DayProb from 1, so Sunday is box 0 and DayProb[1]. The total is not set
  // here but left to the Change handler.
  for (int16_t i = 0; i < 7; ++i) txtAppday(i).SetText(numtext::LeadingBlankText(100.0f * s.DayProb[i + 1]));
}

// The total is a whole number, rounded after each day is added.
void ScheduleDays::UpdateTotal() {
  double total = 0;
  for (int16_t i = 0; i < 7; ++i) {
    // Rounding at each step can make the total differ from the true sum: 33.4, 33.3 and 33.3 run
    // 33, 66, 99, yet Store accepts them as 100.
    total = numtext::RoundHalfEven(total + numtext::LeadingNumber(txtAppday(i).Text()));
    total = std::clamp(total, static_cast<double>(std::numeric_limits<int32_t>::min()),
                       static_cast<double>(std::numeric_limits<int32_t>::max()));
  }
  lblTotal.SetCaption(numtext::LeadingBlankText(static_cast<int64_t>(total)));
}

bool ScheduleDays::Store(ApplicationSchedules& s, const std::string& sumLead) {
  s.SameWeekday = chkRandomWeek.Value() == ui::vbChecked ? 1 : 0;
  // Percents are collected here first, so a refusal leaves the stored DayProb unchanged, although
  // SameWeekday has already been written.
  std::array<float, kDays + 1> cut{};
  float sum = 0;
  for (int16_t i = 0; i < 7; ++i) {
    cut[i + 1] = CutToThousandths(static_cast<float>(numtext::LeadingNumber(txtAppday(i).Text())));
    // A day outside 0..100 could make up a sum of 100 with the others.
    if (cut[i + 1] < 0 || cut[i + 1] > 100) {
      form_.MsgBox("Probability of application on " + std::string(kDayNames[i]) + " is " +
                       numtext::ShortText(cut[i + 1]) + "%. This must be between 0 and 100%",
                   ui::vbOKOnly, "Warning");
      txtAppday(i).SetFocus();
      return false;
    }
    sum += cut[i + 1];
  }
  // Cutting the sum removes the error of adding singles, which makes the exact comparison with 100
  // workable. Seven days of 14.285 give 99.995 and are refused.
  sum = CutToThousandths(sum);
  if (sum != 100.0f) {
    form_.MsgBox(sumLead + numtext::ShortText(sum) + "%. This must equal 100%", ui::vbOKOnly, "Warning");
    return false;
  }
  for (int d = 1; d <= kDays; ++d) s.DayProb[d] = cut[d] / 100.0f;
  return true;
}

ScheduleHeading::ScheduleHeading(ui::Form& form)
    : lblProforSelf(form, "lblProforSelf"),
      lblTreatName(form, "lblTreatName"),
      lblTreatName2(form, "lblTreatName2"),
      lblFileName(form, "lblFileName"),
      lblFileName2(form, "lblFileName2") {}

// The caption set here is for self-application and Fill does not change it, so a window for the
// other kind must set lblProforSelf itself.
void ScheduleHeading::Design() {
  lblProforSelf.SetCaption("Self-application schedules");
  lblProforSelf.SetFontBold(true);
  lblProforSelf.SetFontSize(12);
  lblProforSelf.Move(120, 120, 6000, 375);
  ui::Place(lblTreatName, "Treatment Name:", 120, 600, 1320, 255);
  lblTreatName2.Move(1500, 600, 4200, 255);
  ui::Place(lblFileName, "RUD File Name:", 5880, 600, 1320, 255);
  lblFileName2.Move(7260, 600, 4200, 255);
}

void ScheduleHeading::Fill(const std::string& treatmentType, const std::string& fileName) {
  lblFileName2.SetCaption(BareFileName(fileName));
  lblTreatName2.SetCaption(treatmentType);
}

void ClearCells(ui::FlexGrid& grid, int32_t r1, int32_t r2, int32_t c1, int32_t c2) {
  const bool shown = grid.Visible();
  grid.SetVisible(false);
  for (int32_t r = r1; r <= r2; ++r)
    for (int32_t c = c1; c <= c2; ++c) grid.SetTextMatrix(r, c, "");
  grid.SetVisible(shown);
}

// The sum is returned uncut; pass it through CutToThousandths before comparing it with 100.
float ColumnSum(const ui::FlexGrid& grid, int32_t col, int32_t r1, int32_t r2) {
  float sum = 0;
  for (int32_t r = r1; r <= r2; ++r) sum += static_cast<float>(numtext::LeadingNumber(grid.TextMatrix(r, col)));
  return sum;
}

bool ConfirmScheduleCancel(ui::Form& form) {
  return form.MsgBox("When you cancel this form, all information added since this form was displayed will be lost. "
                     "Do you want to cancel?",
                     ui::vbYesNo, "Warning") == ui::vbYes;
}

std::string BareFileName(const std::string& name) {
  // The colon counts as a separator too, so both C:\runs\a.rud and C:a.rud give a.rud. A name
  // ending in a separator gives an empty string.
  const size_t last = name.find_last_of(":\\/");
  return last == std::string::npos ? name : name.substr(last + 1);
}

}  // namespace treatment
