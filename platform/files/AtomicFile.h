// A file that replaces its target whole or not at all.
//
// The content goes into a temporary file beside the target (same folder,
// so the rename cannot cross file systems); Commit() flushes it to disk and
// renames it over the target.  Until then the target keeps its old content,
// and a failure at any step leaves it so.  An object destroyed without a
// successful Commit() removes its temporary file.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"

namespace files {

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  /// Creates the temporary file for the named target (path rules of
  /// Paths.h).  kOpenFailed when the folder does not exist or is not
  /// writable, or when the target is a folder.
  Status Open(std::string_view name);
  bool is_open() const { return fd_ >= 0; }

  /// Appends bytes to the temporary file.  The first failure is kept and
  /// returned again by Commit().  When nothing is open: the failure of
  /// Open() or Commit() that left it so, else kNotOpen.
  Status Write(std::string_view bytes);

  /// Makes the written bytes the target's content.  On failure the
  /// temporary file is removed and the target is as it was.  When nothing
  /// is open: the failure of Open() or Commit() that left it so, else
  /// kNotOpen (also after a successful Commit()).
  Status Commit();

  /// Removes the temporary file; the target is as it was.
  void Discard();

  /// The host name of the target.
  const std::string& target() const { return target_; }

 private:
  int fd_ = -1;
  std::string target_;
  std::string temp_;
  Status status_;
};

}  // namespace files
