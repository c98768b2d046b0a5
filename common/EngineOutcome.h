// How a step of an engine or a reader ended: done, cancelled by the user,
// or stopped with the message that the run driver or the window shows
// before it takes its cancel path (status 1) or ends the program.
//
// The engine's procedures show nothing themselves: they leave the message
// here and return, so that the per-item loops never build a text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/ui/Constants.h"

namespace common {

/// The sentence after a message about a fault that the user cannot mend.
inline constexpr const char* kReportProblemSentence = " Please report this problem to the supplier of the program.";

struct EngineMessage {
  std::string text;
  int style = ui::vbOKOnly;  ///< buttons and icon of the message box
  std::string title;         ///< empty: the title of the program that shows it
};

struct EngineOutcome {
  int16_t status = 0;        ///< 0 done; 1 stopped (cancelled or failed)
  bool cancelled = false;    ///< the user confirmed "Cancel Run"; no message
  bool endProgram = false;   ///< after the message the program ends
  EngineMessage message;     ///< shown when status is 1 and not cancelled

  bool ok() const { return status == 0; }

  static EngineOutcome Done() { return {}; }
  static EngineOutcome Cancelled() { return {1, true, false, {}}; }
  /// A stop with its message; the run returns status 1 to the window.
  static EngineOutcome Failed(std::string text, int style = ui::vbCritical, std::string title = {}) {
    return {1, false, false, {std::move(text), style, std::move(title)}};
  }
  /// A stop with a message built beforehand.
  static EngineOutcome Failed(EngineMessage message) { return {1, false, false, std::move(message)}; }
  /// A stop after which the program ends.
  static EngineOutcome Fatal(std::string text, int style = ui::vbOKOnly, std::string title = {}) {
    return {1, false, true, {std::move(text), style, std::move(title)}};
  }
};

}  // namespace common
