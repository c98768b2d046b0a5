// The help window of the residue distribution list.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmDistHelp : public ui::Form {
 public:
  explicit frmDistHelp(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
