// The stand-by window: one label whose text each caller sets before showing
// the window without blocking around long work, and hides afterwards.
#pragma once

#include <string_view>

#include "platform/ui/Ui.h"

namespace library {

class frmStandBy : public ui::Form {
 public:
  explicit frmStandBy(ui::Host& host);

  ui::Label lblStandBy{*this, "lblStandBy"};

  /// Sets the label, shows the window without blocking and lets pending
  /// window events run so that it is drawn.
  void ShowWith(std::string_view text);

 protected:
  void Design() override;
};

}  // namespace library
