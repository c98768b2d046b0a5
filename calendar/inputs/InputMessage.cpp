#include "calendar/inputs/InputMessage.h"

#include "platform/files/WholeFile.h"

namespace calendar {

ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message) {
  return host.MsgBox(message.text, message.style, message.title.empty() ? kProgramTitle : message.title);
}

bool OutputWritten(ui::Host& host, const std::string& name, const files::Status& written, FailedOutput old) {
  if (written.ok()) return true;
  if (old == FailedOutput::kRemoved) files::RemoveFileIfPresent(name);
  ShowMessage(host, {"Can't write the file " + name + ": " + written.message() + ". Can't continue.",
                     ui::vbOKOnly | ui::vbCritical, ""});
  return false;
}

}  // namespace calendar
