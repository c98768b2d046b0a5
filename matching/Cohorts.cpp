/*
 * Turns the ticked criteria boxes into a table, expands the table into the list of cohort codes,
 * and sorts a participant into classes that give one of those codes. BuildCohortList and
 * CohortCode work separately from the same table, so they must agree on digit positions and on how
 * ethnicity class 4 cuts a code short. If one is changed alone, participants get codes that are
 * not in the list.
 */
#include "matching/Cohorts.h"

#include <cmath>

namespace matching {
namespace {

// The nested loops of the cohort list, outermost first.
constexpr int kLoopOrder[] = {kEthnicity, kSex, kRegion, kIncome, kBodyMass, kBreastFed};
constexpr int kLoops = static_cast<int>(sizeof kLoopOrder / sizeof kLoopOrder[0]);

// Each criterion's loop writes its level into its digit; an unused one
// runs once with 0.  The ethnicity class "Other" does not nest.
void AddCodes(const CriteriaTable& criteria, int group, int loop, std::string& code,
              std::vector<std::string>& list) {
  if (loop == kLoops) {
    list.push_back(code);
    return;
  }
  const int criterion = kLoopOrder[loop];
  // An unused criterion leaves its digit at 0 and goes one loop deeper. Group 2 with only sex and
  // breast-fed used gives 2100001, 2100002, 2200001 and 2200002.
  if (!criteria.Uses(group, criterion)) {
    AddCodes(criteria, group, loop + 1, code, list);
    return;
  }
  const size_t digit = static_cast<size_t>(criterion - 1);
  for (int level = 1; level <= CriterionLevels(criterion); ++level) {
    // Class 4 is listed without going into the inner loops, so for group 3 it adds just 3040000.
    if (criterion == kEthnicity && level == 4) {
      list.push_back(std::string(1, code[0]) + "040000");
      break;
    }
    code[digit] = static_cast<char>('0' + level);
    AddCodes(criteria, group, loop + 1, code, list);
  }
  code[digit] = '0';
}

// Both bounds are inclusive: up to `first` is tercile 1, up to `second` is tercile 2, and anything
// above is 3.
struct CutPoints {
  float first;
  float second;
};

// The tests run in rising order of age, so each return covers the ages above the bound before it.
// Age 7 fails `<= 5`, passes `<= 12` and gets 16.7 and 19.4.
CutPoints CutsFor(int16_t age) {
  if (age < -5) return {17.6f, 20.0f};
  if (age <= 0) return {15.8f, 17.5f};
  if (age <= 2) return {17.5f, 19.6f};
  if (age <= 5) return {16.2f, 17.8f};
  if (age <= 12) return {16.7f, 19.4f};
  if (age <= 19) return {20.2f, 23.1f};
  if (age <= 30) return {22.3f, 25.9f};
  return {24.0f, 27.8f};
}

}  // namespace

int CriterionLevels(int criterion) {
  switch (criterion) {
    case kSex: return 2;
    case kEthnicity: return 4;
    case kRegion: return 4;
    case kIncome: return 3;
    case kBodyMass: return 3;
    case kBreastFed: return 2;
    default: return 1;
  }
}

CriteriaTable CriteriaFromBoxes(const std::array<int16_t, kCriteriaBoxes>& values) {
  CriteriaTable t;
  for (int i = 0; i < kCriteriaBoxes; ++i) {
    if (values[static_cast<size_t>(i)] != 1) continue;
    // Boxes 0..39 run through five criteria per age group: box 8 is group 1 + 8 / 5 = 2 and
    // criterion 2 + 3 = 5, income. Box 41 is group 41 - 39 = 2, breast-fed.
    const int group = i < 40 ? 1 + i / 5 : i - 39;
    const int criterion = i < 40 ? kSex + i % 5 : kBreastFed;
    if (criterion == kRegion) continue;
    t.used[static_cast<size_t>(group)][static_cast<size_t>(criterion)] = true;
  }
  return t;
}

std::vector<std::string> BuildCohortList(const CriteriaTable& criteria) {
  std::vector<std::string> list;
  for (int g = 1; g <= kAgeGroups; ++g) {
    // The group must fit in one digit, which holds for 1..8. A group with no criteria still gives
    // one code, such as 3000000.
    std::string code = std::to_string(g) + "000000";
    AddCodes(criteria, g, 0, code, list);
  }
  return list;
}

const char* AgeGroupName(int group) {
  static const char* const kNames[] = {"",          "Infants <6m", "Infants 6m+", "1-2 years", "3-5 years",
                                       "6-12 years", "13-19 years", "20-30 years", "30+ years"};
  return group >= 1 && group <= kAgeGroups ? kNames[group] : "";
}

int AgeGroupOf(int16_t age) {
  if (age < -5) return 2;
  if (age <= 0) return 1;
  static const int16_t kUpper[] = {2, 5, 12, 19, 30, 90};
  for (int g = 0; g < 6; ++g) {
    // The bounds belong to groups 3 to 8 in order. For age 7 the first bound not below it is 12,
    // at index 2, which gives group 5.
    if (age <= kUpper[g]) return g + 3;
  }
  return 0;
}

int16_t GetBodyMassTercile(float bmi, int16_t age) {
  const CutPoints cuts = CutsFor(age);
  if (bmi <= cuts.first) return 1;
  if (bmi <= cuts.second) return 2;
  return 3;
}

int16_t EthnicityClass(char ethnicity) {
  return ethnicity >= '1' && ethnicity <= '3' ? static_cast<int16_t>(ethnicity - '0') : int16_t{4};
}

int16_t IncomeClass(int16_t raw) {
  if ((raw >= 1 && raw <= 4) || raw == 13) return 1;
  if (raw >= 9 && raw <= 11) return 3;
  return 2;
}

int32_t WeightUnits(int32_t statWeight) {
  // 1499 gives 1 and 1500 gives 2; 400 rounds to 0 and is raised to 1.
  const double units = std::floor(statWeight / 1000.0 + 0.5);
  return units < 1 ? 1 : static_cast<int32_t>(units);
}

int16_t BreastFedClass(char breastFed) { return breastFed == '1' ? int16_t{1} : int16_t{2}; }

std::string CohortCode(const CriteriaTable& criteria, int group, const ParticipantClasses& p) {
  std::string code = "0000000";
  code[0] = static_cast<char>('0' + group);
  auto set = [&code](int criterion, int16_t value) {
    code[static_cast<size_t>(criterion - 1)] = static_cast<char>('0' + value);
  };
  const bool byEthnicity = criteria.Uses(group, kEthnicity);
  if (byEthnicity) set(kEthnicity, p.ethnicity);
  // Returning before the other digits are set matches the single class 4 code that AddCodes lists
  // for the group.
  if (byEthnicity && p.ethnicity == 4) return code;
  if (criteria.Uses(group, kSex)) set(kSex, p.sex);
  if (criteria.Uses(group, kIncome)) set(kIncome, p.income);
  if (criteria.Uses(group, kBodyMass)) set(kBodyMass, p.tercile);
  if (criteria.Uses(group, kBreastFed)) set(kBreastFed, p.breastFed);
  return code;
}

}  // namespace matching
