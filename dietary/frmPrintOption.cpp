/*
 * Runs a modal choice whose outcome rests on the form's load state: Choose blocks in Show, then
 * tests whether the form is still loaded before it reads the buttons.
 */
#include "dietary/frmPrintOption.h"

#include "platform/ui/Placement.h"


namespace dietary {

frmPrintOption::frmPrintOption(ui::Host& host) : ui::Form(host, "frmPrintOption") {
  cmdPrint.Click = [this] { Hide(); };
  cmdCancel.Click = [this] { Unload(); };
}

void frmPrintOption::Design() {
  SetCaption("Distribution Computations");
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedSingle);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(4200);
  SetHeight(2700);
  ui::Place(Frame1, "Select print option and press 'Print'", 120, 120, 3855, 1455);
  ui::Place(optPrinter, "Send to &printer", 240, 300, 3400, 285);
  ui::Place(optTextFile, "Save to &text file ", 240, 660, 3400, 285);
  ui::Place(optScreen, "Display to &screen (view only)", 240, 1020, 3400, 285);
  cmdPrint.SetCaption("P&rint");
  cmdPrint.SetDefault(true);
  cmdPrint.Move(600, 1740, 1215, 375);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(2280, 1740, 1215, 375);
}

int16_t frmPrintOption::Choose() {
  // Print leaves the form loaded with its last option set, so each call starts again from the
  // screen.
  optScreen.SetValue(true);
  Show(ui::vbModal);
  // This must precede the button tests, since after Cancel the preselected option must not pass
  // for a choice.
  if (!Loaded()) return kPrintNothing;
  if (optPrinter.Value()) return kPrintToPrinter;
  if (optTextFile.Value()) return kPrintToTextFile;
  if (optScreen.Value()) return kPrintToScreen;
  return kPrintNothing;
}

}  // namespace dietary
