// A message box of the calendar program's readers, built where the fault is
// found and shown through the host by the reading procedure.
#pragma once

#include <string>

#include "platform/files/FileStatus.h"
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

/// What an output file of a run that failed to be written leaves behind.
enum class FailedOutput {
  kRemoved,  ///< a file of the program folder: its earlier version is removed
  kKept,     ///< the user's file: its earlier version stays as it was
};

/// True when `written` (the outcome of writing the file `name`) is ok.
/// Otherwise shows "Can't write the file NAME: why. Can't continue." with
/// the critical icon, removes the file's earlier version when `old` says
/// so (no output of an earlier run then stands in for this one's), and
/// returns false.
bool OutputWritten(ui::Host& host, const std::string& name, const files::Status& written,
                   FailedOutput old = FailedOutput::kRemoved);

}  // namespace calendar
