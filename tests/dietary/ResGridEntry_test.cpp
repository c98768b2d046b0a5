/*
 * Runs CheckCellEntry over tables of column, comment column and typed text, and compares the
 * refusal, if there is one, word for word. The column picks the rule: 5 is the residue, 6 and 7
 * are factors, and from 8 on pointers (even) alternate with ratios (odd) until the comment column.
 * That last column moves with the pairs shown: 9 for one pair, which has no ratio column, 12 for
 * two and 18 for five.
 */
#include "dietary/ResGridEntry.h"

#include <gtest/gtest.h>

namespace dietary {
namespace {

struct EntryCase {
  int column;
  int commentColumn;
  std::string text;
  std::string message;  ///< "" accepted
  std::string title;
};

// The titles are compared exactly. kRatio ends in a period, unlike the title of the box that
// GridToArray shows for a wrong sum.
const std::string kResidue = "Residue input error";
const std::string kFactor = "Adjustment factor error";
const std::string kPointer = "Distribution index error";
const std::string kRatio = "Distribution ratio error.";
const std::string kRange = "Adjustment factors must be between 0 and 1000";
// One character over the limit for comments.
const std::string k51(51, 'x');

class CellEntryTest : public ::testing::TestWithParam<EntryCase> {};

// The streamed message is evaluated only when the expectation fails, that is when a refusal
// exists, so the dereference is valid. ASSERT_TRUE likewise stops the test before an empty
// optional is read.
TEST_P(CellEntryTest, AcceptsOrRefusesWithThePartsMessage) {
  const EntryCase& c = GetParam();
  const std::optional<EntryRefusal> refusal = CheckCellEntry(c.column, c.commentColumn, c.text);
  if (c.message.empty()) {
    EXPECT_FALSE(refusal) << refusal->message;
    return;
  }
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, c.message);
  EXPECT_EQ(refusal->title, c.title);
}

// Blanks around the text are dropped, both for the check and in the message: " abc " is quoted as
// (abc). 0.0000001 is also below the smallest residue, but its seven decimals are reported first.
INSTANTIATE_TEST_SUITE_P(
    Residue, CellEntryTest,
    ::testing::Values(EntryCase{5, 9, "", "", ""}, EntryCase{5, 9, "   ", "", ""}, EntryCase{5, 9, "0", "", ""},
                      EntryCase{5, 9, "1000", "", ""}, EntryCase{5, 9, "0.000001", "", ""},
                      EntryCase{5, 9, " 2.5 ", "", ""},
                      EntryCase{5, 9, "1000.5", "Residue value (1000.5) must be 0 or between 0.000001 and 1000",
                                kResidue},
                      EntryCase{5, 9, "-1", "Residue value (-1) must be 0 or between 0.000001 and 1000", kResidue},
                      EntryCase{5, 9, "0.0000001",
                                "Residue value (0.0000001) cannot have more than 6 digits to the right of the "
                                "decimal point.",
                                kResidue},
                      EntryCase{5, 9, " abc ", "Non-numeric values (abc) are illegal.", kResidue},
                      EntryCase{5, 9, "1.2.3", "Non-numeric values (1.2.3) are illegal.", kResidue}));

// Unlike a residue, a factor may not be empty, and text that is no number gets the same message as
// one out of range.
INSTANTIATE_TEST_SUITE_P(Factors, CellEntryTest,
                         ::testing::Values(EntryCase{6, 9, "0", "", ""}, EntryCase{7, 9, "1000", "", ""},
                                           EntryCase{6, 9, ".5", "", ""}, EntryCase{6, 9, "", kRange, kFactor},
                                           EntryCase{7, 9, "-0.1", kRange, kFactor},
                                           EntryCase{6, 9, "1000.01", kRange, kFactor},
                                           EntryCase{7, 9, "two", kRange, kFactor}));

// 12.0 is refused for its decimal point although its value is in range. Column 16 with the comment
// at 18 is the pointer of the fifth pair.
INSTANTIATE_TEST_SUITE_P(
    Pointers, CellEntryTest,
    ::testing::Values(
        EntryCase{8, 12, "", "", ""}, EntryCase{8, 12, "500", "", ""}, EntryCase{10, 12, "0", "", ""},
        EntryCase{16, 18, "17", "", ""},
        EntryCase{8, 12, "501", "RDL pointer (501) is out of bounds (Must be 0-500).  Please correct now.",
                  kPointer},
        EntryCase{10, 12, "-3", "RDL pointer (-3) is out of bounds (Must be 0-500).  Please correct now.", kPointer},
        EntryCase{8, 9, "x1", "RDL pointer (x1) is out of bounds (Must be 0-500).  Please correct now.", kPointer},
        EntryCase{8, 12, "12.0", "No decimal point allowed in RDL pointer.", kPointer}));

// The message quotes the text as typed, so -.5 gets no leading zero. An empty ratio is accepted
// here; whether the ratios add up is checked when the grid is stored.
INSTANTIATE_TEST_SUITE_P(
    Ratios, CellEntryTest,
    ::testing::Values(EntryCase{9, 12, "", "", ""}, EntryCase{9, 12, "1", "", ""}, EntryCase{11, 12, ".25", "", ""},
                      EntryCase{9, 12, "1.01", "RDL ratio (1.01) must be in the range of 0-1. Please correct.",
                                kRatio},
                      EntryCase{17, 18, "-.5", "RDL ratio (-.5) must be in the range of 0-1. Please correct.",
                                kRatio},
                      EntryCase{9, 12, "half", "RDL ratio (half) must be in the range of 0-1. Please correct.",
                                kRatio}));

// With one pair shown column 9 is the comment: 50 characters, any text.
INSTANTIATE_TEST_SUITE_P(
    Comments, CellEntryTest,
    ::testing::Values(EntryCase{9, 9, std::string(50, 'x'), "", ""}, EntryCase{9, 9, "1.01", "", ""},
                      EntryCase{9, 9, k51, "Source comment cannot exceed 50 characters.", "Warning"},
                      EntryCase{12, 12, std::string(48, 'x') + "   ", "Source comment cannot exceed 50 characters.",
                                "Warning"},
                      EntryCase{4, 9, "anything", "", ""}));

}  // namespace
}  // namespace dietary
