// The program folder at start: the current folder, which every program
// takes as its own, and the dietary programs' search for the folder that
// holds the support file.
#pragma once

#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

namespace common {

/// The current folder, which the program takes as its program folder.
/// When the programs' text cannot spell it (a character outside
/// Windows-1252), the program could not name its own files there: the
/// person is told so, the folder named, and the program ends.
std::string CurrentProgramFolder(ui::Host& host);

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
