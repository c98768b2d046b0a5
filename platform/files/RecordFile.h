// A random-access file of fixed-length records numbered from 1: record r
// occupies the bytes from (r - 1) x length on.  Records are read and
// written as bytes; RecordView and RecordBuilder give their fields.
//
// Records are written in place, as the suite's scratch stores, index files
// and matching files are updated record by record.  Writes are buffered:
// a failure to write may be reported by a later Write() or by Close().
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileStatus.h"

namespace files {

enum class RecordMode {
  kRead,       ///< an existing file, read only
  kReadWrite,  ///< an existing file, or a new one when there is none
  kCreate,     ///< a new empty file, replacing any file of that name
};

class RecordFile {
 public:
  RecordFile() = default;
  /// Writes what is pending and closes; use Close() to learn the outcome.
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  /// Opens the named file (path rules of Paths.h) with records of
  /// `record_length` bytes (at least 1).  kNotFound when kRead finds no such
  /// file, kOpenFailed when the host refuses, kBadArgument for length 0.
  Status Open(std::string_view name, size_t record_length, RecordMode mode);
  bool is_open() const { return fd_ >= 0; }

  size_t record_length() const { return length_; }
  /// The number of whole records in the file (a partial last record does
  /// not count).
  int64_t RecordCount() const;

  /// Record `record` into `out`, which must be record_length() bytes.
  /// kBadArgument for a record below 1 or another size of `out`; kPastEnd
  /// when the file ends before the record; kShortRecord when it ends inside
  /// the record (the bytes present are copied, the rest set to 0).
  Status Read(int64_t record, std::span<uint8_t> out);
  /// The same into a new buffer.
  Result<std::vector<uint8_t>> Read(int64_t record);

  /// Writes record `record` (from 1); `bytes` must be record_length() long.
  /// A record beyond the end extends the file; records in between read as
  /// 0 bytes.  kWriteFailed on a file opened with kRead.
  Status Write(int64_t record, std::span<const uint8_t> bytes);

  /// Writes what is pending and closes the file.  The first write failure
  /// not yet reported, else ok.  Nothing happens when it is not open.
  Status Close();

 private:
  Status Flush();
  Status Locate(int64_t record, int64_t& offset) const;
  void Release();

  int fd_ = -1;
  bool writable_ = false;
  std::string host_name_;
  size_t length_ = 0;
  int64_t size_ = 0;  // bytes in the file, counting pending writes

  // A window of the file that reads are served from.
  int64_t cache_start_ = 0;
  std::vector<uint8_t> cache_;
  // Consecutive writes not yet handed to the host.
  int64_t pending_start_ = 0;
  std::vector<uint8_t> pending_;
  Status write_status_;
};

}  // namespace files
