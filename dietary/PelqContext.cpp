#include "dietary/PelqContext.h"

#include "dietary/ReportOutput.h"
#include "platform/files/Paths.h"

namespace dietary {

PelqContext::PelqContext(ui::Host& h)
    : host(h), startUpForm(*this), spdForm(h, report), reportForm(h) {
  host.SetVersion(kPelqVersion);
  spdForm.DiskFileCommand = [this](common::frmSPD& chooser) { DietaryDiskFile(*this, chooser); };
}

void PelqContext::RestoreProgramFolder() const {
  if (!startUp.g_ProgramFolder.empty()) files::SetCurrentFolder(startUp.g_ProgramFolder);
}

void RunPelq(ui::Host& host) {
  PelqContext context(host);
  context.startUpForm.Show();
  host.Run();
}

}  // namespace dietary
