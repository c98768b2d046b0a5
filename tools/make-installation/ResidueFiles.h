// Residue files to start from, in the residue folder of the set-up file:
// "Sample", "SampleMC" and "SampleCum" with the data set's extension.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// A few commodities with and without their food forms.  The Monte Carlo
/// file adds a distribution list of three parametric entries and three
/// distribution files, with two pointer pairs per row; the cumulative file
/// a list of the two cumulative distribution files, every row and food form
/// pointing into it.
void WriteResidueFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
