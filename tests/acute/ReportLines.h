// The lines of a report text written with CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace acute {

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
