// What the calendar program's readers and its engine leave for the window
// or the run driver to show: a message built where the fault is found, in
// the outcome the reading or computing step returns.  Nothing below the run
// layer shows a box itself (calendar/run/ShowMessage.h shows them).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/EngineOutcome.h"
#include "platform/files/FileStatus.h"
#include "platform/ui/Constants.h"

namespace calendar {

/// The title of a message box that names none of its own.
inline constexpr const char* kProgramTitle = "Sorvane";

/// A message box: text, buttons | icon as MsgBox takes them, and a title
/// (empty: kProgramTitle).
using InputMessage = common::EngineMessage;
using common::EngineOutcome;

/// A question a reader puts to the user while it reads, where the answer
/// decides how it goes on (the window binds it to its message boxes).
using AskUser = std::function<ui::MsgBoxResult(const InputMessage& question)>;

/// What an output file of a run that failed to be written leaves behind.
enum class FailedOutput {
  kRemoved,  ///< a file of the program folder: its earlier version is removed
  kKept,     ///< the user's file: its earlier version stays as it was
};

/// Done when `written` (the outcome of writing the file `name`) is ok.
/// Otherwise removes the file's earlier version when `old` says so (no
/// output of an earlier run then stands in for this one's) and fails with
/// "Can't write the file NAME: why. Can't continue." and the critical icon.
EngineOutcome WrittenOutcome(const std::string& name, const files::Status& written,
                             FailedOutput old = FailedOutput::kRemoved);

/// Failed with the message of a refusal (its own style and title), or Done
/// when there is none.
EngineOutcome RefusalOutcome(const std::optional<InputMessage>& refusal);

}  // namespace calendar
