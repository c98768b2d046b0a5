/*
 * Checks how each participant is given a matched person for each day, drawn from a pool of the
 * participant's own cohort. CohortPool lists the entries, PoolEntry turns a random number into a
 * position, and MatchGenerator fills one record per participant, a cohort at a time. The random
 * sequence runs on from one GenerateCohort call to the next, so the order of the calls affects the
 * results. Values a record cannot hold make the call return false with a message.
 */
#include "matching/MatchGeneration.h"

#include <gtest/gtest.h>

namespace matching {
namespace {

PidDemogLine Member(int16_t pid, const std::string& code, int32_t statWeight = 5000) {
  PidDemogLine l;
  l.pid = pid;
  l.code = code;
  l.seqn = 21000 + pid;
  l.sex = '1';
  l.age = 40;
  l.weight = 70.5f;
  l.height = 175;
  l.bmi = 23.0f;
  l.statWeight = statWeight;
  l.ethnicity = 2;
  l.income = 13;
  l.breastFed = ' ';
  l.personCode = '3';
  return l;
}

using Days = std::vector<int16_t>;

// Day is filled from index 1, so slot 0 is skipped.
Days FirstDays(const common::DietaryMatchRecord& r, int n) { return Days(r.Day.begin() + 1, r.Day.begin() + 1 + n); }

TEST(MatchGenerationTest, PoolsAndTheirDraws) {
  const PidDemogLine a = Member(1, "8000000", 1499), b = Member(2, "8000000", 1500), c = Member(3, "8000000", 400);
  EXPECT_EQ(CohortPool({&a, &b}, false), (Days{1, -1, 2, -2}));
  // Each member enters with both signs, repeated by weight units when weighting is on: 1499, 1500
  // and 400 give 1, 2 and 1 units, hence 2 + 4 + 2 = 8 entries.
  EXPECT_EQ(CohortPool({&a, &b, &c}, true), (Days{1, -1, 2, 2, -2, -2, 3, -3}));
  EXPECT_EQ(PoolEntry(0.0f, 4), 1);
  EXPECT_EQ(PoolEntry(0.2499999f, 4), 1);
  EXPECT_EQ(PoolEntry(0.25f, 4), 2);
  // Positions count from 1: the number times the pool size, cut to a whole number, plus 1. The
  // largest float below 1 gives 3.9999998, so position 4 and not one past the end.
  EXPECT_EQ(PoolEntry(0.99999994f, 4), 4);
  EXPECT_EQ(PoolEntry(0.99999994f, 1), 1);
}

// Figures of match_reference.py: the platform generator reset with -1 and
// seeded with 1, 365 draws a member, cohort after cohort.
TEST(MatchGenerationTest, TheDrawsFollowThePlatformSequenceAcrossCohorts) {
  const std::vector<std::string> list = {"7000000", "8000000"};
  const std::vector<PidDemogLine> lines = {Member(1, "8000000"), Member(2, "7000000"), Member(3, "8000000")};
  MatchGenerator generator(list, lines, false);
  std::vector<common::DietaryMatchRecord> records;
  std::string problem;
  // Cohort 1 is 7000000, which holds PID 2 alone, yet its record ends up second: records are
  // placed by PID, not in the order they are generated.
  ASSERT_TRUE(generator.GenerateCohort(1, records, problem));
  ASSERT_TRUE(generator.GenerateCohort(2, records, problem));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(FirstDays(records[0], 12), (Days{1, -1, 3, -3, 1, -1, 3, 1, 3, 3, 3, -1}));
  EXPECT_EQ(FirstDays(records[1], 12), (Days{2, -2, -2, -2, 2, -2, 2, 2, 2, -2, -2, -2}));
  EXPECT_EQ(FirstDays(records[2], 12), (Days{3, -3, -1, -1, -3, -1, -1, 3, -1, 1, 3, 3}));

  const std::vector<std::string> one = {"8000000"};
  const std::vector<PidDemogLine> weighted = {Member(1, "8000000", 1499), Member(2, "8000000", 1500),
                                              Member(3, "8000000", 400)};
  // A new generator starts the sequence over. Day 3 of the first member drawn falls in the upper
  // half of the pool both times: -2 from {2, -2} above, and -2 from the eight weighted entries
  // here.
  MatchGenerator byWeight(one, weighted, true);
  records.clear();
  ASSERT_TRUE(byWeight.GenerateCohort(1, records, problem));
  EXPECT_EQ(FirstDays(records[0], 12), (Days{1, -1, -2, 3, -1, -2, 2, 2, 1, 3, 3, 3}));
  EXPECT_EQ(FirstDays(records[1], 12), (Days{2, -2, -2, -3, -1, 2, -2, -1, -2, -2, -2, 2}));
  EXPECT_EQ(FirstDays(records[2], 12), (Days{3, -3, 2, 2, 3, 2, 2, -2, 2, 1, -2, -2}));
  // Weighting is recorded as -1 when used and 0 when not.
  EXPECT_EQ(records[2].StatWeightsUsed, -1);
}

TEST(MatchGenerationTest, EveryRecordHoldsItsMembersFieldsAndDaysOfItsCohort) {
  const std::vector<std::string> list = {"8100000", "8200000", "7000000"};
  std::vector<PidDemogLine> lines;
  // PIDs 3, 6 and 9 go to 8200000 and the other six to 8100000. PIDs run without gaps from 1, so
  // PID - 1 indexes both the lines and the records.
  for (int16_t p = 1; p <= 9; ++p) lines.push_back(Member(p, p % 3 == 0 ? "8200000" : "8100000"));
  lines.push_back(Member(10, "7000000"));  // a cohort of one
  MatchGenerator generator(list, lines, false);
  std::vector<common::DietaryMatchRecord> records;
  std::string problem;
  for (int c = 1; c <= 3; ++c) ASSERT_TRUE(generator.GenerateCohort(c, records, problem));
  ASSERT_EQ(records.size(), 10u);
  for (const PidDemogLine& l : lines) {
    const common::DietaryMatchRecord& r = records[static_cast<size_t>(l.pid - 1)];
    EXPECT_EQ(r.CohortCode, std::stoi(l.code));
    // The count is of cohorts, not members, and the cohort number follows the list, so 7000000 is
    // number 3 although its code is the lowest.
    EXPECT_EQ(r.CohortCount, 3);
    EXPECT_EQ(r.CohortNumber, l.code == "8100000" ? 1 : l.code == "8200000" ? 2 : 3);
    EXPECT_EQ(r.StatWeightsUsed, 0);
    EXPECT_EQ(r.RecordFlag, 1);
    EXPECT_EQ(r.Seqn, l.seqn);
    EXPECT_EQ(r.Sex, 1);
    EXPECT_EQ(r.BodyWeight, 70);  // 70.5 to the even neighbour
    // The raw income code is kept, not the class 1 that IncomeClass gives for 13.
    EXPECT_EQ(r.Income, 13);
    EXPECT_EQ(r.PersonCode, '3');
    EXPECT_EQ(r.Day[1], l.pid);
    EXPECT_EQ(r.Day[2], -l.pid);
    for (int d = 1; d <= common::kMatchDays; ++d) {
      const int16_t e = r.Day[static_cast<size_t>(d)];
      // Stops here on 0, because the lookup below would turn it into index -1.
      ASSERT_NE(e, 0);
      EXPECT_EQ(lines[static_cast<size_t>(std::abs(e) - 1)].code, l.code) << l.pid << " day " << d;
    }
  }
  const common::DietaryMatchRecord& alone = records[9];
  for (int d = 1; d <= common::kMatchDays; ++d) EXPECT_EQ(std::abs(alone.Day[static_cast<size_t>(d)]), 10);
}

TEST(MatchGenerationTest, ValuesThatDoNotFitTheRecordStopTheGeneration) {
  const std::vector<std::string> list = {"8000000"};
  std::vector<PidDemogLine> lines = {Member(1, "8000000")};
  lines[0].weight = 40000.0f;
  std::vector<common::DietaryMatchRecord> records;
  std::string problem;
  EXPECT_FALSE(MatchGenerator(list, lines, false).GenerateCohort(1, records, problem));
  EXPECT_EQ(problem, "The participant of PID 1 has a body weight that does not fit its matching record.");
  lines[0].weight = 70;
  // At 1000 to a unit this is 40000 units, entered once for each sign. The weight matters only
  // when matching by it, so the same member passes in the unweighted run below.
  lines[0].statWeight = 40000000;
  EXPECT_FALSE(MatchGenerator(list, lines, true).GenerateCohort(1, records, problem));
  EXPECT_EQ(problem, "The participant of PID 1 has a statistical weight too large to match by.");
  EXPECT_TRUE(MatchGenerator(list, lines, false).GenerateCohort(1, records, problem));
}

}  // namespace
}  // namespace matching
