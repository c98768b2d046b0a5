#include "common/LibraryRecordLayout.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(LibraryRecordLayoutTest, PlainParameterItemsOfEachType) {
  // Types 0 to 16, then two outside the range.
  const int expected[] = {1, 2, 2, 3, 3, 3, 0, 0, 3, 3, 2, 2, 1, 0, 3, 2, 2};
  for (int16_t type = 0; type <= 16; ++type) EXPECT_EQ(LibraryParamCount(type), expected[type]) << type;
  EXPECT_EQ(LibraryParamCount(-1), 0);
  EXPECT_EQ(LibraryParamCount(17), 0);
}

}  // namespace
}  // namespace common
