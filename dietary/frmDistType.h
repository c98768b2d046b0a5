// The legend of the distribution type codes of the residue distribution
// list: what each type code means and which parameters it takes.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {


class frmDistType : public ui::Form {
 public:
  explicit frmDistType(ui::Host& host);

  ui::Label lblHeading{*this, "lblHeading"};
  ui::Label lblUnits{*this, "lblUnits"};
  /// Line k explains type code k; line 7 (the cumulative library type,
  /// which the list does not offer) is hidden.
  ui::ControlArray<ui::Label> lblType{*this, "lblType", 8};
  ui::Label lblNote{*this, "lblNote"};
  ui::CommandButton cmdClose{*this, "cmdClose"};

 protected:
  void Design() override;

};

}  // namespace dietary
