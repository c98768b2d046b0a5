// The hand-to-mouth window of the dermal route: for each population the
// share of the dermal pickup that reaches the mouth, as a percent or as a
// contact library record whose distribution yields it; never both.  Opened
// from the route scenario window, which is disabled while it is open; both
// of its buttons unload it, so every opening starts from empty fields.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace treatment {

class VarnelContext;

class frmHtM : public ui::Form {
 public:
  explicit frmHtM(VarnelContext& context);

  ui::Label Label2{*this, "Label2"};
  ui::Label lblPopTitle{*this, "lblPopTitle"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label3{*this, "Label3"};
  ui::ControlArray<ui::Label> lblOr{*this, "lblOr", 2};
  /// Row i is population i + 1.
  ui::ControlArray<ui::Label> lblHTMPop{*this, "lblHTMPop", 6};
  ui::ControlArray<ui::TextBox> txtHTMPerc{*this, "txtHTMPerc", 6};
  ui::ControlArray<ui::TextBox> txtHTMIndex{*this, "txtHTMIndex", 6};
  ui::Label lblInstructions{*this, "lblInstructions"};
  ui::Label lblIndex{*this, "lblIndex"};
  ui::CommandButton cmdClose{*this, "cmdClose"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

  /// Opens the window over the route scenario window with the model's
  /// values of the included populations.
  void Open();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void IndexCheck(int16_t i);
  void PercentCheck(int16_t i);
  void cmdClose_Click();
  void cmdCancel_Click();
  /// True while one field's check asks its question.
  bool asking_ = false;
  VarnelContext& cx_;
};

}  // namespace treatment
