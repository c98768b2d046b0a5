// The dietary programs' search for their program folder at start: the
// folder that holds the support file.
#pragma once

#include <string>

#include "platform/ui/Form.h"

namespace common {

/// What a program asks with, and says to an answer without a drive.
struct ProgramFolderQuestion {
  std::string prompt;
  std::string defaultAnswer;
  std::string pathErrorText;
  int pathErrorStyle = 0;  ///< icon of the path error, as MsgBox takes it
};

/// As long as "PelqSupport.txt" is not in the current folder: asks for the
/// folder in an input box titled "Directory problem"; an empty answer (or
/// Cancel) ends the program; an answer that is not a full path gets the
/// path error ("Directory path error"); a folder that cannot be entered
/// gets "Invalid directory" ("Error"). Otherwise the answer becomes the
/// current folder.
void LocateProgramFolder(ui::Form& form, const ProgramFolderQuestion& question);

}  // namespace common
