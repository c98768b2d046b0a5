/*
 * Sorts a surveyed person into numbered classes by age, sex, race, pregnancy, nursing, season and
 * region. SetHouseholdCodes clears the whole array, so it has to run before SetPersonCodes, which
 * overwrites only its own entries and leaves the household's in place for the next member. Ages
 * below 1 are zero or negative numbers, which the age tests rely on.
 */
#include "acute/engine/PersonCodes.h"

namespace acute {
namespace {

int16_t PregnancyAndNursing(int16_t age, const common::IntakePersonBlock& p) {
  if (age <= 3) return common::CodeValue(p.BreastFedCode) == 1 ? 5 : 6;
  const int16_t value = common::CodeValue(p.PregnancyCode);
  return value <= 4 ? value : 0;
}

int16_t EthnicGroup(int16_t dataSetFlag, const common::IntakePersonBlock& p) {
  if (dataSetFlag == 0) {
    // Tested before race, so a person with both codes lands in class 1.
    if (p.HispanicCode >= '1' && p.HispanicCode <= '4') return 1;
    if (p.RaceCode == '1') return 2;
    if (p.RaceCode == '2') return 3;
    return 4;
  }
  const int16_t value = common::CodeValue(p.RaceCode);
  return value >= 1 && value <= 4 ? value : 0;
}

int16_t LifeStage(int16_t age, const common::IntakePersonBlock& p) {
  if (age < 1) return p.BreastFedCode == '1' ? 1 : 2;
  if (p.SexCode == '2' && age >= 13) {
    if (p.PregnancyCode == '1') return 3;
    if (p.PregnancyCode == '2' || p.PregnancyCode == '3') return 4;
    return age >= 20 ? 10 : 8;
  }
  if (age < 7) return 5;
  // Sex code 2 from age 13 has already returned above, so here code 1 gives 7 or 9 and any other
  // code gives 0.
  if (age >= 13) {
    if (p.SexCode == '1') return age >= 20 ? 9 : 7;
    return 0;
  }
  return 6;
}

int16_t AgeAndSexClass(int16_t age, int16_t sex) {
  if (sex == 2 && age >= 13 && age <= 50) return 3;
  if (age < 1) return 2;
  return age < 55 ? 0 : 1;
}

int16_t AgeClass(int16_t age) {
  if (age < 1) return 0;
  if (age <= 2) return 1;
  if (age <= 5) return 2;
  if (age <= 12) return 3;
  if (age <= 19) return 4;
  return age <= 49 ? 5 : 6;
}

}  // namespace

int16_t SeasonCode(int16_t m, int16_t d) {
  // The day splits the boundary months: 20 March falls through to 4, while 21 March gives 1.
  if ((m == 3 && d >= 21) || m == 4 || m == 5 || (m == 6 && d < 21)) return 1;
  if ((m == 6 && d >= 21) || m == 7 || m == 8 || (m == 9 && d < 21)) return 2;
  if ((m == 9 && d >= 21) || m == 10 || m == 11 || (m == 12 && d < 21)) return 3;
  return 4;
}

void SetHouseholdCodes(int16_t dataSetFlag, const common::IntakeHouseholdHeader& header, PersonCodes& codes) {
  codes.fill(0);
  if (dataSetFlag != 0) return;
  codes[2] = common::CodeValue(header.RegionCode);
  codes[11] = codes[2];
}

void SetPersonCodes(int16_t dataSetFlag, const common::IntakePersonBlock& p, const common::IntakeDayCounts& days,
                    PersonCodes& codes) {
  const int16_t age = p.AgeCode;
  const int16_t sex = common::CodeValue(p.SexCode);
  codes[1] = dataSetFlag == 0 ? SeasonCode(days.SurveyMonth, days.SurveyDayOfMonth) : int16_t{0};
  // An age of -7 gives 7 here and 0 in entry 4; an age of 12 gives 0 here and 12 there.
  codes[3] = age < 1 ? static_cast<int16_t>(-age) : int16_t{0};
  codes[4] = age >= 1 ? age : int16_t{0};
  codes[5] = sex;
  codes[6] = PregnancyAndNursing(age, p);
  codes[7] = EthnicGroup(dataSetFlag, p);
  codes[8] = LifeStage(age, p);
  codes[12] = AgeAndSexClass(age, sex);
  codes[13] = AgeClass(age);
  codes[14] = sex == 2 && age >= 13 && age <= 49 ? 1 : 0;
}

}  // namespace acute
