// The acute program's side of the output chooser: its report kinds, the
// temporary file of each, and its Disk File command.
#pragma once

#include <cstdint>

#include "common/frmSPD.h"

namespace acute {

class AcuteContext;

/// Report kinds of the chooser in this program.
inline constexpr int16_t kReportResidueListing = 1;  ///< ".AC1", "acuteres.tmp"
inline constexpr int16_t kReportBatchListing = 2;    ///< ".AC2", "batch.tmp"
inline constexpr int16_t kReportRdfSummary = 3;      ///< ".AC3", "rdf.tmp"
inline constexpr int16_t kReportAcute = 4;           ///< ".AC8", "acute.tmp" or "dwloc.tmp"
inline constexpr int16_t kReportPlot = 6;            ///< ".PLT" (".DWP" after a DWLOC launch)
inline constexpr int16_t kReportCec = 7;             ///< ".CEC", "cec4.tmp"

/// The chooser's Disk File command: a save dialog titled and filtered by
/// the report kind, starting in the residue folder (the set-up file is
/// looked for first when that is empty), proposing the last name chosen
/// when it has the kind's extension; an existing file only after "Write
/// over?". On a choice g_ReportFileName and destination 3, and the chooser
/// closes; cancelled or abandoned, it stays open.  The program folder is
/// current again afterwards.
void AcuteDiskFile(AcuteContext& context, common::frmSPD& chooser);

}  // namespace acute
