// The small window that the cohort engine's runs show while the main window
// is disabled: its one button raises the cancel flag at once, and the run
// stops at its next check.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace matching {

class frmCancel : public ui::Form {
 public:
  /// `cancelRequested` is the generator's g_CancelRequested.
  frmCancel(ui::Host& host, int16_t& cancelRequested);

  ui::CommandButton Command1{*this, "Command1"};

 protected:
  void Design() override;

 private:
  int16_t& cancelRequested_;
};

}  // namespace matching
