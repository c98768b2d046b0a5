/*
 * Checks the rules for a library record's values: how many plain parameters a type has, which
 * bounds those parameters keep, and what makes a cumulative table usable. The bounds and table
 * checks return the fault as text, with an empty text meaning that the record holds. Most cases
 * break a single rule; where two are broken, the expected text also fixes which one is reported.
 */
#include "common/LibraryRecordLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace common {
namespace {

TEST(LibraryRecordLayoutTest, PlainParameterItemsOfEachType) {
  // Types 0 to 16, then two outside the range.
  const int expected[] = {1, 2, 2, 3, 3, 3, 0, 0, 3, 3, 2, 2, 1, 0, 3, 2, 2};
  // The list has 17 entries, so the loop must end at 16; the types on either side are checked
  // separately and give 0.
  for (int16_t type = 0; type <= 16; ++type) EXPECT_EQ(LibraryParamCount(type), expected[type]) << type;
  EXPECT_EQ(LibraryParamCount(-1), 0);
  EXPECT_EQ(LibraryParamCount(17), 0);
}

TEST(LibraryRecordLayoutTest, CumulativeProbabilitiesLieInZeroToOneAndNeverFall) {
  struct Case { std::vector<float> probabilities; bool holds; };
  const Case cases[] = {
      {{0.0f, 0.5f, 1.0f}, true},
      {{0.2f, 0.2f, 0.9f}, true},   // equal neighbours: a step of no width
      {{}, true},
      {{0.0f, -1.0f, 1.0f}, false},  // below 0
      {{0.0f, 0.5f, 1.5f}, false},   // above 1
      {{0.0f, 0.7f, 0.4f}, false},   // falls
      {{0.0f, std::numeric_limits<float>::quiet_NaN()}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CumulativeProbabilitiesHold(c.probabilities), c.holds) << ::testing::PrintToString(c.probabilities);
  }
}

// The entry form's bounds, each broken alone, and the values at their edges
// that stay taken.
TEST(LibraryRecordLayoutTest, RecordBoundsOfTheEntryForm) {
  // Slot 0 of p is unused so that p[1] is parameter 1, and slots a case leaves out are zero.
  struct Case {
    int16_t type;
    std::array<float, 4> p;
    const char* file;
    const char* fault;  // "" holds
  };
  const char* negative = "a parameter is below 0 (parameters cannot be set to values < 0)";
  const char* names = "the records it names (parameters 1 and 2) must be 1 to 1000";
  const char* probability = "the probability (parameter 1) must lie between 0 and 1, not at either";
  // The order of the checks shows in some cases. Type 3 with 1, 2, .5 has its high value below its
  // low one and its likely value outside both, and the first is reported; type 13 with -2 is
  // called negative, not out of range. For type 4 a maximum of 0 is exempt from the comparison
  // with the mean: mean 5 with maximum 3 fails, mean 5 with maximum 0 holds. A file name passes
  // despite lower case and surrounding blanks.
  const Case cases[] = {
      {0, {0, -.25f}, "", negative},
      {0, {0, 0}, "", ""},
      {4, {0, -10, 2, 0}, "", negative},
      {5, {0, 5, 1.5f, -1}, "", negative},
      {1, {0, 3, 1}, "", "the high value of the uniform distribution is below its low value"},
      {1, {0, 1, 1}, "", ""},
      {3, {0, 1, 2, .5f}, "", "the high value of the triangular distribution is below its low value"},
      {3, {0, 1, 3, 2}, "", "the most likely value of the triangular distribution lies outside its low and high values"},
      {4, {0, 5, 1, 3}, "", "the maximum value of the distribution is below its mean"},
      {4, {0, 5, 1, 0}, "", ""},
      {12, {0, 1}, "", probability},
      {12, {0, 0}, "", probability},
      {14, {0, .5f, 1, 1001}, "", "the records it names (parameters 2 and 3) must be 1 to 1000"},
      {14, {0, .5f, 1, 1}, "", ""},
      {9, {0, 1, 0, 0}, "", names},
      {10, {0, 1001, 2}, "", names},
      {8, {0, 1, 2, 1001}, "", "the record it names in parameter 3 must be 0 to 1000"},
      {16, {0, 7, 2}, "", "the record names itself"},
      {9, {0, 1, 2, 7}, "", "the record names itself"},
      {9, {0, 1, 2, 0}, "", ""},
      {13, {0, 0, 2}, "other.txt", "the file it names is not a .SRS, .SCN, .MRS or .MCN library"},
      {13, {0, 0, -2}, "Sample.MRS", negative},
      {13, {0, 0, 1001}, "Sample.MRS", "the record it names must be 0 to 1000"},
      {13, {0, 0, 0}, " sample.mrs ", ""},
      {6, {}, "Contact1.CDF", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecordBoundsFault(c.type, c.p, 7, c.file), c.fault) << c.type << " " << c.p[1] << " " << c.p[2];
}

TEST(LibraryRecordLayoutTest, CumulativeTablesStartAtZeroAndEndOnTwoProbabilities) {
  struct Case {
    std::vector<float> probabilities, amounts;
    const char* fault;
  };
  // An empty table passes but a single point does not. Equal probabilities matter only at the end:
  // 0, .5, .5, 1 holds, while 0, .5, .5 leaves no rise to continue from. A table ending at .9
  // holds because its last two values differ. The negative amounts rise from -4 to -1, so their
  // sign alone is at fault.
  const Case cases[] = {
      {{0, .5f, 1}, {1, 2.5f, 4}, ""},
      {{}, {}, ""},                       // the old layout's record without a table
      {{0, .5f, .5f, 1}, {1, 2, 3, 4}, ""},  // equal neighbours before the end
      {{0, .9f}, {1, 4}, ""},                // a last probability below 1
      {{0}, {2.5f}, "its cumulative table has one point only"},
      {{.1f, .5f, 1}, {1, 2, 3}, "its cumulative table does not start at probability 0"},
      {{0, .7f, .5f}, {1, 2, 3}, "its cumulative probabilities leave 0 to 1 or fall"},
      {{0, .5f, .5f}, {1, 2.5f, 4},
       "its last two cumulative probabilities are equal, so the table cannot be continued past its last point"},
      {{0, .5f, 1}, {-4, -2.5f, -1}, "a cumulative amount is below 0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CumulativeTableFault(c.probabilities, c.amounts), c.fault)
        << ::testing::PrintToString(c.probabilities);
}

}  // namespace
}  // namespace common
