// Showing what a reader or the engine left in its outcome.  The run layer
// and those above it show boxes; the layers below only build them.
#pragma once

#include <string>
#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "platform/ui/Host.h"

namespace calendar {

/// Shows the message; returns the button pressed.
ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message);

/// True when `outcome` is ok.  Otherwise shows its message (none after a
/// cancel), ends the program when the outcome says so, and returns false.
bool ShowOutcome(ui::Host& host, const EngineOutcome& outcome);

/// ShowOutcome of each outcome in the order given; true when all are ok.
bool ShowOutcomes(ui::Host& host, const std::vector<EngineOutcome>& outcomes);

/// A reader's questions, put to the user in the host's message boxes.
AskUser AskThrough(ui::Host& host);

/// ShowOutcome of WrittenOutcome: true when the file was written.
bool OutputWritten(ui::Host& host, const std::string& name, const files::Status& written,
                   FailedOutput old = FailedOutput::kRemoved);

}  // namespace calendar
