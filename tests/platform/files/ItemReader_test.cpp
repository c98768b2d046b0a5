#include "platform/files/ItemReader.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace files {
namespace {

// Reads text items until the end and joins them with "|".
std::string AllItems(std::string text) {
  ItemReader r = ItemReader::FromText(std::move(text));
  std::string out;
  while (!r.AtEnd()) out += r.ReadItem() + "|";
  EXPECT_TRUE(r.ok()) << r.status().message();
  return out;
}

// The rest of a line passed over after a closing quote is kept in mind: the
// first quoted item followed by more than blanks before its comma or line
// end names its line (a quote inside the text), whatever is read after it.
TEST(ItemReaderTest, AQuotedItemFollowedByMoreThanBlanksIsNoted) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"\"a\"  ,\"b\"\t\r\n\"c\"\r\n", 0},
      {"\"two\r\nlines\" ,x\r\n", 0},
      {"1\r\n\"Field \"A\" trials\"\r\n\"x\" y\r\n", 2},
      {"\"two\r\nlines\"x\r\n", 2},
  };
  for (const Case& c : cases) {
    ItemReader r = ItemReader::FromText(c.text);
    while (!r.AtEnd()) r.ReadItem();
    EXPECT_EQ(r.QuotedItemOverrunLine(), c.line) << c.text;
  }
}

TEST(ItemReaderTest, TextItems) {
  struct Case {
    const char* text;
    const char* items;
  };
  const Case cases[] = {
      {"\"a,b\" ,x", "a,b|x|"},
      {"   padded item   ,next", "padded item|next|"},
      {"\t\"q\" rest is passed over, after", "q|after|"},
      {"one\r\ntwo\nthree\rfour", "one|two|three|four|"},
      {"a,,b", "a||b|"},
      {"\"two\r\nlines\",z", "two\r\nlines|z|"},
      {"\"\",\"\"\r\n", "||"},
      {"high \xe9\xff bytes", "high \xe9\xff bytes|"},
  };
  for (const Case& c : cases) EXPECT_EQ(AllItems(c.text), c.items) << c.text;
}

TEST(ItemReaderTest, NumberItems) {
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {" 1.5  2  0 ", {1.5, 2, 0}},
      {"-2 ,3", {-2, 3}},
      {"1\r\n2\n3", {1, 2, 3}},
      // Empty lines read as 0: that is how the readers skip them.
      {"\r\n\r\n 7 \r\n", {0, 0, 7}},
      {",5", {0, 5}},
      {"\"5\",6", {5, 6}},
      {"1E-05 -.5 1D2 +3", {1e-5, -0.5, 100, 3}},
  };
  for (const Case& c : cases) {
    ItemReader r = ItemReader::FromText(c.text);
    std::vector<double> got;
    while (!r.AtEnd()) got.push_back(r.ReadNumber());
    EXPECT_TRUE(r.ok()) << c.text << ": " << r.status().message();
    EXPECT_EQ(got, c.values) << c.text;
  }
}

// The header, commodity and food-form lines of a residue file, as the
// residue writer lays them out, read back item by item.
TEST(ItemReaderTest, ResidueFileLines) {
  ItemReader r = ItemReader::FromText(
      "\"Chem \"\"X\"\r\n"
      " .05 \r\n"
      "VIVU1, .5 \r\n"
      "NOEL,          1  2  3 \r\n"
      "03-14-2024/13:05:09\r\n"
      "-1  \"file comment\"\r\n"
      " 999  0 \r\n"
      " 12 \"01234567\",\"A1\", 1.5  1  1  2 \"Apple\", \"note\"\r\n"
      "     101 \"Apple, raw\", .25  1  1 \"\"\r\n");
  EXPECT_EQ(r.ReadItem(), "Chem ");  // the text ends at the next quote
  EXPECT_FLOAT_EQ(r.ReadSingle(), 0.05f);
  EXPECT_EQ(r.ReadItem(), "VIVU1");
  EXPECT_FLOAT_EQ(r.ReadSingle(), 0.5f);
  EXPECT_EQ(r.ReadItem(), "NOEL");
  EXPECT_EQ(r.ReadNumber(), 1);
  EXPECT_EQ(r.ReadNumber(), 2);
  EXPECT_EQ(r.ReadNumber(), 3);
  EXPECT_EQ(r.ReadItem(), "03-14-2024/13:05:09");
  EXPECT_EQ(r.ReadNumber(), -1);
  EXPECT_EQ(r.ReadItem(), "file comment");
  EXPECT_EQ(r.ReadNumber(), 999);
  EXPECT_EQ(r.ReadInteger(), 0);
  EXPECT_EQ(r.LineNumber(), 8);

  EXPECT_EQ(r.ReadInteger(), 12);
  EXPECT_EQ(r.ReadItem(), "01234567");
  EXPECT_EQ(r.ReadItem(), "A1");
  EXPECT_FLOAT_EQ(r.ReadSingle(), 1.5f);
  EXPECT_FLOAT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_FLOAT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_EQ(r.ReadInteger(), 2);
  EXPECT_EQ(r.ReadItem(), "Apple");
  EXPECT_EQ(r.ReadItem(), "note");

  EXPECT_EQ(r.ReadInteger(), 101);
  EXPECT_EQ(r.ReadItem(), "Apple, raw");
  EXPECT_FLOAT_EQ(r.ReadSingle(), 0.25f);
  EXPECT_FLOAT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_FLOAT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_EQ(r.ReadItem(), "");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_TRUE(r.ok()) << r.status().message();
}

// The entry line of a distribution list slot ends with its flag; with flag 1
// the whole next line is the comment.
TEST(ItemReaderTest, LineReadAfterNumberAtLineEnd) {
  ItemReader r = ItemReader::FromText(" 3  1  .5  2  1 \r\n  comment, with comma \r\n 4 ");
  for (double expected : {3.0, 1.0, 0.5, 2.0, 1.0}) EXPECT_EQ(r.ReadNumber(), expected);
  EXPECT_EQ(r.ReadLine(), "  comment, with comma ");
  EXPECT_EQ(r.ReadNumber(), 4);
  EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReaderTest, LinesAndCountLines) {
  ItemReader r = ItemReader::FromText(
      "Title line\r\n"
      "Data set=2\r\n"
      "N = 532 commodities\n"
      "12\r\n"
      "x=abc\r\n"
      "a=b=3\r\n"
      "\r\n"
      "last");
  EXPECT_EQ(r.ReadLine(), "Title line");
  EXPECT_EQ(r.ReadCountLine(), 2);
  EXPECT_EQ(r.ReadCountLine(), 532);
  EXPECT_EQ(r.ReadCountLine(), 12);  // without "=", the whole line
  EXPECT_EQ(r.ReadCountLine(), 0);   // no number after "="
  EXPECT_EQ(r.ReadCountLine(), 0);   // the text after the first "="
  EXPECT_EQ(r.LineNumber(), 7);
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_EQ(r.ReadLine(), "last");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_TRUE(r.ok());
}

// The decimal text is rounded once, to the single: 1.0000000596046448 lies
// just above the midpoint of 1 and the next single, but its nearest double
// is that midpoint, which would round (to even) down to 1.
TEST(ItemReaderTest, SingleRoundedOnceFromText) {
  ItemReader r = ItemReader::FromText("1.0000000596046448 .1 1E-50");
  EXPECT_EQ(r.ReadSingle(), std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(r.ReadSingle(), 0.1f);
  EXPECT_EQ(r.ReadSingle(), 0.0f);  // below the single's range
  EXPECT_TRUE(r.ok()) << r.status().message();
}

// A number written plainly (sign, digits, point) reads as the same number
// written with an exponent, whose reading takes the general rule; at the
// ends of the single's range too.
TEST(ItemReaderTest, PlainNumbersReadAsWithAnExponent) {
  const std::string plain[] = {"0",   "-0",   "-0.0", "5.",  ".5",  "-.5", "0.1", "123456789.123456789",
                               "16777217", "0.3333333333333333333333", "1" + std::string(39, '0'),
                               "0." + std::string(50, '0') + "1"};
  for (const std::string& text : plain) {
    ItemReader a = ItemReader::FromText(text + "," + text);
    ItemReader b = ItemReader::FromText(text + "E0," + text + "E0");
    const double number = a.ReadNumber();
    EXPECT_EQ(number, b.ReadNumber()) << text;
    EXPECT_FALSE(number == 0 && std::signbit(number)) << text << ": 0 has no sign";
    EXPECT_EQ(a.ReadSingle(), b.ReadSingle()) << text;
    EXPECT_EQ(a.status().kind(), b.status().kind()) << text;
  }
}

TEST(ItemReaderTest, IntegersRoundHalfToEven) {
  ItemReader r = ItemReader::FromText("2.5 3.5 -2.5 32767 -32768 70000");
  EXPECT_EQ(r.ReadInteger(), 2);
  EXPECT_EQ(r.ReadInteger(), 4);
  EXPECT_EQ(r.ReadInteger(), -2);
  EXPECT_EQ(r.ReadInteger(), 32767);
  EXPECT_EQ(r.ReadInteger(), -32768);
  EXPECT_EQ(r.ReadLong(), 70000);
  EXPECT_TRUE(r.ok());
}

TEST(ItemReaderTest, BadInputGivesStatus) {
  enum Read { kItem, kNumber, kSingle, kInteger, kLine };
  struct Case {
    const char* text;
    int numbers_before;  // read as numbers, successfully, first
    Read read;
    ErrorKind kind;
    const char* where;  // in the message
  };
  const Case cases[] = {
      {"\"no closing quote\r\nmore", 0, kItem, ErrorKind::kUnterminatedQuote, "line 1"},
      {"1\r\n\"open", 1, kNumber, ErrorKind::kUnterminatedQuote, "line 2"},
      {" 1\r\n\r\n  NOEL  ", 2, kNumber, ErrorKind::kNotANumber, "line 3"},
      {"12abc", 0, kNumber, ErrorKind::kNotANumber, "\"12abc\""},
      {"1.2.3", 0, kSingle, ErrorKind::kNotANumber, "line 1"},
      {"", 0, kNumber, ErrorKind::kPastEnd, "line 1"},
      {"5\r\n", 1, kItem, ErrorKind::kPastEnd, "line 2"},
      {"", 0, kLine, ErrorKind::kPastEnd, "line 1"},
      {"40000", 0, kInteger, ErrorKind::kOutOfRange, "40000"},
      {"1E39", 0, kSingle, ErrorKind::kOutOfRange, "1E39"},
  };
  for (const Case& c : cases) {
    ItemReader r = ItemReader::FromText(c.text, "bad.txt");
    for (int i = 0; i < c.numbers_before; ++i) r.ReadNumber();
    ASSERT_TRUE(r.ok()) << c.text;
    switch (c.read) {
      case kItem: EXPECT_EQ(r.ReadItem(), ""); break;
      case kNumber: EXPECT_EQ(r.ReadNumber(), 0); break;
      case kSingle: EXPECT_EQ(r.ReadSingle(), 0); break;
      case kInteger: EXPECT_EQ(r.ReadInteger(), 0); break;
      case kLine: EXPECT_EQ(r.ReadLine(), ""); break;
    }
    EXPECT_EQ(r.status().kind(), c.kind) << c.text;
    EXPECT_NE(r.status().message().find("bad.txt"), std::string::npos) << c.text;
    EXPECT_NE(r.status().message().find(c.where), std::string::npos)
        << c.text << ": " << r.status().message();
    EXPECT_TRUE(r.AtEnd()) << "a failed reader must end read loops: " << c.text;
  }
}

TEST(ItemReaderTest, FailureIsStickyUntilCleared) {
  ItemReader r = ItemReader::FromText("1 x 3\r\n4");
  EXPECT_EQ(r.ReadNumber(), 1);
  EXPECT_EQ(r.ReadNumber(), 0);
  EXPECT_EQ(r.status().kind(), ErrorKind::kNotANumber);
  EXPECT_EQ(r.ReadNumber(), 0);  // nothing more is read
  EXPECT_EQ(r.ReadLine(), "");
  EXPECT_EQ(r.status().kind(), ErrorKind::kNotANumber);  // the first failure stays
  r.ClearStatus();
  EXPECT_EQ(r.ReadNumber(), 3);  // after the item that failed
  EXPECT_EQ(r.ReadNumber(), 4);
  EXPECT_TRUE(r.ok());
}

TEST(ItemReaderTest, OpensFilesByTheirPathRules) {
  testing_support::TempFolder dir;
  dir.Write("Sub/PelqSupport.txt", "Title\r\nflag=2\r\n");
  ItemReader r;
  ASSERT_TRUE(r.Open(dir.path() + "\\sub\\pelqsupport.TXT").ok());
  EXPECT_EQ(r.ReadLine(), "Title");
  EXPECT_EQ(r.ReadCountLine(), 2);
  EXPECT_TRUE(r.AtEnd());

  EXPECT_EQ(r.Open(dir / "missing.txt").kind(), ErrorKind::kNotFound);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.Open(dir / "Sub").kind(), ErrorKind::kNotFound);  // a folder
}

}  // namespace
}  // namespace files

namespace files {
namespace {

// A keyword is told from a quoted text that reads the same.
TEST(ItemReaderTest, NextItemQuotedLooksWithoutReading) {
  ItemReader r = ItemReader::FromText("  \"START7\",START7\r\n\r\n");
  EXPECT_TRUE(r.NextItemQuoted());
  EXPECT_EQ(r.ReadItem(), "START7");
  EXPECT_FALSE(r.NextItemQuoted());
  EXPECT_EQ(r.ReadItem(), "START7");
  EXPECT_FALSE(r.NextItemQuoted());
  EXPECT_EQ(r.ReadItem(), "");
  EXPECT_FALSE(r.NextItemQuoted());
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace files
