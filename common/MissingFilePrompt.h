// The question every program asks when the file chosen in an open dialog
// is not there.
#pragma once

#include <string>

namespace common {

/// "Can't find file NAME. The pathname is probably incorrect. ..." ending in
/// "or press 'Cancel' to return to RETURN_TO." (OK goes back to the dialog).
std::string MissingFilePrompt(const std::string& name, const std::string& returnTo = "main menu");

}  // namespace common
