#include "calendar/run/ShowMessage.h"

namespace calendar {

ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message) {
  return host.MsgBox(message.text, message.style, message.title.empty() ? kProgramTitle : message.title);
}

bool ShowOutcome(ui::Host& host, const EngineOutcome& outcome) {
  if (outcome.ok()) return true;
  if (!outcome.cancelled) ShowMessage(host, outcome.message);
  if (outcome.endProgram) host.End();
  return false;
}

bool ShowOutcomes(ui::Host& host, const std::vector<EngineOutcome>& outcomes) {
  bool ok = true;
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
