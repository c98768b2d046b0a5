#include "common/SetupFileText.h"

#include <algorithm>

#include "platform/files/WholeFile.h"
#include "platform/text/Strings.h"

namespace common {
namespace {

// The lines of `text` up to `count`, ended as the item readers end them
// (CR LF, CR or LF); a last line without its end counts.
std::vector<std::string_view> FirstLines(std::string_view text, int count) {
  std::vector<std::string_view> lines;
  size_t at = 0;
  while (at < text.size() && static_cast<int>(lines.size()) < count) {
    const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return lines;
}

bool HoldsControlCharacter(std::string_view line) {
  return std::any_of(line.begin(), line.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t') || b == 0x7F;
  });
}

// A folder line's value as the readers take it: the line without the
// blanks around it, or the quoted text when the line starts with a quote
// (a folder whose name holds a comma is written quoted).
std::string FolderValue(std::string_view line) {
  std::string value = strings::Trim(line);
  if (!value.empty() && value.front() == '"') value = value.substr(1, value.find('"', 1) - 1);
  return value;
}

files::Status Damaged(const std::string& what) { return files::Status::Error(files::ErrorKind::kBadArgument, what); }

}  // namespace

files::Status CheckSetupText(const std::string& name, std::string_view text, const SetupFileUse& use) {
  const std::vector<std::string_view> lines = FirstLines(text, use.lines);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (HoldsControlCharacter(lines[k])) {
      return Damaged("line " + std::to_string(k + 1) + " of " + name + " holds characters that are not text");
    }
  }
  if (lines.empty() && use.lines > 0) return files::Status::Error(files::ErrorKind::kPastEnd, name + " is empty");
  if (static_cast<int>(lines.size()) < use.lines) {
    return files::Status::Error(files::ErrorKind::kPastEnd,
                                name + " ends before its line " + std::to_string(use.lines));
  }
  for (int line : use.folders) {
    if (line < 1 || line > use.lines) continue;
    const std::string value = FolderValue(lines[static_cast<size_t>(line - 1)]);
    if (!value.empty() && value.back() != '\\' && value.back() != '/') {
      return Damaged("line " + std::to_string(line) + " of " + name +
                     " holds no folder name ending in \\ or /");
    }
  }
  return files::Status::Ok();
}

files::Status CheckSetupFile(const std::string& name, const SetupFileUse& use) {
  std::string text;
  if (files::Status read = files::ReadWholeFile(name, text); !read.ok()) return read;
  return CheckSetupText(name, text, use);
}

}  // namespace common
