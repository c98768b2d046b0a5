/*
 * Maps record numbers to byte offsets and moves the bytes through two buffers, a read window and a
 * run of adjacent writes. The buffers never disagree: Write() drops the window when it overlaps
 * the new record, and Read() flushes pending writes before it looks at the window or the host. The
 * first write failure stays in write_status_ until the file is closed. Open() must succeed before
 * records can be used, and Close() is the last chance to learn of a failed write.
 */
#include "platform/files/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/files/Paths.h"

namespace files {

namespace {

// Big enough that reading a store of 4-byte values record by record costs
// one host read per 16384 records.
constexpr size_t kCacheBytes = 64 * 1024;
// Checked before a record is added, so the buffer can pass this size by less than one record.
constexpr size_t kPendingBytes = 256 * 1024;

std::string HostError() { return std::strerror(errno); }

}  // namespace

RecordFile::~RecordFile() { Close(); }

// The members' initial values make this a closed file, so the Close() inside the assignment does
// nothing here.
RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

// Pending writes of the file held so far are written out first, and their outcome is not returned.
// The descriptor then has one owner, as the source is left with -1 and its destructor closes
// nothing.
RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    writable_ = other.writable_;
    host_name_ = std::move(other.host_name_);
    length_ = other.length_;
    size_ = other.size_;
    cache_start_ = other.cache_start_;
    cache_ = std::move(other.cache_);
    pending_start_ = other.pending_start_;
    pending_ = std::move(other.pending_);
    write_status_ = std::move(other.write_status_);
    other.Release();
  }
  return *this;
}

// Resets the state without closing the descriptor, which the caller has already closed or passed
// on. The two start offsets may keep old values because they mean nothing while their buffers are
// empty.
void RecordFile::Release() {
  fd_ = -1;
  writable_ = false;
  host_name_.clear();
  length_ = 0;
  size_ = 0;
  cache_.clear();
  pending_.clear();
  write_status_ = Status();
}

// The members are set only after every check has passed, so a failed Open() leaves the object
// closed. A file already open is closed first and its outcome dropped; call Close() beforehand to
// learn it.
Status RecordFile::Open(std::string_view name, size_t record_length, RecordMode mode) {
  Close();
  if (record_length == 0) {
    return Status::Error(ErrorKind::kBadArgument, "record length 0 for " + std::string(name));
  }
  std::string host;
  int flags = 0;
  if (mode == RecordMode::kRead) {
    std::optional<std::string> found = FindExisting(name);
    if (!found) return Status::Error(ErrorKind::kNotFound, "no file " + std::string(name));
    host = *found;
    flags = O_RDONLY;
  } else {
    host = ResolveForWrite(name);
    flags = O_RDWR | O_CREAT | (mode == RecordMode::kCreate ? O_TRUNC : 0);
  }
  int fd = ::open(SystemName(host).c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    return Status::Error(ErrorKind::kOpenFailed, "cannot open " + host + ": " + HostError());
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Status::Error(ErrorKind::kOpenFailed, host + " is not a file");
  }
  fd_ = fd;
  writable_ = mode != RecordMode::kRead;
  host_name_ = host;
  length_ = record_length;
  // The size is asked for once; from here on only Write() raises it.
  size_ = st.st_size;
  return Status::Ok();
}

int64_t RecordFile::RecordCount() const {
  return length_ == 0 ? 0 : size_ / static_cast<int64_t>(length_);
}

// Checks the open state before dividing, since a closed file has length 0. The upper limit keeps
// record x length, the end of the record, within 64 bits, so callers can add the length to the
// offset without overflow.
Status RecordFile::Locate(int64_t record, int64_t& offset) const {
  if (fd_ < 0) return Status::Error(ErrorKind::kNotOpen, "record file not open");
  int64_t length = static_cast<int64_t>(length_);
  if (record < 1 || record > std::numeric_limits<int64_t>::max() / length) {
    return Status::Error(ErrorKind::kBadArgument,
                         host_name_ + ": bad record number " + std::to_string(record));
  }
  offset = (record - 1) * length;
  return Status::Ok();
}

// Writes the whole pending run, going on after partial writes. The buffer is emptied even on
// failure, so nothing is tried again, and the result is the first failure since Open(), which may
// be older than this call.
Status RecordFile::Flush() {
  size_t done = 0;
  while (done < pending_.size()) {
    ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                         pending_start_ + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes also ends the loop, which would otherwise never finish.
    if (n <= 0) {
      Status failed = Status::Error(ErrorKind::kWriteFailed,
                                    "cannot write " + host_name_ + ": " + HostError());
      if (write_status_.ok()) write_status_ = failed;
      break;
    }
    done += static_cast<size_t>(n);
  }
  pending_.clear();
  return write_status_;
}

Status RecordFile::Read(int64_t record, std::span<uint8_t> out) {
  int64_t offset = 0;
  if (Status located = Locate(record, offset); !located.ok()) return located;
  if (out.size() != length_) {
    return Status::Error(ErrorKind::kBadArgument, host_name_ + ": buffer is not one record");
  }
  // Cleared before the end check, so a record past the end gives zeros too. A bad record number or
  // buffer size returns earlier and leaves the buffer untouched.
  std::fill(out.begin(), out.end(), 0);
  if (offset >= size_) {
    return Status::Error(ErrorKind::kPastEnd, host_name_ + ": record " +
                                                  std::to_string(record) + " past the end");
  }
  // size_ already counts pending bytes that the host has not seen; without this flush they would
  // read as missing or old.
  if (!pending_.empty()) {
    if (Status flushed = Flush(); !flushed.ok()) return flushed;
  }
  // The part of the record that lies in the file. With length 10 and size 25, record 3 starts at
  // 20 and has 5 bytes, so it ends as kShortRecord.
  size_t wanted = static_cast<size_t>(std::min<int64_t>(length_, size_ - offset));
  size_t copied = 0;
  while (copied < wanted) {
    int64_t at = offset + static_cast<int64_t>(copied);
    int64_t cache_end = cache_start_ + static_cast<int64_t>(cache_.size());
    // An empty window has equal start and end, so this test always loads one. Windows start at
    // multiples of 65536: record 656 of length 100 starts at 65500 and takes 36 bytes from the
    // first window and 64 from the second.
    if (at < cache_start_ || at >= cache_end) {
      cache_start_ = at - at % static_cast<int64_t>(kCacheBytes);
      cache_.resize(kCacheBytes);
      ssize_t n;
      do {
        n = ::pread(fd_, cache_.data(), kCacheBytes, cache_start_);
      } while (n < 0 && errno == EINTR);
      if (n < 0) {
        // The buffer was resized before the read and holds no valid bytes; left in place, it would
        // be served to later reads.
        cache_.clear();
        return Status::Error(ErrorKind::kReadFailed,
                             "cannot read " + host_name_ + ": " + HostError());
      }
      cache_.resize(static_cast<size_t>(n));
      cache_end = cache_start_ + n;
      // A file shortened by someone else since we looked at its size.
      if (at >= cache_end) break;
    }
    size_t n = static_cast<size_t>(std::min<int64_t>(cache_end - at,
                                                     static_cast<int64_t>(wanted - copied)));
    std::memcpy(out.data() + copied, cache_.data() + (at - cache_start_), n);
    copied += n;
  }
  if (copied < length_) {
    return Status::Error(ErrorKind::kShortRecord, host_name_ + ": record " +
                                                      std::to_string(record) + " is cut short");
  }
  return Status::Ok();
}

// Any failure leaves the value empty, so the bytes of a record cut short are available only
// through the span form.
Result<std::vector<uint8_t>> RecordFile::Read(int64_t record) {
  Result<std::vector<uint8_t>> result;
  result.value.resize(length_);
  result.status = Read(record, std::span<uint8_t>(result.value));
  if (!result.ok()) result.value.clear();
  return result;
}

// Queues the record if it directly follows the pending run; otherwise the run is flushed and a new
// one begins. Ok means accepted, not yet written.
Status RecordFile::Write(int64_t record, std::span<const uint8_t> bytes) {
  int64_t offset = 0;
  if (Status located = Locate(record, offset); !located.ok()) return located;
  if (!writable_) {
    return Status::Error(ErrorKind::kWriteFailed, host_name_ + " is open for reading only");
  }
  if (bytes.size() != length_) {
    return Status::Error(ErrorKind::kBadArgument, host_name_ + ": data is not one record");
  }
  int64_t end = offset + static_cast<int64_t>(length_);
  int64_t cache_end = cache_start_ + static_cast<int64_t>(cache_.size());
  // Only a window sharing bytes with the record is dropped. One that merely ends before it stays
  // valid, as Read() loads again beyond the window's end.
  if (offset < cache_end && end > cache_start_) cache_.clear();
  bool follows = !pending_.empty() &&
                 offset == pending_start_ + static_cast<int64_t>(pending_.size());
  if (!pending_.empty() && (!follows || pending_.size() >= kPendingBytes)) {
    if (Status flushed = Flush(); !flushed.ok()) return flushed;
  }
  if (pending_.empty()) pending_start_ = offset;
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  size_ = std::max(size_, end);
  return write_status_;
}

Status RecordFile::Close() {
  if (fd_ < 0) return Status::Ok();
  Status status = pending_.empty() ? write_status_ : Flush();
  // A close failure counts only for a writable file and never hides an earlier write failure.
  if (::close(fd_) != 0 && writable_ && status.ok()) {
    status = Status::Error(ErrorKind::kWriteFailed, "cannot close " + host_name_);
  }
  // Done even after a failure, so the destructor or a second Close() does not close the descriptor
  // again.
  Release();
  return status;
}

}  // namespace files
