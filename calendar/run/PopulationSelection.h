// The population of a calendar run: the pass file's population block turned
// into the table with which the person loop selects survey participants,
// the census-division shares from which each iteration of a person draws a
// division, the population's text for the report headers and its age
// bounds in years.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/run/RunSettings.h"

namespace calendar {

/// The census divisions 1..9 (entry 0 the nation).
inline constexpr std::array<const char*, 10> kCensusDivisionNames = {"",    "NewEng", "MidAtl", "ENC", "WNC",
                                                                     "SAtl", "ESC",   "WSC",    "Mtn", "Pac"};
inline constexpr std::array<int32_t, 10> g_DivisionPopulation = {308745538, 14444865, 40872375, 46421564, 20505437,
                                                                 59777037,  18432505, 36346202, 22065451, 49880102};

/// The selection table S(1, category, option), the first index dropped:
/// categories 1 season, 2 census division, 3 race, 4 sex and female
/// subgroup, 5 infants, 6 ages; options 0..9 (the report header's
/// population block reads it too).
using PopulationSelection = std::array<std::array<int16_t, 10>, 7>;

struct PopulationTables {
  PopulationSelection g_PopulationSelection{};
  std::array<std::string, 10> CensusDivisionNames;
  int32_t g_SelectedPopulation = 0;
  std::array<float, 10> g_DivisionCumShare{};
};

/// The names of the divisions for the report writers.
void FillCensusDivisionNames(PopulationTables& tables);

/// The selected divisions' population and running shares (analysis runs).
void BuildDivisionShares(const RunSettings& settings, PopulationTables& tables);

/// The selection table, the sex flags, the age units and line 1 of the
/// population text of `settings`, and the population's age bounds in years
/// into run.g_PopAgeLow and run.g_PopAgeHigh.
void BuildPopulationSelection(RunParameters& run, RunSettings& settings, PopulationTables& tables);

/// The division an iteration draws with u: the first selected division
/// whose running share is not below u; 0 when there is none.
int16_t DrawCensusDivision(float u, const RunSettings& settings, const PopulationTables& tables);

}  // namespace calendar
