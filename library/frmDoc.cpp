#include "library/frmDoc.h"

#include "platform/ui/Placement.h"

namespace library {

frmDoc::frmDoc(ui::Host& host) : ui::Form(host, "frmDoc") {
  // "Doc Complete" hides the window, which ends its modal display; the
  // caller then takes the text.  Cancel unloads it: nothing is taken.
  cmdExit.Click = [this] { Hide(); };
  cmdCancel.Click = [this] { Unload(); };
}

void frmDoc::Design() {
  SetCaption("File Documentation");
  SetWidth(9600);
  SetHeight(7200);
  SetStartUpPosition(ui::vbStartUpOwner);
  lblCurrentFile.Move(120, 120, 9240, 255);
  rtbMainDoc.Move(120, 480, 9240, 5520);
  ui::Place(cmdExit, "Doc Complete", 2400, 6240, 1695, 375);
  ui::Place(cmdCancel, "&Cancel", 5400, 6240, 1695, 375);
}

}  // namespace library
