// The body height of a survey participant whose record reports none,
// estimated from sex, race group, age and body weight with fixed regression
// tables (the residential engine derives body surface area from it).
#pragma once

#include <cstdint>

#include "calendar/inputs/HeightTables.h"

namespace calendar {

/// With `init` not 0 fills the tables and leaves `height` alone; else
/// computes the height in cm from the tables.  A person the tables cannot
/// estimate (sex outside 1..2, race group outside 1..4, a weight of 0 or
/// less) gets height 0, which the run refuses as it refuses any estimate
/// outside 30..220 cm.
void EstimateBodyHeight(HeightTables& tables, int16_t sex, int16_t race, int16_t ageYears, int16_t ageMonths,
                        float weight, float& height, int16_t init);

}  // namespace calendar
