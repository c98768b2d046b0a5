#include "common/LibraryRecordLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace common {
namespace {

TEST(LibraryRecordLayoutTest, PlainParameterItemsOfEachType) {
  // Types 0 to 16, then two outside the range.
  const int expected[] = {1, 2, 2, 3, 3, 3, 0, 0, 3, 3, 2, 2, 1, 0, 3, 2, 2};
  for (int16_t type = 0; type <= 16; ++type) EXPECT_EQ(LibraryParamCount(type), expected[type]) << type;
  EXPECT_EQ(LibraryParamCount(-1), 0);
  EXPECT_EQ(LibraryParamCount(17), 0);
}

TEST(LibraryRecordLayoutTest, CumulativeProbabilitiesLieInZeroToOneAndNeverFall) {
  struct Case { std::vector<float> probabilities; bool holds; };
  const Case cases[] = {
      {{0.0f, 0.5f, 1.0f}, true},
      {{0.2f, 0.2f, 0.9f}, true},   // equal neighbours: a step of no width
      {{}, true},
      {{0.0f, -1.0f, 1.0f}, false},  // below 0
      {{0.0f, 0.5f, 1.5f}, false},   // above 1
      {{0.0f, 0.7f, 0.4f}, false},   // falls
      {{0.0f, std::numeric_limits<float>::quiet_NaN()}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CumulativeProbabilitiesHold(c.probabilities), c.holds) << ::testing::PrintToString(c.probabilities);
  }
}

}  // namespace
}  // namespace common
