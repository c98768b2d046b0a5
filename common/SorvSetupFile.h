// The user's set-up file "setupsorv.txt" of the calendar program, in the
// program folder: six lines written by the calendar program's set-up
// window.  The treatment editor reads line 1 (its working folder), the
// matching-file generator lines 1 to 3, the documentation tool line 1.
//
// Each line holds one bare value, no key:
//   1 working-files folder          ends in "\" (or "/"), or empty
//   2 consumption-data folder       (the survey intake data files), as 1
//   3 company name                  free text
//   4 print sources in listings     "Y", "N" or empty
//   5 order of percentile tables    "A", "D" or empty
//   6 default dietary matching file a full path, or empty
// The file is read item by item (comma and double-quote delimited, blanks
// around a value dropped), so a bare value cannot hold a comma: the writer
// puts such a value in double quotes, which every reader of items drops.
#pragma once

#include <string>

#include "platform/files/FileStatus.h"

namespace common {

inline constexpr const char* kSorvSetupFileName = "setupsorv.txt";

/// The six values in file order.
struct SorvSetupValues {
  std::string g_WorkingFolder;
  std::string g_ConsumptionFolder;
  std::string g_CompanyName;
  std::string g_PrintSourcesYN;   ///< upper case
  std::string g_PercentileOrder;  ///< upper case
  std::string g_DefaultDMF;
};

/// True when the set-up file is in the current folder (any case).
bool SorvSetupFileExists();

/// Reads the first `lines` (1 to 6) items of `path` in order into `values`,
/// the two answers upper-cased; the later values stay as they were.  A file
/// that cannot be opened, or whose first `lines` lines are damaged (the
/// file ends before them, one holds a character that is not text, or line 1
/// or 2 holds no folder name: common/SetupFileText.h), changes nothing and
/// returns why, naming the file.
files::Status ReadSorvSetupFile(SorvSetupValues& values, const std::string& path = kSorvSetupFileName,
                                int lines = 6);

/// The six lines, each ended by CR LF.
std::string ComposeSorvSetupFile(const SorvSetupValues& values);

/// Writes the six lines beside the old file and then over it (whatever the
/// case of its name), so a failed write keeps the old file.
files::Status WriteSorvSetupFile(const SorvSetupValues& values, const std::string& path = kSorvSetupFileName);

}  // namespace common
