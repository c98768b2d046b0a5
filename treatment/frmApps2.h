// The seasonal or irregular (Model II) schedule window: up to 20 schedules
// of one application kind, each a probability, a number of applications
// per year and the interval before each follow-on application, in days or
// weeks; the kind's day-of-week table; and a cumulative table of the week
// of the first application, or every week equally likely.  The menu fills
// it for a kind; Return checks and stores into that kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"
#include "treatment/GridEntry.h"
#include "treatment/ScheduleDays.h"

namespace treatment {

class VarnelContext;

class frmApps2 : public ui::Form {
 public:
  explicit frmApps2(VarnelContext& context);

  ScheduleHeading heading{*this};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label2{*this, "Label2"};
  ui::FlexGrid grdModel2{*this, "grdModel2"};
  ui::TextBox txtEdit1{*this, "txtEdit1"};
  ui::Label Label6{*this, "Label6"};
  ui::Label lblProbTotal{*this, "lblProbTotal"};
  ui::Label lblProbTotal2{*this, "lblProbTotal2"};
  ui::Label Label3{*this, "Label3"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton optDays{Frame1, "optDays"};
  ui::OptionButton optWeeks{Frame1, "optWeeks"};
  ScheduleDays days{*this};
  ui::Label lblProbInitAp{*this, "lblProbInitAp"};
  ui::Label lblProbInitAp2{*this, "lblProbInitAp2"};
  ui::FlexGrid grdWeekProb{*this, "grdWeekProb"};
  ui::TextBox txtEdit2{*this, "txtEdit2"};
  ui::CheckBox chkWeekProbSame{*this, "chkWeekProbSame"};
  ui::Label lblMoreInfo{*this, "lblMoreInfo"};
  ui::CommandButton cmdCalendar{*this, "cmdCalendar"};
  ui::CommandButton cmdReturn{*this, "cmdReturn"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};

  /// The menu's filling for a kind (kSA, kPA), on emptied grids, and the
  /// window shown without blocking.  Return stores into that kind.
  void FillFor(int16_t kind);
  int16_t Kind() const { return kind_; }

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void cmdReturn_Click();
  /// Return's steps after the caption was set: true when stored.
  bool CheckAndStore();
  bool StoreSchedules(ApplicationSchedules& s);
  /// One schedule row; false after its refusal.
  bool StoreScheduleRow(ApplicationSchedules& s, int r, int16_t& count, float& total);
  bool StoreFollowOns(ApplicationSchedules& s, int r, int16_t n);
  bool StoreWeekTable(ApplicationSchedules& s);
  void cmdCancel_Click();
  void cmdHelp_Click();
  void cmdCalendar_Click();
  void chkWeekProbSame_Click();
  void UnitHeadings(bool daysUnit);
  void txtEdit1_LostFocus();
  void Tab(GridEntry& entry, bool shiftTab);
  void ClearSchedules();
  void ClearWeekTable();
  /// A refusal on a schedule cell: the grid shown, the cell current, the
  /// message, the focus on the grid.
  bool RefuseAt(int32_t row, int32_t col, const std::string& message, int style = ui::vbOKOnly,
                const std::string& title = "Warning");
  bool RefuseWeek(int32_t row, int col, const std::string& message, int style);
  void Leave();

  VarnelContext& cx_;
  GridEntry schedules_{grdModel2, txtEdit1};
  GridEntry weeks_{grdWeekProb, txtEdit2};
  int16_t kind_ = kSA;
  int16_t calendarShown_ = 0;
};

}  // namespace treatment
