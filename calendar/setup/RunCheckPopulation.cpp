// The checker's population stage: the age group or custom ages, the sexes,
// infants and female subgroup, and the season, race and region flags.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr int kStyle = ui::vbExclamation;
constexpr const char* kAgeTitle = "Sorvane Run Parameters";

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }
int16_t Flag(const ui::CheckBox& box) { return Ticked(box) ? 1 : 0; }

}  // namespace

// Reads the low age first, because the range of the high age and its messages depend on it. Both
// tests use the rounded number: 99.5 becomes 100 and is refused as a low age.
bool RunCheck::CustomAges(int16_t& low, int16_t& high) {
  const std::optional<double> lowText = numtext::ParseNumber(w_.txtOtherYear1.Text());
  if (!lowText) return Refuse("Age in years must be specified (0-100)", kStyle, kAgeTitle, &w_.txtOtherYear1);
  const double lowAge = numtext::RoundHalfEven(*lowText);
  if (lowAge < 0 || lowAge > 99)
    return Refuse("Low age (years) must be specified (0-99)", kStyle, kAgeTitle, &w_.txtOtherYear1);
  low = static_cast<int16_t>(lowAge);
  const std::string lowDigits = numtext::ShortText(low);
  const std::optional<double> highText = numtext::ParseNumber(w_.txtOtherYear2.Text());
  if (!highText)
    return Refuse("Age in years must be specified (" + lowDigits + "-100 years)", kStyle, kAgeTitle,
                  &w_.txtOtherYear2);
  const double highAge = numtext::RoundHalfEven(*highText);
  // The high age may equal the low one, which selects a single year of age.
  if (highAge < low || highAge > 100)
    return Refuse("High age in years must be specified in range (" + lowDigits + "-100)", kStyle, kAgeTitle,
                  &w_.txtOtherYear2);
  high = static_cast<int16_t>(highAge);
  return true;
}

// Turns the chosen age option into a population code, an inclusive age range, the nursing flags
// and the applicator flag. The arguments matter only when no listed option is chosen.
void RunCheck::AgeGroup(int16_t low, int16_t high) {
  // `nursing` tells whether the nursing choice applies to the group, and `applicators` is the
  // value stored in g_ApplicatorAges for it.
  struct Group {
    const ui::OptionButton* option;
    int16_t code, low, high;
    bool nursing;
    int16_t applicators;
  };
  const Group groups[] = {
      {&w_.optChildren1_2, 2, 1, 2, true, 0},   {&w_.optInfants, 1, 0, 0, true, 0},
      {&w_.optChildren3_6, 3, 3, 5, false, 0},  {&w_.optchildren7_12, 4, 6, 12, false, 0},
      {&w_.optTeens, 5, 13, 19, false, 1},      {&w_.optAdults20_49, 6, 20, 49, false, 1},
      {&w_.optAdults50, 9, 50, 99, false, 1},   {&w_.optFemale13_49, 8, 13, 49, false, 1},
  };
  // Code 7 stands for custom ages and holds unless an option in the table is set. The nursing
  // choice applies if the range starts at 3 or below, so ages 3 to 10 have it and 4 to 10 do not.
  Group chosen{nullptr, 7, low, high, low <= 3, 0};
  for (const Group& g : groups) {
    if (g.option->Value()) {
      chosen = g;
      break;
    }
  }
  run_.g_PopulationCode = chosen.code;
  run_.g_PopAgeLow = chosen.low;
  run_.g_PopAgeHigh = chosen.high;
  // Both stay 0 for groups without the nursing choice. For the others, the all-infants option sets
  // both.
  run_.g_IncludeNursing = run_.g_IncludeNonNursing = 0;
  if (chosen.nursing) {
    run_.g_IncludeNursing = w_.optAllInfants.Value() || w_.optNursing.Value() ? 1 : 0;
    run_.g_IncludeNonNursing = w_.optAllInfants.Value() || w_.optNonNursing.Value() ? 1 : 0;
  }
  // Custom ages include applicators if the high age reaches g_MinApplicatorAge, so that minimum
  // must be set before this stage. With a minimum of 16, ages 10 to 17 give 1 and 10 to 15 give 0.
  run_.g_ApplicatorAges = chosen.code == 7 ? (high >= run_.g_MinApplicatorAge ? 1 : 0) : chosen.applicators;
}

bool RunCheck::Population() {
  int16_t low = 0;
  int16_t high = 0;
  // The custom boxes are read only when that option is chosen, so text left in them cannot refuse
  // a listed group.
  if (w_.optOther.Value() && !CustomAges(low, high)) return false;
  run_.g_IncludeMales = w_.optMF.Value() || w_.optMale.Value() ? 1 : 0;
  run_.g_IncludeFemales = w_.optMF.Value() || w_.optFemale.Value() ? 1 : 0;
  run_.g_ApplicatorAges = 0;
  AgeGroup(low, high);

  const int16_t code = run_.g_PopulationCode;
  run_.g_FemaleStatus = 0;
  // A custom range must lie wholly inside 13-49 to count: 13 to 49 does, 12 to 49 does not. The
  // group from 50 up, code 9, is left out.
  const bool women = code == 5 || code == 6 || code == 8 ||
                     (code == 7 && run_.g_PopAgeLow >= 13 && run_.g_PopAgeHigh <= 49);
  // The female subgroup applies only when females are selected alone; otherwise g_FemaleStatus
  // stays 0.
  if (run_.g_IncludeFemales == 1 && run_.g_IncludeMales == 0 && women) {
    // The stored status is the place in this array plus 1, so the order fixes the codes: all
    // females 1, lactating 4.
    const ui::OptionButton* statuses[] = {&w_.optAllFemales, &w_.optNotPregLac, &w_.optPregnant, &w_.optLactating};
    for (int16_t k = 0; k < 4; ++k)
      if (statuses[k]->Value()) run_.g_FemaleStatus = static_cast<int16_t>(k + 1);
  }

  run_.g_SeasonFlags = {};
  // All Year sets slot 0 alone and leaves the four seasons at 0, whatever their boxes show.
  if (Ticked(w_.chkSeasonAll)) {
    run_.g_SeasonFlags[0] = 1;
  } else {
    run_.g_SeasonFlags[1] = Flag(w_.chkSpring);
    run_.g_SeasonFlags[2] = Flag(w_.chkSummer);
    run_.g_SeasonFlags[3] = Flag(w_.chkFall);
    run_.g_SeasonFlags[4] = Flag(w_.chkWinter);
  }
  // A season is demanded only for type 1 with a master list; other runs may go on with none
  // ticked.
  if (!run_.g_AGMFile.empty() && run_.g_AnalysisType == 1) {
    bool any = false;
    for (int16_t flag : run_.g_SeasonFlags) any = any || flag == 1;
    if (!any) return Refuse("You must check All Year or one Season.", kStyle, "Can't continue.", &w_.chkSeasonAll);
  }

  run_.g_RaceFlags = {};
  if (Ticked(w_.chkRaceAll)) {
    // Unlike All Year, this sets the single races as well, so the sum below is 4 and the test
    // passes.
    run_.g_RaceFlags = {1, 1, 1, 1, 1};
  } else {
    run_.g_RaceFlags[1] = Flag(w_.chkRaceHisp);
    run_.g_RaceFlags[2] = Flag(w_.chkRaceWhite);
    run_.g_RaceFlags[3] = Flag(w_.chkRaceBlack);
    run_.g_RaceFlags[4] = Flag(w_.chkRaceOther);
  }
  if (run_.g_RaceFlags[1] + run_.g_RaceFlags[2] + run_.g_RaceFlags[3] + run_.g_RaceFlags[4] == 0)
    return Refuse("You must check at least one Race.", kStyle, "Can't continue.", &w_.chkRaceAll);

  // With no region count in the support tables, nine regions are assumed.
  const int16_t regions = d_.support.g_NRegions > 0 ? d_.support.g_NRegions : int16_t{9};
  run_.g_RegionFlags.assign(regions + 1, 0);
  bool anyRegion = false;
  for (int16_t j = 0; j <= regions; ++j) {
    // Box 0 stands for all regions and sets every slot, itself included. Otherwise a slot takes
    // the value of its own box, and one without a box stays 0.
    if (Ticked(w_.chkRegion(0))) {
      run_.g_RegionFlags[j] = 1;
    } else if (j > 0 && w_.chkRegion.Exists(j)) {
      run_.g_RegionFlags[j] = w_.chkRegion(j).Value();
    }
    anyRegion = anyRegion || run_.g_RegionFlags[j] != 0;
  }
  if (!anyRegion)
    return Refuse("You must specify at least one region.", kStyle, "Can't continue.", &w_.chkRegion(0));
  return true;
}

}  // namespace calendar
