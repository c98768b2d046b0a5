// Residue files to start from, in the residue folder of the set-up file:
// "Sample" and "SampleMC" with the data set's extension.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// A few commodities with and without their food forms; the Monte Carlo
/// file adds a distribution list of three entries and two pointer pairs per
/// row.
void WriteResidueFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
