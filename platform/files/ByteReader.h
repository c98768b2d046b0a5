// Reads a binary file at 1-based byte positions, as the survey intake files
// are read: the first byte of the file is position 1.  Numbers are
// little-endian (Integer 16-bit, Long 32-bit, Single 32-bit IEEE).
//
// The file is read whole when it is opened; the reads are then served from
// memory and never touch anything beyond its last byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileStatus.h"
#include "platform/files/RecordView.h"

namespace files {

class ByteReader {
 public:
  ByteReader() = default;

  /// Reads the named file (path rules of Paths.h).  kNotFound when it does
  /// not exist, kOpenFailed or kReadFailed when it cannot be read; the
  /// reader then holds no bytes.
  Status Open(std::string_view name);
  /// A reader over the given bytes; `name` is used in messages only.
  static ByteReader FromBytes(std::vector<uint8_t> bytes, std::string name = "bytes");

  /// The number of bytes in the file.
  int64_t Size() const { return static_cast<int64_t>(bytes_.size()); }

  /// The `out.size()` bytes from `position` on.  kBadArgument for a position
  /// below 1; kPastEnd when the file ends before the last of them (the bytes
  /// present are copied, the rest set to 0).
  Status ReadBytes(int64_t position, std::span<uint8_t> out) const;
  /// A view of the `length` bytes from `position` on, valid while the
  /// reader lives and is not reopened.  Statuses as ReadBytes; when the file
  /// ends inside the range the view is empty.
  Result<RecordView> View(int64_t position, size_t length) const;

  Result<uint8_t> ReadByte(int64_t position) const;
  Result<int16_t> ReadInteger(int64_t position) const;
  Result<int32_t> ReadLong(int64_t position) const;
  Result<float> ReadSingle(int64_t position) const;

  const std::string& name() const { return name_; }

 private:
  Status Check(int64_t position, size_t length) const;

  std::string name_;
  std::string bytes_;
};

}  // namespace files
