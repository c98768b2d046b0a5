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

/// Copies the named file's bytes over `to` (replaced whole or not at all,
/// AtomicFile.h); the failure of the read or of the write.
Status CopyWholeFile(std::string_view from, std::string_view to);

/// Removes the named file (case-insensitive fallback) when it exists.
void RemoveFileIfPresent(std::string_view name);

}  // namespace files
