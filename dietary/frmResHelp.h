// The residue grid's help window.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmResHelp : public ui::Form {
 public:
  explicit frmResHelp(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
