/*
 * Converts between record bytes and typed fields at byte offsets. Each access first passes Fits(),
 * which refuses a field reaching outside the record and clears ok_ for good, so a caller can
 * handle a whole record and check ok() once at the end. Numbers then go through the little-endian
 * helpers, while texts are copied byte for byte.
 */
#include "platform/files/RecordView.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace files {

namespace {

// The stored files are little-endian whatever the host is; assembling the
// value byte by byte keeps the reading independent of the host's order.
uint32_t LoadLittle(const uint8_t* p, size_t width) {
  // The width may be at most 4, as a shift by 32 is undefined. Bytes 34 12 (hex) give 0x1234.
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

void StoreLittle(uint8_t* p, size_t width, uint32_t v) {
  for (size_t i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool RecordView::Fits(size_t offset, size_t width) const {
  // Subtracting after the offset check avoids offset + width, which could wrap round and pass. In
  // a 10-byte record at offset 8, width 2 fits and width 4 does not.
  if (offset > bytes_.size() || width > bytes_.size() - offset) {
    ok_ = false;
    return false;
  }
  return true;
}

uint8_t RecordView::Byte(size_t offset) const {
  return Fits(offset, 1) ? bytes_[offset] : 0;
}

int16_t RecordView::Integer(size_t offset) const {
  if (!Fits(offset, 2)) return 0;
  // The cast brings back the sign: bytes FF FF load as 65535 and become -1.
  return static_cast<int16_t>(LoadLittle(bytes_.data() + offset, 2));
}

int32_t RecordView::Long(size_t offset) const {
  if (!Fits(offset, 4)) return 0;
  return static_cast<int32_t>(LoadLittle(bytes_.data() + offset, 4));
}

float RecordView::Single(size_t offset) const {
  if (!Fits(offset, 4)) return 0;
  return std::bit_cast<float>(LoadLittle(bytes_.data() + offset, 4));
}

std::string RecordView::Text(size_t offset, size_t width) const {
  if (!Fits(offset, width)) return "";
  return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), width);
}

// Only blanks are removed. Zero bytes stay, as in a builder's text field that was never set.
std::string RecordView::TrimmedText(size_t offset, size_t width) const {
  std::string text = Text(offset, width);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool RecordBuilder::Fits(size_t offset, size_t width) {
  if (offset > bytes_.size() || width > bytes_.size() - offset) {
    ok_ = false;
    return false;
  }
  return true;
}

RecordBuilder& RecordBuilder::SetByte(size_t offset, uint8_t v) {
  if (Fits(offset, 1)) bytes_[offset] = v;
  return *this;
}

RecordBuilder& RecordBuilder::SetInteger(size_t offset, int16_t v) {
  if (Fits(offset, 2)) StoreLittle(bytes_.data() + offset, 2, static_cast<uint16_t>(v));
  return *this;
}

RecordBuilder& RecordBuilder::SetLong(size_t offset, int32_t v) {
  if (Fits(offset, 4)) StoreLittle(bytes_.data() + offset, 4, static_cast<uint32_t>(v));
  return *this;
}

RecordBuilder& RecordBuilder::SetSingle(size_t offset, float v) {
  if (Fits(offset, 4)) StoreLittle(bytes_.data() + offset, 4, std::bit_cast<uint32_t>(v));
  return *this;
}

RecordBuilder& RecordBuilder::SetText(size_t offset, size_t width, std::string_view text) {
  if (!Fits(offset, width)) return *this;
  size_t n = std::min(width, text.size());
  // An empty view may hold a null pointer, which memcpy must not get even for 0 bytes.
  if (n > 0) std::memcpy(bytes_.data() + offset, text.data(), n);
  // Overwrites the rest of the field, so "AB" in width 4 ends in two blanks and no older text
  // remains.
  std::memset(bytes_.data() + offset + n, ' ', width - n);
  return *this;
}

}  // namespace files
