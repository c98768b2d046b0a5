// The scenario window of one exposure route: the route's contact and
// residue libraries, shown in two grids below their file names.  The
// route's assignments, scenarios and the library hand-over are laid out
// around them.
#pragma once

#include "platform/ui/Ui.h"

namespace treatment {

class frmContact : public ui::Form {
 public:
  explicit frmContact(ui::Host& host);

  ui::Frame fraContactLib{*this, "fraContactLib"};
  ui::Label lblContactFileName{fraContactLib, "lblContactFileName"};
  ui::Label lblContactFileName2{fraContactLib, "lblContactFileName2"};
  ui::CommandButton cmdHelpContactLib{fraContactLib, "cmdHelpContactLib"};
  ui::FlexGrid grdContactLib{fraContactLib, "grdContactLib"};

  ui::Frame fraResidueLib{*this, "fraResidueLib"};
  ui::Label lblResidueFileName{fraResidueLib, "lblResidueFileName"};
  ui::Label lblResidueFileName2{fraResidueLib, "lblResidueFileName2"};
  ui::CommandButton cmdHelpResidueLib{fraResidueLib, "cmdHelpResidueLib"};
  ui::FlexGrid grdExposLib{fraResidueLib, "grdExposLib"};

  /// The library grid of a kind (1 contact, 2 residue) and its label.
  ui::FlexGrid& LibraryGrid(int16_t kind) { return kind == 2 ? grdExposLib : grdContactLib; }
  ui::Label& LibraryLabel(int16_t kind) { return kind == 2 ? lblResidueFileName2 : lblContactFileName2; }

 protected:
  void Design() override;
};

}  // namespace treatment
