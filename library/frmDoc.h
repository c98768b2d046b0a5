// The file documentation window: the open library's documentation in one
// rich-text box, kept by "Doc Complete" and dropped by Cancel.
#pragma once

#include "platform/ui/Ui.h"

namespace library {

class frmDoc : public ui::Form {
 public:
  explicit frmDoc(ui::Host& host);

  ui::Label lblCurrentFile{*this, "lblCurrentFile"};
  ui::RichTextBox rtbMainDoc{*this, "rtbMainDoc"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  void Design() override;
};

}  // namespace library
