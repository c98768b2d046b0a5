// The progress window of the acute and calendar programs' long tasks (a run
// and its critical exposure contribution steps, the reading of a run's
// distribution files): what the task is doing, and a "Cancel Run" that asks
// first and then raises the program's cancel flag.  The task notices the
// flag at its next check and stops; the window itself never stops it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/Ui.h"

namespace common {

/// The two programs' copies of the window differ in caption and size only.
enum class ProgressLayout { kAcute, kCalendar };

class frmProgress : public ui::Form {
 public:
  /// `cancelRun` is the program's cancel flag, set to 1 by a confirmed
  /// "Cancel Run"; the task clears it when it starts.
  frmProgress(ui::Host& host, int16_t& cancelRun, ProgressLayout layout = ProgressLayout::kAcute);

  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::Label lblProgress{*this, "lblProgress"};

  /// Writes the progress text on a white background and draws it at once.
  void Report(std::string_view text);

 protected:
  void Design() override;

 private:
  void cmdCancel_Click();

  int16_t& cancelRun_;
  ProgressLayout layout_;
};

}  // namespace common
