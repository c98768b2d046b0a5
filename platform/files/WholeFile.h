// Reads a file whole into memory, for the readers that serve every read
// from memory afterwards (text files, survey files).
#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"

namespace files {

/// The bytes of the named regular file (path rules of Paths.h) into
/// `bytes`.  kNotFound when there is no such file (a folder does not
/// count), kOpenFailed or kReadFailed when it cannot be read; `bytes` is
/// then empty.
Status ReadWholeFile(std::string_view name, std::string& bytes);

}  // namespace files
