// Report texts in tests: a file read whole, the lines of a text written
// with CR LF line ends, the count of a part, the lengths of its pages.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace acute {

/// The file's bytes; empty when it cannot be read.
inline std::string Read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// How often `what` occurs in `text`, overlaps counted.
inline size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

inline std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) lines.push_back(text.substr(at, end - at));
  return lines;
}

/// The number of lines of each page of a report text whose pages a form
/// feed separates.
inline std::vector<size_t> PageLengths(const std::string& text) {
  std::vector<size_t> lengths{0};
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\f') lengths.push_back(0);
    if (text.compare(at, 2, "\r\n") == 0) ++lengths.back();
  }
  return lengths;
}

}  // namespace acute
