// The decline of a residue over the days after its application: factors
// by which the day-0 residue is multiplied on day i.
#pragma once

#include <cstdint>

namespace calendar {

/// factors[i - first] = 0.5 ^ (i / halflife) for i = first..last (nothing
/// when first is greater than last); halflife must be above 0.
void FillHalfLifeDecayFactors(int16_t first, int16_t last, float halflife, float* factors);

/// factors[i - first] = 1 - min(i / days, 1) for i = first..last: a
/// straight line from 1 on day 0 to 0 on day `days`, 0 after it; all 0 when
/// days is 0.
void FillLinearDeclineFactors(int16_t first, int16_t last, float days, float* factors);

}  // namespace calendar
