// The description of a custom population in the acute report, by its
// choices, with the lines it counts.
#include "acute/reports/PopulationDescription.h"

#include <gtest/gtest.h>

namespace acute {
namespace {

// Checks the text and the line count that WriteCustomPopulationDescription gives for a custom
// population. Choices fills the six groups from index 1, leaves index 0 empty and runs
// DeriveCustomPopulation before the writer sees the result. Describe returns the text and hands
// the count back through its reference argument, so a test that describes twice sets the count
// back to 0 in between.
CustomPopulation Choices(std::array<int16_t, 5> season, std::array<int16_t, 5> region, std::array<int16_t, 5> race,
                         std::array<int16_t, 5> sex, std::array<int16_t, 5> child, std::array<int16_t, 5> age) {
  CustomPopulation c;
  c.CustomChoice = {std::array<int16_t, 5>{}, season, region, race, sex, child, age};
  DeriveCustomPopulation(c);
  return c;
}

std::string Describe(int16_t dataSet, const CustomPopulation& c, int16_t& lineCount) {
  files::PrintWriter out;
  WriteCustomPopulationDescription(out, dataSet, "Custom demographics 1: Kids", c, lineCount);
  return out.text();
}

TEST(PopulationDescriptionTest, RaceAndNursingShareALine) {
  int16_t lineCount = 0;
  // The age slots after the first are low months, low years, high months and high years. Here 6
  // and 24 stand in the two month slots, hence 6 m to 24 m.
  const CustomPopulation c =
      Choices({1}, {1}, {0, 1, 0, 1, 0}, {0, 0, 1, 1, 0}, {0, 0, 1}, {0, 6, 0, 24, 0});
  EXPECT_EQ(Describe(2, c, lineCount),
            "\r\nCustom demographics 1: Kids\r\nSex: F-NPNN/F-Preg/\r\n"
            "Race(s): Hispanic/NH Black/  Nursing Status (Ages <=3): Nursing.\r\n"
            "Age-Low: 6 m  High: 24 m\r\n" + std::string(27, '-') + "\r\n");
  EXPECT_EQ(lineCount, 6);  // the nursing text continues the race line
}

TEST(PopulationDescriptionTest, TeenagersHaveNoNursingLine) {
  int16_t lineCount = 0;
  const CustomPopulation c = Choices({1}, {1}, {0, 0, 1, 0, 1}, {1, 1, 0, 0, 0}, {1}, {0, 0, 13, 0, 19});
  EXPECT_EQ(Describe(2, c, lineCount), "\r\nCustom demographics 1: Kids\r\nSex: M/F-all/\r\n"
                                       "Race(s): NH White/Other.   Age-Low: 13 yrs   High: 19 yrs\r\n" +
                                           std::string(27, '-') + "\r\n");
  EXPECT_EQ(lineCount, 5);
}

TEST(PopulationDescriptionTest, SeasonsAndRegionsOnlyForCsfii) {
  // For race, child and age a 1 in the first slot means all. Sex has males there instead, so an
  // empty sex group leaves the bare label.
  const CustomPopulation c = Choices({0, 1, 0, 0, 1}, {0, 1, 0, 1, 0}, {1}, {}, {1}, {1});
  int16_t lineCount = 0;
  EXPECT_EQ(Describe(0, c, lineCount), "\r\nCustom demographics 1: Kids\r\n Season(s): Spring/Winter.\r\n"
                                       "Region(s): NorthEastSouth\r\nSex: \r\nAll Races\r\n"
                                       "Nursing and Non-Nursing (Ages <= 3)\r\nAll Ages\r\n" +
                                           std::string(27, '-') + "\r\n");
  EXPECT_EQ(lineCount, 9);
  lineCount = 0;
  EXPECT_EQ(Describe(2, c, lineCount).find("Season"), std::string::npos);
  // Nine lines less the season and region lines.
  EXPECT_EQ(lineCount, 7);
}

TEST(PopulationDescriptionTest, YearsToMonthsHaveNoAgeLine) {
  int16_t lineCount = 0;
  const CustomPopulation c = Choices({1}, {1}, {0, 1, 0, 0, 0}, {1}, {1}, {0, 0, 5, 6, 0});
  EXPECT_EQ(Describe(2, c, lineCount), "\r\nCustom demographics 1: Kids\r\nSex: M/\r\nRace(s): Hispanic/  " +
                                           std::string(27, '-') + "\r\n");
}

}  // namespace
}  // namespace acute
