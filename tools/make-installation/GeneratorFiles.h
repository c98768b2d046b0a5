// The files that come with the dietary matching-file generator, in the
// program folder: the food-form category file "catnamepaNH.txt" (the three
// attribute lists of the catalogue: headings, counts and numbered names)
// and the help text "Menumatchinfo2.txt".
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kCategoryNamesFile = "catnamepaNH.txt";
inline constexpr const char* kGeneratorHelpFile = "Menumatchinfo2.txt";

/// Written for the two-day survey only (the generator's data set).
void WriteGeneratorFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
