// The settings window's view of its dietary residue file: the summary the
// reader of calendar/loading/DietaryResidueSummary.h composes, written to
// "dietres.tmp" and shown in the report viewer.
#pragma once

#include <string>

#include "calendar/SorvData.h"
#include "common/frmReport2.h"
#include "platform/ui/Host.h"

namespace calendar {

/// Reads `path` (the settings window has checked that it exists), writes
/// "dietres.tmp" and shows it in `viewer` captioned "Dietary Residue File
/// Summary".  On a refusal the reader's message is shown, nothing is
/// written and no viewer is shown.
void ShowDietaryResidueFileSummary(ui::Host& host, SorvData& data, const std::string& path,
                                   common::frmReport2& viewer);

}  // namespace calendar
