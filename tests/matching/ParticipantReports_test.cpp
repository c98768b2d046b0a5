// The two participant reports, composed from hand-made records.
#include <gtest/gtest.h>

#include "matching/IntakeRecordReport.h"
#include "matching/MatchRecordReport.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

// The text items placed at their columns (counted from 1), as the report's
// tab stops place them.
std::string At(std::initializer_list<std::pair<size_t, std::string>> items) {
  // Items must come in ascending columns, and a text must end before the next item's column. The
  // gap is an unsigned number, so an overlap would wrap to a huge count and make the append throw.
  // With {1, " 1 "} and {5, "1-1"} the line holds three characters when the second item comes, so
  // 5 - 1 - 3 = 1 blank is added.
  std::string line;
  for (const auto& [column, text] : items) {
    line.append(column - 1 - line.size(), ' ');
    line += text;
  }
  return line;
}


// A complete record that the tests copy and then change field by field, so the expected header
// lines depend on the values here. A day entry holds the matched participant as its magnitude and
// the survey day as its sign: 24621 prints as "24621-1" and -812 as "812-2".
common::DietaryMatchRecord Record() {
  common::DietaryMatchRecord r;
  r.CohortCode = 8120000;
  r.Seqn = 21005;
  r.Sex = 1;
  r.Age = 45;
  r.BodyWeight = 80;
  r.Height = 180;
  r.Bmi = 24.69136f;
  r.Ethnicity = 2;
  r.Income = 5;
  r.StatWeight = 12000;
  r.BreastFed = ' ';
  // Days count from 1, and element 0 keeps its default. Odd days name the first survey day of
  // participant 1, even days the second. A week has seven days, so neighbouring rows start
  // differently: week 2 starts at day 8 and prints "1-2" first.
  for (int d = 1; d <= common::kMatchDays; ++d) r.Day[static_cast<size_t>(d)] = static_cast<int16_t>(d % 2 ? 1 : -1);
  r.Day[3] = 24621;
  r.Day[4] = -812;
  // Day 365 is odd and would read "1-1" like many others; a value of its own shows that the report
  // reaches the last day.
  r.Day[365] = -40;
  return r;
}

TEST(MatchRecordReportTest, DemographicsAndTheWeeks) {
  const std::vector<std::string> lines = Lines(ComposeMatchRecordReport(1, "/w/Run.DMFN", Record()));
  // Nineteen lines run through week 1, 51 more hold weeks 2 to 52, and the last two are the row of
  // day 365 and an empty line. Fifty-two weeks cover 364 days, which leaves that one day over.
  ASSERT_EQ(lines.size(), 19u + 51u + 2u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 19);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "365 days of VIVU dietary intake records for PID # 1",
                      "from Dietary Matching File /w/Run.DMFN",
                      "",
                      "Demographics for this PID: ",
                      "Cohort Code 8120000 ",
                      "SEQN = 21005 ",
                      "Age (years) = 45 ",
                      "Sex = Male",
                      "Body Weight (Kg) = 80 ",
                      "Height (cm) = 180 ",
                      "Body Mass Index =  24.69136   Body Mass Tercile = Middle 1/3",
                      "Ethnicity = White",
                      "HH Income =  $20,000 to $54,990 ",
                      "Stat weight 12000 ",
                      "",
                      "Matching PIDs and day (1 or 2) for this individual:",
                      "",
                      At({{1, "Week"}, {6, "Sunday"}, {16, "Monday"}, {26, "Tuesday"}, {36, "Wednesday"},
                          {46, "Thursday"}, {56, "Friday"}, {66, "Saturday"}}),
                      At({{1, " 1 "}, {5, "1-1"}, {15, "1-2"}, {25, "24621-1"}, {35, "812-2"}, {45, "1-1"},
                          {55, "1-2"}, {65, "1-1"}}),
                  }));
  EXPECT_EQ(lines[19], At({{1, " 2 "}, {5, "1-2"}, {15, "1-1"}, {25, "1-2"}, {35, "1-1"}, {45, "1-2"}, {55, "1-1"},
                           {65, "1-2"}}));
  EXPECT_EQ(lines[69], At({{1, " 52 "}, {5, "1-2"}, {15, "1-1"}, {25, "1-2"}, {35, "1-1"}, {45, "1-2"},
                           {55, "1-1"}, {65, "1-2"}}));
  // Day 365 stands alone on a line numbered 53.
  EXPECT_EQ(lines[70], At({{1, " 53 "}, {5, "40-2"}}));
  EXPECT_EQ(lines[71], "");
}

TEST(MatchRecordReportTest, AgeBreastFeedingIncomeAndMeasures) {
  struct Case {
    int16_t age;
    char breastFed;
    std::string ageLine;
    std::string statusLine;  ///< "" when there is none
  };
  // A negative age is a number of months, so -6 prints as 6 months, and 0 counts as months too.
  // The months line says itself whether the child was breast-fed. The separate status line still
  // appears at 2 years and is gone at 3.
  const Case cases[] = {
      {-6, '1', "Age (months) = 6   Breast-fed", "Breast feeding stat = 1"},
      {0, '2', "Age (months) = 0   Not breast-fed", "Breast feeding stat = 2"},
      {2, '1', "Age (years) = 2 ", "Breast feeding stat = 1"},
      {3, '1', "Age (years) = 3 ", ""},
  };
  for (const Case& c : cases) {
    common::DietaryMatchRecord r = Record();
    r.Age = c.age;
    r.BreastFed = c.breastFed;
    const std::vector<std::string> lines = Lines(ComposeMatchRecordReport(1, "x", r));
    EXPECT_EQ(lines[6], c.ageLine);
    // The status line takes index 14 and pushes the blank line to 15. Without it the blank is at
    // 14 and the heading of the matching days at 15. Checking both places catches a missing line
    // as well as a surplus one.
    EXPECT_EQ(lines[14], c.statusLine.empty() ? "" : c.statusLine) << c.age;
    EXPECT_EQ(lines[15], c.statusLine.empty() ? "Matching PIDs and day (1 or 2) for this individual:" : "") << c.age;
  }
  // The income codes do not rise with income: 13 is the lowest class, 12 the middle and 9 the
  // upper one. Code 0 is no known income but is counted with the middle class, and the line has to
  // say so.
  const std::pair<int32_t, std::string> incomes[] = {{13, "HH Income = < $20,000"},
                                                     {12, "HH Income =  $20,000 to $54,990 "},
                                                     {9, "HH Income =  > $55,000"},
                                                     {0, "HH Income = N/A (but included in $20,000 to $54,990)"}};
  for (const auto& [income, line] : incomes) {
    common::DietaryMatchRecord r = Record();
    r.Income = income;
    EXPECT_EQ(Lines(ComposeMatchRecordReport(1, "x", r))[12], line);
  }
  common::DietaryMatchRecord r = Record();
  r.Sex = 2;
  // A weight or height of 0 means not reported, and an index of -1 means that it could not be
  // worked out. The report must print words for them, not the numbers.
  r.BodyWeight = 0;
  r.Height = 0;
  r.Bmi = -1;
  r.Ethnicity = 4;
  const std::vector<std::string> lines = Lines(ComposeMatchRecordReport(1, "x", r));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 12),
            (std::vector<std::string>{"Sex = Female", "Body Weight not reported", "Height = not reported",
                                      "Body Mass Index not calculable; middle tercile assumed in demographic matching",
                                      "Ethnicity = Other"}));
  // Missing measures do not count against a record: r has no weight, height or index here and
  // still passes. A single day entry of 0 is enough to fail it, and a default-constructed record
  // fails too.
  EXPECT_TRUE(IsGeneratedRecord(r));
  r.Day[100] = 0;
  EXPECT_FALSE(IsGeneratedRecord(r));
  EXPECT_FALSE(IsGeneratedRecord(common::DietaryMatchRecord()));
}

// Small tables counted from 1, with a placeholder at index 0. A food item names a foodform by its
// index; owner leads from there to the commodity, and the digits of foodformCode pick names from
// the attribute tables in turn. Foodform 1 belongs to commodity 1, Apple, and its code 121 gives
// Raw, Juice and Peeled.
FoodformTables Tables() {
  FoodformTables t;
  t.categories.g_FoodformAttrTitle = {"", "Cooking", "Form", "Status"};
  t.categories.g_FoodformAttr1 = {"", "Raw", "Cooked", "", "", "", "", "", "", ""};
  t.categories.g_FoodformAttr2 = {"", "Whole", "Juice"};
  t.categories.g_FoodformAttr3 = {"", "Peeled"};
  t.commodityCode = {"", "0101010000", "8601000000"};
  t.commodityName = {"", "Apple", "WATER, DIRECT, ALL SOURCES"};
  t.owner = {0, 1, 1, 2};
  t.foodformCode = {0, 121, 12, 211};
  return t;
}

IntakeRecord Child() {
  IntakeRecord r;
  r.pid = 17;
  r.seqn = 21021;
  r.person.AgeCode = 4;
  r.person.SexCode = '2';
  r.person.RaceCode = '1';
  r.person.SampleWeight = 3400;
  // With an income code of 0 the second income code decides: 13 makes the report print "<
  // $20,000".
  r.person.IncomeCode = 0;
  r.person.SecondIncomeCode = 13;
  r.days.BodyWeightKg = 30;
  r.days.HeightCm = 120;
  r.days.BodyMassIndex = 20.83333f;
  // Only day 1 gets items, so day 2 prints its single no-intake line instead of a table. Amounts
  // are divided by the body weight of 30 kg: 15, 300 and 45 give 0.5, 10 and 1.5, which add up to
  // the 12 of the total line.
  r.items[0] = {{1, 15.0f, 0}, {2, 300.0f, 0}, {3, 45.0f, 0}};
  return r;
}

TEST(IntakeRecordReportTest, DemographicsTotalsAndItems) {
  const std::vector<std::string> lines = Lines(ComposeIntakeRecordReport(Child(), Tables()));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "VIVU record for PID #17 (selected demographics and 2-day dietary intake)",
                       "from NHANES SEQN = 21021 ",
                       "Individual demographics:",
                       "Age (years) = 4 ",
                       "Sex = Female",
                       "Body Weight (Kg) = 30 ",
                       "Height (cm) = 120 ",
                       "Body mass index = 20.83333   Body Mass Tercile = Upper 1/3",
                       "Ethnicity = Hispanic",
                       "Household Income =< $20,000",
                       "NHANES Statistical Weight = 3400 ",
                       "Total intake on day 1 = 12  g/kg-bw/day",
                       "Total intake on day 2 = 0  g/kg-bw/day",
                       "",
                       "Intake on Day 1:",
                       "----------------",
                       At({{1, "Item"}, {6, "VIVU Code"}, {25, "Amount"}, {35, "Food name"}, {75, "Cooking"},
                           {90, "Form"}, {104, "Status"}}),
                       At({{1, " #"}, {22, "(g/kg-bw/d)"}}),
                       // 15 g for 30 kg: two blanks, then 0.5000000.
                       At({{1, " 1 "}, {6, "0101010000-121"}, {21, "  0.5000000"}, {35, "Apple"}, {75, "Raw"},
                           {90, "Juice"}, {104, "Peeled"}}),
                       // A code of two digits has no third name.
                       At({{1, " 2 "}, {6, "0101010000-12"}, {21, " 10.0000000"}, {35, "Apple"}, {75, "Raw"},
                           {90, "Juice"}, {104, ""}}),
                       At({{1, " 3 "}, {6, "8601000000-211"}, {21, "  1.5000000"}, {35, "WATER, DIRECT, ALL SOURCES"},
                           {75, "Cooked"}, {90, "Whole"}, {104, "Peeled"}}),
                       "",
                       "No reported dietary intake on day 2",
                   }));
}

TEST(IntakeRecordReportTest, IndexFromWeightAndHeightWhenNoneIsStored) {
  IntakeRecord r = Child();
  r.person.AgeCode = 1;
  r.days.BodyWeightKg = 11;
  r.days.HeightCm = 80;
  // An index of 0 counts as not stored, and the report works it out as kilograms over squared
  // metres: 11 / 0.8^2 = 17.1875.
  r.days.BodyMassIndex = 0;
  EXPECT_EQ(Lines(ComposeIntakeRecordReport(r, Tables()))[7],
            "Body mass index = 17.1875   Body Mass Tercile = Lower 1/3");
  // An adult's index is worked out the same way, as matching did.
  r.person.AgeCode = 40;
  // 72.25 / 1.7^2 = 72.25 / 2.89 = 25, so the expected text has no decimals.
  r.days.BodyWeightKg = 72.25f;
  r.days.HeightCm = 170;
  EXPECT_EQ(Lines(ComposeIntakeRecordReport(r, Tables()))[7], "Body mass index = 25   Body Mass Tercile = Middle 1/3");
  // The stored index is still 0, so without a height there is nothing to print or to compute from,
  // and the middle tercile is assumed.
  r.days.HeightCm = 0;
  const std::vector<std::string> lines = Lines(ComposeIntakeRecordReport(r, Tables()));
  EXPECT_EQ(lines[6], "Height = not reported");
  EXPECT_EQ(lines[7], "Body mass index not calculable; middle tercile assumed in matching");
}

}  // namespace
}  // namespace matching
