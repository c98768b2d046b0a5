#include "dietary/ReportOutput.h"

#include "dietary/PelqData.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

}  // namespace

void DietaryDiskFile(PelqData& context, common::frmSPD& chooser) {
  common::ReportOutput& out = context.report;
  ui::CommonDialog& dialog = chooser.CommonDialog1;
  const bool cropGroupList = out.g_ReportKind == kReportCropGroupList;
  for (;;) {
    dialog.SetDialogTitle(cropGroupList ? "Save Crop Group List as:" : "");
    dialog.SetInitDir(context.setup.g_ResidueFolder);
    dialog.SetCancelError(true);
    if (cropGroupList) {
      dialog.SetFilter("Crop Group List (*.CGL)|*.CGL");
      if (!strings::EndsWithUpper(out.g_ReportFileName, "CGL")) out.g_ReportFileName.clear();
    }
    dialog.SetFileName(out.g_ReportFileName);
    dialog.SetFilterIndex(1);
    const bool chosen = dialog.ShowSave();
    context.RestoreProgramFolder();
    if (!chosen) return;
    const std::string name = dialog.FileName();
    if (name.empty()) return;
    if (files::FileExists(name)) {
      const ui::MsgBoxResult answer =
          chooser.MsgBox("File " + name + " already exists. Write over?",
                         ui::vbQuestion | ui::vbYesNoCancel | ui::vbDefaultButton2, "Warning!");
      if (answer == ui::vbCancel) return;
      if (answer == ui::vbNo) continue;
    }
    out.g_ReportFileName = name;
    chooser.Answer(common::kDestinationDiskFile);
    return;
  }
}

}  // namespace dietary
