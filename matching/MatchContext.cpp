/*
 * Ties one run's data to its windows, shows the main window and hands control to the host's event
 * loop.
 */
#include "matching/MatchContext.h"

#include "matching/MatchDiskFile.h"

namespace matching {

MatchContext::MatchContext(ui::Host& h)
    : host(h), mainForm(*this), cancelForm(h, engine.g_CancelRequested), spdForm(h, output), reportForm(h) {
  // A version the host already has is kept.
  if (host.Version().Major == 0) host.SetVersion(kGeneratorVersion);
  spdForm.DiskFileCommand = [this](common::frmSPD& chooser) { MatchDiskFile(*this, chooser); };
}

void RunMenumatch(ui::Host& host) {
  MatchContext context(host);
  context.mainForm.Show();
  host.Run();
}

}  // namespace matching
