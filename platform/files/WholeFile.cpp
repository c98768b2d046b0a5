/*
 * Reads, copies and removes files by name, finding an existing one through FindExisting(). Copying
 * holds the whole source in memory and writes it through AtomicFile, so the target is not opened
 * until the read has succeeded.
 */
#include "platform/files/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace files {

// The caller's string is cleared first and filled only at the end, so no failure leaves partial
// data in it.
Status ReadWholeFile(std::string_view name, std::string& bytes) {
  bytes.clear();
  std::optional<std::string> found = FindExisting(name);
  if (!found) return Status::Error(ErrorKind::kNotFound, "no file " + std::string(name));
  int fd = ::open(SystemName(*found).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Status::Error(ErrorKind::kOpenFailed,
                         "cannot open " + *found + ": " + std::strerror(errno));
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Status::Error(ErrorKind::kNotFound, *found + " is not a file");
  }
  // Read to the end rather than to the size seen at the start, in case the
  // file grows or shrinks meanwhile.
  std::string data(static_cast<size_t>(st.st_size) + 1, '\0');
  // The buffer's extra byte leaves room for the read that finds the end: a 100-byte file gives
  // 100, then 0, without growing. It also keeps doubling from starting at 0.
  size_t used = 0;
  while (true) {
    // A read into no space would return 0 and look like the end of the file.
    if (used == data.size()) data.resize(data.size() * 2);
    ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return Status::Error(ErrorKind::kReadFailed,
                           "cannot read " + *found + ": " + std::strerror(errno));
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(used);
  bytes = std::move(data);
  return Status::Ok();
}

Status CopyWholeFile(std::string_view from, std::string_view to) {
  std::string bytes;
  if (Status read = ReadWholeFile(from, bytes); !read.ok()) return read;
  AtomicFile target;
  if (Status opened = target.Open(to); !opened.ok()) return opened;
  target.Write(bytes);  // a failure is kept and returned by Commit()
  return target.Commit();
}

// Reports nothing: a file the host refuses to remove stays, and the caller is not told.
void RemoveFileIfPresent(std::string_view name) {
  if (std::optional<std::string> found = FindExisting(name); found && FileExists(*found)) ::unlink(SystemName(*found).c_str());
}

}  // namespace files
