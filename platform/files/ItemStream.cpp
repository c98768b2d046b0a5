/*
 * Feeds a long file to an ItemReader piece by piece. Open finds the file and starts Refill;
 * ReadMore appends raw bytes to pending_, and Refill cuts the whole lines off its front into a new
 * block_. The number reads and AtEnd refill only once block_ is used up. File failures are kept in
 * failure_ and item failures in block_'s own status, and either one stops the refilling.
 */
#include "platform/files/ItemStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/Paths.h"

namespace files {
namespace {

constexpr size_t kBlockBytes = size_t{1} << 18;

// Where the whole lines of `text` end: after its last line end that is
// known whole (a CR as the last byte may yet be followed by its LF); 0
// when it holds none.
size_t WholeLinesEnd(const std::string& text, bool fileEnded) {
  if (fileEnded) return text.size();
  // For "1 CR LF 2" the result is 3, leaving "2" behind; for "1 CR" it is 0 until more has been
  // read.
  for (size_t at = text.size(); at-- > 0;) {
    if (text[at] == '\n') return at + 1;
    if (text[at] == '\r' && at + 1 < text.size()) return at + 1;  // followed by a byte that is not its LF
  }
  return 0;
}

}  // namespace

ItemStream::~ItemStream() {
  if (fd_ >= 0) ::close(fd_);
}

Status ItemStream::Open(std::string_view name) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Set ahead of the early returns, so that after a failed Open ReadMore returns at once and does
  // not read from fd_ -1.
  fileEnded_ = true;
  pending_.clear();
  block_ = ItemReader();
  failure_ = Status();
  name_ = std::string(name);
  std::optional<std::string> found = FindExisting(name);
  if (!found) return failure_ = Status::Error(ErrorKind::kNotFound, "no file " + name_);
  fd_ = ::open(SystemName(*found).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return failure_ = Status::Error(ErrorKind::kOpenFailed, "cannot open " + *found + ": " + std::strerror(errno));
  struct stat st{};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return failure_ = Status::Error(ErrorKind::kNotFound, *found + " is not a file");
  }
  fileEnded_ = false;
  Refill();
  return failure_;
}

bool ItemStream::ReadMore() {
  if (fileEnded_) return false;
  const size_t used = pending_.size();
  pending_.resize(used + kBlockBytes);
  ssize_t n = 0;
  do {
    n = ::read(fd_, pending_.data() + used, kBlockBytes);
  } while (n < 0 && errno == EINTR);
  pending_.resize(used + static_cast<size_t>(n > 0 ? n : 0));
  if (n < 0) failure_ = Status::Error(ErrorKind::kReadFailed, "cannot read " + name_ + ": " + std::strerror(errno));
  if (n <= 0) {
    fileEnded_ = true;
    ::close(fd_);
    fd_ = -1;
  }
  return n > 0;
}

void ItemStream::Refill() {
  while (failure_.ok() && block_.ok() && block_.AtEnd() && !(fileEnded_ && pending_.empty())) {
    size_t end = WholeLinesEnd(pending_, fileEnded_);
    while (end == 0 && ReadMore()) end = WholeLinesEnd(pending_, fileEnded_);
    if (!failure_.ok()) return;
    // ReadMore may just have set fileEnded_; the rest is then taken whole, so a last line without
    // a line end is not lost.
    if (end == 0) end = WholeLinesEnd(pending_, fileEnded_);
    std::string text = pending_.substr(0, end);
    pending_.erase(0, end);
    block_ = ItemReader::FromText(std::move(text), name_);
    if (pending_.size() < kBlockBytes) ReadMore();
  }
}

double ItemStream::ReadNumber() {
  // An exhausted block_ would fail with kPastEnd, so it is replaced first. At the end of the file
  // Refill changes nothing and block_ reports that failure itself.
  if (block_.AtEnd()) Refill();
  return failure_.ok() ? block_.ReadNumber() : 0;
}

float ItemStream::ReadSingle() {
  if (block_.AtEnd()) Refill();
  return failure_.ok() ? block_.ReadSingle() : 0;
}

int16_t ItemStream::ReadInteger() {
  if (block_.AtEnd()) Refill();
  return failure_.ok() ? block_.ReadInteger() : 0;
}

int32_t ItemStream::ReadLong() {
  if (block_.AtEnd()) Refill();
  return failure_.ok() ? block_.ReadLong() : 0;
}

bool ItemStream::AtEnd() {
  if (block_.AtEnd()) Refill();
  return !failure_.ok() || block_.AtEnd();
}

}  // namespace files
