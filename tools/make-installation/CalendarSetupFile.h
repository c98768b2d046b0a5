// The calendar program's set-up file "setupsorv.txt" of a generated
// installation, as the calendar program's set-up window writes it: six
// lines, the working folder first.  The treatment editor and the matching
// file generator take their folders from it.
#pragma once

#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kCalendarSetupFile = "setupsorv.txt";
/// The working folder the set-up file names, below the installation.
inline constexpr const char* kWorkingFolder = "work";

/// Writes the set-up file and creates the working folder.
void WriteCalendarSetupFile(Output& out);

}  // namespace installation
