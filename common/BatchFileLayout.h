// The batch file of the acute analysis ("B98", "B1D" or "B08" by data set):
// the residue files that one batch run analyses in turn, each with the
// common name of its reports.  Lines end with CR LF:
//   documentation   zero or more lines of free text
//   "START"
//   the number of entries as a number item (" 2 ")
//   one line per entry: residue file name, ", ", report file name
// Residue files are bare names in the batch file's own folder; a report
// name has no extension (the run adds ".AC8" and ".PLT").  The acute
// program reads it with its own checks and messages.
#pragma once

#include <string>
#include <vector>

namespace common {

inline constexpr const char* kBatchKeyword = "START";

struct BatchEntry {
  std::string residueFile;
  std::string reportName;
};

/// The file's text, the names written as given.
std::string ComposeBatchFile(const std::vector<std::string>& documentation, const std::vector<BatchEntry>& entries);

}  // namespace common
