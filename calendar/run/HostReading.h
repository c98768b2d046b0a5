// What a window lends the readers below the run layer while they read:
// a progress window on its host's clock and event loop, and the boxes of
// the outcomes a reading step leaves, shown in turn.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/inputs/DistributionFiles.h"
#include "calendar/run/ShowMessage.h"

namespace calendar {

/// A read's progress window on `host`; `label` sets its label.
inline ReadingWindow HostReadingWindow(ui::Host& host,
                                       std::function<void(const std::string&)> label = [](const std::string&) {}) {
  return {std::move(label), [&host] { return host.Timer(); }, [&host] { host.DoEvents(); }};
}

/// ShowOutcome of each outcome in the order given; true when all are ok.
inline bool ShowOutcomes(ui::Host& host, const std::vector<EngineOutcome>& outcomes) {
  bool ok = true;
  for (const EngineOutcome& outcome : outcomes) ok = ShowOutcome(host, outcome) && ok;
  return ok;
}

}  // namespace calendar
