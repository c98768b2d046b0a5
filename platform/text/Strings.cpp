/*
 * Byte-wise text helpers that build new strings and leave their input as it was; case folding
 * touches only a to z, so the result does not depend on the locale.
 */
#include "platform/text/Strings.h"

namespace strings {

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool SameWithoutCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      lines.back() += c;
      continue;
    }
    // Stepping over the LF here makes CR LF one break: "a\r\nb" gives two lines, not three.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

}  // namespace strings
