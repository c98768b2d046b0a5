/*
 * Puts outcomes and questions of the layers below before the user by passing them to the host's
 * message box or the common outcome display.
 */
#include "calendar/run/ShowMessage.h"

#include "common/ShowOutcome.h"

namespace calendar {

ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message) {
  return host.MsgBox(message.text, message.style, message.title.empty() ? kProgramTitle : message.title);
}

bool ShowOutcome(ui::Host& host, const EngineOutcome& outcome) {
  return common::ShowOutcome(host, outcome, kProgramTitle);
}

bool ShowOutcomes(ui::Host& host, const std::vector<EngineOutcome>& outcomes) {
  bool ok = true;
  // ShowOutcome stands left of && so that a failure does not keep the later outcomes from being
  // shown.
  for (const EngineOutcome& outcome : outcomes) ok = ShowOutcome(host, outcome) && ok;
  return ok;
}

AskUser AskThrough(ui::Host& host) {
  return [&host](const InputMessage& question) { return ShowMessage(host, question); };
}

bool OutputWritten(ui::Host& host, const std::string& name, const files::Status& written, FailedOutput old) {
  return ShowOutcome(host, WrittenOutcome(name, written, old));
}

}  // namespace calendar
