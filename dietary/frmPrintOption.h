// The print-option window of the distribution computation: printer, text file or screen.
#pragma once

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmPrintOption : public ui::Form {
 public:
  explicit frmPrintOption(PelqContext& context);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
