// Subset libraries of a generated installation, as the treatment files of a
// calendar run name them: the master libraries' records of types 0 to 14
// (all the treatment editor takes of either kind, and all the calendar's
// residue loader takes).  Their type-6 records name the distribution files
// of the library family, their type-13 records records of the other kind's
// master, and one contact record carries a time keyword.
#pragma once

#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kContactSubsetLibrary = "Calendar.SCN";
inline constexpr const char* kResidueSubsetLibrary = "Calendar.SRS";
/// Records of each subset: one of each type in type order.
inline constexpr int kContactSubsetRecords = 15;
inline constexpr int kResidueSubsetRecords = 15;

void WriteSubsetLibraryFiles(Output& out);

}  // namespace installation
