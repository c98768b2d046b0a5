/*
 * Checks how the day entries of a matching file are counted and reported by participant. Records
 * builds the content from a list of uses, WriteDietaryMatchFile stores it, CountDayUse reads it
 * into a DayUse, and ComposeUsageCountReport makes the text from that. Two tests follow the
 * expected frequency without and with statistical weights, and a third covers files that the count
 * has to refuse.
 */
#include "matching/UsageCountReport.h"

#include <gtest/gtest.h>

#include "common/DietaryMatchFile.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

// Records whose day entries, in record and day order, name each
// (participant, survey day) as often as `uses` says; the records' own
// fields as given.
std::vector<common::DietaryMatchRecord> Records(const std::vector<std::pair<int16_t, int>>& uses,
                                                const std::vector<int32_t>& weights, int16_t cohorts, bool weighted) {
  std::vector<common::DietaryMatchRecord> records(weights.size());
  // One position, record r and day d, moves through the uses without gaps. The times must not add
  // up to more than 365 x records, or r would run past the vector; with a smaller sum the
  // remaining days keep their default.
  size_t r = 0;
  int d = 1;
  for (const auto& [entry, times] : uses) {
    for (int t = 0; t < times; ++t) {
      records[r].Day[static_cast<size_t>(d)] = entry;
      if (++d > common::kMatchDays) d = 1, ++r;
    }
  }
  for (size_t p = 0; p < records.size(); ++p) {
    records[p].CohortCount = cohorts;
    // The records belong to cohort 1 whatever number of cohorts is given, so further cohorts stay
    // without members.
    records[p].CohortNumber = 1;
    records[p].CohortCode = 8000000;
    records[p].StatWeight = weights[p];
    // True is stored as -1 and false as 0.
    records[p].StatWeightsUsed = weighted ? -1 : 0;
  }
  return records;
}


const ui::DateTime kNow{2009, 1, 2, 3, 4, 5};

TEST(UsageCountReportTest, WithoutWeightsEveryDayIsExpected182AndAHalfTimes) {
  testing_support::TempFolder folder;
  const std::string name = folder.File("Run.DMFN");
  // The uses fill the file exactly: 183 + 182 + 91 + 273 + 182 + 183 + 183 + 183 = 1460 = 4 x 365.
  ASSERT_TRUE(common::WriteDietaryMatchFile(
                  name, Records({{1, 183}, {-1, 182}, {2, 91}, {-2, 273}, {3, 182}, {-3, 183}, {4, 183}, {-4, 183}},
                                {1000, 2000, 3000, 4000}, 1, false))
                  .ok());
  DayUse use;
  ASSERT_TRUE(CountDayUse(name, 4, use));
  // The first index is the participant and the second the survey day, 1 or 2. An entry of -2
  // counts for day 2 of participant 2.
  EXPECT_EQ(use.dayCount[2][1], 91);
  EXPECT_EQ(use.dayCount[2][2], 273);
  const std::vector<std::string> lines = Lines(ComposeUsageCountReport(name, kNow, use, {0, 21005, 21006, 21007, 21008}));
  // Twelve heading lines, a line for each of the four participants and four closing lines.
  ASSERT_EQ(lines.size(), 12u + 4u + 4u);
  EXPECT_EQ(lines[0], "Intake Records Count by PID for DMFN = " + name);
  EXPECT_EQ(lines[1], "Date/Time = 01-02-2009/03:04:05");
  EXPECT_EQ(lines[3], "NHANES Statistical weights were NOT used to allocate records.");
  EXPECT_EQ(lines[5], "for each PID (Participant ID, 1 to 4 from the 2003-2008 NHHANES) in DMFile " + name + ",");
  EXPECT_EQ(lines[6], "determines an expected frequency (182.5 = 365/2), and computes the ratio of actual frequency to ");
  EXPECT_EQ(lines[8], "Ignore statistical weights; they were not used to allocate records");
  EXPECT_EQ(lines[11], "PID   SEQN       Cohort#  N_Day_1  N_Day_2 StatWt   Expected  Ratio_D1  Ratio_D2");
  // 183 / 182.5 gives 1.003, 91 gives .499 (a deviation), 273 gives 1.496.
  EXPECT_EQ(lines[12], " 1     21005     8000000  183       182     1        182.5     1.003     .997 ");
  EXPECT_EQ(lines[13], " 2     21006     8000000  91        273     2        182.5     .499      1.496 ");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "All PID dietary records were used.");
  // Participant 2's 91 uses are not below the limit of 91, yet 91 / 182.5 = .499 deviates by more
  // than half. 273 / 182.5 = 1.496 stays just inside, so one of the 4 x 2 counts is reported.
  EXPECT_EQ(lines[18], "No PID dietary record was used less than 91 times.");
  EXPECT_EQ(lines[19], "Number of PID daily records deviating from expected by more than 50% = 1 of 8");
}

TEST(UsageCountReportTest, WithWeightsTheExpectationFollowsTheWeightWithinTheCohort) {
  // Participant 1 weighs 1000 units against an average of 84 in its
  // cohort (1011 / 12): expected Int(1000 x 182.5 / 84 + .5) = 2173 times,
  // so its one use of each day rounds to a ratio of 0.
  testing_support::TempFolder folder;
  const std::string name = folder.File("Run.DMFN");
  // Weights are counted in units of 1000. A weight of 1499 gives 1 unit, so the eleven light
  // participants add 11 to the 1000 of the first.
  std::vector<int32_t> weights(12, 1499);
  weights[0] = 1000000;
  std::vector<std::pair<int16_t, int>> uses = {{1, 1}, {-1, 1}, {2, 209}, {-2, 189}};
  // Participants 1 and 2 take 400 entries and the other ten 398 each, together 4380 = 12 x 365, so
  // no day stays empty.
  for (int16_t p = 3; p <= 12; ++p) uses.insert(uses.end(), {{p, 199}, {static_cast<int16_t>(-p), 199}});
  ASSERT_TRUE(common::WriteDietaryMatchFile(name, Records(uses, weights, 3, true)).ok());
  DayUse use;
  ASSERT_TRUE(CountDayUse(name, 12, use));
  EXPECT_TRUE(use.weightsUsed);
  EXPECT_EQ(use.weightUnits[1], 1000);
  EXPECT_EQ(use.weightUnits[2], 1);
  // Indexed by cohort number, with element 0 unused. Cohorts 2 and 3 have no members to average
  // and stay at 0.
  EXPECT_EQ(use.averageUnits, (std::vector<int32_t>{0, 84, 0, 0}));
  const std::vector<std::string> lines = Lines(ComposeUsageCountReport(name, kNow, use, std::vector<int32_t>(13, 7)));
  EXPECT_EQ(lines[3], "NHANES Statistical weights were used to match records.");
  EXPECT_EQ(lines[12], " 1     7         8000000  1         1       1000     2173      0         0 ");
  // One unit against the average of 84 gives 1 x 182.5 / 84 + .5 = 2.67, cut to 2. The ratios 209
  // / 2 and 189 / 2 are far above 1, and those of participant 1 are 0, which is how 24 of 24
  // counts come to deviate.
  EXPECT_EQ(lines[13], " 2     7         8000000  209       189     1        2         104.5     94.5 ");
  const std::vector<std::string> tail(lines.end() - 3, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"At least one PID dietary intake record was not used. See pid #'s below:",
                                            " 1 ",
                                            "Number of PID daily records deviating from expected by more than 50% = 24 "
                                            "of 24"}));
}

TEST(UsageCountReportTest, FilesThatCannotBeCountedAreRefused) {
  testing_support::TempFolder folder;
  const std::string name = folder.File("Run.DMFN");
  DayUse use;
  EXPECT_FALSE(CountDayUse(name, 2, use));
  // Trying to count a missing file must not create one under that name.
  EXPECT_FALSE(std::filesystem::exists(name));
  std::vector<common::DietaryMatchRecord> records = Records({{1, 365}, {2, 365}}, {0, 0}, 1, false);
  ASSERT_TRUE(common::WriteDietaryMatchFile(name, records).ok());
  EXPECT_FALSE(CountDayUse(name, 3, use));  // short
  EXPECT_TRUE(CountDayUse(name, 2, use));
  records[1].Day[9] = 3;  // a participant beyond the file's
  ASSERT_TRUE(common::WriteDietaryMatchFile(name, records).ok());
  EXPECT_FALSE(CountDayUse(name, 2, use));
  // The participant is valid again, so the next refusal can come from the cohort number alone.
  records[1].Day[9] = 1;
  records[1].CohortNumber = 2;  // a cohort beyond the count of record 1
  ASSERT_TRUE(common::WriteDietaryMatchFile(name, records).ok());
  EXPECT_FALSE(CountDayUse(name, 2, use));
}

}  // namespace
}  // namespace matching
