// The header form: chemical name, reference doses, NOELs, Q* and the file
// comment of the residue data set, in a modal dialog.
//
// The editor's header command fills the boxes from the data set and shows
// the form modally; the form reads nothing from the data set by itself.
// "&Finished (Exit)" stores the seven values (never with a blank chemical
// name) and "&Cancel (Exit)" stores nothing; both unload the form. A number
// box shows its value through a display mask that may drop digits: a value
// whose box the person did not change is stored back as it was, not as the
// box shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/ui/Ui.h"

namespace dietary {

struct ResidueDataSet;

class frmHeader : public ui::Form {
 public:
  /// The header values are read from and stored into `data`.
  frmHeader(ui::Host& host, ResidueDataSet& data);

  /// Shows `value` in one of the five number boxes through `mask`; until
  /// the person changes that box, "&Finished (Exit)" stores `value` itself.
  void ShowNumber(ui::TextBox& box, float value, std::string_view mask);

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
  /// The dose, NOEL and Q* boxes, in the order of `shown_`.
  std::array<ui::TextBox*, 5> NumberBoxes();
  /// The value to store from a number box: the value it was shown with when
  /// the person left it alone, else the number its text spells.
  float StoredNumber(size_t slot, const ui::TextBox& box) const;

  /// A number box's value as ShowNumber gave it, and whether the person has
  /// changed the box since.
  struct ShownNumber {
    float value = 0;
    bool changed = true;
  };

  ResidueDataSet& data_;
  std::array<ShownNumber, 5> shown_;
  int16_t closePermission_ = 0;  ///< 1 once one of the two buttons was pressed
};

}  // namespace dietary
