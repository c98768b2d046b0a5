// The legend of the distribution type codes of the residue distribution list.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmDistType : public ui::Form {
 public:
  explicit frmDistType(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
