// The batch file of the acute analysis ("B98", "B1D" or "B08" by data set):
// the residue files that one batch run analyses in turn, each with the
// common name of its reports.  Lines end with CR LF:
//   documentation   zero or more lines of free text
//   "START"
//   the number of entries as a number item (" 2 ")
//   one line per entry: residue file name, ", ", report file name
// Residue files are bare names in the batch file's own folder; a report
// name has no extension (the run adds ".AC8" and ".PLT"), and names the
// reports of one entry alone: two entries of one report name would save
// their reports under one name, the second replacing the first.  The acute
// program reads it with its own checks and messages; the rule of report
// names used once is here, for its reader and its editor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace common {

inline constexpr const char* kBatchKeyword = "START";

struct BatchEntry {
  std::string residueFile;
  std::string reportName;
};

/// Two entries that name the same report file: entry numbers from 1, the
/// first and the one that repeats its report name.
struct RepeatedReport {
  size_t first = 0;
  size_t second = 0;
};

/// The first entry whose report name an earlier entry holds already,
/// compared trimmed and without case (as the report files are found);
/// nullopt when every report name is used once.
std::optional<RepeatedReport> FindRepeatedReport(const std::vector<BatchEntry>& entries);
/// The words for it, naming both entries: "Entries 1 (A.R08, Day) and 3
/// (B.R08, day) both name the report file Day: ...".
std::string RepeatedReportText(const std::vector<BatchEntry>& entries, const RepeatedReport& repeated);

/// The file's text, the names written as given.
std::string ComposeBatchFile(const std::vector<std::string>& documentation, const std::vector<BatchEntry>& entries);

}  // namespace common
