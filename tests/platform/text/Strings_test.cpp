#include "platform/text/Strings.h"

#include <gtest/gtest.h>

namespace strings {
namespace {

TEST(StringsTest, TrimTakesBlanksOnly) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
}

TEST(StringsTest, UpperCaseAndComparisonWithoutCase) {
  EXPECT_EQ(UpperCase("ab.R08 \xe9"), "AB.R08 \xe9");
  EXPECT_TRUE(SameWithoutCase("/Data/Old.R98", "/DATA/old.r98"));
  EXPECT_FALSE(SameWithoutCase("/Data/Old.R98", "/Data/Old.R98 "));
}

}  // namespace
}  // namespace strings
