// Membership of standard and custom populations and the population totals.
#include "acute/engine/PopulationMembership.h"

#include <gtest/gtest.h>

namespace acute {
namespace {

// Ages come in two parts: infants are passed with years 0 and their months, older persons with
// months 0 and their years. Elements not set here stay 0 through the c{} initialisation, so a test
// that needs another one, such as element 14, sets it afterwards.
PersonCodes Codes(int16_t months, int16_t years, int16_t sex, int16_t status, int16_t ethnic = 2, int16_t season = 0,
                  int16_t region = 0) {
  PersonCodes c{};
  c[1] = season;
  // Both elements get the same region, so a result does not depend on which of them is read.
  c[2] = c[11] = region;
  c[3] = months;
  c[4] = years;
  c[5] = sex;
  c[6] = status;
  c[7] = ethnic;
  return c;
}

/// A custom population open in every group: choice 0 of each, and in the
/// sex group (whose choice 0 is the males) all females too.
CustomPopulation Open() {
  CustomPopulation c;
  for (int group = 1; group <= 6; ++group) c.CustomChoice[static_cast<size_t>(group)][0] = 1;
  c.CustomChoice[kSexGroup][1] = 1;
  return c;
}

// Derivation comes last because the flags are computed from the choices as they stand at the call.
// The parameter is a copy, so the caller's population keeps its old flags unless the result is
// assigned back.
CustomPopulation Derived(CustomPopulation c) {
  DeriveCustomPopulation(c);
  return c;
}

CustomPopulation AgeRange(int16_t lowMonths, int16_t lowYears, int16_t highMonths, int16_t highYears) {
  CustomPopulation c = Open();
  // Slot 0 is cleared to close the open choice for ages; slots 1 and 2 hold the lower bound in
  // months and years, slots 3 and 4 the upper one. A bound is given in one unit with the other
  // left 0: 6, 0, 0, 2 means 6 months to 2 years.
  c.CustomChoice[kAgeGroup] = {0, lowMonths, lowYears, highMonths, highYears};
  return Derived(c);
}

CustomPopulation MalesOnly() {
  CustomPopulation c = Open();
  // The whole row is replaced, which also clears the female choice that Open() had set in slot 1.
  c.CustomChoice[kSexGroup] = {1, 0, 0, 0, 0};
  return Derived(c);
}

TEST(PopulationMembershipTest, DerivedFlagsOfTheChoices) {
  CustomPopulation c = Open();
  // Slot 2 alone, without slot 1, is enough to count females as chosen.
  c.CustomChoice[kSexGroup] = {0, 0, 1, 0, 0};
  c.CustomChoice[kRegionGroup][0] = 0;
  // A low bound of 6 in the months slot gives unit 1, a high bound of 2 in the years slot gives
  // unit 2.
  c.CustomChoice[kAgeGroup] = {0, 6, 0, 0, 2};
  DeriveCustomPopulation(c);
  EXPECT_EQ(c.CustomMaleChosen, 0);
  EXPECT_EQ(c.CustomFemaleChosen, 1);
  EXPECT_EQ(c.CustomNoGroupLimits, 0);
  EXPECT_EQ(c.AgeLowUnit, 1);
  EXPECT_EQ(c.AgeHighUnit, 2);
}

TEST(PopulationMembershipTest, MalesOnlyTakesEveryMaleInfantsIncluded) {
  const CustomPopulation males = MalesOnly();
  EXPECT_TRUE(IsCustomMember(males, Codes(3, 0, 1, 6)));
  EXPECT_TRUE(IsCustomMember(males, Codes(0, 40, 1, 0)));
  EXPECT_FALSE(IsCustomMember(males, Codes(0, 40, 2, 0)));
}

TEST(PopulationMembershipTest, AgeRangesByTheirUnits) {
  struct Case {
    PersonCodes codes;
    bool member;
  };
  // Mixed units: 8 months and 1 year lie inside, 2 years still belongs because the upper bound is
  // inclusive, while 3 years and 4 months fall outside.
  const CustomPopulation sixMonthsToTwoYears = AgeRange(6, 0, 0, 2);
  for (const Case& c : {Case{Codes(8, 0, 1, 6), true}, Case{Codes(0, 1, 1, 6), true}, Case{Codes(0, 2, 2, 6), true},
                        Case{Codes(0, 3, 1, 6), false}, Case{Codes(4, 0, 1, 6), false}}) {
    EXPECT_EQ(IsCustomMember(sixMonthsToTwoYears, c.codes), c.member) << c.codes[3] << "m " << c.codes[4] << "y";
  }
  const CustomPopulation monthsOnly = AgeRange(2, 0, 9, 0);
  EXPECT_TRUE(IsCustomMember(monthsOnly, Codes(9, 0, 1, 6)));
  EXPECT_FALSE(IsCustomMember(monthsOnly, Codes(10, 0, 1, 6)));
  // A one-year-old carries 0 months, which must not be taken for an age inside a range given in
  // months.
  EXPECT_FALSE(IsCustomMember(monthsOnly, Codes(0, 1, 1, 6)));
  const CustomPopulation years = AgeRange(0, 13, 0, 19);
  EXPECT_TRUE(IsCustomMember(years, Codes(0, 13, 1, 0)));
  EXPECT_FALSE(IsCustomMember(years, Codes(0, 20, 1, 0)));
  // A lower bound in years with an upper bound in months takes in nobody, whatever the age from 0
  // to 5.
  const CustomPopulation yearsToMonths = AgeRange(0, 1, 6, 0);
  for (int16_t y = 0; y <= 5; ++y) EXPECT_FALSE(IsCustomMember(yearsToMonths, Codes(0, y, 1, 5)));
}

TEST(PopulationMembershipTest, YoungChildrenByBreastFeeding) {
  CustomPopulation breastFed = Open();
  // Slot 2 accepts the breast-fed and slot 1 the others; the three-year-old with status 5 below
  // counts as breast-fed.
  breastFed.CustomChoice[kYoungChildGroup] = {0, 0, 1, 0, 0};
  breastFed = Derived(breastFed);
  CustomPopulation notBreastFed = Open();
  notBreastFed.CustomChoice[kYoungChildGroup] = {0, 1, 0, 0, 0};
  notBreastFed = Derived(notBreastFed);
  const PersonCodes threeBreastFed = Codes(0, 3, 2, 5);
  EXPECT_TRUE(IsCustomMember(breastFed, threeBreastFed));
  EXPECT_FALSE(IsCustomMember(notBreastFed, threeBreastFed));
  EXPECT_TRUE(IsCustomMember(notBreastFed, Codes(0, 4, 2, 0)));  // from age 4 no test
}

TEST(PopulationMembershipTest, FemaleStatusAndGroupLimits) {
  CustomPopulation nursing = Open();
  // Slot 4 alone accepts a woman with status 3. Sex, status and region must hold together, so
  // changing one of them in the checks below is enough to lose membership.
  nursing.CustomChoice[kSexGroup] = {0, 0, 0, 0, 1};
  nursing.CustomChoice[kRegionGroup] = {0, 0, 1, 0, 0};
  nursing = Derived(nursing);
  EXPECT_TRUE(IsCustomMember(nursing, Codes(0, 30, 2, 3, 2, 0, 2)));
  EXPECT_FALSE(IsCustomMember(nursing, Codes(0, 30, 2, 3, 2, 0, 1)));  // another region
  EXPECT_FALSE(IsCustomMember(nursing, Codes(0, 30, 2, 1, 2, 0, 2)));  // pregnant
  EXPECT_FALSE(IsCustomMember(nursing, Codes(0, 30, 1, 0, 2, 0, 2)));  // male
}

TEST(PopulationMembershipTest, StandardAndCustomMembersAddTheirPersonDays) {
  PopulationCodeTable table;
  std::vector<int16_t> selected(25, 0);
  selected[1] = selected[24] = 1;  // total, women 13-49
  BuildPopulationCodeTable(2, 24, selected, table);
  const std::vector<CustomPopulation> customs = {MalesOnly()};
  PassStatistics stats;
  // Three totals: the two selected standard populations come first and the custom one follows as
  // number 3.
  ResetPassStatistics(3, stats);
  Membership m;
  PersonCodes woman = Codes(0, 30, 2, 0);
  // Population 24 has code 14 and value 1 in the standard table, so element 14 must be 1 for her
  // to belong.
  woman[14] = 1;
  DecideMembership(table, customs, woman, 1500, 2, 1000, m, stats);
  EXPECT_EQ(m.AnyMember, 1);
  EXPECT_EQ(m.members, (std::vector<int16_t>{1, 2}));
  // 1500 x 2 x 1000 = 3,000,000 for the weight; the person-days leave the weight out, 2 x 1000 =
  // 2000.
  EXPECT_EQ(stats.PopWeightTotal[1], 1500.0 * 2 * 1000);
  EXPECT_EQ(stats.PopPersonDays[2], 2000.0);
  DecideMembership(table, customs, Codes(0, 30, 1, 0), 2'000'000'000, 2, 5000, m, stats);
  // The member list is rebuilt at each call, so the woman's population 2 is gone, while the
  // statistics object is carried from call to call.
  EXPECT_EQ(m.members, (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(stats.PopWeightTotal[3], 2e9 * 2 * 5000);  // beyond the 32-bit range
}

TEST(PopulationMembershipTest, NoPopulationNoTotals) {
  PopulationCodeTable table;
  std::vector<int16_t> selected(25, 0);
  // Women 13-49 is the sole selection, so a man matches nothing: the list stays empty and no
  // weight is added.
  selected[24] = 1;
  BuildPopulationCodeTable(2, 24, selected, table);
  PassStatistics stats;
  ResetPassStatistics(1, stats);
  Membership m;
  DecideMembership(table, {}, Codes(0, 30, 1, 0), 100, 2, 1, m, stats);
  EXPECT_EQ(m.AnyMember, 0);
  EXPECT_TRUE(m.members.empty());
  EXPECT_EQ(stats.PopWeightTotal[1], 0.0);
}

}  // namespace
}  // namespace acute
