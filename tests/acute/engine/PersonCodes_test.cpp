// The demographic codes of a participant, case by case.
#include "acute/engine/PersonCodes.h"

#include <gtest/gtest.h>

namespace acute {
namespace {

// Cases below fill this by position, so a new member belongs at the end and needs a default. A
// blank pregnancy, breast-fed or Hispanic code stands for no answer, which lets a case name only
// the leading fields it depends on.
struct Who {
  int16_t age;
  char sex;
  char pregnancy = ' ';
  char breastFed = ' ';
  char race = '1';
  char hispanic = ' ';
};

// Runs the household step and then the person step on one PersonCodes, so the result holds what
// both wrote. With the default data set 2 the season and region codes stay 0, whatever month, day
// and region are passed.
PersonCodes CodesOf(const Who& w, int16_t dataSet = 2, int16_t month = 5, int16_t day = 1, char region = '3') {
  common::IntakeHouseholdHeader header;
  header.RegionCode = region;
  common::IntakePersonBlock p;
  p.AgeCode = w.age;
  p.SexCode = w.sex;
  p.PregnancyCode = w.pregnancy;
  p.BreastFedCode = w.breastFed;
  p.RaceCode = w.race;
  p.HispanicCode = w.hispanic;
  common::IntakeDayCounts d;
  d.SurveyMonth = month;
  d.SurveyDayOfMonth = day;
  PersonCodes codes;
  SetHouseholdCodes(dataSet, header, codes);
  SetPersonCodes(dataSet, p, d, codes);
  return codes;
}

TEST(PersonCodesTest, SeasonsChangeOnThe21st) {
  struct Case {
    int16_t month, day, season;
  };
  // The pairs straddle each change by one day. January 5 shows that season 4 runs on across the
  // new year, and August 31 that a day past the 21st changes nothing in a month without a
  // boundary.
  for (const Case& c : {Case{3, 20, 4}, Case{3, 21, 1}, Case{6, 20, 1}, Case{6, 21, 2}, Case{9, 20, 2},
                        Case{9, 21, 3}, Case{12, 20, 3}, Case{12, 21, 4}, Case{1, 5, 4}, Case{8, 31, 2}}) {
    EXPECT_EQ(SeasonCode(c.month, c.day), c.season) << c.month << "/" << c.day;
  }
}

TEST(PersonCodesTest, SeasonAndRegionOnlyForCsfii) {
  const PersonCodes csfii = CodesOf({30, '1'}, 0, 7, 4, '3');
  EXPECT_EQ(csfii[1], 2);
  EXPECT_EQ(csfii[2], 3);
  EXPECT_EQ(csfii[11], 3);
  // The month, day and region are the same as above, so the zeros can only come from the data set.
  for (int16_t dataSet : {1, 2}) {
    const PersonCodes nhanes = CodesOf({30, '1'}, dataSet, 7, 4, '3');
    EXPECT_EQ(nhanes[1], 0);
    EXPECT_EQ(nhanes[2], 0);
    EXPECT_EQ(nhanes[11], 0);
  }
}

TEST(PersonCodesTest, AgeSexAndClasses) {
  struct Case {
    Who who;
    int16_t months, years, sex, lifeStage, ageSexClass, ageClass, childBearing;
  };
  // A negative age counts months: -7 gives 7 months and 0 years. The ages sit on both sides of the
  // class limits, such as 12 and 13 for class 13 going from 3 to 4, or 49 and 50 for 5 to 6.
  // Pregnancy and nursing take precedence over age in the life stage: the woman of 25 gets 3, not
  // 10.
  const Case cases[] = {
      {{0, '1', ' ', '1'}, 0, 0, 1, 1, 2, 0, 0},    // an infant of 0 months, breast-fed
      {{-7, '2', ' ', '2'}, 7, 0, 2, 2, 2, 0, 0},   // 7 months, not breast-fed
      {{2, '1'}, 0, 2, 1, 5, 0, 1, 0},
      {{5, '2'}, 0, 5, 2, 5, 0, 2, 0},
      {{7, '1'}, 0, 7, 1, 6, 0, 3, 0},
      {{12, '2'}, 0, 12, 2, 6, 0, 3, 0},
      {{13, '1'}, 0, 13, 1, 7, 0, 4, 0},
      {{15, '2'}, 0, 15, 2, 8, 3, 4, 1},
      {{25, '2', '1'}, 0, 25, 2, 3, 3, 5, 1},       // pregnant
      {{19, '2', '3'}, 0, 19, 2, 4, 3, 4, 1},       // nursing
      {{20, '1'}, 0, 20, 1, 9, 0, 5, 0},
      {{49, '2'}, 0, 49, 2, 10, 3, 5, 1},
      {{50, '2'}, 0, 50, 2, 10, 3, 6, 0},           // class 12 takes women of 50, class 14 does not
      {{54, '1'}, 0, 54, 1, 9, 0, 6, 0},
      {{55, '1'}, 0, 55, 1, 9, 1, 6, 0},
      {{85, '2'}, 0, 85, 2, 10, 1, 6, 0},
      {{30, '9'}, 0, 30, 9, 0, 0, 5, 0},            // neither sex: no life stage
  };
  for (const Case& c : cases) {
    const PersonCodes codes = CodesOf(c.who);
    EXPECT_EQ(codes[3], c.months) << c.who.age;
    EXPECT_EQ(codes[4], c.years) << c.who.age;
    EXPECT_EQ(codes[5], c.sex) << c.who.age;
    EXPECT_EQ(codes[8], c.lifeStage) << c.who.age << c.who.sex;
    EXPECT_EQ(codes[12], c.ageSexClass) << c.who.age << c.who.sex;
    EXPECT_EQ(codes[13], c.ageClass) << c.who.age;
    EXPECT_EQ(codes[14], c.childBearing) << c.who.age << c.who.sex;
  }
}

TEST(PersonCodesTest, PregnancyAndNursing) {
  struct Case {
    Who who;
    int16_t code6;
  };
  // Ages 3 and 4 mark the switch between the two source fields. Breast-fed codes 1 and 2 become 5
  // and 6, while pregnancy codes 1 to 4 keep their own number, so the two ranges never overlap.
  for (const Case& c : {Case{{2, '2', '1', '1'}, 5},    // a breast-fed child of 2, whatever the pregnancy code
                        Case{{3, '1', ' ', '2'}, 6},    // up to age 3: not breast-fed
                        Case{{0, '1', ' ', '1'}, 5},
                        Case{{4, '2', '1', '1'}, 1},    // from age 4 the pregnancy code
                        Case{{30, '2', '2'}, 2},
                        Case{{30, '2', '3'}, 3},
                        Case{{30, '2', '4'}, 4},
                        Case{{30, '2', '7'}, 0},        // above 4: neither
                        Case{{30, '2', 'x'}, 0}}) {
    EXPECT_EQ(CodesOf(c.who)[6], c.code6) << c.who.age << " " << c.who.pregnancy;
  }
}

TEST(PersonCodesTest, EthnicGroupByDataSet) {
  struct Case {
    int16_t dataSet;
    char race, hispanic;
    int16_t group;
  };
  // In data set 0 the Hispanic code comes first: 3 or 4 gives group 1 and 5 gives group 2, even
  // for race 1, and race decides only when it is blank. The other data sets go by race alone, so
  // race 3 with Hispanic code 1 stays 3.
  for (const Case& c : {Case{0, '1', '3', 1}, Case{0, '2', '4', 1}, Case{0, '1', '5', 2}, Case{0, '2', ' ', 3},
                        Case{0, '5', ' ', 4}, Case{2, '1', ' ', 1}, Case{2, '4', ' ', 4}, Case{2, '7', ' ', 0},
                        Case{1, '3', '1', 3}}) {
    Who who{30, '1'};
    who.race = c.race;
    who.hispanic = c.hispanic;
    EXPECT_EQ(CodesOf(who, c.dataSet)[7], c.group) << c.dataSet << c.race << c.hispanic;
  }
}

}  // namespace
}  // namespace acute
