// What only the documentation tool reads, and what it finds beside the
// files it documents:
//  - "Sample.RS7", an older residue file ("NEWMCN") in the residue folder,
//    whose list names three of the residue folder's distribution files;
//  - the distribution files that the sample treatment file's libraries
//    name ("Residue1.RDF" in its residue library, "Contact1.CDF" in a
//    contact library), beside those libraries in the working folder.
#pragma once

#include <string>
#include <vector>

#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kOlderResidueFile = "Sample.RS7";

/// The names listed by "Sample.RS7", in order.
std::vector<std::string> OlderResidueFileNames();

void WriteDocumentationFiles(Output& out);

}  // namespace installation
