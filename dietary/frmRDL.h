// The residue distribution list window: the list of up to 500 distributions of the residue file, beside the grid window.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmRDL : public ui::Form {
 public:
  explicit frmRDL(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
