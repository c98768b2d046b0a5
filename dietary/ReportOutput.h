// The dietary program's side of the report output: its Disk File command of
// the output chooser, and sending a finished report file to the chosen
// destination.
#pragma once

#include <string>

#include "common/frmSPD.h"

namespace dietary {

struct PelqData;

/// Report kinds of the chooser in this program.
inline constexpr int16_t kReportCropGroupList = 1;

/// The chooser's Disk File command: a save dialog for the report kind that
/// asks before overwriting; on a choice g_ReportFileName and destination 3,
/// and the chooser closes. Cancelled or abandoned, the chooser stays open.
void DietaryDiskFile(PelqData& context, common::frmSPD& chooser);

}  // namespace dietary
