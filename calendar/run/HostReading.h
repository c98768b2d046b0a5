// What a window lends the readers below the run layer while they read:
// a progress window on its host's clock and event loop.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "calendar/inputs/DistributionFiles.h"
#include "calendar/run/ShowMessage.h"

namespace calendar {

/// A read's progress window on `host`; `label` sets its label.
inline ReadingWindow HostReadingWindow(ui::Host& host,
                                       std::function<void(const std::string&)> label = [](const std::string&) {}) {
  return {std::move(label), [&host] { return host.Timer(); }, [&host] { host.DoEvents(); }};
}

}  // namespace calendar
