// A scripted host whose clock moves two seconds at every reading, so that a
// task that reports its progress at most once a second reports it at every
// step it asks the time.
#pragma once

#include "platform/ui/ScriptedHost.h"

namespace testing_support {

class TickingHost : public ui::ScriptedHost {
 public:
  using ui::ScriptedHost::ScriptedHost;
  float Timer() override { return now_ += 2.0f; }

 private:
  float now_ = 100.0f;
};

}  // namespace testing_support
