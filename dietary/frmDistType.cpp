/*
 * Shows a fixed list of distribution type codes with their parameters and unloads when Close is
 * pressed. Design builds it all from constant texts, so the window takes no input and changes no
 * data.
 */
#include "dietary/frmDistType.h"

#include "platform/ui/Placement.h"


namespace dietary {

frmDistType::frmDistType(ui::Host& host) : ui::Form(host, "frmDistType") {
  cmdClose.Click = [this] { Unload(); };
}

void frmDistType::Design() {
  static const char* const kLines[8] = {
      "0 = no distribution, param #1 = single deterministic value",
      "1 = uniform distribution; param #1 = low bound, #2 = high bound",
      "2 = pareto distribution; param #1 = location, #2 = shape; #3 =  high bound",
      "3 = triangular distribution: param #1 = low bound, #2 = most likely, #3 = high bound",
      "4 = normal distribution: param #1 = mean, #2 = standard deviation, #3 = high bound",
      "5 = lognormal distribution: param #1 = mean, #2 = standard deviation, #3 = high bound",
      "6 = distribution values retrieved from RDF file: param #1 = filename (with RDF extension)",
      "7 = cumulative distribution: param #1 = index in cumulative distribution library",
  };
  SetCaption("Distribution Types for Residue Distribution Functions");
  SetBackColor(ui::vbWhite);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedSingle);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(8400);
  SetHeight(4770);
  lblHeading.SetCaption("Distribution type codes and associated parameters:");
  lblHeading.SetFontBold(true);
  lblHeading.Move(240, 120, 7800, 255);
  ui::Place(lblUnits, "(All numeric parameters are in ppm; leave unneeded parameter cells blank)", 240, 420, 7800, 255);
  // The code number is the index of both its text and its label, so the order of kLines matters.
  // Rows stand 300 apart: code 6 is at 780 + 1800 = 2580.
  for (int16_t k = 0; k < 8; ++k) {
    ui::Label& line = lblType(k);
    line.SetCaption(kLines[k]);
    line.SetBackColor(ui::vbWhite);
    line.Move(480, 780 + 300 * k, 7680, 255);
  }
  // Code 7 is filled in and placed like the others and then hidden, so the list shows 0 to 6, the
  // range that the help texts in frmDistHelp name. Its place from 2880 to 3135 stays empty above
  // the note at 3180.
  lblType(7).SetVisible(false);
  lblNote.SetCaption(
      "To remove a distribution, clear the distribution type cell  (do not use 0). The row will be vacated when "
      "you save the screen.");
  lblNote.SetFontBold(true);
  lblNote.SetWordWrap(true);
  lblNote.Move(240, 3180, 7800, 495);
  ui::Place(cmdClose, "&Close", 3480, 3840, 1215, 375);
  for (ui::Label* label : {&lblHeading, &lblUnits, &lblNote}) label->SetBackColor(ui::vbWhite);
}

}  // namespace dietary
