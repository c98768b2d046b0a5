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

bool OutputWritten(ui::Host& host, const std::string& name, const files::Status& written, FailedOutput old) {
  return ShowOutcome(host, WrittenOutcome(name, written, old));
}

}  // namespace calendar
