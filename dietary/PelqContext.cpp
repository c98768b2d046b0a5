/*
 * Wires up one run: the constructor hands the windows the host, the whole context or single parts
 * of it, and RunPelq keeps the context alive until the event loop returns.
 */
#include "dietary/PelqContext.h"

#include "dietary/ReportOutput.h"

namespace dietary {

// The PelqData base is complete before the first window is built, so references to report, data
// and g_CancelRun are valid here.
PelqContext::PelqContext(ui::Host& h)
    : host(h),
      startUpForm(*this),
      spdForm(h, report),
      reportForm(h),
      residueORV(*this, false, "frmResidueORV"),
      residueNH(*this, true, "frmResidueNH"),
      headerForm(h, data),
      cropGroupORV(*this, false, "frmCropGroupORV"),
      cropGroupNH(*this, true, "frmCropGroupNH"),
      gridForm(*this),
      resHelpForm(*this),
      rdlForm(*this),
      distHelpForm(h),
      distTypeForm(h),
      printOptionForm(h),
      progressForm(h, g_CancelRun) {
  host.SetVersion(kPelqVersion);
  spdForm.DiskFileCommand = [this](common::frmSPD& chooser) { DietaryDiskFile(*this, chooser); };
}

frmResidue& PelqContext::Editor() { return support.g_DataSetFlag == 0 ? residueORV : residueNH; }

frmCropGroup& PelqContext::CropGroupTool() { return support.g_DataSetFlag == 0 ? cropGroupORV : cropGroupNH; }

void RunPelq(ui::Host& host) {
  PelqContext context(host);
  context.startUpForm.Show();
  host.Run();
}

}  // namespace dietary
