// The progress window of the distribution loading, with its Cancel.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmProgress : public ui::Form {
 public:
  explicit frmProgress(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
