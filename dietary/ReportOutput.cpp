/*
 * Answers the chooser's disk file command by offering a file choice, with its own title, filter
 * and extension for the crop group list and the defaults otherwise, and hands over a callback that
 * restores the program folder.
 */
#include "dietary/ReportOutput.h"

#include "dietary/PelqData.h"

namespace dietary {

void DietaryDiskFile(PelqData& context, common::frmSPD& chooser) {
  const bool cropGroupList = context.report.g_ReportKind == kReportCropGroupList;
  const common::ReportFileChoice choice =
      cropGroupList ? common::ReportFileChoice{"Save Crop Group List as:", "Crop Group List (*.CGL)|*.CGL", "CGL"}
                    : common::ReportFileChoice{};
  common::ChooseReportFile(chooser, choice, context.setup.g_ResidueFolder,
                           [&context] { context.RestoreProgramFolder(); });
}

}  // namespace dietary
