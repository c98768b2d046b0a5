// The main window's commands on the files it reads: opening a residue file
// or a batch file through the open dialog, reading it with its messages
// into the program's tables and the file panel, and the listing of the
// open residue file.  The readers below show nothing; these show their
// messages and fill the window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/FileStatus.h"

namespace acute {

class AcuteContext;

/// Reads the file named by g_ResFl into the program's tables and shows the
/// read's messages.  Sets `failure` to 1 on refusal, leaves it on success.
/// `ConsumptionSlot` is not used.
void ReadAcuteResidueFile(AcuteContext& context, int16_t ConsumptionSlot, int16_t& failure);

/// File menu "Open Residue File...": the open dialog until an existing file
/// is chosen, the read, and the residue-file panel of the main window.
/// `failure` is 1 when the person cancelled or the file was refused.
void OpenAcuteResidueFile(AcuteContext& context, int16_t ConsumptionSlot, int16_t& failure);

/// Reads the named batch file into context.batch; on refusal shows its
/// message, empties `batchFileName` and sets `failure` to 1; on success puts
/// the documentation into the run comment box.
void ReadBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFileName,
                   std::string& batchFolder, int16_t& failure);

/// File menu "Open Batch File...": the open dialog until an existing file is
/// chosen, the read, and the residue-file panel.  `failure` is 0 when a
/// valid batch file is open, 1 when the person cancelled or it was refused.
void OpenBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFolder, int16_t& failure);

/// Re-reads the open residue file (its messages shown, its outcome not
/// looked at: the listing is written from the tables as they stand) and
/// writes the listing to `outputFileName`, whole or not at all.
files::Status WriteResidueFileReport(AcuteContext& context, const std::string& outputFileName);

}  // namespace acute
