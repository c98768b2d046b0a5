// The header form: chemical name, reference doses, NOELs, Q* and the file comment of the residue data set.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmHeader : public ui::Form {
 public:
  explicit frmHeader(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
