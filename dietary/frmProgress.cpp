/*
 * Shows progress texts during a run and passes a confirmed Cancel back through a shared flag, so
 * the run goes on until its own code reads that flag.
 */
#include "dietary/frmProgress.h"

#include "platform/ui/Placement.h"

namespace dietary {

frmProgress::frmProgress(ui::Host& host, int16_t& cancelRun) : ui::Form(host, "frmProgress"), cancelRun_(cancelRun) {
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmProgress::Design() {
  SetCaption("Progress");
  SetControlBox(false);
  SetBorderStyle(ui::vbFixedDouble);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(4800);
  SetHeight(2400);
  txtProgress.SetMultiLine(true);
  txtProgress.SetLocked(true);
  txtProgress.Move(120, 120, 4440, 1215);
  ui::Place(cmdCancel, "Cancel", 1800, 1440, 1200, 375);
}

void frmProgress::cmdCancel_Click() {
  // No leaves the flag as it was, and nothing here sets it back to 0.
  if (MsgBox("Are you sure that you want to cancel this distribution calculation", ui::vbYesNo | ui::vbQuestion,
             "Cancel Confirmation") == ui::vbYes)
    cancelRun_ = 1;
}

}  // namespace dietary
