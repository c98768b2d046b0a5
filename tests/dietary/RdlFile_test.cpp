/*
 * Checks the text format of residue distribution lists in both directions. ComposeRdlFile turns
 * the defined slots of a ResidueDataSet into a document line, a START line, one line per slot and
 * a closing -1; WriteRdlFile puts that on disk. ReadRdlFile does not store into the data set: it
 * returns rows of grid texts with the way the reading ended, and ImportMessage turns that ending
 * into what the person is told.
 */
#include "dietary/RdlFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

using testing_support::TempFolder;

// Fills one slot and counts it. The count goes up on each call, so a test must not set the same
// slot twice. Element 0 of param is unused.
void Set(ResidueDataSet& data, int i, int16_t type, std::array<float, 4> param, std::string comment = "",
         std::string file = "") {
  data.g_RdlType[static_cast<size_t>(i)] = type;
  data.g_RdlParam[static_cast<size_t>(i)] = param;
  data.g_RdlComment[static_cast<size_t>(i)] = std::move(comment);
  data.g_RdlFileName[static_cast<size_t>(i)] = std::move(file);
  ++data.g_NRdlEntries;
}

// The document line is trimmed, and one that then reads START in any letter case is left empty.
// The reader accepts START in any case, so such a line could be taken for the start of the list.
TEST(ComposeRdlFileTest, AnEmptyListIsThreeLines) {
  ResidueDataSet data;
  EXPECT_EQ(ComposeRdlFile("  Apples 2011 ", data), "Apples 2011\r\nSTART\r\n-1\r\n");
  EXPECT_EQ(ComposeRdlFile("start", data), "\r\nSTART\r\n-1\r\n");
  EXPECT_EQ(ComposeRdlFile(" START ", data), "\r\nSTART\r\n-1\r\n");
}

// The slots are set out of order to show that the lines follow the slot number. Type -1 is written
// as 0, and each type writes just the parameters it uses: slot 1 of type 1 leaves out its third
// value, 5. Double quotes inside a comment become single ones, because double quotes delimit the
// field. An empty comment is written as three blanks.
TEST(ComposeRdlFileTest, OneLinePerDefinedSlotInSlotOrder) {
  ResidueDataSet data;
  Set(data, 12, 4, {0, 1.5f, 0.25f, 0}, "normal");
  Set(data, 7, -1, {0, 2.5f, 9, 9});
  Set(data, 1, 1, {0, 2, 6, 5}, "say \"hi\" now");
  Set(data, 3, 6, {0, 1, 1, 1}, "\"quoted\"", "a,b.RDF");
  Set(data, 20, 2, {0, 1e-5f, -0.5f, 3}, "p");
  Set(data, 30, 7, {0, 4, 0, 0}, "library");  // the list never stores it
  EXPECT_EQ(ComposeRdlFile("", data),
            "\r\nSTART\r\n"
            "1,1,2,6,\"say 'hi' now\"\r\n"
            "3,6,\"a,b.RDF\",\"quoted\"\r\n"
            "7,0,2.5,\"   \"\r\n"
            "12,4,1.5,.25,0,\"normal\"\r\n"
            "20,2,1E-05,-.5,3,\"p\"\r\n"
            "-1\r\n");
}

// The rows hold texts for the grid, so .5 in the file comes back as "0.5" and a stored type of -1
// as 0. The neighbour of 0.2 needs eight digits to read back exactly. Commas inside quotes do not
// split a field, and 500 is the highest slot.
TEST(RdlFileTest, WhatIsWrittenReadsBackAsTheGridTexts) {
  TempFolder folder;
  ResidueDataSet data;
  Set(data, 2, 3, {0, 0.1f, std::nextafter(0.2f, 1.0f), 1234567}, "comma, inside");
  Set(data, 7, -1, {0, 2.5f, 0, 0});
  Set(data, 9, 6, {0, 0, 0, 0}, "file", "c:\\res\\x,y.RDF");
  Set(data, 500, 5, {0, 3, 0.5f, 0}, "  ");
  ASSERT_TRUE(WriteRdlFile(folder.File("list.RDL"), "doc", data).ok());
  const RdlImport in = ReadRdlFile(folder.File("list.RDL"));
  EXPECT_EQ(in.end, RdlImportEnd::kLoaded);
  EXPECT_TRUE(in.replacesList());
  ASSERT_EQ(in.rows.size(), 4u);
  EXPECT_EQ(in.rows[0].index, 2);
  EXPECT_EQ(in.rows[0].type, 3);
  EXPECT_EQ(in.rows[0].params, (std::vector<std::string>{"0.1", "0.20000002", "1234567"}));
  EXPECT_EQ(in.rows[0].comment, "comma, inside");
  EXPECT_EQ(in.rows[1].type, 0);
  EXPECT_EQ(in.rows[1].params, std::vector<std::string>{"2.5"});
  EXPECT_EQ(in.rows[1].comment, "   ");  // blanks, stored as nothing once checked
  EXPECT_EQ(in.rows[2].params, std::vector<std::string>{"c:\\res\\x,y.RDF"});
  EXPECT_EQ(in.rows[3].index, 500);
  EXPECT_EQ(in.rows[3].params, (std::vector<std::string>{"3", "0.5", "0"}));
  EXPECT_EQ(in.lastIndex, -1);
}

// rows counts the lines accepted before the reading stopped, and lastIndex is the last index that
// could be read, even if its line then failed. In "5,1,abc" the 5 was read before the bad
// parameter, so lastIndex is 5; in "x,0,1" no index could be read and the 2 of the line before
// stays. A closing -1 is itself read as an index. Type -1 is refused because a file writes that
// type as 0.
TEST(ReadRdlFileTest, HowReadingEnds) {
  struct Case {
    const char* text;
    RdlImportEnd end;
    size_t rows;
    int32_t lastIndex;
  };
  const Case cases[] = {
      {"doc\r\n", RdlImportEnd::kNoStart, 0, 0},
      {"start \r\n1,0,1,\"\"\r\n", RdlImportEnd::kNoStart, 0, 0},    // START is not trimmed
      {"doc\nStart\n\n1,0,1,\"a\"\n", RdlImportEnd::kLoaded, 1, 1},  // no -1 line
      {"\nSTART\n1,0,1,\"a\"\n-1\n2,0,1,\"b\"\n", RdlImportEnd::kLoaded, 1, -1},
      {"\nSTART\n-1\n", RdlImportEnd::kLoaded, 0, -1},
      {"\nSTART\n600,0,1,\"a\"\n", RdlImportEnd::kIndexTooLarge, 0, 600},
      {"\nSTART\n1,0,1,\"a\"\n0,0,1,\"a\"\n", RdlImportEnd::kIndexZero, 1, 0},
      {"\nSTART\n4,7,1,\"a\"\n", RdlImportEnd::kTypeRange, 0, 4},
      {"\nSTART\n4,-1,1,\"a\"\n", RdlImportEnd::kTypeRange, 0, 4},
      {"\nSTART\n1,0,1,\"a\"\n5,1,abc,3,\"a\"\n", RdlImportEnd::kReadFailure, 1, 5},
      {"\nSTART\n5,3,1,2\n", RdlImportEnd::kReadFailure, 0, 5},  // a line cut short
      {"\nSTART\n-3,0,1,\"a\"\n", RdlImportEnd::kReadFailure, 0, -3},
      {"\nSTART\n2,0,1,\"a\"\nx,0,1,\"a\"\n", RdlImportEnd::kReadFailure, 1, 2},
      {"\nSTART\n2,6,\"open,\"a\"\n", RdlImportEnd::kLoaded, 1, 2},
      {"\nSTART\n2,6,\"never closed\n", RdlImportEnd::kReadFailure, 0, 2},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.Write("case.RDL", c.text);
    const RdlImport in = ReadRdlFile(path);
    EXPECT_EQ(in.end, c.end) << c.text;
    EXPECT_EQ(in.rows.size(), c.rows) << c.text;
    EXPECT_EQ(in.lastIndex, c.lastIndex) << c.text;
  }
  EXPECT_EQ(ReadRdlFile(folder.File("missing.RDL")).end, RdlImportEnd::kNotOpened);
  // A list that ends in an error must not replace the one in the grid.
  EXPECT_FALSE(ReadRdlFile(folder.Write("a.RDL", "\nSTART\n600,0,1,\"a\"\n")).replacesList());
}

// Whatever the bytes are, the accepted rows must stay within the slots 1 to 500 and the types 0 to
// 6, since the index is used to address the list. Odd rounds put a valid heading first so that the
// row parser is reached; even rounds also exercise the search for START. The last two characters
// are negative where char is signed.
TEST(ReadRdlFileTest, AnyBytesReadWithinTheList) {
  TempFolder folder;
  std::mt19937 random(11);
  const std::string alphabet = "0123456789,.-+E\"' \t\r\nSTARstart\x80\xff";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 200);
  for (int n = 0; n < 500; ++n) {
    std::string text = n % 2 ? "doc\r\nSTART\r\n" : "";
    for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
    const RdlImport in = ReadRdlFile(folder.Write("random.RDL", text));
    for (const RdlImportRow& row : in.rows) {
      EXPECT_GE(row.index, 1);
      EXPECT_LE(row.index, 500);
      EXPECT_GE(row.type, 0);
      EXPECT_LE(row.type, 6);
    }
  }
}

// The index k appears in the messages for a large index, a bad type and a failed read. A file that
// was not opened gives an empty title and text.
TEST(ImportMessageTest, TextsOfEachEnd) {
  const std::string f = "Residue distribution list file c:\\a.RDL";
  const std::string tail = "  Residue distribution list was not completely loaded.";
  struct Case {
    RdlImportEnd end;
    int32_t k;
    const char* title;
    std::string text;
  };
  const Case cases[] = {
      {RdlImportEnd::kLoaded, -1, "Residue Distribution File",
       f + " has been loaded into the current residue distribution list grid."},
      {RdlImportEnd::kNoStart, 0, "Warning", "c:\\a.RDL is not a valid residue distribution list file."},
      {RdlImportEnd::kIndexZero, 0, "Residue distribution list error",
       f + " is invalid. First Function index number must be between 1 and 500. " + tail},
      {RdlImportEnd::kIndexTooLarge, 600, "Residue distribution list error",
       f + " is invalid. Last valid Function index number was600" + tail},
      {RdlImportEnd::kTypeRange, 4, "Residue distribution list error",
       f + " is invalid. Distribution type for index number4 must be between 0 and 6." + tail},
      {RdlImportEnd::kReadFailure, 5, "Residue Distribution List Error", f + " is invalid at index number5" + tail},
      {RdlImportEnd::kNotOpened, 0, "", ""},
  };
  for (const Case& c : cases) {
    RdlImport in;
    in.end = c.end;
    in.lastIndex = c.k;
    const RdlImportMessage m = ImportMessage(in, "c:\\a.RDL");
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text, c.text);
  }
}

}  // namespace
}  // namespace dietary
