// The mean-consumption files of a generated installation, which the chronic
// analysis reads: one record per commodity and one per food form.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
