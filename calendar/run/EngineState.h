// What the run driver keeps for the residential exposure engine: the
// engine's own state (the run's uniform stream, the person's body size and
// hours, the sharing codes, the daily samples and constants, the value
// stores) and whether MT19937 has been seeded in this call of the run.
#pragma once

#include <cstdint>

#include "calendar/residential/ResidentialState.h"

namespace calendar {

struct EngineState : ResidentialState {
  /// 1 once MT19937 has been seeded in this run.
  int16_t MTSeededThisRun = 0;
};

}  // namespace calendar
