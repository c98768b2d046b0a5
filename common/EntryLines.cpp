#include "common/EntryLines.h"

#include "platform/text/Strings.h"

namespace common {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Bytes below the blank other than the tab, and DEL: no text of a library
// holds them, and the grid and the written file would carry them on.
bool IsControl(char c) {
  // Where char is signed, bytes from 0x80 up are negative, so without the cast accented letters
  // would count as control characters.
  const unsigned char u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

bool HoldsControl(const std::string& line) {
  for (char c : line)
    if (IsControl(c)) return true;
  return false;
}

// Line returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNone;

}  // namespace

std::string ItemLineFault(const std::string& line) {
  if (HoldsControl(line)) return "a text holds a control character";
  size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at < line.size() && line[at] == '"') {
      const size_t close = line.find('"', at + 1);
      if (close == std::string::npos) return "a quoted text is not closed on its line";
      at = close + 1;
      while (at < line.size() && IsBlank(line[at])) ++at;
      if (at < line.size() && line[at] != ',') return "a quoted text is followed by more than a comma";
    } else {
      const size_t comma = line.find(',', at);
      const size_t end = comma == std::string::npos ? line.size() : comma;
      // With no quote, find gives npos, which is not below end. In ab"c,d the quote at 2 precedes
      // the comma at 4, a fault; in ab,"c" it follows the comma at 2 and belongs to the next item.
      if (line.find('"', at) < end) return "a double quote stands inside an unquoted item";
      at = end;
    }
    if (at >= line.size()) return "";
    ++at;  // the comma
  }
}

std::string DocumentationLineFault(const std::string& line) {
  if (HoldsControl(line)) return "a text holds a control character";
  const std::string text = strings::Trim(line);
  size_t from = 0;
  if (!text.empty() && text.front() == '"') {
    const size_t close = text.find('"', 1);
    if (close == std::string::npos) return "a documentation line's quoted text is not closed on its line";
    from = close + 1;
  }
  if (text.find(',', from) != std::string::npos)
    return "a documentation line holds more than one item, so the record's count of documentation lines does not "
           "match its lines";
  return "";
}

EntryLines::EntryLines(const files::ItemReader& in) : firstLine_(in.LineNumber()) {
  files::ItemReader lines = in;
  while (!lines.AtEnd()) lines_.push_back(lines.ReadLine());
}

const std::string& EntryLines::Line(int line) const {
  const int at = line - firstLine_;
  return at >= 0 && at < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(at)] : kNone;
}

LineFault EntryLines::ItemLinesFault(int first, int last) const {
  for (int line = first; line <= last; ++line) {
    std::string what = ItemLineFault(Line(line));
    if (!what.empty()) return {line, std::move(what)};
  }
  return {};
}

LineFault EntryLines::DocumentationFault(int line) const {
  std::string what = DocumentationLineFault(Line(line));
  if (what.empty()) return {};
  return {line, std::move(what)};
}

}  // namespace common
