// Residue distribution files to start from, in the residue folder: plain
// values, values with frequencies, zeros and LOD residues declared by
// counts beside listed values, and two cumulative files whose rows give a
// total and its chemicals' parts.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteDistributionFiles(Output& out);

}  // namespace installation
