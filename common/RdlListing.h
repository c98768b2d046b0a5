// The residue distribution list as the acute and calendar programs list a
// residue file: a title and three heading lines over the columns of the
// entries (index from column 2, distribution code from 8, parameters #1 to
// #3 from 12, 35 and 47, the comment from 59).
#pragma once

#include "platform/files/PrintWriter.h"

namespace common {

/// The title and the three heading lines, each ended.
void WriteRdlListingHeading(files::PrintWriter& out);

}  // namespace common
