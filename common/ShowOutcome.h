// Showing what an engine or a reader left in its outcome: the one place
// where a failure becomes a message box and, when it says so, the end of
// the program.
#pragma once

#include <string>

#include "common/EngineOutcome.h"
#include "platform/ui/Host.h"

namespace common {

/// True when `outcome` is ok.  Otherwise shows its message (none after a
/// cancel) titled `programTitle` when it names no title of its own, ends
/// the program when the outcome says so, and returns false.
bool ShowOutcome(ui::Host& host, const EngineOutcome& outcome, const std::string& programTitle);

}  // namespace common
