// The damage a user's set-up file of the suite can hold, judged the same way
// for the dietary programs' "SetupPELQNH.txt" and the calendar program's
// "setupsorv.txt": one value a line, some of the lines folders.  Each
// program judges the lines it reads, so that its message names the set-up
// file it cannot read rather than a file looked for in a garbled folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileStatus.h"

namespace common {

/// The lines of a set-up file that a program reads: lines 1 to `lines`, of
/// which those numbered in `folders` each hold a folder (or nothing).
struct SetupFileUse {
  int lines = 0;
  std::vector<int> folders;
};

/// Whether `text`, the bytes of the set-up file `name`, can be read as `use`
/// says.  kPastEnd when the file ends before its line `use.lines` (or is
/// empty); kBadArgument when one of those lines holds a control character
/// (a set-up file is text), or a folder line holds a value that is no
/// folder name (one ends in "\" or "/"; of a line that starts with a quote,
/// the quoted text counts).  The message names the file and the line, in words for
/// the person ("setupsorv.txt ends before its line 6").
files::Status CheckSetupText(const std::string& name, std::string_view text, const SetupFileUse& use);

/// The same for the named file: first its read failure, when it cannot be
/// read.
files::Status CheckSetupFile(const std::string& name, const SetupFileUse& use);

}  // namespace common
