#include "treatment/VarnelContext.h"

#include <memory>

namespace treatment {

VarnelContext::VarnelContext(ui::Host& host)
    : host(host), shelvo(host, true), main(*this), contact(host) {}

void RunVarnel(ui::Host& host) {
  // The model is large: the run's context lives on the heap.
  auto cx = std::make_unique<VarnelContext>(host);
  cx->main.Show();
  host.Run();
}

}  // namespace treatment
