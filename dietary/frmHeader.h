// The header form: chemical name, reference doses, NOELs, Q* and the file
// comment of the residue data set, in a modal dialog.
//
// The editor's header command fills the boxes from the data set and shows
// the form modally; the form reads nothing from the data set by itself.
// "&Finished (Exit)" stores the seven values (never with a blank chemical
// name) and "&Cancel (Exit)" stores nothing; both unload the form.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace dietary {

struct ResidueDataSet;

class frmHeader : public ui::Form {
 public:
  /// The header values are read from and stored into `data`.
  frmHeader(ui::Host& host, ResidueDataSet& data);

  ui::Label lblChemName{*this, "lblChemName"};
  ui::TextBox txtChemName{*this, "txtChemName"};
  ui::Label lblRDC{*this, "lblRDC"};
  ui::TextBox txtRDC{*this, "txtRDC"};
  ui::Label lblRDCUnit{*this, "lblRDCUnit"};
  ui::Label lblRDA{*this, "lblRDA"};
  ui::TextBox txtRDA{*this, "txtRDA"};
  ui::Label lblRDAUnit{*this, "lblRDAUnit"};
  ui::Label lblNoelC{*this, "lblNoelC"};
  ui::TextBox txtNoelC{*this, "txtNoelC"};
  ui::Label lblNoelCUnit{*this, "lblNoelCUnit"};
  ui::Label lblNoelA{*this, "lblNoelA"};
  ui::TextBox txtNoelA{*this, "txtNoelA"};
  ui::Label lblNoelAUnit{*this, "lblNoelAUnit"};
  ui::Label lblQStar{*this, "lblQStar"};
  ui::TextBox txtQStar{*this, "txtQStar"};
  ui::Label lblComment{*this, "lblComment"};
  ui::TextBox txtComment{*this, "txtComment"};
  ui::Label lblNote{*this, "lblNote"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdheadercancel{*this, "cmdheadercancel"};

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  void cmdOK_Click();
  void Leave();

  ResidueDataSet& data_;
  int16_t closePermission_ = 0;  ///< 1 once one of the two buttons was pressed
};

}  // namespace dietary
