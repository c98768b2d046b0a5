// The cut to three decimals of the schedule windows' percents.  The
// figures were worked with single-precision arithmetic in
// cut_reference.py beside this test.
#include "treatment/ScheduleDays.h"

#include <gtest/gtest.h>

namespace treatment {
namespace {

TEST(ScheduleDaysTest, PercentsAreCutToThreeDecimals) {
  const struct {
    float typed;
    float cut;
  } kCases[] = {{50, 50},          {14.28f, 14.28f}, {33.333f, 33.333f}, {33.3334f, 33.333f},
                {33.3339f, 33.334f}, {99.999f, 99.999f}, {0.0005f, 0},     {12.3456f, 12.345f}};
  for (const auto& c : kCases) EXPECT_EQ(CutToThousandths(c.typed), c.cut) << c.typed;
}

TEST(ScheduleDaysTest, CutSumsCompareWithAHundred) {
  const auto sum = [](std::initializer_list<float> percents) {
    float s = 0;
    for (float p : percents) s += CutToThousandths(p);
    return CutToThousandths(s);
  };
  EXPECT_EQ(sum({14.28f, 14.28f, 14.28f, 14.28f, 14.28f, 14.28f, 14.32f}), 100.0f);
  EXPECT_EQ(sum({33.333f, 33.333f, 33.334f}), 100.0f);
  EXPECT_EQ(sum({33.3333f, 33.3333f, 33.3334f}), 99.999f);
  EXPECT_EQ(sum({99.999f}), 99.999f);
}

}  // namespace
}  // namespace treatment
