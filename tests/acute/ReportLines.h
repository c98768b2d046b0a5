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

}  // namespace acute
