/*
 * Lays out a small fixed window whose button signals a running job to stop.
 */
#include "matching/frmCancel.h"

#include "platform/ui/Placement.h"

namespace matching {

frmCancel::frmCancel(ui::Host& host, int16_t& cancelRequested)
    : ui::Form(host, "frmCancel"), cancelRequested_(cancelRequested) {
  // Sets the caller's flag through a reference, so that variable must outlive the form; the window
  // stays open.
  Command1.Click = [this] { cancelRequested_ = 1; };
}

void frmCancel::Design() {
  SetCaption("Click on 'Cancel' to terminate");
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedSingle);
  SetStartUpPosition(ui::vbStartUpScreen);
  SetWidth(3600);
  SetHeight(1200);
  ui::Place(Command1, "Cancel", 0, 0, 3480, 780);
}

}  // namespace matching
