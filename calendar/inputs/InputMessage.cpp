#include "calendar/inputs/InputMessage.h"

namespace calendar {

ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message) {
  return host.MsgBox(message.text, message.style, message.title.empty() ? kProgramTitle : message.title);
}

}  // namespace calendar
