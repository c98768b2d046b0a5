/*
 * Builds the windows around one shared data object, whose base part is constructed first so that
 * forms can take references into it, then shows the main window and runs the host's event loop.
 */
#include "acute/AcuteContext.h"

#include "acute/AcuteDiskFile.h"

namespace acute {

AcuteContext::AcuteContext(ui::Host& h)
    : host(h), acuteForm(*this), batchEditForm(*this), progressForm(h, options.g_CancelRun),
      reportSpecsForm(h, reportSpecs),
      customForm(*this),
      padForm(h, pad, support.g_StdPopulationName, {"Acute", "Command1"}),
      spdForm(h, report),
      reportForm(h) {
  host.SetVersion(kAcuteVersion);
  spdForm.DiskFileCommand = [this](common::frmSPD& chooser) { AcuteDiskFile(*this, chooser); };
}

void RunAcute(ui::Host& host) {
  AcuteContext context(host);
  context.acuteForm.Show();
  host.Run();
}

}  // namespace acute
