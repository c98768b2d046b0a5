// The demographic cohorts of the matching-file generator: the criteria the
// user ticks per age group, the list of cohort codes they allow, and the
// classes and code of one survey participant.
//
// A cohort code is a text of seven digits.  Digit 1 is the age group; digit
// c (2..7) is the participant's class for criterion c, or 0 where the
// criterion is not used for its age group.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace matching {

constexpr int kAgeGroups = 8;
/// The window's criteria boxes: 5 rows of 8 age groups, and the two
/// breast-fed boxes of age groups 1 and 2.
constexpr int kCriteriaBoxes = 42;

/// Criteria by the position of their digit in the cohort code.
enum Criterion : int {
  kSex = 2,
  kEthnicity = 3,
  kRegion = 4,
  kIncome = 5,
  kBodyMass = 6,
  kBreastFed = 7,
};

/// Levels (classes) of each criterion, by digit position.
int CriterionLevels(int criterion);

/// Per age group 1..8, which of the criteria 2..7 are used.
struct CriteriaTable {
  std::array<std::array<bool, 8>, kAgeGroups + 1> used{};

  bool Uses(int group, int criterion) const { return used[static_cast<size_t>(group)][static_cast<size_t>(criterion)]; }
  bool operator==(const CriteriaTable&) const = default;
};

/// The table the box values give (index i = box i; a box counts when its
/// value is 1).  Box i below 40 is criterion 2 + i mod 5 of age group
/// 1 + i div 5; box 40 and 41 the breast-fed criterion of groups 1 and 2.
/// The region row is never offered in the window, and no participant has a
/// region class, so a region box (one read from a documentation file) is
/// ignored: its codes could match nobody.
CriteriaTable CriteriaFromBoxes(const std::array<int16_t, kCriteriaBoxes>& values);

/// Every code the table allows, age group by age group, in the order of
/// the nested loops (outermost first): ethnicity, sex, region, income,
/// body-mass tercile, breast-fed.  With ethnicity, class 4 ("Other") stands
/// alone: the one code of the age group, 0, 4 and four zeros.
std::vector<std::string> BuildCohortList(const CriteriaTable& criteria);

/// The names of the age groups in the size report, 1..8.
const char* AgeGroupName(int group);

/// The age group of an age field (whole years from 1 up; 0 or minus the
/// months for an infant): 1 for -5..0, 2 below -5, 3..8 by the upper
/// bounds 2, 5, 12, 19, 30, 90.  0 above 90 (outside the survey's data).
int AgeGroupOf(int16_t age);

/// The body-mass tercile (1..3) of an index for the participant's age.
/// The cut points are compared as singles.
int16_t GetBodyMassTercile(float bmi, int16_t age);

/// Classes of the criteria: ethnicity "1".."3" give 1..3, anything else 4;
/// raw income codes 1-4 and 13 give 1, 9-11 give 3, any other 2; the
/// breast-fed character "1" gives 1, anything else 2.
int16_t EthnicityClass(char ethnicity);
int16_t IncomeClass(int16_t rawIncome);
int16_t BreastFedClass(char breastFed);

/// The statistical weight in units of 1000, rounded (Int(w / 1000 + 0.5)),
/// and at least 1: the copies of a participant's days in a weighted pool.
int32_t WeightUnits(int32_t statWeight);

/// What a participant's code is made from.
struct ParticipantClasses {
  int16_t age = 0;        ///< the age field
  int16_t sex = 0;        ///< 1 male, 2 female
  int16_t ethnicity = 0;  ///< 1..4
  int16_t income = 0;     ///< 1..3
  int16_t tercile = 0;    ///< 1..3
  int16_t breastFed = 0;  ///< 1..2
};

/// The code of a participant of age group `group` (1..8): the age group,
/// then the class of each criterion the group uses; a participant of
/// ethnicity class 4 where ethnicity is used gets the 4 and zeros after it.
std::string CohortCode(const CriteriaTable& criteria, int group, const ParticipantClasses& p);

}  // namespace matching
