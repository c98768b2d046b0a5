// The master lists of a generated installation: the names file, the
// commodity and food-form master lists and the sort index.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteMasterLists(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
