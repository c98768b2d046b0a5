// The survey data of a generated installation: for CSFII, the
// person-number file.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

void WriteSurveyFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
