#include "treatment/VarnelContext.h"

#include <memory>

namespace treatment {

VarnelContext::VarnelContext(ui::Host& host)
    : host(host), shelvo(host, true), main(*this), apps1(*this), apps2(*this), calendar(host), contact(*this), htm(*this), showDist(host), distType(host, state.g_DistTypeLegendShown) {
  if (host.Version().Major == 0) host.SetVersion(kVarnelVersion);
  // While the editor ends, the manager window closes without its own
  // questions.
  shelvo.editor.ExitingEditor = [this] { return state.g_ExitingEditor != 0; };
  shelvo.editor.ReturnToEditor = [this] { contact.ReturnFromManager(); };
  shelvo.editor.SavedAs = [this](const std::string& name) { contact.LibrarySavedAs(name); };
}

void RunVarnel(ui::Host& host) {
  // The model is large: the run's context lives on the heap.
  auto cx = std::make_unique<VarnelContext>(host);
  cx->main.Show();
  host.Run();
}

}  // namespace treatment
