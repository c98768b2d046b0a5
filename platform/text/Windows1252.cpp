/*
 * Converts text between Windows-1252 bytes and UTF-8, one character at a time, by way of its
 * Unicode number. Going out, a byte is looked up and appended as UTF-8. Coming in, NextUtf8
 * decodes a character and moves the caller's position, and FromUnicode searches the same table
 * backwards. The strict reader gives up at the first failure, while the lenient one writes "?" and
 * goes on.
 */
#include "platform/text/Windows1252.h"

namespace cp1252 {

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The upper bits go into the first byte, the low six into the second: 0xE9 becomes 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every character of the code page lies in the basic plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character that starts at `at`, moving `at` past it; nullopt for bytes
// that are not UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextUtf8(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // `least` is the smallest value that needs this length; a smaller result is an overlong form,
    // such as C0 80 for 0, and is refused below.
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // Tested before the loop, which would otherwise read past the end of a text cut off inside a
  // character.
  if (at + length > text.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

std::optional<char> FromUnicode(char32_t c) {
  // U+0080 to U+009F are left to the table: U+0081 is found there, but U+0080 has no entry and
  // gives nullopt.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char b : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    const std::optional<char32_t> c = NextUtf8(utf8, at);
    if (!c) return std::nullopt;
    const std::optional<char> b = FromUnicode(*c);
    if (!b) return std::nullopt;
    out += *b;
  }
  return out;
}

std::string FromUtf8Shown(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t at = 0;
  while (at < utf8.size()) {
    const std::optional<char32_t> c = NextUtf8(utf8, at);
    if (!c) ++at;  // a byte that starts no character stands for itself as "?"
    out += c ? FromUnicode(*c).value_or('?') : '?';
  }
  return out;
}

}  // namespace cp1252
