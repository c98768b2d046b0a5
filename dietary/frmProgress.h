// The progress window of the distribution loading: the loader's and the
// computation's progress texts, and a Cancel that asks first and then sets
// the program's cancel flag, which the loader tests at its next update.
#pragma once

#include <string_view>

#include "platform/ui/Ui.h"

namespace dietary {


class frmProgress : public ui::Form {
 public:
  /// `cancelRun` is the program's cancel flag, set to 1 by a confirmed Cancel.
  frmProgress(ui::Host& host, int16_t& cancelRun);

  ui::TextBox txtProgress{*this, "txtProgress"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

  /// Replaces the progress text.
  void Report(std::string_view text) { txtProgress.SetText(text); }

 protected:
  void Design() override;

 private:
  void cmdCancel_Click();

  int16_t& cancelRun_;
};

}  // namespace dietary
