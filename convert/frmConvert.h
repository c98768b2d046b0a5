// The converter's one window: the program opens with it and ends when it
// closes.  "Read Old Res File and Convert" asks for an old residue file and
// converts it; "Exit" ends the program at once.
#pragma once

#include "platform/ui/Ui.h"

namespace convert {

class ConvertContext;

class frmConvert : public ui::Form {
 public:
  explicit frmConvert(ConvertContext& context);

  ui::Label Label1{*this, "Label1"};
  ui::CommandButton cmdOpenFl{*this, "cmdOpenFl"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Design() override;
  /// Reads the support file (the program ends without it) and sets the
  /// captions.
  void Form_Load() override;

 private:
  void cmdOpenFl_Click();
  void cmdExit_Click();
  /// Asks for an existing file until one is chosen; false when the person
  /// cancels the dialog or the question on a missing file.
  bool ChooseOldFile();

  ConvertContext& context_;
};

}  // namespace convert
