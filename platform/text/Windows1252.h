// The programs' single-byte text (Windows-1252, as the suite's files hold
// it) and Unicode: one table, used by the file layer for the file system's
// names and by the windows for what they show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cp1252 {

/// The character a byte stands for.  The five bytes the code page leaves
/// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
/// of the same number, as the system's conversion gave them.
char32_t ToUnicode(unsigned char byte);
/// The byte of a character; nullopt for one that Windows-1252 lacks.
std::optional<char> FromUnicode(char32_t c);

/// The text in UTF-8.
std::string ToUtf8(std::string_view text);
/// UTF-8 text as bytes; nullopt when it is not UTF-8 or holds a character
/// that Windows-1252 lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);
/// UTF-8 text as bytes, each character that Windows-1252 lacks and each
/// byte that is not UTF-8 as "?": to show a name that FromUtf8 refuses.
std::string FromUtf8Shown(std::string_view utf8);

}  // namespace cp1252
