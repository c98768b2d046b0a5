/*
 * Checks how a record typed into the entry form is judged and stored. CheckRecord compares the
 * typed texts with the library's tables and either returns a refusal, with message, field and grid
 * cell, or leaves the parsed values in a CheckedRecord. StoreRecord then writes those values to
 * the tables, so a check that passes has to come before it. One table of cases covers the refusals
 * and their order; the other tests cover storing, the limit of 500 tables and the embedded
 * revision's wording.
 */
#include "library/RecordEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Constants.h"
#include "tests/library/EmptyTables.h"

namespace library {
namespace {

// Shared by the cases where a tiny shape or a huge location lets the draws outgrow a single; the
// advice names both remedies.
constexpr const char* kParetoTooLarge =
    "With Pareto distribution, these parameters give values too large to be held (above 1E+38). Enter a smaller "
    "location (parameter 1) or a larger shape (parameter 2).";

// Records 1 (type 0), 2 (type 1), 3 (type 8 on 1 and 2) and 7 (type 7,
// table 1) in use, in a library file named "Lib.MCN".
LibraryTables Library(bool embedded = false) {
  LibraryTables t = EmptyTables(kContact, embedded);
  t.g_LibType[1] = 0;
  t.g_LibType[2] = 1;
  t.g_LibType[3] = 8;
  t.g_LibType[7] = 7;
  t.g_LibParam[7] = {0, 1, 2, 0};
  t.g_NumCumDists = 1;
  t.g_HighestRecord = 7;
  // Type 13 entries are compared with this name without regard to folder or letter case: both
  // c:\other\lib.mcn and LIB.MCN count as this library, so the record they name is looked up here.
  t.g_LibraryFileName = "/work/libs/Lib.MCN";
  return t;
}

RecordEntry Entry(const std::string& type, const std::string& p1, const std::string& p2 = "",
                  const std::string& p3 = "") {
  // Builds an entry as the form would hand it over, all as text, with parameters from slot 1. The
  // description is filled in because a blank one is refused, which would hide the check a case is
  // meant to reach.
  RecordEntry e;
  e.typeText = type;
  e.param = {"", p1, p2, p3};
  e.desc = "described";
  return e;
}

RecordEntry Pairs(const std::vector<std::pair<std::string, std::string>>& rows) {
  RecordEntry e = Entry("7 - Cumulative", "");
  // Grid rows and columns count from 1: column 1 holds the percentage, column 2 the amount. The
  // parameter boxes stay blank, which type 7 accepts.
  for (size_t i = 0; i < rows.size(); ++i) e.pairs[i + 1] = {"", rows[i].first, rows[i].second};
  return e;
}

// One entry and the refusal expected for it. A case that gives no field expects Param1, and one
// that gives no row and column expects 0 for both, the values for a refusal outside the grid.
struct Case {
  const char* what;
  int record;
  RecordEntry entry;
  std::string message;  // "" when stored
  EntryField field = EntryField::Param1;
  int row = 0, col = 0;
};

TEST(RecordEntryTest, ChecksInOrder) {
  // Blanks alone do not count as a description.
  RecordEntry blankDesc = Entry("0 - Deterministic", "1");
  blankDesc.desc = "   ";
  const std::string self2 = "Self-reference of 2nd distribution record.  Can't save this record.";
  // Several entries break more than one rule, so the message shows which check comes first: 20 and
  // 5 entered for record 5 name an empty record and the record itself, and the self-reference is
  // reported. The field is not necessarily the box at fault: a Pareto of 1 and -2 is refused at
  // Param1. Pair rows are counted after blank rows are dropped, so the amount 1e39 typed in the
  // third row is reported at row 2. A single ends near 3.4E+38, which is why 3.4e38 passes and
  // 1e39 does not.
  const Case cases[] = {
      {"description", 5, blankDesc, "Some descriptive material must be entered in the description field",
       EntryField::Description},
      {"word for parameter 2", 5, Entry("1 - Uniform", "1", "x"), "Invalid entry for Parameter #2", EntryField::Param2},
      {"optional parameter 3 blank", 5, Entry("9 - Additive", "1", "2", " "), ""},
      {"required parameter 3 blank", 5, Entry("3 - Triangular", "1", "2", ""), "Invalid entry for Parameter #3",
       EntryField::Param3},
      {"negative", 5, Entry("2 - Pareto", "1", "-2"), "Parameters cannot be set to values < 0.", EntryField::Param1},
      {"references of type 10 out of range", 5, Entry("10 - Division", "0", "0"),
       "Records(1) and (2) must be between 1 and1000."},
      {"parameter 3 out of range", 5, Entry("8 - Multiplicative", "1", "2", "1001"),
       "Record(3) (optional) must be zero or between 1 and1000.", EntryField::Param3},
      {"self-reference before existence", 5, Entry("8 - Multiplicative", "20", "5"), self2, EntryField::Param2},
      {"type 9 naming an empty record 12", 5, Entry("9 - Additive", "1", "2", "12"),
       "Reference to non-existant distribution by 3rd parameter.  Can't save this record.", EntryField::Param3},
      {"type 9 with 1, 2 and blank", 5, Entry("9 - Additive", "1", "2", ""), ""},
      {"type 15 naming an empty record", 5, Entry("15 - Subtraction", "4", "1"),
       "Reference to non-existant distribution by 1st parameter.  Can't save this record."},
      {"uniform high below low", 5, Entry("1 - Uniform", "3", "2"),
       "With uniform distribution, High value must be >= Low Value", EntryField::Param2},
      {"triangular high below low", 5, Entry("3 - Triangular", "3", "4", "2"),
       "With triangular distribution, High value must be >= Low Value", EntryField::Param3},
      {"triangular most likely outside", 5, Entry("3 - Triangular", "1", "4", "3"),
       "With triangular distribution, Most Likely Value must be >= Low Value and <= High Value", EntryField::Param2},
      {"normal maximum below mean", 5, Entry("4 - Normal", "5", "1", "3"),
       "The (optional) maximum value for this distribution must be at least as large as its mean value (or set to "
       "zero/left blank).",
       EntryField::Param3},
      {"lognormal without maximum", 5, Entry("5 - Lognormal", "5", "1", ""), ""},
      // A Pareto's draws (location 1, shape 2) must stay within a single.
      {"pareto of tiny parameters", 5, Entry("2 - Pareto", ".001", ".001"), kParetoTooLarge},
      {"pareto of a tiny shape", 5, Entry("2 - Pareto", "5", ".1"), kParetoTooLarge},
      // The advice names what lowers the draws: a huge location with a fair shape.
      {"pareto of a huge location", 5, Entry("2 - Pareto", "1E+30", ".5"), kParetoTooLarge},
      {"pareto of a small location", 5, Entry("2 - Pareto", ".1", "5"), ""},
      {"pareto", 5, Entry("2 - Pareto", "1.5", "2"), ""},
      {"pareto of location 0", 5, Entry("2 - Pareto", "0", "2"), ""},
      {"binary of 1", 5, Entry("12 - Binary (0 or 1)", "1"),
       "Parameter 1 (probability) must be between 0 and 1, cannot be 0 or 1 as these are deterministic"},
      {"binary of .5", 5, Entry("12 - Binary (0 or 1)", ".5"), ""},
      {"either-or naming an empty record", 5, Entry("14 - Either-Or Index", ".5", "1", "9"),
       "With Distribution type 14, parameter #3 must point to a valid distribution.", EntryField::Param3},
      {"either-or out of range", 5, Entry("14 - Either-Or Index", ".5", "0", "1"),
       "Parameter #2 and Parameter #3 must both be between 1 and1000"},
      {"individual constant without library name", 5, Entry("13 - Individual Constant", "x.txt", "1"),
       "Parameter #1 must be a valid *.SRS/*.SCN/*.MRS/*.MCN filename, with path if not in current default path."},
      {"individual constant in its own library", 5, Entry("13 - Individual Constant", "c:\\other\\lib.mcn", "3"),
       "Sorry. Distribution type 13 error: the reference to another distribution in the same library file must be "
       "to a record with a distribution type between 1 and 6 or 12.",
       EntryField::Param2},
      {"individual constant on an empty record", 5, Entry("13 - Individual Constant", "LIB.MCN", "9"),
       "Sorry. Distribution type 13 error: there is no distribution at record #9 in this library file.",
       EntryField::Param2},
      {"individual constant of another library", 5, Entry("13 - Individual Constant", "Other.SCN", "0"), ""},
      {"individual constant beyond 1000", 5, Entry("13 - Individual Constant", "Other.SCN", "1001"),
       "Parameter #2 cannot be set to values < 0 or >1000 (the highest line record number allowed in any library "
       "file).",
       EntryField::Param2},
      {"pairs with a falling amount", 5, Pairs({{"0", "5"}, {"50", "4"}, {"100", "6"}}),
       "Each cumulative amount (after first) must greater than (or same as) previous entry.", EntryField::PairCell, 2,
       2},
      {"pairs with a blank row", 5, Pairs({{"0", "1"}, {"", ""}, {"100", "5"}}), ""},
      {"pairs of negative amounts", 5, Pairs({{"0", "-4"}, {"50", "-2.5"}, {"100", "-1"}}),
       "Parameters cannot be set to values < 0.", EntryField::PairCell, 1, 2},
      {"pairs ending below 100", 5, Pairs({{"0", "1"}, {"90", "5"}}), "Last cumulative percentile must be 100.",
       EntryField::PairCell, 2, 1},
      {"pairs not rising", 5, Pairs({{"0", "1"}, {"0", "2"}, {"100", "5"}}),
       "Each cumulative percentile (after first) must greater than previous entry.", EntryField::PairCell, 2, 1},
      {"no numeric percent", 5, Pairs({{"a", "1"}}), "First cumulative percentile must be 0.", EntryField::PairCell,
       1, 1},
      // Numbers a single cannot hold would be stored as infinite.
      {"parameter beyond a single", 5, Entry("0 - Deterministic", "1e39"), "Invalid entry for Parameter #1"},
      {"negative parameter beyond a single", 5, Entry("1 - Uniform", "1", "-1e39"), "Invalid entry for Parameter #2",
       EntryField::Param2},
      {"largest single", 5, Entry("0 - Deterministic", "3.4e38"), ""},
      {"amount beyond a single", 5, Pairs({{"0", "1"}, {"", ""}, {"100", "1e39"}}),
       "Invalid entry for cumulative amount.", EntryField::PairCell, 2, 2},
  };
  for (const Case& c : cases) {
    LibraryTables t = Library();
    CheckedRecord checked;
    const std::optional<EntryRefusal> refusal = CheckRecord(t, c.record, c.entry, checked);
    if (c.message.empty()) {
      // The streamed text is evaluated only when the expectation fails, and then refusal holds a
      // value to read.
      EXPECT_FALSE(refusal) << c.what << ": " << refusal->message;
      continue;
    }
    // Ends the test here if nothing was refused, since the comparisons below read through refusal.
    ASSERT_TRUE(refusal) << c.what;
    EXPECT_EQ(refusal->message, c.message) << c.what;
    EXPECT_EQ(refusal->field, c.field) << c.what;
    EXPECT_EQ(refusal->row, c.row) << c.what;
    EXPECT_EQ(refusal->col, c.col) << c.what;
  }
}

TEST(RecordEntryTest, StoreWritesTheTables) {
  LibraryTables t = Library();
  CheckedRecord c;
  RecordEntry sum = Entry("9 - Additive", "4", "7", "");
  // Record 4 must be in use before the check, because type 9 may name existing records only;
  // record 7 already is.
  t.g_LibType[4] = 0;
  ASSERT_FALSE(CheckRecord(t, 5, sum, c));
  StoreRecord(t, 5, sum, c);
  EXPECT_EQ(t.g_LibType[5], 9);
  // A blank optional parameter is stored as 0, which stands for no third record.
  EXPECT_EQ(t.g_LibParam[5][3], 0);
  EXPECT_EQ(t.g_LibParam[5][2], 7);

  // A new cumulative record takes the next table; entered again it keeps it.
  RecordEntry pairs = Pairs({{"0", "1"}, {"", ""}, {"100", "5"}});
  ASSERT_FALSE(CheckRecord(t, 900, pairs, c));
  StoreRecord(t, 900, pairs, c);
  EXPECT_EQ(t.g_NumCumDists, 2);
  EXPECT_EQ(t.g_LibParam[900][1], 2);
  // The blank middle row is left out, so two pairs are stored and the amount 5 moves up to slot 2.
  EXPECT_EQ(t.g_LibParam[900][2], 2);
  EXPECT_EQ(t.g_LibCumAmt[2][2], 5);
  EXPECT_EQ(t.g_HighestRecord, 900);
  // Record 900 now has type 7 and owns table 2, so storing it again must neither raise the count
  // nor give it table 3.
  StoreRecord(t, 900, pairs, c);
  EXPECT_EQ(t.g_NumCumDists, 2);
  EXPECT_EQ(t.g_LibParam[900][1], 2);
}

TEST(RecordEntryTest, FiveHundredTablesRefuseOnlyANewOne) {
  LibraryTables t = Library();
  // Sets the count to its limit without filling the tables; record 8 is empty and would need table
  // 501.
  t.g_NumCumDists = 500;
  const RecordEntry pairs = Pairs({{"0", "1"}, {"100", "2"}});
  CheckedRecord c;
  const std::optional<EntryRefusal> refusal = CheckRecord(t, 8, pairs, c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->title, "Saving Cumulative Distribution");
  EXPECT_EQ(refusal->style, ui::vbCritical);
  EXPECT_EQ(refusal->message.find("Sorry. The maximum number of cumulative distributions that can currently be "
                                  "included in a Library file is currently set at 500. This record exceeds this "
                                  "limit. The cumulative distribution data will not be saved."),
            0u);
  EXPECT_FALSE(CheckRecord(t, 7, pairs, c));  // record 7 has its table already
}

// Repeats two refusals of the long case table for the embedded revision, whose wording differs: a
// blank before 1000 in the first, a comma in place of the brackets in the second.
TEST(RecordEntryTest, TheEmbeddedRevisionsTexts) {
  LibraryTables t = Library(true);
  CheckedRecord c;
  std::optional<EntryRefusal> refusal = CheckRecord(t, 5, Entry("10 - Division", "0", "0"), c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message, "Records(1) and (2) must be between 1 and 1000.");
  // The upper limit of 1000 holds for another library's record number too, although that library's
  // records are not looked up.
  refusal = CheckRecord(t, 5, Entry("13 - Individual Constant", "Other.SCN", "2000"), c);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->message,
            "Parameter #2 cannot be set to values < 0 or >1000, the highest line record number allowed in any library "
            "file.");
}

}  // namespace
}  // namespace library
