// A synthetic, self-consistent program folder in the installation's file
// formats: what a real installation ships (support file, master lists, sort
// index, names file, survey data) is not ours to ship, so tests, benchmarks
// and the sample installation use one made here.  Each family of files has
// its own writer, which encodes the records through the suite's own
// layouts.
#pragma once

#include <string>

#include "tools/make-installation/Catalogue.h"

namespace installation {

/// Writes the whole folder (created when missing). Returns an empty text on
/// success, else what failed.
std::string WriteInstallation(const Options& options);

}  // namespace installation
