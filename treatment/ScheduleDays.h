// What the two application-schedule windows share: the percents typed into
// them cut to three decimals, the day-of-week table with its running total
// and the same-weekday box, and the Cancel question.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

/// A percent cut to three decimals: times 1000 plus 0.1 (which absorbs the
/// single's representation error), the integer part, divided by 1000, all
/// in single precision.  Sums of cut percents are cut the same way before
/// they are compared with 100.
float CutToThousandths(float percent);

/// The day-of-week table of a schedule window: seven percent boxes,
/// Sunday to Saturday, their labels and running total, and the box for
/// re-applications on the first application's weekday.
class ScheduleDays {
 public:
  explicit ScheduleDays(ui::Form& form);

  ui::Frame Frame2;
  ui::ControlArray<ui::TextBox> txtAppday{Frame2, "txtAppday", 7};
  ui::ControlArray<ui::Label> lbSADay{Frame2, "lbSADay", 8};
  ui::Label lblTotal{Frame2, "lblTotal"};
  ui::CheckBox chkRandomWeek;

  /// The design of the frame at (left, top) and the box below it.
  void Design(int32_t left, int32_t top);
  /// Shows the kind's same-weekday flag and day percents.
  void Fill(const ApplicationSchedules& s);
  /// Stores the same-weekday flag, then checks that each day lies in
  /// 0..100 and that the cut percents add up to 100, and stores them as
  /// fractions.  False after the refusal's message; `sumLead` begins the
  /// sum's message ("Sum of probabilities of application by DAY OF WEEK is ").
  bool Store(ApplicationSchedules& s, const std::string& sumLead);

 private:
  void UpdateTotal();
  ui::Form& form_;
};

/// The heading of a schedule window: the kind, the treatment and the file.
class ScheduleHeading {
 public:
  explicit ScheduleHeading(ui::Form& form);

  ui::Label lblProforSelf;
  ui::Label lblTreatName;
  ui::Label lblTreatName2;
  ui::Label lblFileName;
  ui::Label lblFileName2;

  void Design();
  /// The treatment type and the file's name without its folder.
  void Fill(const std::string& treatmentType, const std::string& fileName);
};

/// Empties cells rows r1..r2, columns c1..c2 with the grid hidden
/// meanwhile; the grid is shown again when it was shown.
void ClearCells(ui::FlexGrid& grid, int32_t r1, int32_t r2, int32_t c1, int32_t c2);
/// The leading numbers of rows r1..r2 of a column added in single
/// precision.
float ColumnSum(const ui::FlexGrid& grid, int32_t col, int32_t r1, int32_t r2);

/// The Cancel question of the schedule windows; true for Yes.
bool ConfirmScheduleCancel(ui::Form& form);

/// The treatment file's name without its folder.
std::string BareFileName(const std::string& name);

}  // namespace treatment
