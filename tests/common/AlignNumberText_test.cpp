#include "common/AlignNumberText.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct Case {
  const char* mask;
  const char* number;
  const char* aligned;
};

class AlignNumberTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(AlignNumberTextTest, Aligns) {
  const Case& c = GetParam();
  EXPECT_EQ(AlignNumberText(c.mask, c.number), c.aligned) << c.mask << " " << c.number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlignNumberTextTest,
    ::testing::Values(Case{"##.###", "1.5", " 1.500"}, Case{"##.###", "12.25", "12.250"},
                      Case{"##.###", ".5", " 0.500"}, Case{"##.###", ".", " 0.000"},
                      Case{"##.###", "-1.5", "-1.500"}, Case{"##.###", "123.5", "123.5"},
                      Case{"####", "12", "  12"}, Case{"####", "", "   0"},
                      Case{"####", "12345", "12345"},
                      // Surplus decimals are cut, not rounded.
                      Case{"##.#", "1.25", " 1.2"},
                      // A mask that starts with its point.
                      Case{".###", ".5", ".500"}, Case{"#.###", ".0523", "0.052"},
                      // Scientific texts aligned on a decimal mask.
                      Case{"###.######", "1.23E-05", "  1.23E-05"}));

}  // namespace
}  // namespace common

namespace common {
namespace {

// The report columns: the value formatted with the mask, then lined up.
TEST(AlignedNumberTest, ReportColumns) {
  EXPECT_EQ(AlignedNumber("###.######", 0.001f), "  0.001000");
  EXPECT_EQ(AlignedNumber("###,###.#", 2.0f), "      2.0");
  EXPECT_EQ(AlignedNumber("#,###,###", 999999.4f), "  999,999");
  EXPECT_EQ(AlignedNumber("###.######", 1000.0f), "1000.");
  EXPECT_EQ(AlignedScientific("###.######", 0.0000123f), "  1.23E-05");
}

}  // namespace
}  // namespace common
