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

// Every kind of line break a box's text can hold ends one line, and no
// character of the lines is lost with it.
TEST(StringsTest, SplitLinesEndsALineAtEveryKindOfLineBreak) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {""}},
      {"ab", {"ab"}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"ab\r\n", {"ab", ""}},
      {"ab\ncd", {"ab", "cd"}},              // a lone LF
      {"ab\rcd", {"ab", "cd"}},              // a lone CR: the next character stays
      {"ab\n\rcd", {"ab", "", "cd"}},        // LF CR is two breaks
      {"a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
      {"\r\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace strings
