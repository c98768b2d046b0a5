/*
 * Lays out the window without minimise, maximise or control box, leaving the user no title-bar
 * button to close it, and sets the label before each show.
 */
#include "library/frmStandBy.h"

namespace library {

frmStandBy::frmStandBy(ui::Host& host) : ui::Form(host, "frmStandBy") {}

void frmStandBy::Design() {
  SetCaption("Please Stand By");
  SetWidth(5400);
  SetHeight(1500);
  SetMinButton(false);
  SetMaxButton(false);
  SetControlBox(false);
  SetStartUpPosition(ui::vbStartUpScreen);
  lblStandBy.SetFontName("Arial");
  lblStandBy.SetFontSize(9.75f);
  lblStandBy.SetAlignment(2);
  lblStandBy.Move(240, 360, 4800, 495);
}

void frmStandBy::ShowWith(std::string_view text) {
  lblStandBy.SetCaption(text);
  Show(ui::vbModeless);
  DoEvents();
}

}  // namespace library
