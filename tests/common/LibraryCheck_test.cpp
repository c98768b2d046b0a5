/*
 * Feeds small library texts to the record check and compares where it ends up. There are three
 * outcomes: a fault with its line, record and wording; a stop without a fault, which carries only
 * the line in stoppedAt; and a full read, where stoppedAt is 0. Because a stop also reports no
 * fault, a sound text has to be shown by both values together.
 */
#include "common/LibraryCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// The records after a subset's kind line, judged; the text starts on line 1.
LibraryFault Judge(const std::string& records, int16_t layout = kLibraryLayoutSubset) {
  return CheckLibraryRecords(files::ItemReader::FromText(records), layout);
}

// The tail shared by most records: three texts, a documentation count of 0 and the line end. A
// case puts number, type and parameters in front, so "2,1,3,1," makes record 2 of type 1 with low
// value 3 and high value 1.
const std::string kRecord = "\"d\",\"g\",\"s\",0\r\n";

TEST(LibraryCheckTest, EachFaultNamesItsLineAndRecord) {
  struct Case {
    const char* what;
    std::string records;
    int line, record;
    std::string fault;
  };
  const Case cases[] = {
      {"a number used twice", "5,0,1," + kRecord + "6,0,1," + kRecord + "5,0,2," + kRecord, 3, 5,
       "record 5 is used already at line 1"},
      {"a bound broken", "1,0,1," + kRecord + "2,1,3,1," + kRecord, 2, 2,
       "the high value of the uniform distribution is below its low value"},
      {"a table broken", "8,7,1,3,0,1,.5,2,.5,4," + kRecord, 1, 8,
       "its last two cumulative probabilities are equal, so the table cannot be continued past its last point"},
      {"a broken line explains a read that stops", "1,0,1,\"d\",\"g\",\"s,0\r\n2,0,1," + kRecord, 1, 1,
       "a quoted text is not closed on its line"},
      {"a record line read as documentation", "1,0,1,\"d\",\"g\",\"s\",2\r\n\"one\"\r\n2,0,1," + kRecord, 3, 1,
       "a documentation line holds more than one item, so the record's count of documentation lines does not match "
       "its lines"},
      {"an unclosed documentation line", "1,0,1,\"d\",\"g\",\"s\",1\r\n\"one\r\n", 2, 1,
       "a documentation line's quoted text is not closed on its line"},
      {"a negative count", "1,0,1,\"d\",\"g\",\"s\",-1\r\n", 1, 1, "its count of documentation lines is below 0"},
  };
  for (const Case& c : cases) {
    const LibraryFault f = Judge(c.records);
    EXPECT_EQ(f.line, c.line) << c.what;
    EXPECT_EQ(f.record, c.record) << c.what;
    EXPECT_EQ(f.what, c.fault) << c.what;
  }
  // A record of 0 means the fault belongs to no record, and the text then leaves the record part
  // out, as the second call shows.
  EXPECT_EQ(LibraryFaultText({3, 5, "record 5 is used already at line 1"}),
            " is invalid at line 3, record 5: record 5 is used already at line 1.");
  EXPECT_EQ(LibraryFaultText({3, 0, "a text holds a control character"}),
            " is invalid at line 3: a text holds a control character.");
}

// What the readers refuse in their own words stops the judgement without a
// fault, at the entry's line.
TEST(LibraryCheckTest, TheReadersOwnRefusalsStopTheJudgement) {
  const std::string records[] = {
      "1,0,1," + kRecord + "0,0,1," + kRecord,
      "1,0,1," + kRecord + "1001,0,1," + kRecord,
      "1,0,1," + kRecord + "-1\r\n3,0,1," + kRecord,
      "1,0,1," + kRecord + "x,0,1," + kRecord,
      "1,0,1," + kRecord + "2,17,1," + kRecord,
      "1,0,1," + kRecord + "2,7,1,21," + kRecord,
      "1,0,1," + kRecord + "2,3,1,2",
  };
  for (const std::string& r : records) {
    const LibraryFault f = Judge(r);
    EXPECT_FALSE(f.found()) << r;
    EXPECT_EQ(f.stoppedAt, 2) << r;
  }
}

TEST(LibraryCheckTest, SoundLayoutsHoldToTheEnd) {
  const std::string records[] = {
      "1,0,1," + kRecord + "2,0,1," + kRecord + "-1\r\n",     // the end mark
      "1,0,1," + kRecord + "\r\n\r\n",                        // blank lines at the end
      "1,0,2,\"Point\"\r\n\"A\",\"S\",0\r\n2,0,1," + kRecord,  // items on the next line
      "1,0,1,\"d\",\"g\",\"s\",2\r\n\"Measured at 3\" depth\"\r\nunquoted \"inside\"\r\n",
  };
  for (const std::string& r : records) {
    const LibraryFault f = Judge(r);
    EXPECT_FALSE(f.found()) << r << f.what;
    EXPECT_EQ(f.stoppedAt, 0) << r;
  }
  // The oldest layout: no codes, no documentation, a cumulative record without a table.
  EXPECT_EQ(Judge("1,0,2.5,\"Old\"\r\n2,7,3,\"No table\"\r\n", kLibraryLayoutStart).stoppedAt, 0);
}

}  // namespace
}  // namespace common
