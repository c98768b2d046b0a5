// The calendar program's set-up file "setupsorv.txt" of a generated
// installation (layout: common/SorvSetupFile.h), naming the installation's
// working folder and its intake data folder.  The treatment editor and the
// matching file generator take their folders from it.
#pragma once

#include "common/SorvSetupFile.h"
#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kCalendarSetupFile = common::kSorvSetupFileName;
/// The working folder the set-up file names, below the installation.
inline constexpr const char* kWorkingFolder = "work";

/// Writes the set-up file and creates the working folder.
void WriteCalendarSetupFile(Output& out);

}  // namespace installation
