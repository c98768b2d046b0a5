#include "platform/files/ItemStream.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/ItemReader.h"
#include "tests/support/TempFolder.h"

namespace files {
namespace {

// A file of several blocks, read through as singles, gives what the
// reader of the whole text gives: lines of varied length with the three
// kinds of line end, so that block ends fall inside lines and between the
// CR and the LF of a pair.
TEST(ItemStreamTest, ABlockAtATimeReadsAsTheWholeText) {
  std::string text;
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; text.size() < (size_t{1} << 20); ++i) {
    text += std::to_string(i) + "," + std::to_string(i % 97) + ".25";
    for (int k = 0; k < i % 5; ++k) text += ",-" + std::to_string(k) + "E-3";
    text += ends[i % 3];
  }
  testing_support::TempFolder dir;
  const std::string path = dir.Write("long.txt", text);
  ItemReader whole = ItemReader::FromText(text);
  ItemStream stream;
  ASSERT_TRUE(stream.Open(path).ok());
  size_t count = 0;
  while (!whole.AtEnd()) {
    ASSERT_FALSE(stream.AtEnd()) << "after " << count << " items";
    const float expected = whole.ReadSingle();
    ASSERT_EQ(stream.ReadSingle(), expected) << "item " << count;
    ++count;
  }
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_TRUE(stream.ok()) << stream.status().message();
  EXPECT_GT(count, size_t{150000});
}

TEST(ItemStreamTest, FailuresAreStickyAndEndTheReading) {
  testing_support::TempFolder dir;
  ItemStream stream;
  EXPECT_EQ(stream.Open(dir / "missing.txt").kind(), ErrorKind::kNotFound);
  EXPECT_TRUE(stream.AtEnd());

  ASSERT_TRUE(stream.Open(dir.Write("empty.txt", "")).ok());
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_EQ(stream.ReadLong(), 0);
  EXPECT_EQ(stream.status().kind(), ErrorKind::kPastEnd);

  ASSERT_TRUE(stream.Open(dir.Write("bad.txt", "1,2.5\r\nx,4\r\n")).ok());
  EXPECT_EQ(stream.ReadInteger(), 1);
  EXPECT_EQ(stream.ReadNumber(), 2.5);
  EXPECT_EQ(stream.ReadLong(), 0);
  EXPECT_EQ(stream.status().kind(), ErrorKind::kNotANumber);
  EXPECT_EQ(stream.ReadLong(), 0);  // nothing more is read
  EXPECT_TRUE(stream.AtEnd());
}

}  // namespace
}  // namespace files
