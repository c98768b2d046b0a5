#include "acute/AcuteContext.h"

namespace acute {

AcuteContext::AcuteContext(ui::Host& h)
    : host(h), acuteForm(*this), batchEditForm(*this), progressForm(h, options.g_CancelRun) {
  host.SetVersion(kAcuteVersion);
}

void RunAcute(ui::Host& host) {
  AcuteContext context(host);
  context.acuteForm.Show();
  host.Run();
}

}  // namespace acute
