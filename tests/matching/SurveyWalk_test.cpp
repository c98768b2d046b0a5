/*
 * Checks how participants of the survey intake files become demographic lines with a cohort code.
 * DescribeParticipant is tried on single persons; for the walk itself, AddHousehold encodes files
 * in memory, a temporary folder holds them and WalkIntakeFile reads them back. The
 * SurveyIntakeWalk object carries the participant numbering from one file to the next and keeps
 * the message of a failure. The lines are appended to a vector of the caller.
 */
#include "matching/SurveyWalk.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace matching {
namespace {

// Switches criteria on for one age group. A criterion left off puts a 0 at its place in the cohort
// code.
CriteriaTable WithCriteria(int group, std::initializer_list<int> criteria) {
  CriteriaTable t;
  for (int c : criteria) t.used[static_cast<size_t>(group)][static_cast<size_t>(c)] = true;
  return t;
}

struct Person {
  common::IntakePersonBlock block;
  common::IntakeDayCounts days;
};

// Age 40 falls in age group 8, which is why the tests switch on criteria of that group. The stored
// index agrees with the measures: 65.5 / 1.7^2 = 22.6644.
Person Adult(int16_t age = 40) {
  Person p;
  p.block.AgeCode = age;
  p.block.SexCode = '2';
  p.block.RaceCode = '2';
  p.block.PregnancyCode = '3';
  p.block.BreastFedCode = ' ';
  p.block.SampleWeight = 12345;
  p.block.IncomeCode = 5;
  p.days.HeightCm = 170;
  p.days.BodyWeightKg = 65.5f;
  p.days.BodyMassIndex = 22.6644f;
  return p;
}

TEST(IntakeWalkTest, TheLineOfAParticipant) {
  common::IntakeHouseholdHeader h;
  h.HouseholdId = 21010;
  h.RegionCode = '3';
  Person p = Adult();
  std::string problem;
  PidDemogLine l = DescribeParticipant(h, p.block, p.days, 7, WithCriteria(8, {kSex, kIncome}), problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(l.pid, 7);
  // By digits: 8 is the age group, 2 is female, and the 2 in fifth place is the middle income
  // class of code 5. The other places are 0 because their criteria are off, yet region and
  // ethnicity still fill their own fields.
  EXPECT_EQ(l.code, "8200200");
  EXPECT_EQ(l.seqn, 21010);
  EXPECT_EQ(l.region, 3);
  EXPECT_EQ(l.ethnicity, 2);
  EXPECT_EQ(l.income, 5);
  EXPECT_EQ(l.bmi, 22.6644f);
  EXPECT_EQ(l.statWeight, 12345);
  EXPECT_EQ(l.personCode, '3');

  // No stored index: 70 / 1.75^2 from weight and height; the family income
  // stands in for a household income of 0 (10: the upper class).
  p.days.BodyMassIndex = 0;
  p.days.BodyWeightKg = 70;
  p.days.HeightCm = 175;
  p.block.IncomeCode = 0;
  p.block.SecondIncomeCode = 10;
  l = DescribeParticipant(h, p.block, p.days, 7, WithCriteria(8, {kIncome, kBodyMass}), problem);
  EXPECT_FLOAT_EQ(l.bmi, 22.857143f);
  EXPECT_EQ(l.income, 10);
  // The 3 in fifth place is the upper income class, and the 1 in sixth place the lowest tercile,
  // where an index of 22.86 falls at this age.
  EXPECT_EQ(l.code, "8000310");
  // Height 0: no index, and the middle tercile.
  p.days.HeightCm = 0;
  l = DescribeParticipant(h, p.block, p.days, 7, WithCriteria(8, {kBodyMass}), problem);
  // -1 marks an index that cannot be worked out. That is no failure, so the problem text stays
  // empty.
  EXPECT_EQ(l.bmi, -1.0f);
  EXPECT_EQ(l.code, "8000020");
  EXPECT_EQ(problem, "");
}

TEST(IntakeWalkTest, DataOutsideTheSurveysStopTheWalk) {
  common::IntakeHouseholdHeader h;
  h.HouseholdId = 21010;
  struct Case {
    const char* what;
    std::function<void(Person&)> change;
    CriteriaTable criteria;
    std::string problem;
  };
  // Both values lie just past their limits of 90 years and an index of 80.
  const Case cases[] = {
      {"age", [](Person& p) { p.block.AgeCode = 91; }, CriteriaTable(),
       "The participant of SEQN 21010 is older than 90 years."},
      {"index", [](Person& p) { p.days.BodyMassIndex = 80.5f; }, CriteriaTable(),
       "The participant of SEQN 21010 has a body-mass index above 80."},
  };
  for (const Case& c : cases) {
    Person p = Adult();
    c.change(p);
    std::string problem;
    // The returned line is dropped, because a filled problem text is what tells the caller of the
    // failure.
    DescribeParticipant(h, p.block, p.days, 1, c.criteria, problem);
    EXPECT_EQ(problem, c.problem) << c.what;
  }
}

void Append(std::string& bytes, const std::vector<uint8_t>& record) { bytes.append(record.begin(), record.end()); }

// A household of the given persons (nullptr: an entry without intake data),
// each with `items` food items a day.
void AddHousehold(std::string& bytes, int32_t seqn, const std::vector<const Person*>& persons, int16_t items = 2) {
  // The bytes follow the order in which the walk reads them: the household header, then for a
  // person the flag, the person block, the day counts and the food items.
  common::IntakeHouseholdHeader h;
  h.HouseholdId = seqn;
  h.PersonCount = static_cast<int16_t>(persons.size());
  Append(bytes, common::EncodeHouseholdHeader(h));
  for (const Person* p : persons) {
    Append(bytes, common::EncodePersonFlag(p ? 1 : 0));
    // A flag of 0 is the whole entry. Anything written after it would be taken for the start of
    // the next one.
    if (p == nullptr) continue;
    common::IntakeDayCounts days = p->days;
    days.Day1ItemCount = items;
    // Day 2 gets one item more than day 1, so items + (items + 1) = 2 x items + 1 food records
    // must follow, which is the count of the loop below. With items 0 there is still one record,
    // for day 2.
    days.Day2ItemCount = static_cast<int16_t>(items + 1);
    Append(bytes, common::EncodePersonBlock(p->block));
    Append(bytes, common::EncodeDayCounts(days));
    for (int k = 0; k < 2 * items + 1; ++k) Append(bytes, common::EncodeFoodItem({1, 10.0f, 0}, false));
  }
}

TEST(IntakeWalkTest, TheWalkNumbersTheParticipantsOfItsFiles) {
  testing_support::TempFolder folder;
  const Person a = Adult(40), b = Adult(5);
  std::string one, two;
  AddHousehold(one, 21005, {&a, nullptr, &b});
  AddHousehold(one, 0, {});          // a filler
  AddHousehold(one, 21006, {});      // no persons
  AddHousehold(two, 21007, {&b}, 0);  // no items on day 1
  std::vector<PidDemogLine> lines;
  std::string problem;
  // One walk serves both files, so the numbering runs on and the participant of the second file
  // becomes number 3. The entry without intake data, the filler and the empty household take no
  // number.
  common::SurveyIntakeWalk walk;
  ASSERT_TRUE(WalkIntakeFile(folder.Write("exp4n1.ran", one), walk, CriteriaTable(), lines, problem)) << problem;
  ASSERT_TRUE(WalkIntakeFile(folder.Write("exp4n2.ran", two), walk, CriteriaTable(), lines, problem)) << problem;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pid, 1);
  EXPECT_EQ(lines[0].seqn, 21005);
  EXPECT_EQ(lines[0].code, "8000000");
  EXPECT_EQ(lines[1].pid, 2);
  // Age 5 belongs to age group 4, and without criteria the other six digits stay 0.
  EXPECT_EQ(lines[1].code, "4000000");
  EXPECT_EQ(lines[2].pid, 3);
  EXPECT_EQ(lines[2].seqn, 21007);
}

TEST(IntakeWalkTest, AFileTheWalkRefusesOrCannotReadStopsItWithTheWalksMessage) {
  testing_support::TempFolder folder;
  const Person a = Adult();
  std::string bytes;
  AddHousehold(bytes, 21005, {&a});
  std::vector<PidDemogLine> lines;
  std::string problem;
  common::SurveyIntakeWalk walk;
  // The household header of 33 bytes and the flag of 2 are whole, but the person block breaks off
  // after 20 bytes. The message counts bytes from 1 and names the start of that block: 33 + 2 + 1
  // = 36.
  EXPECT_FALSE(WalkIntakeFile(folder.Write("short.ran", bytes.substr(0, 33 + 2 + 20)), walk, CriteriaTable(), lines,
                              problem));
  EXPECT_EQ(problem, walk.failure());
  EXPECT_EQ(problem, "The survey intake file " + folder.File("short.ran") +
                         " is damaged: the entries of household 21005 are cut off at byte 36. Can't continue.");
  // The same walk goes on to a missing file after its refusal, and the problem text must now be
  // the one for this file.
  EXPECT_FALSE(WalkIntakeFile(folder.File("none.ran"), walk, CriteriaTable(), lines, problem));
  EXPECT_EQ(problem, common::UnreadableIntakeFile(folder.File("none.ran")));
  EXPECT_TRUE(lines.empty());
}

TEST(IntakeWalkTest, AParticipantWithoutASexIsRefusedWhateverTheCriteria) {
  // The sex codes are the walk's, held for every reader: a participant of
  // no sex is refused where sex is no criterion of its cohort too.
  testing_support::TempFolder folder;
  Person a = Adult();
  a.block.SexCode = ' ';
  std::string bytes;
  AddHousehold(bytes, 21005, {&a});
  for (const CriteriaTable& criteria : {WithCriteria(8, {kSex}), WithCriteria(8, {kIncome})}) {
    std::vector<PidDemogLine> lines;
    std::string problem;
    // A new walk for each table, so that the refused participant has the number 1 in both
    // messages.
    common::SurveyIntakeWalk walk;
    EXPECT_FALSE(WalkIntakeFile(folder.Write("exp4n1.ran", bytes), walk, criteria, lines, problem));
    EXPECT_EQ(problem, "The survey intake file " + folder.File("exp4n1.ran") +
                           " is damaged: participant 1 (household 21005, person 0, at byte 36) has the sex code "
                           "\" \", but the codes are \"1\" male and \"2\" female. Can't continue.");
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
}  // namespace matching
