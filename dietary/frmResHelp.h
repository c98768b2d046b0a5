// The residue grid's help window: seven topics to choose from, each shown
// in a message box. It is hidden, not unloaded, after a topic, so the
// chosen topic stays chosen for the next time.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmResHelp : public ui::Form {
 public:
  explicit frmResHelp(PelqContext& context);

  ui::Frame Frame1{*this, "Frame1"};
  ui::OptionButton btnCommand{Frame1, "btnCommand"};
  ui::OptionButton btnData{Frame1, "btnData"};
  ui::OptionButton btnCell{Frame1, "btnCell"};
  ui::OptionButton btnNav{Frame1, "btnNav"};
  ui::OptionButton btnCol{Frame1, "btnCol"};
  ui::OptionButton btnCount{Frame1, "btnCount"};
  ui::OptionButton btnMisc{Frame1, "btnMisc"};
  ui::CommandButton cmdShow{*this, "cmdShow"};

 protected:
  void Design() override;

 private:
  void cmdShow_Click();

  PelqContext& context_;
};

}  // namespace dietary
