#include "treatment/frmContact.h"

namespace treatment {

frmContact::frmContact(ui::Host& host) : ui::Form(host, "frmContact") {}

void frmContact::Design() {
  SetCaption("Exposure Scenarios");
  SetWidth(15360);
  SetHeight(10800);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  // The two libraries side by side at the top; the contact assignments and
  // the residue scenarios take the window below them.
  const struct {
    ui::Frame* frame;
    const char* caption;
    ui::Label* label;
    ui::Label* name;
    ui::CommandButton* help;
    ui::FlexGrid* grid;
    int32_t left;
  } kLibraries[] = {
      {&fraContactLib, "Contact Function Library", &lblContactFileName, &lblContactFileName2, &cmdHelpContactLib,
       &grdContactLib, 120},
      {&fraResidueLib, "Residue Function Library", &lblResidueFileName, &lblResidueFileName2, &cmdHelpResidueLib,
       &grdExposLib, 7680},
  };
  for (const auto& l : kLibraries) {
    l.frame->SetCaption(l.caption);
    l.frame->Move(l.left, 120, 7440, 3360);
    l.label->SetCaption("File:");
    l.label->Move(120, 300, 495, 255);
    l.name->Move(660, 300, 5640, 255);
    l.help->SetCaption("Help");
    l.help->Move(6480, 240, 795, 315);
    l.grid->SetRows(1);
    l.grid->SetCols(6);
    l.grid->SetFixedRows(1);
    l.grid->SetFixedCols(0);
    l.grid->Move(120, 660, 7200, 2580);
    const char* const kHeadings[] = {"Index", "Description", "Dist.Type", "Param #1", "Param #2", "Param #3"};
    const int32_t kWidths[] = {600, 2400, 900, 1080, 1080, 1080};
    for (int c = 0; c < 6; ++c) {
      l.grid->SetTextMatrix(0, c, kHeadings[c]);
      l.grid->SetColWidth(c, kWidths[c]);
    }
  }
}

}  // namespace treatment
