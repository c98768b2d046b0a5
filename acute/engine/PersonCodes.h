// The demographic codes of a survey participant that decide which standard
// and custom populations the participant belongs to.
//
//   1 season of the survey day (CSFII only)   8 life stage
//   2 region (CSFII only)                     11 region, the same as 2
//   3 age in months below one year, else 0    12 age and sex class
//   4 age in whole years, 0 below one year    13 age class
//   5 sex: 1 male, 2 female                   14 women of child-bearing age
//   6 pregnancy and nursing                    9, 10 not used
//   7 ethnic group
#pragma once

#include <array>
#include <cstdint>

#include "common/SurveyIntakeFile.h"

namespace acute {

/// Codes 1..14; entry 0 is always 0.
using PersonCodes = std::array<int16_t, 15>;

/// Season 1 spring, 2 summer, 3 fall, 4 winter of a survey day; the seasons
/// change on the 21st of March, June, September and December.
int16_t SeasonCode(int16_t month, int16_t dayOfMonth);

/// Sets codes 2 and 11 of a household from its region (CSFII only; the
/// others stay 0).
void SetHouseholdCodes(int16_t dataSetFlag, const common::IntakeHouseholdHeader& header, PersonCodes& codes);

/// Sets codes 1 and 3 to 14 of a participant, keeping the household's
/// codes 2 and 11.  A code that the participant's records do not decide
/// (an NHANES race outside 1..4, the life stage of a person aged 13 or more
/// of neither sex) is 0, so that it matches no population.
void SetPersonCodes(int16_t dataSetFlag, const common::IntakePersonBlock& person, const common::IntakeDayCounts& days,
                    PersonCodes& codes);

}  // namespace acute
