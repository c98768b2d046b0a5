/*
 * Builds the program's data and windows, ties the chooser's Disk File command to ChronicDiskFile,
 * and runs the host's event loop.
 */
#include "chronic/ChronicContext.h"

#include "chronic/ChronicDiskFile.h"

namespace chronic {

// The ChronicData base is built first, so the windows can be given its members.
ChronicContext::ChronicContext(ui::Host& h)
    : host(h),
      mainForm(*this),
      spdForm(h, output),
      reportForm(h),
      padForm(h, pad, support.g_StdPopulationName, {"Chronic", "cmdClear"}) {
  host.SetVersion(kChronicVersion);
  spdForm.DiskFileCommand = [this](common::frmSPD& chooser) { ChronicDiskFile(*this, chooser); };
}

void RunTarro(ui::Host& host) {
  ChronicContext context(host);
  context.mainForm.Show();
  host.Run();
}

}  // namespace chronic
