// The help topics of the residue distribution list: a topic is chosen and
// shown in message boxes; the window then goes.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {


class frmDistHelp : public ui::Form {
 public:
  explicit frmDistHelp(ui::Host& host);

  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton optGeneral{Frame1, "optGeneral"};
  ui::OptionButton optButtons{Frame1, "optButtons"};
  ui::OptionButton optHeadings{Frame1, "optHeadings"};
  ui::OptionButton optNavigation{Frame1, "optNavigation"};
  ui::CommandButton cmdShow{*this, "cmdShow"};

 protected:
  void Design() override;

 private:
  void cmdShow_Click();
};

}  // namespace dietary
