// The temporary files that a run leaves in the program folder (reports,
// plot file, CEC work files) are written whole or not at all.
#pragma once

#include <string>

#include "common/EngineOutcome.h"

namespace acute {

using common::EngineOutcome;

/// Writes `text` as the named file; a failure stops with a message naming it.
EngineOutcome WriteTemporaryFile(const std::string& name, const std::string& text);

}  // namespace acute
