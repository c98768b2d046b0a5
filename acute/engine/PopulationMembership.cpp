/*
 * Tests a participant's person codes against each report population and records the matches as
 * flags and as a list of positions. Standard populations need one code to equal one value; a
 * custom population must pass its group, sex, young-child and age tests together.
 * DeriveCustomPopulation has to run on a custom population before IsCustomMember, which relies on
 * the flags and units it sets.
 */
#include "acute/engine/PopulationMembership.h"

namespace acute {
namespace {

// The range test keeps the index inside the choices and stops a code of 0 from reading the "all"
// flag, so an undecided code passes only when the group allows everyone.
bool GroupAllows(const CustomPopulation& c, int group, int16_t code) {
  return c.Choice(group, 0) == 1 || (code >= 1 && code <= 4 && c.Choice(group, code) == 1);
}

// Males pass on sex alone, whereas females must also match a chosen status. A sex code other than
// 1 or 2 is refused.
bool SexAndStatusAllow(const CustomPopulation& c, const PersonCodes& codes) {
  if (c.CustomMaleChosen == 1 && codes[5] == 1) return true;
  if (c.CustomFemaleChosen != 1 || codes[5] != 2) return false;
  const int16_t status = codes[6];
  return c.Choice(kSexGroup, 1) == 1 || (c.Choice(kSexGroup, 2) == 1 && (status == 0 || status == 4)) ||
         (c.Choice(kSexGroup, 3) == 1 && status == 1) || (c.Choice(kSexGroup, 4) == 1 && (status == 2 || status == 3));
}

// Limits only children under four; from age 4 on, the feeding choices are ignored.
bool YoungChildAllows(const CustomPopulation& c, const PersonCodes& codes) {
  if (codes[4] >= 4) return true;
  return c.Choice(kYoungChildGroup, 0) == 1 || (c.Choice(kYoungChildGroup, 1) == 1 && codes[6] == 6) ||
         (c.Choice(kYoungChildGroup, 2) == 1 && codes[6] == 5);
}

bool AgeAllows(const CustomPopulation& c, const PersonCodes& codes) {
  if (c.Choice(kAgeGroup, 0) == 1) return true;
  const int16_t months = codes[3], years = codes[4];
  if (c.AgeLowUnit == 1 && c.AgeHighUnit == 1) {
    // Months are 0 for anyone aged one year or more, so without the years test a range starting at
    // 0 months would admit adults.
    return years == 0 && c.Choice(kAgeGroup, kLowMonths) <= months && months <= c.Choice(kAgeGroup, kHighMonths);
  }
  if (c.AgeLowUnit == 1) {
    // A participant of one year or more counts as 12 months.
    const int16_t asMonths = years >= 1 ? int16_t{12} : months;
    // From 6 months to 2 years, a child of 7 months passes with 7 >= 6 and one aged 1 with 12 >=
    // 6, while a child aged 3 fails the upper bound.
    return asMonths >= c.Choice(kAgeGroup, kLowMonths) && years <= c.Choice(kAgeGroup, kHighYears);
  }
  if (c.AgeHighUnit == 2) {
    return c.Choice(kAgeGroup, kLowYears) <= years && years <= c.Choice(kAgeGroup, kHighYears);
  }
  return false;  // from years to months
}

}  // namespace

void DeriveCustomPopulation(CustomPopulation& c) {
  c.CustomMaleChosen = c.Choice(kSexGroup, 0) == 1 ? 1 : 0;
  c.CustomFemaleChosen = 0;
  for (int choice = 1; choice <= 4; ++choice) {
    if (c.Choice(kSexGroup, choice) == 1) c.CustomFemaleChosen = 1;
  }
  if (c.Choice(kAgeGroup, 0) == 0) {
    // A bound counts as years only when its year value is not 0. A range of 0 to 5 years therefore
    // becomes 0 months to 5 years, which admits the same ages.
    c.AgeLowUnit = c.Choice(kAgeGroup, kLowYears) != 0 ? 2 : 1;
    c.AgeHighUnit = c.Choice(kAgeGroup, kHighYears) != 0 ? 2 : 1;
  }
  c.CustomNoGroupLimits = c.Choice(kSeasonGroup, 0) == 1 && c.Choice(kRegionGroup, 0) == 1 &&
                                  c.Choice(kRaceGroup, 0) == 1
                              ? 1
                              : 0;
}

bool IsCustomMember(const CustomPopulation& c, const PersonCodes& codes) {
  if (c.CustomNoGroupLimits != 1 &&
      !(GroupAllows(c, kSeasonGroup, codes[1]) && GroupAllows(c, kRegionGroup, codes[11]) &&
        GroupAllows(c, kRaceGroup, codes[7]))) {
    return false;
  }
  return SexAndStatusAllow(c, codes) && YoungChildAllows(c, codes) && AgeAllows(c, codes);
}

void DecideMembership(const PopulationCodeTable& table, const std::vector<CustomPopulation>& customs,
                      const PersonCodes& codes, int32_t weight, int16_t daysPerPerson, int32_t iterations,
                      Membership& m, PassStatistics& stats) {
  const int nStandard = table.g_NSelectedStdPopulations;
  const int populations = nStandard + static_cast<int>(customs.size());
  m.MemberFlag.assign(static_cast<size_t>(populations) + 1, 0);
  m.members.clear();
  m.AnyMember = 0;
  int p = 1;
  // The whole survey population, when selected, holds position 1 and takes every participant
  // without a code test.
  if (nStandard >= 1 && table.g_ReportPopulationIndex[1] == 1) {
    m.MemberFlag[1] = 1;
    p = 2;
  }
  for (; p <= nStandard; ++p) {
    const int16_t code = table.g_PopCodeIndex[static_cast<size_t>(p)];
    if (code >= 0 && code <= 14 && codes[static_cast<size_t>(code)] == table.g_PopCodeValue[static_cast<size_t>(p)]) {
      m.MemberFlag[static_cast<size_t>(p)] = 1;
    }
  }
  for (size_t c = 0; c < customs.size(); ++c) {
    if (IsCustomMember(customs[c], codes)) m.MemberFlag[static_cast<size_t>(nStandard) + c + 1] = 1;
  }
  // Weight x days x iterations can pass the 32-bit range: summed as doubles.
  const double personDays = static_cast<double>(daysPerPerson) * iterations;
  for (int q = 1; q <= populations; ++q) {
    if (m.MemberFlag[static_cast<size_t>(q)] == 0) continue;
    m.AnyMember = 1;
    // Going through the positions in order keeps the list ascending and free of duplicates;
    // AddUserDay later adds once per entry.
    m.members.push_back(static_cast<int16_t>(q));
    stats.PopWeightTotal[static_cast<size_t>(q)] += weight * personDays;
    stats.PopPersonDays[static_cast<size_t>(q)] += personDays;
  }
}

}  // namespace acute
