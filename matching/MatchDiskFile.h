// The generator's "Disk File" button of the output chooser: the save dialog
// of the report kind, in the current folder, with the last name chosen
// offered again to a report of the same extension.
#pragma once

#include <cstdint>

#include "common/frmSPD.h"
#include "matching/MatchData.h"

namespace matching {

/// Report kinds of g_ReportKind.
inline constexpr int16_t kReportCohortSizes = 1;
inline constexpr int16_t kReportMatchRecord = 2;
inline constexpr int16_t kReportIntakeRecord = 3;
inline constexpr int16_t kReportUsageCount = 4;

/// The chooser's caption of a kind ("" outside 1..4).
const char* ChooserCaption(int16_t kind);

void MatchDiskFile(MatchData& data, common::frmSPD& chooser);

}  // namespace matching
