/*
 * Writes a file's new content under a temporary name and swaps it in with a rename. Open picks the
 * target and creates the temporary file, Write appends to it, and Commit flushes, closes and
 * renames, in that order. The descriptor and the temporary name are the shared state: Discard uses
 * them to clean up, and the destructor, Open and move assignment all go through it. The stored
 * status carries the first failure forward, so a caller may check Commit alone.
 */
#include "platform/files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/files/Paths.h"

namespace files {

namespace {

std::string HostError() { return std::strerror(errno); }

// A target that is a symbolic link is replaced where the link points, so
// the link survives the rename.
std::string FollowLinks(const std::string& host) {
  struct stat st{};
  const std::string system = SystemName(host);
  // lstat examines the name itself, where stat would follow the link. A name that does not exist
  // yet also comes back unchanged.
  if (::lstat(system.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
  char resolved[PATH_MAX];
  // A link whose destination does not exist cannot be resolved, so its own name is returned and
  // the rename replaces the link.
  if (::realpath(system.c_str(), resolved) == nullptr) return host;
  // A link to a name the programs' text cannot spell is replaced itself.
  return ModelName(resolved).value_or(host);
}

// What an operation on a file that is not open reports: the failure that
// left it so, else that nothing is open.
Status NotOpen(const Status& last, const std::string& target) {
  if (!last.ok()) return last;
  return Status::Error(ErrorKind::kNotOpen, "no file open for " + target);
}

std::string TempNameFor(const std::string& target) {
  // The process id separates running programs and the counter separates files within one. For
  // target "a.txt" in process 4711 the first name is "a.txt.~4711-0".
  static std::atomic<unsigned> counter{0};
  return target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

AtomicFile::AtomicFile(AtomicFile&& other) noexcept { *this = std::move(other); }

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  if (this != &other) {
    Discard();
    fd_ = std::exchange(other.fd_, -1);
    target_ = std::move(other.target_);
    temp_ = std::move(other.temp_);
    status_ = std::move(other.status_);
    // A moved-from string may still hold its text. Without the clear, the other object's Discard
    // could delete the temporary file this one now owns.
    other.temp_.clear();
  }
  return *this;
}

Status AtomicFile::Open(std::string_view name) {
  Discard();
  target_ = FollowLinks(ResolveForWrite(name));
  struct stat st{};
  bool exists = ::stat(SystemName(target_).c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    status_ = Status::Error(ErrorKind::kOpenFailed, target_ + " is a folder");
    return status_;
  }
  std::string temp = TempNameFor(target_);
  // O_EXCL makes the call fail if the name is already taken, so no existing file is overwritten.
  int fd = ::open(SystemName(temp).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    status_ = Status::Error(ErrorKind::kOpenFailed, "cannot create " + temp + ": " + HostError());
    return status_;
  }
  // The replacement keeps the permissions the user gave the old file.
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  // The members are set only once the file exists. After a failed Open they stay empty, and Write
  // and Commit return the stored failure.
  fd_ = fd;
  temp_ = std::move(temp);
  status_ = Status();
  return status_;
}

Status AtomicFile::Write(std::string_view bytes) {
  if (fd_ < 0) return NotOpen(status_, target_);
  // write may take fewer bytes than offered: if 6 of 10 are accepted, the loop goes round again
  // with the last 4. An interrupted call is repeated, not treated as a failure.
  while (!bytes.empty() && status_.ok()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      status_ = Status::Error(ErrorKind::kWriteFailed, "cannot write " + temp_ + ": " + HostError());
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return status_;
}

Status AtomicFile::Commit() {
  if (fd_ < 0) return NotOpen(status_, target_);
  Status status = status_;
  // The flush comes before the rename so that the target's name is not given to data the disk has
  // yet to receive.
  if (status.ok() && ::fsync(fd_) != 0) {
    status = Status::Error(ErrorKind::kWriteFailed, "cannot flush " + temp_ + ": " + HostError());
  }
  // Closes even after an earlier failure, but keeps the earlier message.
  if (::close(fd_) != 0 && status.ok()) {
    status = Status::Error(ErrorKind::kWriteFailed, "cannot close " + temp_ + ": " + HostError());
  }
  fd_ = -1;
  if (status.ok() && ::rename(SystemName(temp_).c_str(), SystemName(target_).c_str()) != 0) {
    status = Status::Error(ErrorKind::kWriteFailed,
                           "cannot replace " + target_ + ": " + HostError());
  }
  if (!status.ok()) ::unlink(SystemName(temp_).c_str());
  temp_.clear();
  // The object remembers a finished commit as "not open", so a later Write or Commit is refused,
  // while this call still returns success.
  status_ = status.ok() ? Status::Error(ErrorKind::kNotOpen, target_ + " already committed")
                        : status;
  return status;
}

// Leaves status_ alone, and a second call finds nothing to do.
void AtomicFile::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(SystemName(temp_).c_str());
    temp_.clear();
  }
}

}  // namespace files
