// The master lists of a generated installation: the names file, the
// commodity and food-form master lists and the sort index.
#pragma once

#include <array>

#include "common/MasterLists.h"
#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// The food-form attribute lists of the catalogue as files hold them.
std::array<common::NamesFileList, 3> AttributeNameLists(const Catalogue& catalogue);

void WriteMasterLists(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
