/*
 * Turns a write's status or an optional refusal into the outcome a step returns, so callers need
 * not build it themselves.
 */
#include "calendar/inputs/InputMessage.h"

#include "platform/files/WholeFile.h"

namespace calendar {

EngineOutcome WrittenOutcome(const std::string& name, const files::Status& written, FailedOutput old) {
  if (written.ok()) return EngineOutcome::Done();
  // The message below reports the write's failure alone, whatever this removal gives.
  if (old == FailedOutput::kRemoved) files::RemoveFileIfPresent(name);
  return EngineOutcome::Failed("Can't write the file " + name + ": " + written.message() + ". Can't continue.",
                               ui::vbOKOnly | ui::vbCritical);
}

EngineOutcome RefusalOutcome(const std::optional<InputMessage>& refusal) {
  if (!refusal) return EngineOutcome::Done();
  return EngineOutcome::Failed(*refusal);
}

}  // namespace calendar
