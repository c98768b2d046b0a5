// The regular-interval (Model I) schedule window: up to 20 schedules of
// one application kind, each an interval in whole weeks, a probability and
// a name, with the kind's day-of-week table.  The Application Schedules
// menu fills it for a kind and shows it beside the main window; Return
// checks and stores into that kind, Cancel leaves without storing.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"
#include "treatment/GridEntry.h"
#include "treatment/ScheduleDays.h"

namespace treatment {

class VarnelContext;

class frmApps1 : public ui::Form {
 public:
  explicit frmApps1(VarnelContext& context);

  ScheduleHeading heading{*this};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label5{*this, "Label5"};
  ui::FlexGrid grdModel1{*this, "grdModel1"};
  ui::TextBox txtEdit{*this, "txtEdit"};
  ui::Label Label6{*this, "Label6"};
  ui::Label lblProbTotal{*this, "lblProbTotal"};
  ui::Label lblProbTotal2{*this, "lblProbTotal2"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ScheduleDays days{*this};
  ui::CommandButton cmdReturn{*this, "cmdReturn"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};

  /// The menu's filling for a kind (kSA, kPA), on an emptied grid, and the
  /// window shown without blocking.  Return stores into that kind.
  void FillFor(int16_t kind);
  /// The kind the window was filled for.
  int16_t Kind() const { return kind_; }

 protected:
  void Design() override;

 private:
  void cmdReturn_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  void txtEdit_Change();
  void txtEdit_LostFocus();
  void Tab(bool shiftTab);
  /// Empties rows 2-21, columns 1-3.
  void ClearSchedules();
  /// Refuses Return on a cell: the message, the grid shown with the cell
  /// current and focused.
  void RefuseAt(int32_t row, int32_t col, const std::string& message);
  void Leave();

  VarnelContext& cx_;
  GridEntry entry_{grdModel1, txtEdit};
  int16_t kind_ = kSA;
};

}  // namespace treatment
