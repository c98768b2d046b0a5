// The person's body-size factor of a contact amount given relative to body
// size: mode 1, a percent of the body surface area (the area of one percent
// of it, in cm2, by the Gehan and George formula from weight and height);
// mode 2, a multiple of the resting breathing rate (the hourly rate from
// the basal metabolic rate of the Schofield equations, by sex and age).
#pragma once

#include <array>
#include <cstdint>


namespace calendar {

/// The factor for `mode` of the person of `PersonRecord` (element 4 the
/// age in whole years, element 5 the sex code, 1 male) with the given
/// weight in kilograms and height in centimetres.  A mode other than 1 or
/// 2 is a fault of the caller: false, and `factor` is left as it was.
[[nodiscard]] bool ComputeBodyFactor(int16_t mode, float& factor, const std::array<int16_t, 8>& PersonRecord,
                       float bodyWeight, float bodyHeight);

}  // namespace calendar
