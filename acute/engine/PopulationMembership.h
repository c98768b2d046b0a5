// Which report populations a survey participant belongs to: the selected
// standard populations by one person code each, the custom populations by
// their season, region, race, sex and status, young-children and age
// choices.  The members' person-days count in each population's totals.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "acute/engine/PassStatistics.h"
#include "acute/engine/PersonCodes.h"
#include "acute/engine/PopulationCodeTable.h"

namespace acute {

/// Choice groups of a custom population.
enum CustomGroup { kSeasonGroup = 1, kRegionGroup, kRaceGroup, kSexGroup, kYoungChildGroup, kAgeGroup };
/// The choices of the age group after its "all ages" flag.
enum AgeChoice { kLowMonths = 1, kLowYears, kHighMonths, kHighYears };

struct CustomPopulation {
  /// CustomChoice(group 1..6, choice 0..4), flags but for the age bounds.
  /// Choice 0 is the group's "all", except in the sex group, whose choice
  /// 0 is the males and choices 1..4 the females (all, neither pregnant nor
  /// nursing, pregnant, nursing).  Group 5 has choices 0..2 (all, not
  /// breast-fed, breast-fed); group 6 the all-ages flag and then the
  /// AgeChoice bounds (0 where not given).
  std::array<std::array<int16_t, 5>, 7> CustomChoice{};
  int16_t CustomMaleChosen = 0;
  int16_t CustomFemaleChosen = 0;
  int16_t CustomNoGroupLimits = 0;
  int16_t AgeLowUnit = 0;   ///< 1 months, 2 years
  int16_t AgeHighUnit = 0;

  int16_t Choice(int group, int choice) const {
    return CustomChoice[static_cast<size_t>(group)][static_cast<size_t>(choice)];
  }
};

/// Sets the flags and units that the choices imply, as the pass file's
/// reader does for each custom population.
void DeriveCustomPopulation(CustomPopulation& custom);

/// Whether a participant with these codes belongs to the custom population.
bool IsCustomMember(const CustomPopulation& custom, const PersonCodes& codes);

/// The report populations of one participant.
struct Membership {
  std::vector<int16_t> MemberFlag;  ///< [1..P], 0/1
  int16_t AnyMember = 0;
  std::vector<int16_t> members;     ///< the report positions with MemberFlag 1, ascending
};

/// Decides the participant's membership of report positions 1..P (the
/// selected standard populations, then custom population c at
/// g_NSelectedStdPopulations + c, `customs[c - 1]`) and adds weight x days
/// x iterations and days x iterations to PopWeightTotal and PopPersonDays
/// of every population the participant belongs to.
void DecideMembership(const PopulationCodeTable& table, const std::vector<CustomPopulation>& customs,
                      const PersonCodes& codes, int32_t weight, int16_t daysPerPerson, int32_t iterations,
                      Membership& membership, PassStatistics& stats);

}  // namespace acute
