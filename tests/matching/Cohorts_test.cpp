/*
 * Pins down how ticked criteria become cohorts and how a participant is placed in one. Box values
 * are turned into a CriteriaTable; BuildCohortList writes the list of codes from it and CohortCode
 * one person's code, so the two must agree digit for digit. The remaining tests fix the age
 * groups, terciles and classes behind those digits. From the left, a code's digits are age group,
 * sex, ethnicity, one that stays 0 here, income, body mass tercile and breast-feeding.
 */
#include "matching/Cohorts.h"

#include <gtest/gtest.h>

#include <set>

namespace matching {
namespace {

// Box index of a criterion row (0 sex .. 4 body mass) of an age group.
int Box(int group, int row) { return 5 * (group - 1) + row; }

// Indexes count from 0 and are not range-checked: Box(1, 0) is 0 and Box(8, 4) is 39, which leaves
// 40 and 41 for breast-feeding in groups 1 and 2.
CriteriaTable Ticked(std::initializer_list<int> boxes) {
  std::array<int16_t, kCriteriaBoxes> values{};
  for (int b : boxes) values[static_cast<size_t>(b)] = 1;
  return CriteriaFromBoxes(values);
}

TEST(CohortsTest, BoxesGiveTheCriteriaOfTheirAgeGroup) {
  const CriteriaTable t = Ticked({Box(1, 0), Box(3, 1), Box(8, 3), Box(8, 4), 40, 41});
  EXPECT_TRUE(t.Uses(1, kSex));
  EXPECT_TRUE(t.Uses(3, kEthnicity));
  EXPECT_TRUE(t.Uses(8, kIncome));
  EXPECT_TRUE(t.Uses(8, kBodyMass));
  EXPECT_TRUE(t.Uses(1, kBreastFed));
  EXPECT_TRUE(t.Uses(2, kBreastFed));
  EXPECT_FALSE(t.Uses(2, kSex));
  EXPECT_FALSE(t.Uses(3, kSex));
  // A grayed box (2) does not count; a region box read from a file is
  // ignored.
  std::array<int16_t, kCriteriaBoxes> values{};
  values[static_cast<size_t>(Box(4, 0))] = 2;
  values[static_cast<size_t>(Box(4, 2))] = 1;
  EXPECT_EQ(CriteriaFromBoxes(values), CriteriaTable());
}

TEST(CohortsTest, TheCohortListInLoopOrder) {
  std::vector<std::string> none = BuildCohortList(CriteriaTable());
  EXPECT_EQ(none, (std::vector<std::string>{"1000000", "2000000", "3000000", "4000000", "5000000", "6000000",
                                            "7000000", "8000000"}));
  std::vector<std::string> list = BuildCohortList(Ticked({Box(7, 0), Box(3, 0), Box(3, 1)}));
  // Groups 1 and 2 have no ticks and take one code each, so group 3 starts at index 2. Its seven
  // codes are 3 ethnicities x 2 sexes, then the single 3040000.
  const std::vector<std::string> group3(list.begin() + 2, list.begin() + 9);
  EXPECT_EQ(group3, (std::vector<std::string>{"3110000", "3210000", "3120000", "3220000", "3130000", "3230000",
                                              "3040000"}));
  EXPECT_EQ(list[12], "7100000");
  EXPECT_EQ(list[13], "7200000");
  EXPECT_EQ(list.size(), 1u + 1u + 7u + 1u + 1u + 1u + 2u + 1u);
  // Every criterion of group 1: 3 x (2 x 3 x 3 x 2) + 1 codes, none twice;
  // breast-fed is the innermost loop.
  list = BuildCohortList(Ticked({Box(1, 0), Box(1, 1), Box(1, 3), Box(1, 4), 40}));
  EXPECT_EQ(list.size(), 3u * 36u + 1u + 7u);
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
  EXPECT_EQ(list[0], "1110111");
  EXPECT_EQ(list[1], "1110112");
  EXPECT_EQ(list[2], "1110121");
  // Ethnicity 4 follows the 3 x 36 = 108 split codes and leaves the other criteria at 0.
  EXPECT_EQ(list[108], "1040000");
  // Without ethnicity a product of the levels: income x tercile.
  EXPECT_EQ(BuildCohortList(Ticked({Box(5, 3), Box(5, 4)})).size(), 9u + 7u);
}

TEST(CohortsTest, AgeGroupsAndTheirNames) {
  // Below 0 a larger number is an older infant: -5 is still in group 1, -6 already in group 2. Age
  // 91 is past the last group and gives 0.
  const std::pair<int16_t, int> cases[] = {{-11, 2}, {-6, 2}, {-5, 1}, {0, 1}, {1, 3},   {2, 3},  {3, 4},
                                           {5, 4},   {6, 5},  {12, 5}, {13, 6}, {19, 6}, {20, 7}, {30, 7},
                                           {31, 8},  {90, 8}, {91, 0}};
  for (const auto& [age, group] : cases) EXPECT_EQ(AgeGroupOf(age), group) << age;
  EXPECT_STREQ(AgeGroupName(1), "Infants <6m");
  EXPECT_STREQ(AgeGroupName(8), "30+ years");
}

TEST(CohortsTest, BodyMassTercilesAtTheirCutPoints) {
  struct Case {
    float bmi;
    int16_t age;
    int16_t tercile;
  };
  // A cut point belongs to the lower tercile, and the cuts move with age: 17.5 is tercile 2 at age
  // -5 but 1 at age 2. The comparison has to be made in float, since 17.6f is slightly more than
  // the double 17.6 and would otherwise land in tercile 2.
  const Case cases[] = {{17.6f, -6, 1}, {17.61f, -6, 2}, {20.0f, -6, 2}, {20.01f, -6, 3}, {15.8f, 0, 1},
                        {17.5f, -5, 2}, {17.5f, 2, 1},  {19.6f, 1, 2},  {16.2f, 5, 1},   {17.9f, 3, 3},
                        {16.7f, 12, 1}, {19.4f, 6, 2},  {20.2f, 19, 1}, {23.2f, 13, 3},  {22.3f, 30, 1},
                        {25.9f, 20, 2}, {24.0f, 31, 1}, {27.8f, 85, 2}, {27.81f, 85, 3}};
  for (const Case& c : cases) EXPECT_EQ(GetBodyMassTercile(c.bmi, c.age), c.tercile) << c.bmi << " " << c.age;
}

TEST(CohortsTest, ClassesOfTheCodes) {
  for (int16_t raw : {1, 2, 3, 4, 13}) EXPECT_EQ(IncomeClass(raw), 1) << raw;
  for (int16_t raw : {9, 10, 11}) EXPECT_EQ(IncomeClass(raw), 3) << raw;
  for (int16_t raw : {0, 5, 8, 12, 14, -1}) EXPECT_EQ(IncomeClass(raw), 2) << raw;
  EXPECT_EQ(EthnicityClass('1'), 1);
  EXPECT_EQ(EthnicityClass('3'), 3);
  EXPECT_EQ(EthnicityClass('4'), 4);
  EXPECT_EQ(EthnicityClass(' '), 4);
  EXPECT_EQ(BreastFedClass('1'), 1);
  EXPECT_EQ(BreastFedClass('2'), 2);
  EXPECT_EQ(BreastFedClass(' '), 2);
  EXPECT_EQ(WeightUnits(1499), 1);
  // Units are thousands, rounded, with a floor of one: 1499 gives 1 and 1500 gives 2, while 400
  // and 0 still count as 1.
  EXPECT_EQ(WeightUnits(1500), 2);
  EXPECT_EQ(WeightUnits(400), 1);
  EXPECT_EQ(WeightUnits(0), 1);
  EXPECT_EQ(WeightUnits(60499), 60);
}

TEST(CohortsTest, AParticipantsCode) {
  const CriteriaTable t = Ticked({Box(3, 0), Box(3, 1), Box(7, 3), Box(7, 4), 41});
  ParticipantClasses p{2, 2, 3, 1, 3, 1};
  EXPECT_EQ(CohortCode(t, 3, p), "3230000");
  // Ethnicity "Other" carries the 4 alone, whatever the sex.
  p.ethnicity = 4;
  EXPECT_EQ(CohortCode(t, 3, p), "3040000");
  // The same person gets other digits in another group, because a criterion not ticked for that
  // group leaves 0: group 7 uses income 1 and tercile 3, group 2 breast-feeding alone.
  EXPECT_EQ(CohortCode(t, 7, p), "7000130");
  EXPECT_EQ(CohortCode(t, 2, p), "2000001");
  EXPECT_EQ(CohortCode(t, 8, p), "8000000");
}

}  // namespace
}  // namespace matching
