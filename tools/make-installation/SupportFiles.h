// The support file "PelqSupport.txt" and the set-up file "SetupPELQNH.txt"
// of a generated installation, with the residue and consumption folders
// the set-up file names.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteSupportFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
