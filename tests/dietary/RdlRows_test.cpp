/*
 * Checks the step between a row of the distribution grid and a stored list slot. CheckRdlRow
 * validates the cells of one row, tidies them in place and fills an RdlSlot, or returns the
 * message, the column and a status for the first cell that fails. StoreRdl then writes the whole
 * set of slots to the data set, and RdlSlotCells goes the other way, from a stored slot to grid
 * texts. RdlNumberText and RdlSingle convert the numbers, and must undo each other exactly.
 */
#include "dietary/RdlRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

using testing_support::TempFolder;

// The first cell, for the index, stays empty: the checks take the index as an argument.
RdlRowCells Row(std::string type, std::string p1 = "", std::string p2 = "", std::string p3 = "",
                std::string comment = "") {
  return RdlRowCells{"", type, p1, p2, p3, comment};
}

// One failing row and the result expected for it. The status also picks the wording in front of
// text: 2 goes with "index 7" and 1 with "at index 7".
struct Case {
  const char* name;
  RdlRowCells cells;
  int16_t status;
  int col;
  const char* text;  // the message after "In Residue Distribution List, " (or whole, for type 1)
};

// The cells are checked from left to right, so the column tells which rule failed first. Parameter
// 1 may be 0, as the row "1", "0", "0" fails at parameter 2 and not before. 1E39 is refused
// because a single ends near 3.4E38. An upper bound of 8 is refused for a mean of 10, but a 0
// there would pass.
TEST(CheckRdlRowTest, MessagesStatusAndFailingCell) {
  const std::string idx = "In Residue Distribution List, index 7";
  const std::string at = "In Residue Distribution List, at index 7";
  const Case cases[] = {
      {"type 7", Row("7", "1"), 2, 1, ", a valid distribution type (0-6) must be provided."},
      {"type -1", Row("-1"), 2, 1, ", a valid distribution type (0-6) must be provided."},
      {"type letters", Row("x"), 2, 1, ", a valid distribution type (0-6) must be provided."},
      {"param 1 blank", Row("4", "", "1"), 2, 2, ", Param #1, a valid parameter value ( >0) must be provided."},
      {"param 1 negative", Row("0", "-1"), 2, 2, ", Param #1, a valid parameter value ( >0) must be provided."},
      {"param 1 past a single", Row("0", "1E39"), 2, 2, ", Param #1, a valid parameter value ( >0) must be provided."},
      {"param 2 zero", Row("1", "0", "0"), 2, 3, ", at param #2, a valid parameter value ( >0 ) must be provided."},
      {"param 2 blank", Row("5", "1"), 2, 3, ", at param #2, a valid parameter value ( >0 ) must be provided."},
      {"uniform reversed", Row("1", "5", "4"), 1, 3,
       "For  index7, distribution type 1, lower bound cannot be less than upper bound."},
      {"triangular param 3 blank", Row("3", "1", "2"), 2, 4,
       " at param #3, a valid parameter value ( >0 ) must be provided."},
      {"triangular out of order", Row("3", "1", "3", "2"), 1, 4,
       " (distribution type 3) the param values must be entered in increasing order."},
      {"cap not a number", Row("2", "1", "2", "abc"), 1, 4,
       " (distribution type 2, 4 or 5) param value #3 (the upper bound) must be blank, zero or a real number."},
      {"cap below mean", Row("4", "10", "2", "8"), 1, 4,
       " (distribution type 2, 4 or 5) param value #3 (the upper bound) must be zero or at least as large as "
       "param #1."},
      {"no file name", Row("6", "  "), 2, 2, ", Param #1, a valid RDF filename must be provided."},
      {"numeric file name", Row("6", "12"), 2, 2, ", a valid filename (with extension .RDF) must be provided."},
  };
  for (const Case& c : cases) {
    RdlRowCells cells = c.cells;
    RdlSlot slot;
    const RdlRowFailure f = CheckRdlRow(7, cells, "/nowhere/", slot);
    std::string expected = c.text;
    // The uniform message starts with "For" and is already whole; the others get the common
    // beginning with the index.
    if (expected.rfind("For", 0) != 0) expected = (c.status == 1 ? at : idx) + expected;
    EXPECT_EQ(f.status, c.status) << c.name;
    EXPECT_EQ(f.col, c.col) << c.name;
    EXPECT_EQ(f.text, expected) << c.name;
    EXPECT_EQ(f.title, c.status == 1 && c.col == 3 ? "Checking RDL" : "Warning") << c.name;
  }
}

// Type 0 is stored as -1, because 0 in a slot means that it is empty. A blank type empties the
// row, comment included. For type 1 the bounds may be equal, and the unused third parameter is
// cleared. "2.5" is stored as type 2 but stays "2.5" in the cell, and a blank upper bound is
// stored as 0.
TEST(CheckRdlRowTest, RowsThatPassStoreTheirTypeAndClearUnusedCells) {
  struct Pass {
    RdlRowCells cells;
    RdlRowCells after;
    int16_t type;
    std::array<float, 4> param;
  };
  const Pass cases[] = {
      {Row("", "1", "2", "3", "note"), Row(""), 0, {0, 0, 0, 0}},
      {Row(" 0 ", " 0 ", "9", "3", " c "), Row("0", "0", "9", "", " c "), -1, {0, 0, 0, 0}},
      {Row("0.3", "1", "2", "3"), Row("0.3", "1", "", ""), 0, {0, 0, 0, 0}},
      {Row("1", "5", "5", "7"), Row("1", "5", "5", ""), 1, {0, 5, 5, 0}},
      {Row("2.5", "1", " 2 ", "9"), Row("2.5", "1", "2", "9"), 2, {0, 1, 2, 9}},
      {Row("3", "1", "1", "1"), Row("3", "1", "1", "1"), 3, {0, 1, 1, 1}},
      {Row("4", "10", "2", ""), Row("4", "10", "2", ""), 4, {0, 10, 2, 0}},
      {Row("4", "10", "2", "0"), Row("4", "10", "2", "0"), 4, {0, 10, 2, 0}},
      {Row("5", "10", "2", "-3"), Row("5", "10", "2", "-3"), 5, {0, 10, 2, -3}},
  };
  for (const Pass& c : cases) {
    RdlRowCells cells = c.cells;
    RdlSlot slot;
    EXPECT_FALSE(CheckRdlRow(1, cells, "/nowhere/", slot).failed()) << c.cells[1];
    EXPECT_EQ(cells, c.after) << c.cells[1];
    EXPECT_EQ(slot.type, c.type) << c.cells[1];
    // The parameters of an empty slot have no meaning, so they are not compared.
    if (c.type != 0) {
      EXPECT_EQ(slot.param, c.param) << c.cells[1];
    }
  }
  // The blanks are trimmed from the stored comment; the cell keeps them, as " c " above shows.
  RdlRowCells cells = Row("0", "2", "", "", "  trimmed comment ");
  RdlSlot slot;
  CheckRdlRow(1, cells, "", slot);
  EXPECT_EQ(slot.comment, "trimmed comment");
}

// A bare name is trimmed, gets the extension .RDF and is sought in the given folder, and the slot
// keeps the name without that folder. A full path is used as it is, which is why "/nowhere/" does
// not matter there. The cells for parameters 2 and 3 are cleared, since type 6 has just a file
// name.
TEST(CheckRdlRowTest, DistributionFilesAreLookedUpInTheResidueFileFolder) {
  TempFolder folder;
  folder.Write("apples.RDF", "1\r\n");
  folder.Write("sub/pears.rdf", "1\r\n");
  RdlRowCells cells = Row("6", " apples ", "2", "3");
  RdlSlot slot;
  EXPECT_FALSE(CheckRdlRow(1, cells, folder.path() + "/", slot).failed());
  EXPECT_EQ(cells, Row("6", "apples.RDF"));
  EXPECT_EQ(slot.fileName, "apples.RDF");
  EXPECT_EQ(slot.type, 6);

  const std::string full = folder.File("sub/pears.rdf");
  cells = Row("6", full);
  EXPECT_FALSE(CheckRdlRow(1, cells, "/nowhere/", slot).failed());
  EXPECT_EQ(slot.fileName, full);

  cells = Row("6", "plums");
  const RdlRowFailure f = CheckRdlRow(4, cells, folder.path() + "/", slot);
  EXPECT_EQ(f.text, "In Residue Distribution List, index 4, a RDF file " + folder.path() +
                        "/plums.RDF does not exist. This must be corrected before continuing.");
  EXPECT_EQ(cells[kRdlColParam1], "plums.RDF");  // the extension stays in the grid
}

// The stored type -1 is shown as 0, and the leftover 7 of slot 4 is not shown because a constant
// has one parameter. A file name takes the cell of parameter 1. Slot 9 was never defined and gives
// blank cells.
TEST(RdlSlotCellsTest, ShowsTheStoredSlotAsTheGridHoldsIt) {
  ResidueDataSet data;
  data.g_RdlType[4] = -1;
  data.g_RdlParam[4] = {0, 2.5f, 7, 0};
  data.g_RdlType[5] = 7;
  data.g_RdlParam[5] = {0, 3, 0, 0};
  data.g_RdlType[6] = 4;
  data.g_RdlParam[6] = {0, 1.5f, 0.25f, 0};
  data.g_RdlComment[6] = "normal";
  data.g_RdlType[8] = 6;
  data.g_RdlFileName[8] = "a.RDF";
  EXPECT_EQ(RdlSlotCells(data, 4), Row("0", "2.5"));
  EXPECT_EQ(RdlSlotCells(data, 5), Row("7", "3"));
  EXPECT_EQ(RdlSlotCells(data, 6), Row("4", "1.5", "0.25", "0", "normal"));
  EXPECT_EQ(RdlSlotCells(data, 8), Row("6", "a.RDF"));
  EXPECT_EQ(RdlSlotCells(data, 9), Row(""));
}

// Storing replaces the whole list: slot 9 is absent from the new slots, so its old type and
// comment must go. The count is made anew from the defined slots, here 2 and 500.
TEST(StoreRdlTest, StoresEverySlotAndCountsTheDefinedOnes) {
  ResidueDataSet data;
  data.g_RdlType[9] = 3;
  data.g_RdlComment[9] = "old";
  // Element 0 is unused, so slot 500 needs one element more than kRdlSlots.
  std::vector<RdlSlot> slots(kRdlSlots + 1);
  slots[2] = RdlSlot{6, {0, 1, 2, 3}, "a.RDF", "file"};
  // The file name is dropped because the type is not 6.
  slots[500] = RdlSlot{-1, {0, 4, 0, 0}, "ignored", "constant"};
  StoreRdl(slots, data);
  EXPECT_EQ(data.g_NRdlEntries, 2);
  EXPECT_EQ(data.g_RdlType[9], 0);
  EXPECT_EQ(data.g_RdlComment[9], "");
  EXPECT_EQ(data.g_RdlFileName[2], "a.RDF");
  EXPECT_EQ(data.g_RdlFileName[500], "");
  EXPECT_EQ(data.g_RdlParam[500][1], 4);
}

// The flag chooses whether a fraction keeps the zero before its point: the file form is ".25", the
// grid form "0.25".
TEST(RdlNumberTextTest, ShortFormsThatReadBackExactly) {
  EXPECT_EQ(RdlNumberText(0.25f, false), ".25");
  EXPECT_EQ(RdlNumberText(0.25f, true), "0.25");
  EXPECT_EQ(RdlNumberText(-0.5f, false), "-.5");
  EXPECT_EQ(RdlNumberText(1.5f, false), "1.5");
  EXPECT_EQ(RdlNumberText(1e-5f, false), "1E-05");
  // A single that seven digits cannot tell from its neighbour.
  const float close = std::nextafter(0.1f, 1.0f);
  EXPECT_EQ(RdlNumberText(close, false), ".10000001");
  EXPECT_EQ(RdlNumberText(close, true), "0.10000001");
  std::mt19937 random(3);
  // 0x7F7FFFFF is the bit pattern of the largest finite single, so the range covers the
  // non-negative finite values, the very small denormal ones included, and no infinity or NaN.
  std::uniform_int_distribution<uint32_t> bits(0, 0x7F7FFFFF);
  for (int i = 0; i < 2000; ++i) {
    const uint32_t b = bits(random);
    float v;
    // Copying the bytes is the defined way to read the bits as a float; a pointer cast would break
    // the aliasing rules.
    memcpy(&v, &b, sizeof v);
    for (bool zero : {false, true}) EXPECT_EQ(RdlSingle(RdlNumberText(v, zero)), v) << b;
  }
}

// The whole text has to be one number, apart from blanks around it, so "1,5" and "2 3" give
// nothing. D works as an exponent letter like E: "1D2" is 100. A number too small for a single
// becomes 0, but one too large is refused.
TEST(RdlSingleTest, WholeNumbersOnly) {
  EXPECT_EQ(RdlSingle(" 2.5 "), 2.5f);
  EXPECT_EQ(RdlSingle("1D2"), 100.0f);
  EXPECT_EQ(RdlSingle("1E-50"), 0.0f);
  EXPECT_FALSE(RdlSingle("1E39"));
  EXPECT_FALSE(RdlSingle(""));
  EXPECT_FALSE(RdlSingle("1,5"));
  EXPECT_FALSE(RdlSingle("2 3"));
}

}  // namespace
}  // namespace dietary
