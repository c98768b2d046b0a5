// The user's set-up file "SetupPELQNH.txt" of the dietary programs, in the
// program folder: ten lines written by the dietary main program's set-up
// panel and read by every dietary program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/FileStatus.h"

namespace common {

inline constexpr const char* kSetupFileName = "SetupPELQNH.txt";

struct SetupFileSettings {
  std::string g_ResidueFolder;       ///< 1: ends with "\" (or "/") unless empty
  int16_t g_LinesPerPage = 0;        ///< 2: 50..70
  std::string g_PercentileOrder;     ///< 3: "A" or "D"
  std::string g_CompanyName;         ///< 4
  std::string g_ConsumptionFolder;   ///< 5
  std::string g_SetupItem6;          ///< 6: carried through
  std::string g_PageNumbersYN;       ///< 7: "Y" or "N"
  std::string g_SetupItem8;          ///< 8: carried through
  std::string g_SetupItem9;          ///< 9: carried through
  std::string g_PrintCommentsYN;     ///< 10: "Y" or "N"
};

/// True when the set-up file is in the current folder (any case).
bool SetupFileExists();

/// Reads the set-up file when it exists (nothing happens otherwise): lines
/// 1 and 3 to 9 whole, line 2 as a number item, line 10 only when the file
/// goes on after line 9. A line-2 value outside the 16-bit range reads 0.
/// A file that cannot be read, or whose nine lines are damaged (the file
/// ends before line 9, one holds a character that is not text, or line 1
/// or 5 holds no folder name: common/SetupFileText.h), changes nothing and
/// returns why, naming the file, for the programs that cannot go on
/// without it.
files::Status ReadSetupFile(SetupFileSettings& settings);

/// The ten lines of the file, each ended by CR LF.
std::string ComposeSetupFile(const SetupFileSettings& settings);

/// Writes all ten lines, beside the old file and then over it (whatever the
/// case of its name), so a failed write keeps the old file.
files::Status WriteSetupFile(const SetupFileSettings& settings);

}  // namespace common
