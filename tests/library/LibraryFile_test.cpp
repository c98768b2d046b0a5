/*
 * Checks the text form of a library: tables are written with EncodeLibraryFile, text is read with
 * ReadLibraryText, or both in turn. The tests start from EmptyTables, fill them by hand or from a
 * text literal, and compare table entries, written text or the outcome's status, message and
 * title. The writer tests pin entry layout, documentation limits and the notes on what was cut.
 * The reader tests pin the damage messages, what a refused read leaves behind, the older contact
 * layouts and the shifting of numbers on append. Parameters and pairs count from 1; slot 0 is a
 * filler.
 */
#include "library/LibraryFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Constants.h"
#include "tests/library/EmptyTables.h"

namespace library {
namespace {

// Names the reader F and passes the same name for the messages, which is why the expected texts
// say "file F". With append set, the file's record numbers are shifted behind those already in t.
LibraryReadOutcome Read(LibraryTables& t, const std::string& text, bool append = false) {
  files::ItemReader in = files::ItemReader::FromText(text, "F");
  return ReadLibraryText(t, in, "F", append);
}

// Fills type and parameters directly, with no check and no table behind them: a type 7 record
// still needs its percentages, amounts and the table count set by the caller. The highest record
// only rises, so records can be put in any order.
void Put(LibraryTables& t, int r, int16_t type, float p1, float p2 = 0, float p3 = 0) {
  t.g_LibType[r] = type;
  t.g_LibParam[r] = {0, p1, p2, p3};
  if (r > t.g_HighestRecord) t.g_HighestRecord = static_cast<int16_t>(r);
}

// Selection handed to the writer: slot 0 set to 1 takes the whole library, while slot r picks
// record r, as {0, 0, 0, 0, 1} picks record 4 alone in EntriesAsWritten.
const std::vector<int16_t> kAll = {1};

// ------------------------------------------------------------ round trip

TEST(LibraryFileTest, ReadWriteReadKeepsEveryField) {
  LibraryTables t = EmptyTables();
  // Type n lands in record n + 3, so records 3 to 19 hold types 0 to 16. A later check on record 8
  // therefore looks at type 5, whose first parameter is 0.1f * 6.
  for (int16_t type = 0; type <= 16; ++type) Put(t, type + 3, type, 0.1f * static_cast<float>(type + 1), 2, 3);
  // Within the entry form's bounds: a record to name, a probability.
  Put(t, 11, 8, 1, 2, 3);
  Put(t, 15, 12, .5f);
  Put(t, 17, 14, .5f, 2, 3);
  Put(t, 40, 7, 1, 3);  // a second table
  t.g_NumCumDists = 2;
  // Percentages are held as 0 to 100 but written as fractions of 1, so 33.3 must survive the
  // change of scale both ways as the same float.
  const float pct[] = {0, 33.3f, 100};
  for (int j = 1; j <= 3; ++j) {
    t.g_LibCumPct[1][j] = pct[j - 1];
    // The float just above 1 is about 1.00000012. Seven significant digits would print it as 1, so
    // the exact comparison after reading fails if the writer gives too few digits.
    t.g_LibCumAmt[1][j] = std::nextafter(1.0f, 2.0f) * static_cast<float>(j);
    // Table 2 ends at about 33.3: a table may end below 100 as long as its percentages do not fall
    // and the last two differ.
    t.g_LibCumPct[2][j] = pct[j - 1] / 3;
    t.g_LibCumAmt[2][j] = 1.0f / 3.0f * static_cast<float>(j);
  }
  t.g_LibParam[10] = {0, 1, 3, 0};  // record 10 is the type-7 entry of table 1
  // Put gave record 40 table 1; it is moved to table 2 here and keeps its count of 3 pairs.
  t.g_LibParam[40][1] = 2;
  t.g_LibFileRef[9] = "c:\\data\\Contact1.CDF";
  t.g_LibFileRef[16] = "Other.SCN";
  // A double quote inside the text would end the quoted item early, so the writer puts single
  // quotes in its place and the text comes back changed.
  t.g_LibDesc[3] = "A \"quoted\" word";
  t.g_LibGroup[3] = " G1 ";
  t.g_LibSource[3] = "S";
  // Indentation, trailing blanks and the empty last lines are lost on the way: this comes back as
  // two trimmed lines with no break at the end.
  t.g_LibRecDoc[3] = "line 1\r\n  line 2  \r\n\r\n";
  t.g_LibExtract[3] = 1;
  const std::string doc = "File doc\r\nsecond line\r\n";
  const std::string first = EncodeLibraryFile(t, kAll, doc);

  LibraryTables back = EmptyTables();
  EXPECT_EQ(Read(back, first).status, 0);
  EXPECT_EQ(back.g_HighestRecord, 40);
  EXPECT_EQ(back.g_LibFileDoc, doc);
  EXPECT_EQ(back.g_LibDesc[3], "A 'quoted' word");
  EXPECT_EQ(back.g_LibGroup[3], " G1 ");  // blanks inside the quotes of a code stay
  EXPECT_EQ(back.g_LibRecDoc[3], "line 1\r\nline 2");
  EXPECT_EQ(back.g_LibExtract[3], 0);
  EXPECT_EQ(back.g_LibFileRef[9], "c:\\data\\Contact1.CDF");
  EXPECT_EQ(back.g_LibFileRef[16], "Other.SCN");
  EXPECT_EQ(back.g_LibParam[16][2], 2);
  for (int r = 3; r <= 19; ++r) EXPECT_EQ(back.g_LibType[r], r - 3) << r;
  EXPECT_EQ(back.g_LibType[20], kEmpty);
  // Parameters with no meaning for the type are not written and read 0.
  EXPECT_EQ(back.g_LibParam[3][2], 0);
  EXPECT_EQ(back.g_LibParam[8][3], 3);
  EXPECT_EQ(back.g_LibParam[8][1], 0.6f);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(back.g_LibCumPct[1][j], t.g_LibCumPct[1][j]) << j;
    EXPECT_EQ(back.g_LibCumAmt[1][j], t.g_LibCumAmt[1][j]) << j;
    EXPECT_EQ(back.g_LibCumPct[2][j], t.g_LibCumPct[2][j]) << j;
    EXPECT_EQ(back.g_LibCumAmt[2][j], t.g_LibCumAmt[2][j]) << j;
  }
  back.g_LibState = kMaster;
  const std::string second = EncodeLibraryFile(back, kAll, back.g_LibFileDoc);
  LibraryTables again = EmptyTables();
  EXPECT_EQ(Read(again, second).status, 0);
  // Quotes and blanks were settled by the first pass, so from here on reading and writing again
  // must reproduce the text byte for byte.
  EXPECT_EQ(EncodeLibraryFile(again, kAll, again.g_LibFileDoc), second);
}

TEST(LibraryFileTest, CumulativeTablesAreNumberedInFileOrder) {
  // A type 7 entry holds record, type, table, pair count, the pairs, three quoted texts and the
  // count of documentation lines. The table numbers 9, 4 and 1 are disregarded: the reader gives
  // out 1, 2 and 3 as it meets the tables and stores that number in parameter 1.
  LibraryTables t = EmptyTables();
  const LibraryReadOutcome read = Read(t,
                                       "CONTACTMASTER\r\n"
                                       "2,7,9,2,0,1,1,5,\"a\",\"\",\"\",0\r\n"
                                       "5,0,1,\"b\",\"\",\"\",0\r\n"
                                       "6,7,4,2,0,3,1,6,\"c\",\"\",\"\",0\r\n"
                                       "9,7,1,2,0,4,1,7,\"d\",\"\",\"\",0\r\n");
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.tables, 3);
  EXPECT_EQ(t.g_LibParam[2][1], 1);
  EXPECT_EQ(t.g_LibParam[6][1], 2);
  EXPECT_EQ(t.g_LibParam[9][1], 3);
  EXPECT_EQ(t.g_LibCumPct[2][2], 100);
  EXPECT_EQ(t.g_LibCumAmt[3][2], 7);
}

// ------------------------------------------------------------ writing

TEST(LibraryFileTest, FileDocumentationKeepsAThousandLines) {
  LibraryTables t = EmptyTables();
  std::string exact;
  for (int i = 1; i <= 1000; ++i) exact += (i > 1 ? "\r\n" : "") + std::to_string(i);
  EncodeNotes notes;
  std::string text = EncodeLibraryFile(t, kAll, exact, &notes);
  EXPECT_FALSE(notes.fileDocCut);
  EXPECT_TRUE(text.ends_with("\"999\"\r\n\"1000\"\r\nCONTACTMASTER\r\n"));

  for (const std::string& over : {exact + "\r\n", exact + "\r\n1001"}) {
    EncodeNotes cut;
    text = EncodeLibraryFile(t, kAll, over, &cut);
    EXPECT_TRUE(cut.fileDocCut);
    EXPECT_TRUE(text.ends_with("\"999\"\r\n\"1000\"\r\nCONTACTMASTER\r\n"));
  }
  EXPECT_EQ(EncodeLibraryFile(t, kAll, "a\r\n\r\n  \r\n"), "\"a\"\r\nCONTACTMASTER\r\n");
  EXPECT_EQ(EncodeLibraryFile(t, kAll, "   "), "CONTACTMASTER\r\n");
}

TEST(LibraryFileTest, RecordDocumentationKeepsAHundredLines) {
  LibraryTables t = EmptyTables();
  Put(t, 1, 0, 1);
  for (int i = 1; i <= 101; ++i) t.g_LibRecDoc[1] += (i > 1 ? "\r\n" : "") + std::to_string(i);
  EncodeNotes notes;
  const std::string text = EncodeLibraryFile(t, kAll, "", &notes);
  // The note holds the number of the record that was cut, not how many lines it lost.
  EXPECT_EQ(notes.recordDocsCut, std::vector<int>{1});
  // The count must be that of the lines kept, because the reader takes that many lines as
  // documentation before it looks for the next entry.
  EXPECT_NE(text.find(",100\r\n\"1\"\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\"101\""), std::string::npos);
}

// A documentation text holding a lone LF or CR (a line break a key once cut
// in half) is written as the lines its box shows, never a line break inside
// a quoted item, and the library opens again with nothing of it lost.
TEST(LibraryFileTest, DocumentationWithALoneLineFeedOrCarriageReturnIsWrittenAsShownAndReadBack) {
  LibraryTables t = EmptyTables();
  Put(t, 6, 0, 1);
  // CRLF, LF and CR each end a line, so this text has four lines and the entry must announce 4.
  t.g_LibRecDoc[6] = "first\r\nsecond\nL\rthird";
  const std::string text = EncodeLibraryFile(t, kAll, "File\ndoc\rX\r\n");
  EXPECT_EQ(text.substr(0, 20), "\"File\"\r\n\"doc\"\r\n\"X\"\r\n");
  EXPECT_NE(text.find(",4\r\n\"first\"\r\n\"second\"\r\n\"L\"\r\n\"third\"\r\n"), std::string::npos) << text;
  LibraryTables back = EmptyTables();
  ASSERT_EQ(Read(back, text).status, 0);
  // The lines are kept but not their exact breaks: lone ones come back as CRLF.
  EXPECT_EQ(back.g_LibRecDoc[6], "first\r\nsecond\r\nL\r\nthird");
  EXPECT_EQ(back.g_LibFileDoc, "File\r\ndoc\r\nX\r\n");
}

TEST(LibraryFileTest, EntriesAsWritten) {
  LibraryTables t = EmptyTables(kResidue);
  t.g_LibState = kSubset;
  Put(t, 2, 4, 10, 2.5f, 0);
  t.g_LibRecDoc[2] = "one\r\ntwo";
  Put(t, 4, 12, .5f);
  Put(t, 5, 0, 7);
  // Pins the layout per type: types 12 and 0 write one parameter, type 4 writes three even when
  // the third is 0, and .5 has no digit before its point. The final 2 of record 2 announces the
  // two quoted lines after it.
  EXPECT_EQ(EncodeLibraryFile(t, kAll, ""),
            "RESIDUESUBSET\r\n"
            "2,4,10,2.5,0,\"\",\"\",\"\",2\r\n\"one\"\r\n\"two\"\r\n"
            "4,12,.5,\"\",\"\",\"\",0\r\n"
            "5,0,7,\"\",\"\",\"\",0\r\n");
  // A selection writes its chosen records only.
  EXPECT_EQ(EncodeLibraryFile(t, {0, 0, 0, 0, 1}, ""), "RESIDUESUBSET\r\n4,12,.5,\"\",\"\",\"\",0\r\n");
}

// ------------------------------------------------------------ reading

struct ReadCase {
  const char* what;
  // Kind the tables are set up for; it decides which kind lines fit and whether messages say
  // Contact or Residue.
  int16_t kind;
  std::string text;
  // 0 for a complete read, 1 for damage found after the kind line, 2 when no fitting kind line was
  // found.
  int16_t status;
  std::string message;  // "" for none
  std::string title;
};

TEST(LibraryFileTest, ReaderMessages) {
  const std::string tail = "   Contact  library was not completely loaded.";
  const std::string title = "Reading  Contact File";
  const std::string entry = "\"d\",\"g\",\"s\",0\r\n";
  std::string twelve = "CONTACTMASTER\r\n";
  for (int r = 1; r <= 12; ++r) twelve += std::to_string(r) + ",0,1," + entry;
  const ReadCase cases[] = {
      {"lower-case kind line", kContact, "contactmaster\r\n1,0,1," + entry, 0, "", ""},
      {"blank before the kind line", kContact, " CONTACTMASTER\r\n1,0,1," + entry, 2,
       "F is not a valid Contact Library file.", "Warning"},
      {"residue library read as contact", kContact, "\"doc\"\r\nRESIDUEMASTER\r\n1,0,1," + entry, 2,
       "F is not a valid Contact Library file.", "Warning"},
      {"type 17", kContact, "CONTACTMASTER\r\n1,0,1," + entry + "5,17,1," + entry, 1,
       "Contact  file F is invalid. Distribution type for Record number 5 must be between 0 and 16." + tail, title},
      {"record 1500 after 12", kContact, twelve + "1500,0,1," + entry, 1,
       "Contact  file F is invalid. Last valid line number was 12" + tail, title},
      {"words after a number", kContact, twelve + "abc,0,1," + entry, 1,
       "Contact  file F is invalid. Last valid line number was 12" + tail, title},
      {"record 0", kContact, "CONTACTMASTER\r\n0,0,1," + entry, 1,
       "Contact file F is invalid. First Record number must be between 1 and 1000. " + tail, title},
      {"a word first", kContact, "CONTACTMASTER\r\nabc,0,1," + entry, 1,
       "Contact file F is invalid. First Record number must be between 1 and 1000. " + tail, title},
      {"negative record", kContact, "CONTACTMASTER\r\n1,0,1," + entry + "-3,0,1," + entry, 1,
       "Contact  file F is invalid at line number 2", title},
      {"cut short", kContact, "CONTACTMASTER\r\n1,0,1," + entry + "2,3,1,2", 1,
       "Contact  file F is invalid at line number 2", title},
      {"a word for a parameter", kContact, "CONTACTMASTER\r\n1,3,1,x,2," + entry, 1,
       "Contact  file F is invalid at line number 1", title},
      {"21 pairs", kContact, "CONTACTMASTER\r\n1,7,1,21,0,1,1,2," + entry, 1,
       "Contact  file F is invalid at line number 1", title},
      {"documentation cut short", kContact, "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s\",30000\r\n\"x\"\r\n", 1,
       "Contact  file F is invalid at line number 1", title},
      {"residue type 16", kResidue, "RESIDUESUBSET\r\n1,16,2,3," + entry, 0, "", ""},
      // Lines the item reads would pass over or read across.
      {"a description's closing quote lost", kContact,
       "CONTACTMASTER\r\n1,0,1," + entry + "9,8,1,2,0,\"Product of 1 and 2,\"E\",\"\",0\r\n10,0,1," + entry, 1,
       "Contact  file F is invalid at line 3, record 9: a quoted text is followed by more than a comma." + tail,
       title},
      {"a control character in a text", kContact, "CONTACTMASTER\r\n1,0,1,\"d\x01e\",\"g\",\"s\",0\r\n", 1,
       "Contact  file F is invalid at line 2, record 1: a text holds a control character." + tail, title},
      {"a quote not closed on its line", kContact, "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s,0\r\n2,0,1," + entry, 1,
       "Contact  file F is invalid at line 2, record 1: a quoted text is not closed on its line." + tail, title},
      {"a quote inside a number", kContact, "CONTACTMASTER\r\n1,0,1\"5," + entry, 1,
       "Contact  file F is invalid at line 2, record 1: a double quote stands inside an unquoted item." + tail, title},
      {"a broken record number", kContact, "CONTACTMASTER\r\n1,0,1," + entry + "2\"x,0,1," + entry, 1,
       "Contact  file F is invalid at line 3: a double quote stands inside an unquoted item." + tail, title},
      // A record without its count takes the next record's number for it,
      // and that record's line for documentation.
      {"a record without its documentation count", kContact,
       "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s\"\r\n2,0,1," + entry, 1,
       "Contact  file F is invalid at line 3, record 1: a documentation line holds more than one item, so the "
       "record's count of documentation lines does not match its lines." + tail,
       title},
      {"an item after the documentation count", kContact, "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s\",0,4\r\n", 1,
       "Contact  file F is invalid at line number 2", title},
      {"a negative documentation count", kContact, "CONTACTMASTER\r\n1,0,1,\"d\",\"g\",\"s\",-2\r\n", 1,
       "Contact  file F is invalid at line 2, record 1: its count of documentation lines is below 0." + tail, title},
      {"an old layout's entry that goes on", kContact, "START\r\n1,0,2.5,\"Old\",\"more\"\r\n", 1,
       "Contact  file F is invalid. Last valid line number was 1" + tail, title},
      {"half a pair", kContact, "CONTACTMASTER\r\n1,7,1,2.5,0,1,1,2," + entry, 1,
       "Contact  file F is invalid at line number 1", title},
      // Cumulative probabilities as the file stores them: 0 to 1, never falling.
      {"a probability below 0", kResidue, "RESIDUESUBSET\r\n1,0,1," + entry + "8,7,1,3,0,1,-1,2.5,1,4," + entry, 1,
       "Residue  file F is invalid at line 3, record 8: its cumulative probabilities leave 0 to 1 or fall."
       "   Residue  library was not completely loaded.",
       "Reading  Residue File"},
      {"a probability that falls", kContact, "CONTACTMASTER\r\n8,7,1,3,0,1,.7,2.5,.5,4," + entry, 1,
       "Contact  file F is invalid at line 2, record 8: its cumulative probabilities leave 0 to 1 or fall." + tail,
       title},
      {"a probability above 1", kContact, "CONTACTMASTER\r\n8,7,1,2,0,1,1.5,4," + entry, 1,
       "Contact  file F is invalid at line 2, record 8: its cumulative probabilities leave 0 to 1 or fall." + tail,
       title},
      // Beyond its last point a table follows the line through its last two.
      {"a table that ends on two equal probabilities", kContact, "CONTACTMASTER\r\n8,7,1,3,0,1,1,2.5,1,4," + entry,
       1,
       "Contact  file F is invalid at line 2, record 8: its last two cumulative probabilities are equal, so the "
       "table cannot be continued past its last point." + tail,
       title},
      {"a table with equal probabilities before its end", kContact,
       "CONTACTMASTER\r\n8,7,1,4,0,1,.5,2.5,.5,4,1,5," + entry, 0, "", ""},
      {"a table ending below 1", kContact, "CONTACTMASTER\r\n8,7,1,2,0,1,.9,4," + entry, 0, "", ""},
  };
  for (const ReadCase& c : cases) {
    LibraryTables t = EmptyTables(c.kind);
    const LibraryReadOutcome read = Read(t, c.text);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_EQ(read.message, c.message) << c.what;
    EXPECT_EQ(read.title, c.title) << c.what;
  }
}

TEST(LibraryFileTest, WhatAFailedReadLeaves) {
  LibraryTables t = EmptyTables();
  const LibraryReadOutcome read = Read(t, "\"doc\"\r\nCONTACTMASTER\r\n1,0,1,\"a\",\"\",\"\",0\r\n7,2,1,\r\n");
  EXPECT_EQ(read.status, 1);
  // A refused read is not rolled back: record 1 and the documentation loaded before the damage
  // stay, so status 1 does not mean the tables are untouched.
  EXPECT_EQ(t.g_LibType[1], 0);
  EXPECT_EQ(t.g_HighestRecord, 7);  // the failing entry's number counts
  EXPECT_EQ(t.g_LibFileDoc, "doc\r\n");
}

TEST(LibraryFileTest, AFileWithoutKindLineIsAllDocumentation) {
  LibraryTables t = EmptyTables();
  // To a contact library RESIDUEMASTER is no kind line, so it becomes a third documentation line.
  // The unquoted second line loses its outer blanks.
  const LibraryReadOutcome read = Read(t, "\"one\"\r\n  two  \r\nRESIDUEMASTER\r\n");
  EXPECT_EQ(read.status, 2);
  EXPECT_EQ(t.g_LibFileDoc, "one\r\ntwo\r\nRESIDUEMASTER\r\n");
}

TEST(LibraryFileTest, MoreThanFiveHundredTablesAreRefused) {
  LibraryTables t = EmptyTables();
  std::string text = "CONTACTMASTER\r\n";
  // Each record brings its own table of two pairs, so record 501 asks for one table beyond the 500
  // allowed.
  for (int r = 1; r <= 501; ++r) text += std::to_string(r) + ",7,1,2,0,1,1,2,\"\",\"\",\"\",0\r\n";
  const LibraryReadOutcome read = Read(t, text);
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.title, "Reading Existing Library File");
  EXPECT_EQ(read.style, ui::vbCritical);
  EXPECT_EQ(read.message.find("Sorry. The maximum number of cumulative distributions that can currently be "
                              "included in a Library file is currently set at 500. "),
            0u);
}

TEST(LibraryFileTest, OldContactLayouts) {
  LibraryTables t = EmptyTables();
  // After START an entry holds just record, type, parameters and description. Its type 7 entry has
  // a single number and no pairs, so no table is made and parameter 1 reads 0.
  LibraryReadOutcome read =
      Read(t, "START\r\n1,0,2.5,\"Old\"\r\n2,7,3,\"Old table\"\r\n3,3,1,2,3,\"Tri\"\r\n");
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.stateFound, kOldStart);
  EXPECT_EQ(read.tables, 0);
  EXPECT_EQ(t.g_LibType[2], 7);
  EXPECT_EQ(t.g_LibParam[2][1], 0);
  EXPECT_EQ(t.g_LibParam[3][3], 3);
  EXPECT_EQ(t.g_LibDesc[3], "Tri");

  // After CONTACTLIB an entry has a group and a documentation count but no source, and type 7
  // brings its pairs. Documentation is trimmed even inside its quotes, unlike the group code in
  // the first test.
  read = Read(t, "CONTACTLIB\r\n1,1,1,2,\"Uni\",\"OG\",1\r\n\" doc \"\r\n2,7,9,2,0,1,1,5,\"T\",\"OG\",0\r\n");
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.stateFound, kOldContactLib);
  EXPECT_EQ(t.g_LibGroup[1], "OG");
  EXPECT_EQ(t.g_LibRecDoc[1], "doc");
  EXPECT_EQ(t.g_LibParam[2][1], 1);
  EXPECT_EQ(t.g_LibCumAmt[1][2], 5);

  LibraryTables residue = EmptyTables(kResidue);
  EXPECT_EQ(Read(residue, "START\r\n1,0,2.5,\"Old\"\r\n").status, 2);
}

TEST(LibraryFileTest, AppendShiftsReferences) {
  LibraryTables t = EmptyTables();
  // Leaves 10 as the highest record, which is the amount added to the record numbers and
  // references of the file appended next.
  EXPECT_EQ(Read(t, "\"first\"\r\nCONTACTMASTER\r\n10,0,1,\"\",\"\",\"\",0\r\n").status, 0);
  const LibraryReadOutcome read = Read(t,
                                       "\"second\"\r\nCONTACTSUBSET\r\n"
                                       "1,8,3,4,0,\"\",\"\",\"\",0\r\n"
                                       "2,8,3,4,4,\"\",\"\",\"\",0\r\n"
                                       "3,8,4,5,0,\"\",\"\",\"\",0\r\n"
                                       "4,14,.5,1,2,\"\",\"\",\"\",0\r\n"
                                       "5,13,\"x.SCN\",2,\"\",\"\",\"\",0\r\n",
                                       true);
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(t.g_HighestRecord, 15);
  EXPECT_EQ(t.g_LibType[10], 0);
  EXPECT_EQ(t.g_LibParam[11][1], 13);
  EXPECT_EQ(t.g_LibParam[11][2], 14);
  EXPECT_EQ(t.g_LibParam[11][3], 0);  // 0 = none stays none
  EXPECT_EQ(t.g_LibParam[12][3], 14);
  EXPECT_EQ(t.g_LibParam[13][1], 14);
  // A probability, not a reference, so it stays as it is while parameters 2 and 3 of the same
  // record move by 10.
  EXPECT_EQ(t.g_LibParam[14][1], .5f);
  EXPECT_EQ(t.g_LibParam[14][3], 12);
  EXPECT_EQ(t.g_LibParam[15][2], 2);  // a record of another library
  EXPECT_EQ(t.g_LibFileDoc, "first\r\nsecond\r\n");
  // A record numbered -1 is damage here too, not the end of the file.
  const LibraryReadOutcome minus =
      Read(t, "CONTACTSUBSET\r\n1,0,1,\"\",\"\",\"\",0\r\n-1,0,1,\"\",\"\",\"\",0\r\n", true);
  // Entries are counted from the start of the appended file, not from what the library already
  // held.
  EXPECT_EQ(minus.message, "Contact  file F is invalid at line number 2");
}

// The sample library's records 1 to 19 with 64 bytes of garbage from inside
// record 9's description on: refused at record 9, never read on as the
// records the garbage leaves.
TEST(LibraryFileTest, GarbageInsideARecordIsRefusedThere) {
  std::string text = "\"doc\"\r\nCONTACTMASTER\r\n";
  for (int r = 1; r <= 19; ++r) text += std::to_string(r) + ",0,1,\"Record " + std::to_string(r) + "\",\"\",\"\",0\r\n";
  std::string garbage;
  // A fixed sequence, so a failure can be repeated. It begins with byte 11, a control character,
  // and its eighth byte is a line feed that splits record 9's line.
  for (int i = 0; i < 64; ++i) garbage += static_cast<char>((i * 73 + 11) % 256);
  // Starts inside the quoted description. The 64 bytes overwrite the rest of record 9, all of
  // record 10 and the start of record 11, without changing the text's length.
  const size_t at = text.find("Record 9") + 3;
  text.replace(at, garbage.size(), garbage);
  LibraryTables t = EmptyTables();
  const LibraryReadOutcome read = Read(t, text);
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.message.find("Contact  file F is invalid at line 11, record 9: "), 0u) << read.message;
}

TEST(LibraryFileTest, EmbeddedRevisionReadsTypesUpToFourteen) {
  // This revision stops at type 14: type 15 is refused and the name list has 15 entries, for types
  // 0 to 14.
  LibraryTables t = EmptyTables(kContact, true);
  const LibraryReadOutcome read = Read(t, "CONTACTMASTER\r\n3,15,1,2,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(read.message,
            "Contact  file F is invalid. Distribution type for Record number 3 must be between 0 and 14."
            "   Contact  library was not completely loaded.");
  EXPECT_EQ(t.g_DistTypeNames.size(), 15u);
}

}  // namespace
}  // namespace library
