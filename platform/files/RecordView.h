// Fields of a fixed-layout binary record: the little-endian 16-bit Integer,
// 32-bit Long, 32-bit Single and fixed-width, blank-padded single-byte
// texts of the suite's record files and survey files, at byte offsets from
// the record's start.
//
// A field that does not lie wholly inside the record reads as 0 (or "") and
// marks the view as not ok(); nothing outside the bytes is ever touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace files {

/// Reads fields from bytes it does not own: the bytes must stay alive and
/// unchanged while the view is used.
class RecordView {
 public:
  RecordView() = default;
  explicit RecordView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t size() const { return bytes_.size(); }
  std::span<const uint8_t> bytes() const { return bytes_; }

  uint8_t Byte(size_t offset) const;
  int16_t Integer(size_t offset) const;
  int32_t Long(size_t offset) const;
  float Single(size_t offset) const;
  /// `width` bytes as they are stored, padding included.
  std::string Text(size_t offset, size_t width) const;
  /// The same without its trailing blanks.
  std::string TrimmedText(size_t offset, size_t width) const;

  /// False once a field outside the record was asked for.
  bool ok() const { return ok_; }

 private:
  bool Fits(size_t offset, size_t width) const;

  std::span<const uint8_t> bytes_;
  mutable bool ok_ = true;
};

/// Builds one record of a fixed length, all bytes 0 to begin with.  A field
/// that does not fit the record is not written and marks the builder as not
/// ok().
class RecordBuilder {
 public:
  explicit RecordBuilder(size_t length) : bytes_(length, 0) {}

  RecordBuilder& SetByte(size_t offset, uint8_t v);
  RecordBuilder& SetInteger(size_t offset, int16_t v);
  RecordBuilder& SetLong(size_t offset, int32_t v);
  RecordBuilder& SetSingle(size_t offset, float v);
  /// The text cut to `width` bytes or padded with blanks to it.
  RecordBuilder& SetText(size_t offset, size_t width, std::string_view text);

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  RecordView view() const { return RecordView(bytes_); }
  bool ok() const { return ok_; }

 private:
  bool Fits(size_t offset, size_t width);

  std::vector<uint8_t> bytes_;
  bool ok_ = true;
};

}  // namespace files
