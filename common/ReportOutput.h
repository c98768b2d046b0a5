// Where a report goes: the output chooser's answer and the file it chose,
// kept by each program for the whole process.
#pragma once

#include <cstdint>
#include <string>

namespace common {

/// Report destinations the chooser answers with.
inline constexpr int16_t kDestinationCancelled = 0;
inline constexpr int16_t kDestinationScreen = 1;
inline constexpr int16_t kDestinationPrinter = 2;
inline constexpr int16_t kDestinationDiskFile = 3;

/// The chooser's protocol state, kept for the whole process by the program.
struct ReportOutput {
  int16_t g_ReportKind = 0;         ///< set by the caller before the chooser is shown
  int16_t g_ReportDestination = 0;  ///< the answer: 0 cancelled, 1 screen, 2 printer, 3 disk
  std::string g_ReportFileName;     ///< the file Disk File chose; offered again next time
};

}  // namespace common
