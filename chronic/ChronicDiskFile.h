// The chronic program's side of the output chooser: its report kinds and
// its Disk File command.
#pragma once

#include <cstdint>
#include <string>

#include "chronic/ChronicData.h"
#include "common/frmSPD.h"
#include "platform/files/FileStatus.h"

namespace chronic {

/// Report kinds of the chooser in this program.
inline constexpr int16_t kReportResidueListing = 1;  ///< ".CH1"
inline constexpr int16_t kReportCommodity = 2;       ///< ".CC8"
inline constexpr int16_t kReportChronic = 4;         ///< ".CH8"

/// The chooser's Disk File command: a save dialog titled and filtered by
/// the report kind, starting in the residue folder (the set-up file is read
/// first when that is empty); on a choice g_ReportFileName and destination
/// 3, and the chooser closes. Cancelled or abandoned, the chooser stays
/// open. The program folder is current again afterwards.
void ChronicDiskFile(ChronicData& data, common::frmSPD& chooser);

/// The message of a report copy to `reportPath` that failed with `copied`:
/// it names the file and says why; a name whose folder does not exist is
/// told by `otherwise`.
std::string ReportCopyFailureText(const files::Status& copied, const std::string& reportPath,
                                  const std::string& otherwise);

}  // namespace chronic
