// Text helpers as the platform's own string functions behaved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strings {

/// The text without its leading and trailing blanks (spaces only: the
/// platform's Trim left tabs in place).
std::string Trim(std::string_view text);

/// The text with the letters a to z in upper case; other bytes unchanged.
std::string UpperCase(std::string_view text);

/// True when the texts are the same but for the case of the letters a to z
/// (file names on a case-insensitive file system).
bool SameWithoutCase(std::string_view a, std::string_view b);

/// The lines of a text as a multi-line box shows them: each line break (CR
/// LF, or a lone CR or LF) ends a line and is not part of it; what follows
/// the last break is the last line, empty when the text ends with a break.
/// An empty text is one empty line.  Joined with the file's own line break
/// the lines are the text as shown.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace strings
