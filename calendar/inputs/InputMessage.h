// A message box of the calendar program's readers, built where the fault is
// found and shown through the host by the reading procedure.
#pragma once

#include <string>

#include "platform/ui/Constants.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The title of a message box that names none of its own.
inline constexpr const char* kProgramTitle = "Sorvane";

struct InputMessage {
  std::string text;
  int style = ui::vbOKOnly;  ///< buttons | icon, as MsgBox takes them
  std::string title;         ///< empty: kProgramTitle
};

/// Shows the message; returns the button pressed.
ui::MsgBoxResult ShowMessage(ui::Host& host, const InputMessage& message);

}  // namespace calendar
