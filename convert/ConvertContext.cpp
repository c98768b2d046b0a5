/*
 * Builds the converter's data and window as one local object that lives until the host's event
 * loop returns.
 */
#include "convert/ConvertContext.h"

namespace convert {

ConvertContext::ConvertContext(ui::Host& h) : host(h), convertForm(*this) {
  if (host.Version().Major == 0) host.SetVersion(kConvertVersion);
}

void RunConvert(ui::Host& host) {
  ConvertContext context(host);
  context.convertForm.Show();
  host.Run();
}

}  // namespace convert
