/*
 * Serves bytes and numbers from a file held in memory, addressed from position 1. Open or
 * FromBytes fills the buffer, and every read passes through Check, which decides whether the range
 * lies inside it. The number readers go through Field and View, so they yield a value only when
 * all its bytes are present, whereas ReadBytes also hands over a partial range.
 */
#include "platform/files/ByteReader.h"

#include <algorithm>
#include <cstring>

#include "platform/files/WholeFile.h"

namespace files {

Status ByteReader::Open(std::string_view name) {
  *this = ByteReader();
  name_ = std::string(name);
  return ReadWholeFile(name, bytes_);
}

ByteReader ByteReader::FromBytes(std::vector<uint8_t> bytes, std::string name) {
  ByteReader r;
  r.bytes_.assign(bytes.begin(), bytes.end());
  r.name_ = std::move(name);
  return r;
}

Status ByteReader::Check(int64_t position, size_t length) const {
  if (position < 1) {
    return Status::Error(ErrorKind::kBadArgument,
                         name_ + ": byte position " + std::to_string(position));
  }
  int64_t available = Size() - (position - 1);
  // With 10 bytes, position 9 leaves 2 available, so length 2 passes and 3 is kPastEnd. The sign
  // is tested first because a negative count would turn into a huge unsigned one.
  if (available < 0 || static_cast<uint64_t>(available) < length) {
    return Status::Error(ErrorKind::kPastEnd,
                         name_ + ": " + std::to_string(length) + " bytes at position " +
                             std::to_string(position) + " reach past the end");
  }
  return Status::Ok();
}

Status ByteReader::ReadBytes(int64_t position, std::span<uint8_t> out) const {
  // Zeroed before any check, so the caller's buffer is defined on every return.
  std::fill(out.begin(), out.end(), 0);
  Status status = Check(position, out.size());
  if (position < 1) return status;
  int64_t start = position - 1;
  if (start < Size()) {
    // With 10 bytes, 4 wanted from position 9: start is 8, 2 bytes are copied, 2 stay zero, and
    // the status is kPastEnd.
    size_t n = std::min(out.size(), static_cast<size_t>(Size() - start));
    if (n > 0) std::memcpy(out.data(), bytes_.data() + start, n);
  }
  return status;
}

Result<RecordView> ByteReader::View(int64_t position, size_t length) const {
  Result<RecordView> result;
  result.status = Check(position, length);
  if (result.ok()) {
    result.value = RecordView(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes_.data()) + (position - 1), length));
  }
  return result;
}

namespace {

// Runs get only on a view already checked to hold width bytes, so its read at offset 0 stays
// inside. On failure the value remains 0.
template <typename T, typename Get>
Result<T> Field(const ByteReader& reader, int64_t position, size_t width, Get get) {
  Result<RecordView> view = reader.View(position, width);
  Result<T> result;
  result.status = view.status;
  if (view.ok()) result.value = get(view.value);
  return result;
}

}  // namespace

Result<uint8_t> ByteReader::ReadByte(int64_t position) const {
  return Field<uint8_t>(*this, position, 1, [](const RecordView& v) { return v.Byte(0); });
}

Result<int16_t> ByteReader::ReadInteger(int64_t position) const {
  return Field<int16_t>(*this, position, 2, [](const RecordView& v) { return v.Integer(0); });
}

Result<int32_t> ByteReader::ReadLong(int64_t position) const {
  return Field<int32_t>(*this, position, 4, [](const RecordView& v) { return v.Long(0); });
}

Result<float> ByteReader::ReadSingle(int64_t position) const {
  return Field<float>(*this, position, 4, [](const RecordView& v) { return v.Single(0); });
}

}  // namespace files
