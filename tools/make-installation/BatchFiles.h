// Batch files of the acute analysis to start from, in the residue folder:
// "Sample" with the data set's batch extension, naming the sample residue
// files with a report name each.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteBatchFiles(Output& out, const Options& options);

}  // namespace installation
