/*
 * Expands the selection flags of the run settings into the tables that the person loop reads.
 * BuildDivisionShares must run before DrawCensusDivision, which compares a uniform draw with the
 * running shares left there; both test the same SelectDivision flags, so these must not change in
 * between. BuildPopulationSelection needs neither of them: it clears its table, fills it category
 * by category and writes flags, age units and age bounds back into the settings and run
 * parameters.
 */
#include "calendar/run/PopulationSelection.h"

#include "platform/text/NumberText.h"

namespace calendar {
namespace {

bool AllSet(const int16_t* flags, int from, int to) {
  for (int v = from; v <= to; ++v) {
    if (flags[v] == 0) return false;
  }
  return true;
}

struct AgeBounds {
  int16_t low;
  int16_t high;
};

AgeBounds PopulationAges(int16_t code, const RunSettings& s) {
  switch (code) {
    case 1: return {0, 0};
    case 2: return {1, 2};
    case 3: return {3, 5};
    case 4: return {6, 12};
    case 5: return {13, 19};
    case 6: return {20, 49};
    case 7: return {s.SelectAgeLow, s.SelectAgeHigh};
    case 8: return {13, 49};
    case 9: return {50, 99};
    default: return {0, 0};
  }
}

}  // namespace

void FillCensusDivisionNames(PopulationTables& tables) {
  for (size_t v = 0; v < kCensusDivisionNames.size(); ++v) tables.CensusDivisionNames[v] = kCensusDivisionNames[v];
}

// With only divisions 1 and 9 selected the total is 14444865 + 49880102 = 64324967. Entry 1 is
// then about 0.2246, entries 2 to 8 repeat it, and entry 9 is 1.
void BuildDivisionShares(const RunSettings& settings, PopulationTables& tables) {
  tables.g_SelectedPopulation = 0;
  for (int v = 1; v <= 9; ++v) {
    if (settings.SelectDivision[v] != 0) tables.g_SelectedPopulation += g_DivisionPopulation[v];
  }
  tables.g_DivisionCumShare.fill(0);
  // Summing in integers and dividing only at the end makes the last selected share exactly 1, so a
  // draw below 1 cannot miss every division.
  int32_t running = 0;
  for (int v = 1; v <= 9; ++v) {
    if (settings.SelectDivision[v] != 0 && tables.g_SelectedPopulation > 0) {
      running += g_DivisionPopulation[v];
      tables.g_DivisionCumShare[v] =
          static_cast<float>(static_cast<double>(running) / static_cast<double>(tables.g_SelectedPopulation));
    } else {
      tables.g_DivisionCumShare[v] = tables.g_DivisionCumShare[v - 1];
    }
  }
}

void BuildPopulationSelection(RunParameters& run, RunSettings& s, PopulationTables& tables) {
  PopulationSelection& S = tables.g_PopulationSelection;
  for (auto& category : S) category.fill(0);
  for (int v = 0; v <= 4; ++v) {
    if (s.SelectSeason[v] != 0) S[1][v] = 1;
  }
  for (int v = 1; v <= 9; ++v) {
    if (s.SelectDivision[v] != 0) S[2][v] = 1;
  }
  // Option 0 means the whole category and is set only when no single option is missing.
  if (AllSet(s.SelectDivision.data(), 1, 9)) S[2][0] = 1;
  for (int v = 1; v <= 4; ++v) {
    if (s.SelectRace[v] != 0) S[3][v] = 1;
  }
  if (AllSet(s.SelectRace.data(), 1, 4)) S[3][0] = 1;
  s.AllRaces = S[3][0];
  s.MalesIncluded = 0;
  s.FemalesIncluded = 0;
  if (s.SelectSex[1] != 0) {
    s.MalesIncluded = 1;
    S[4][0] = 1;
  }
  if (s.SelectSex[2] != 0) {
    s.FemalesIncluded = 1;
    const int16_t subgroup = s.SelectFemaleStatus;
    // Status 0 and 1 both select option 1, 2 to 4 select the option of the same number, and other
    // values select no female option.
    if (subgroup == 0 || subgroup == 1) {
      S[4][1] = 1;
    } else if (subgroup >= 2 && subgroup <= 4) {
      S[4][subgroup] = 1;
    }
  }
  if (s.MalesIncluded != 0 && s.FemalesIncluded != 0) S[4][0] = 1;
  for (int v = 1; v <= 2; ++v) {
    if (s.SelectNursing[v] != 0) S[5][v] = 1;
  }
  if (s.SelectNursing[1] != 0 && s.SelectNursing[2] != 0) S[5][0] = 1;
  // Two zero ages count as no age choice and give the bounds 0 and 11 under unit code 1.
  if (s.SelectAgeLow != 0 || s.SelectAgeHigh != 0) {
    S[6][1] = 0, S[6][3] = 0, S[6][2] = s.SelectAgeLow, S[6][4] = s.SelectAgeHigh;
    s.AgeUnitLow = s.AgeUnitHigh = 2;
  } else {
    S[6][1] = 0, S[6][3] = 11, S[6][2] = 0, S[6][4] = 0;
    s.AgeUnitLow = s.AgeUnitHigh = 1;
  }
  s.PopulationText.fill("");
  const int16_t code = run.g_PopulationCode;
  if (code == 7) {
    s.PopulationText[1] = "Ages" + numtext::LeadingBlankText(s.SelectAgeLow) + " to" +
                          numtext::LeadingBlankText(s.SelectAgeHigh);
  } else if (code >= 1 && code <= 9) {
    s.PopulationText[1] = run.g_AgeGroupText[static_cast<size_t>(code)];
  }
  const AgeBounds ages = PopulationAges(code, s);
  run.g_PopAgeLow = ages.low;
  run.g_PopAgeHigh = ages.high;
}

// With divisions 1 and 9 selected, u = 0.5 exceeds the 0.2246 of division 1, passes the unselected
// ones and returns 9.
int16_t DrawCensusDivision(float u, const RunSettings& settings, const PopulationTables& tables) {
  for (int16_t v = 1; v <= 9; ++v) {
    if (settings.SelectDivision[v] != 0 && u <= tables.g_DivisionCumShare[v]) return v;
  }
  return 0;
}

}  // namespace calendar
