/*
 * Shows a failed outcome's message box before any End call; a cancelled outcome skips the box but
 * can still end the program.
 */
#include "common/ShowOutcome.h"

namespace common {

bool ShowOutcome(ui::Host& host, const EngineOutcome& outcome, const std::string& programTitle) {
  if (outcome.ok()) return true;
  if (!outcome.cancelled) {
    const EngineMessage& m = outcome.message;
    host.MsgBox(m.text, m.style, m.title.empty() ? programTitle : m.title);
  }
  if (outcome.endProgram) host.End();
  return false;
}

}  // namespace common
