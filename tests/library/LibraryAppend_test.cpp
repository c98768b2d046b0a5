/*
 * Runs the two checks made before an append, one for library files and one for cumulative
 * distribution files, and then the pass that loads the latter. All input is text in memory under
 * the file name "F", which the expected messages repeat. A check answers with a status, a message
 * with its title, and counts: status 0 is accepted, 2 is a refused file, and 1 is what more than
 * 500 tables give. The load test runs the check on the same text first, then looks at the tables
 * that loading changed.
 */
#include "library/LibraryAppend.h"

#include <gtest/gtest.h>

#include "platform/ui/Constants.h"
#include "tests/library/EmptyTables.h"

namespace library {
namespace {

// The tables are made anew for each call, so no case sees what another left. The kind decides
// which header lines count as valid: a RESIDUEMASTER file is refused for kContact.
AppendCheck PreCheck(const std::string& text, int16_t kind = kContact, bool embedded = false) {
  return ReadLibraryForAppend(EmptyTables(kind, embedded), files::ItemReader::FromText(text, "F"), "F");
}

// This check takes no library tables, so its answer rests on the text alone.
AppendCheck CdlCheck(const std::string& text) {
  return ReadCumDistLibrary(files::ItemReader::FromText(text, "F"), "F");
}

// The tail shared by the records here: three quoted texts and a count of documentation lines. With
// the count at 0, the next record starts on the very next line.
const std::string kEntry = "\"d\",\"g\",\"s\",0\r\n";

TEST(AppendPreCheckTest, CountsEntriesTablesAndTheHighestRecord) {
  // Record 2 is of type 7 with two pairs, (0,1) and (1,5), and is the one cumulative table
  // counted. Record 4 comes last, yet the highest is 9: it is the largest number met, not the last
  // one.
  const AppendCheck c = PreCheck("\"doc\"\r\nCONTACTSUBSET\r\n2,7,1,2,0,1,1,5," + kEntry + "9,0,1," + kEntry +
                                 "4,13,\"x.SCN\",2," + kEntry);
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.entries, 3);
  EXPECT_EQ(c.cumulative, 1);
  EXPECT_EQ(c.highest, 9);
  // Under a START header the type 7 record has no pairs of its own and adds nothing to the table
  // count.
  EXPECT_EQ(PreCheck("START\r\n1,7,3,\"old\"\r\n2,0,1,\"d\"\r\n").cumulative, 0);
}

// Messages are compared whole, so a change of wording or spacing in the check fails here.
TEST(AppendPreCheckTest, Messages) {
  const std::string title = "Reading Contact File for Append";
  std::string twelve = "CONTACTMASTER\r\n";
  // Twelve good records put ahead of a bad number. An out-of-range number then reports the last
  // valid record, 12, whereas a bad number in the first record gets a message of its own.
  for (int r = 1; r <= 12; ++r) twelve += std::to_string(r) + ",0,1," + kEntry;
  const struct {
    const char* what;
    std::string text;
    int16_t kind;
    std::string message;
    std::string title;
  } cases[] = {
      {"residue master into contact", "RESIDUEMASTER\r\n1,0,1," + kEntry, kContact,
       "F is not a valid Contact Library file.", "Warning"},
      {"type 15", "CONTACTMASTER\r\n1,15,2,3," + kEntry, kContact,
       "Contact file F is invalid. Distribution type for record number 1 must be between 0 and 14.F was not "
       "completely loaded.",
       title},
      {"record 0 first", "CONTACTMASTER\r\n0,0,1," + kEntry, kContact,
       "Contact file F is invalid. First record number must be between 1 and 1000. F was not completely loaded.",
       title},
      {"1500 after 12", twelve + "1500,0,1," + kEntry, kContact,
       "Contact file F is invalid. Last valid record number was 12F was not completely loaded.", title},
      {"-5 after 12", twelve + "-5,0,1," + kEntry, kContact,
       "Contact file F is invalid. Last valid record number was 12F was not completely loaded.", title},
      {"cut short", "CONTACTMASTER\r\n1,0,1," + kEntry + "2,3,1", kContact,
       "Contact file F is invalid at record number 2", title},
      {"21 pairs", "CONTACTMASTER\r\n1,7,1,21,0,1,1,2," + kEntry, kContact,
       "Contact file F is invalid at record number 1", title},
      // -1 is no end mark: the records after it would go without a word.
      {"-1 after 5", "CONTACTSUBSET\r\n1,0,1," + kEntry + "5,0,1," + kEntry + "-1,0,1.2," + kEntry + "7,0,1," + kEntry,
       kContact, "Contact file F is invalid. Last valid record number was 5F was not completely loaded.", title},
      {"a description's closing quote lost",
       "CONTACTMASTER\r\n9,8,1,2,0,\"Product of 1 and 2,\"E\",\"\",0\r\n10,0,1," + kEntry, kContact,
       "Contact file F is invalid at line 2, record 9: a quoted text is followed by more than a comma. F was not "
       "completely loaded.",
       title},
      {"a garbled old group code", "CONTACTLIB\r\n1,1,1,2,\"Old uniform\",\"O\"G\x07\",1\r\n\"doc\"\r\n", kContact,
       "Contact file F is invalid at line 2, record 1: a text holds a control character. F was not completely "
       "loaded.",
       title},
      {"a record without its documentation count", "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s\"\r\n2,0,1," + kEntry,
       kContact,
       "Contact file F is invalid at line 3, record 1: a documentation line holds more than one item, so the "
       "record's count of documentation lines does not match its lines. F was not completely loaded.",
       title},
      {"a probability below 0", "RESIDUESUBSET\r\n8,7,1,3,0,1,-1,2.5,1,4," + kEntry, kResidue,
       "Residue file F is invalid at line 2, record 8: its cumulative probabilities leave 0 to 1 or fall. F was not "
       "completely loaded.",
       "Reading Residue File for Append"},
      {"residue subset", "RESIDUESUBSET\r\n1,16,2,3," + kEntry, kResidue,
       "Residue file F is invalid. Distribution type for record number 1 must be between 0 and 14.F was not "
       "completely loaded.",
       "Reading Residue File for Append"},
  };
  // Each case must be refused with status 2; the label names the failing case in the test output.
  for (const auto& c : cases) {
    const AppendCheck check = PreCheck(c.text, c.kind);
    EXPECT_EQ(check.status, 2) << c.what;
    EXPECT_EQ(check.message, c.message) << c.what;
    EXPECT_EQ(check.title, c.title) << c.what;
  }
  // Embedded tables stop at type 11, so type 12 is refused here although the other tables allow
  // types up to 14.
  const AppendCheck embedded = PreCheck("CONTACTMASTER\r\n1,12,.5," + kEntry, kContact, true);
  EXPECT_EQ(embedded.message,
            "Contact file F is invalid. Distribution type for record number 1 must be between 0 and 11.F was not "
            "completely loaded.");
}

// Record numbers may go up to 1000, so 501 records are fine in themselves; it is the 501st
// cumulative table that passes the limit. This gives status 1 and a different title.
TEST(AppendPreCheckTest, MoreThanFiveHundredTables) {
  std::string text = "CONTACTMASTER\r\n";
  for (int r = 1; r <= 501; ++r) text += std::to_string(r) + ",7,1,2,0,1,1,2," + kEntry;
  const AppendCheck c = PreCheck(text);
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.title, "Reading Existing Contact File");
}

std::string Cdl(const std::string& entries) { return "notes\r\nmore notes\r\nSTART-CDL\r\n" + entries; }

// An entry is a number, a description, a count of pairs, then percentile and amount pairs.
// Percentiles must start at 0, rise at each step and end at 100; amounts may stay level but not
// fall or be negative.
TEST(CumDistCheckTest, PairRules) {
  // Start of the messages for an error in record 2, which follows a good record 1.
  const std::string a = "Cumulative Distribution file F is invalid at record number 2.";
  const std::string tail = "  Cumulative distribution library was not completely loaded.";
  // Some cases also fix which rule speaks first. A single pair at percentile 10 is reported for
  // not starting at 0, not for having one point. A count of 21 with one pair behind it is reported
  // for the count, not as a file cut short.
  const struct {
    std::string entries;
    std::string message;  // "" accepted
  } cases[] = {
      // A single pair, and two last pairs at 100, make tables a library
      // cannot draw from past their last point.
      {"1,\"one\",1,0,2.5\r\n",
       "Cumulative Distribution file F is invalid at line 4, record 1: its cumulative table has one point only." +
           tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",1,10,2.5\r\n", a + " The first percentile is not 0." + tail},
      {"1,\"a\",3,0,1,50,1,100,3\r\n", ""},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",4,0,1,50,2,50,3,100,4\r\n",
       a + " The 3th percentile is not greater than the previous percentile." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",3,0,2,60,1,100,3\r\n", a + " The 2th amount is less than the previous amount." + tail},
      {"1,\"a\",4,0,1,40,2,100,3,100,4\r\n",
       "Cumulative Distribution file F is invalid at line 4, record 1: its last two cumulative probabilities are "
       "equal, so the table cannot be continued past its last point." + tail},
      {"1,\"a\",3,0,-1,50,1,100,3\r\n",
       "Cumulative Distribution file F is invalid at line 4, record 1: a cumulative amount is below 0." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",2,0,1,90,2\r\n", a + " The last percentile is not 100." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",3,0,1,150,2,100,3\r\n",
       "Cumulative Distribution file F is invalid at line 5, record 2: its cumulative probabilities leave 0 to 1 or "
       "fall." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",21,0,1\r\n",
       a + " Number of observations in each cumulative distribution must be between 1 and 20." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\",3,0,1,50", a + tail},
      {"0,\"a\",1,0,1\r\n",
       "Cumulative Distribution file F is invalid. First record number must be between 1 and 500. " + tail},
      // Lines the item reads would pass over or read across.
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\"x,1,0,1\r\n",
       "Cumulative Distribution file F is invalid at line 5, record 2: a quoted text is followed by more than a "
       "comma." + tail},
      {"1,\"a\",2,0,1,100,2\r\n2,\"b\x02\",1,0,1\r\n",
       "Cumulative Distribution file F is invalid at line 5, record 2: a text holds a control character." + tail},
      // An entry's items may run over several lines.
      {"1,\"a\",3\r\n0,0.5\r\n50,1.25\r\n100,2\r\n", ""},
  };
  for (const auto& c : cases) {
    const AppendCheck check = CdlCheck(Cdl(c.entries));
    EXPECT_EQ(check.message, c.message) << c.entries;
    // An empty expected message stands for acceptance, so the expected status follows from it.
    EXPECT_EQ(check.status, c.message.empty() ? 0 : 2) << c.entries;
  }
  // The title depends on the failure: an entry cut short has one title, a broken pair rule
  // another.
  EXPECT_EQ(CdlCheck(Cdl("1,\"a\",2,0,1,100,2\r\n2,\"b\",3,0,1,50")).title, "Cumulative Distribution File");
  EXPECT_EQ(CdlCheck(Cdl("1,\"a\",2,0,1,100,2\r\n2,\"b\",1,10,1\r\n")).title, "Reading Cumulative Distribution File");
}

TEST(CumDistCheckTest, RecordNumbers) {
  std::string twelve;
  for (int n = 1; n <= 12; ++n) twelve += std::to_string(n) + ",\"d\",2,0,1,100,2\r\n";
  // One number just above the limit of 500 and one below 1. Neither replaces 12 as the last valid
  // record.
  for (const char* bad : {"501", "-4"}) {
    const AppendCheck c = CdlCheck(Cdl(twelve + bad + ",\"d\",2,0,1,100,2\r\n"));
    EXPECT_EQ(c.message,
              "Cumulative Distribution file F is invalid. Last valid function record number was 12.  Cumulative "
              "distribution library was not completely loaded.")
        << bad;
  }
  // Gaps in the numbering are allowed, so the number of entries (3) and the highest record (300)
  // differ.
  const AppendCheck gaps = CdlCheck(Cdl("1,\"a\",2,0,1,100,2\r\n2,\"b\",2,0,1,100,2\r\n300,\"c\",2,0,1,100,2\r\n"));
  EXPECT_EQ(gaps.entries, 3);
  EXPECT_EQ(gaps.highest, 300);
  // Without a START-CDL line the file is refused as a whole, under the title "Warning".
  const AppendCheck none = CdlCheck("no section here\r\n");
  EXPECT_EQ(none.message, "F is not a valid Cumulative Distribution Library file.");
  EXPECT_EQ(none.title, "Warning");
}

// Numbers in the file are not kept. With 40 records and 5 tables present, entries 1 and 2 become
// records 41 and 42 with tables 6 and 7.
TEST(CumDistCheckTest, TheLoadPassAddsTablesAboveTheHighestRecord) {
  LibraryTables t = EmptyTables();
  t.g_HighestRecord = 40;
  t.g_NumCumDists = 5;
  const std::string text = Cdl("1,\"first\",3,0,1,50,2,100,3\r\n2,\"second\",3,0,4,50,5,100,6\r\n");
  // Loading follows only a passed check; the ASSERT ends the test otherwise.
  ASSERT_EQ(CdlCheck(text).status, 0);
  ASSERT_TRUE(LoadCumDistLibrary(t, files::ItemReader::FromText(text, "F")));
  EXPECT_EQ(t.g_HighestRecord, 42);
  EXPECT_EQ(t.g_NumCumDists, 7);
  EXPECT_EQ(t.g_LibType[41], kTypeCumulative);
  // Parameter 1 of a loaded record is its table number and parameter 2 its number of points, which
  // is how a record finds its rows.
  EXPECT_EQ(t.g_LibParam[41][1], 6);
  EXPECT_EQ(t.g_LibParam[42][1], 7);
  EXPECT_EQ(t.g_LibParam[42][2], 3);
  EXPECT_EQ(t.g_LibDesc[42], "second");
  // Percentiles are stored as the file gives them, 50 and not 0.5. Point 2 of table 7 comes from
  // the pair (50,5) and point 3 from (100,6).
  EXPECT_EQ(t.g_LibCumPct[7][2], 50);
  EXPECT_EQ(t.g_LibCumAmt[7][3], 6);
}

}  // namespace
}  // namespace library
