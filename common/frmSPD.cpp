#include "common/frmSPD.h"

namespace common {

frmSPD::frmSPD(ui::Host& host, ReportOutput& output) : ui::Form(host, "frmSPD"), output_(output) {
  cmdScreen.Click = [this] { Answer(kDestinationScreen); };
  cmdPrinter.Click = [this] { Answer(kDestinationPrinter); };
  cmdCancel.Click = [this] { Answer(kDestinationCancelled); };
  cmdDiskFile.Click = [this] {
    if (DiskFileCommand) DiskFileCommand(*this);
  };
}

void frmSPD::Design() {
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedDouble);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(3000);
  SetHeight(1575);
  SetBackColor(ui::RGB(255, 255, 192));  // light yellow
  cmdScreen.SetCaption("&Screen");
  cmdScreen.Move(240, 120, 1200, 435);
  cmdPrinter.SetCaption("&Printer");
  cmdPrinter.Move(1560, 120, 1200, 435);
  cmdDiskFile.SetCaption("&Disk File");
  cmdDiskFile.Move(240, 660, 1200, 435);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(1560, 660, 1200, 435);
}

void frmSPD::Answer(int16_t destination) {
  output_.g_ReportDestination = destination;
  Unload();
}

}  // namespace common
