// The crop-group tool in its two variants of one design (frmCropGroupORV, 38 groups; frmCropGroupNH, 72 groups): adds or drops the commodities of chosen crop groups.
#pragma once

#include <string_view>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmCropGroup : public ui::Form {
 public:
  frmCropGroup(PelqContext& context, bool nhanes, std::string_view name);

 protected:
  void Design() override;

 private:
  PelqContext& context_;
};

}  // namespace dietary
