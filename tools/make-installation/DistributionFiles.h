// Residue distribution files to start from, in the residue folder: plain
// values, values with frequencies, and zeros and LOD residues declared by
// counts beside listed values.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteDistributionFiles(Output& out);

}  // namespace installation
