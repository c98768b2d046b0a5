/*
 * Shows a running task's progress text and lets the user ask for a stop. The task pushes text in
 * through Report, and the button handler passes the request back through a flag held by reference,
 * so that flag must outlive the window.
 */
#include "common/frmProgress.h"

#include "platform/ui/Placement.h"

namespace common {

frmProgress::frmProgress(ui::Host& host, int16_t& cancelRun, ProgressLayout layout)
    : ui::Form(host, "frmProgress"), cancelRun_(cancelRun), layout_(layout) {
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmProgress::Design() {
  SetCaption("Acute Analysis Progress Report");
  SetBackColor(ui::RGB(0x00, 0x80, 0x80));
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  Move(4065, 4350, 5865, 1665);
  ui::Place(cmdCancel, "Cancel Run", 2280, 1080, 1215, 495);
  lblProgress.SetBackColor(ui::RGB(0xFF, 0xFF, 0xC0));
  lblProgress.Move(120, 120, 5655, 855);
  lblProgress.SetBorderStyle(1);
  lblProgress.SetWordWrap(true);
  // Comes after the common settings because it replaces some of them, such as the width (5865
  // becomes 5040).
  if (layout_ == ProgressLayout::kCalendar) {
    SetCaption("Sorvane Analysis Progress Report");
    SetWidth(5040);
    cmdCancel.SetLeft(1800);
    lblProgress.SetWidth(4815);
    lblProgress.SetBackColor(ui::vbWindowBackground);
  }
}

void frmProgress::Report(std::string_view text) {
  lblProgress.SetBackColor(ui::vbWhite);
  lblProgress.SetCaption(text);
  Refresh();
}

void frmProgress::cmdCancel_Click() {
  // Any answer but Yes leaves the flag as it was.
  if (MsgBox("Are you sure that you want to cancel this analysis?", ui::vbYesNo | ui::vbQuestion,
             "Cancel Confirmation") == ui::vbYes)
    cancelRun_ = 1;
}

}  // namespace common
