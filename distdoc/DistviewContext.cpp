/*
 * Ties the whole run to one context on the stack, which outlives the host's event loop.
 */
#include "distdoc/DistviewContext.h"

namespace distdoc {

DistviewContext::DistviewContext(ui::Host& h) : host(h), main(*this), report(h, false) {
  if (host.Version().Major == 0) host.SetVersion(kDistviewVersion);
}

void RunDistview(ui::Host& host) {
  DistviewContext context(host);
  context.main.Show();
  host.Run();
}

}  // namespace distdoc
