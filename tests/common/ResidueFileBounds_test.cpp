// The bounds of the residue file on small texts: where each bound stops and
// what the grid and the list window take all the same.
#include "common/ResidueFileBounds.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

const std::string kHeader = "\"Chem\"\r\n .005 \r\n05-10-aMCNH2, .05 \r\nNOEL,          .5  5  0 \r\n"
                            "01-15-2024/09:30:00\r\n";

// A file with entries 1 (uniform) and 3 (constant), two pairs a row, and
// `rows` after the marker (line 10 on).
std::string WithList(const std::string& rows, const std::string& entries = " 1  1  .01  .1  0 \r\n 3 -1  .5  0 \r\n") {
  return kHeader + " 2 \r\n" + entries + " 999  2 \r\n" + rows;
}

// Commodity 2 with residue `residue`, pairs `pairs` and factors `factors`.
std::string Row(const std::string& residue, const std::string& pairs = "1  1  0  0",
                const std::string& factors = "1  1") {
  return " 2 \"0200\",\"2\", " + residue + "  " + pairs + "  " + factors + "  0 \"Pear\", \"\"\r\n";
}

std::string Fault(const std::string& text) { return ResidueFileBoundsFault(files::ItemReader::FromText(text, "t")); }

TEST(ResidueFileBoundsTest, EachRangeTakesItsEndsAndRefusesBeyondThem) {
  struct Case {
    std::string row;
    std::string fault;  // empty: taken
  };
  const std::string line = "line 10, commodity 2: ";
  const std::string sum = "; the RDL ratios of a row must add to 1 (0.999999 to 1.000001)";
  const Case cases[] = {
      {Row("1000"), ""},
      {Row("0", "0  0  0  0", "0  1000"), ""},
      {Row("1000.5"), line + "the residue is 1000.5; residues must be between 0 and 1000"},
      {Row("-1E-06"), line + "the residue is -1E-06; residues must be between 0 and 1000"},
      {Row(".5", "1  1  0  0", "1  1001"),
       line + "adjustment factor #2 is 1001; adjustment factors must be between 0 and 1000"},
      {Row(".5", "3  1  0  0"), ""},
      {Row(".5", "3  .5  1  .5"), ""},
      {Row(".5", "1  .3  3  .3"), line + "its RDL ratios add to .6" + sum},
      {Row(".5", "1  .6  3  .6"), line + "its RDL ratios add to 1.2" + sum},
      {Row(".5", "1  .5  3  .5000005"), ""},
      // A lone pointer whose ratio is 0 is stored with ratio 1.
      {Row(".5", "1  0  0  0"), ""},
      // An untidied row: the pointer of pair #2 draws all the same.
      {Row(".5", "0  0  3  .5"), line + "its RDL ratios add to .5" + sum},
      {Row(".5", "2  1  0  0"), line + "RDL pointer #1 is 2; a non-zero RDL pointer must name an entry of the residue "
                                        "distribution list that holds a distribution"},
      {Row(".5", "1  .5 -1  .5"),
       line + "RDL pointer #2 is -1; RDL pointers with temporary value -1 must be changed to 0 or a valid RDL pointer "
              "value"},
      {Row(".5", "1  .5 -2  .5"), line + "RDL pointer #2 is -2; RDL pointers must be 0-500"},
      {Row(".5", "1  1.01  0  0"), line + "RDL ratio #1 is 1.01; RDL ratios must be in the range of 0-1"},
      // Ratios without a pointer still make the draw that picks a column.
      {Row(".5", "0  .5  0  0"), line + "its RDL ratios add to .5" + sum},
      {Row(".5", "0  .6  0  .4"), ""},
      // A row without residue is drawn on too, unless its pairs are blank.
      {Row("0", "0  0  0  0"), ""},
      {Row("0", "2  1  0  0"), line + "RDL pointer #1 is 2; a non-zero RDL pointer must name an entry of the residue "
                                       "distribution list that holds a distribution"},
      {Row("0", "0  .5  0  0"), line + "its RDL ratios add to .5" + sum},
  };
  for (const Case& c : cases) EXPECT_EQ(Fault(WithList(c.row)), c.fault) << c.row;
  // With one pointer column no draw picks a column: a ratio without its
  // pointer draws nothing.
  EXPECT_EQ(Fault(kHeader + " 1 \r\n 1  1  .01  .1  0 \r\n 999  1 \r\n" +
                  " 2 \"0200\",\"2\", .5  0  .5  1  1  0 \"Pear\", \"\"\r\n"),
            "");
}

TEST(ResidueFileBoundsTest, ListEntriesKeepTheListWindowsRules) {
  struct Case {
    const char* entry;  // slot 1, on line 7
    const char* fault;  // after "line 7, entry 1 of the residue distribution list: "; empty: taken
  };
  const Case cases[] = {
      {" 1 -1  0  0 ", ""},
      {" 1  1  5  5  0 ", ""},
      {" 1  3  1  1  1  0 ", ""},
      {" 1  4  10  2  0  0 ", ""},
      {" 1  4  10  2 -3  0 ", ""},
      {" 1  5  10  2  10  0 ", ""},
      {" 1  0  0 ", ""},  // an empty slot, as older files list them
      {" 1  7  4  0 ", ""},
      {" 1  6 \"a.RDF\", 0 ", ""},
      {" 1 -1 -.03  0 ", "parameter #1 is -.03; parameter #1 must be 0 or more"},
      {" 1  1  5  4  0 ", "its parameters are 5, 4; the upper bound of a uniform distribution cannot be less than its "
                          "lower bound"},
      {" 1  2  1  0  0  0 ", "parameter #2 is 0; parameter #2 must be above 0"},
      {" 1  3  1  3  0  0 ", "parameter #3 is 0; parameter #3 of a triangular distribution must be above 0"},
      {" 1  4  10  2  8  0 ", "its parameters are 10, 2, 8; the upper bound (parameter #3) of a Pareto, normal or "
                              "lognormal distribution must be zero or at least as large as parameter #1"},
      {" 1  8  0 ", "its type is 8; a distribution type must be -1 (a constant), 0 (an empty slot) or 1 to 7"},
      {" 1 -2  1  0 ", "its type is -2; a distribution type must be -1 (a constant), 0 (an empty slot) or 1 to 7"},
      {" 1  6 \"\", 0 ", "it names no file; an entry of type 6 must name its residue distribution file"},
  };
  for (const Case& c : cases) {
    const std::string text = kHeader + " 1 \r\n" + c.entry + "\r\n 999  0 \r\n";
    const std::string expected =
        *c.fault == '\0' ? "" : std::string("line 7, entry 1 of the residue distribution list: ") + c.fault;
    EXPECT_EQ(Fault(text), expected) << c.entry;
  }
}

TEST(ResidueFileBoundsTest, ANumberUsedTwiceNamesBothLines) {
  const std::string form = "     101 \"Raw\", .5  1  1  0  0  1  1 \"\"\r\n";
  const std::string withForms = " 1 \"0100\",\"1\", .5  1  1  0  0  1  1  2 \"Apple\", \"\"\r\n";
  EXPECT_EQ(Fault(WithList(Row(".5") + "\r\n" + Row(".7"))),
            "lines 10 and 12 both hold commodity 2; a commodity stands once in a residue file");
  EXPECT_EQ(Fault(WithList(withForms + form + form)),
            "lines 11 and 12 both hold food form 101 of commodity 1; a food form stands once under its commodity");
  // The same code under two commodities is two food forms.
  EXPECT_EQ(Fault(WithList(withForms + form + "     102 \"Raw\", .5  1  1  0  0  1  1 \"\"\r\n" +
                           " 3 \"0300\",\"3\", .5  1  1  0  0  1  1  1 \"Plum\", \"\"\r\n" + form)),
            "");
  EXPECT_EQ(Fault(WithList(Row(".5"), " 1  1  .01  .1  0 \r\n 1 -1  .5  0 \r\n")),
            "lines 7 and 8 both hold entry 1 of the residue distribution list; an entry of the residue distribution "
            "list stands once");
}

TEST(ResidueFileBoundsTest, AQuoteInsideAQuotedTextIsRefusedBlanksBeforeTheCommaAreNot) {
  const std::string plain = "05-10-aNH2, .05 \r\nNOEL,          .5  5  0 \r\n01-15-2024/09:30:00\r\n";
  EXPECT_EQ(Fault("\"Chem\"\r\n .005 \r\n" + plain + "-1  \"Field \"A\" trials\"\r\n 999  0 \r\n"),
            "line 6: a quoted text is followed by more than a comma; the texts of a residue file hold no double quote");
  EXPECT_EQ(Fault("\"Sample\"chlor\"\r\n .005 \r\n" + plain + " 999  0 \r\n"),
            "line 1: a quoted text is followed by more than a comma; the texts of a residue file hold no double quote");
  const std::string spaced = " 2 \"0200\"  ,\"2\"\t, .5  1  1  0 \"Pear\" , \"\"\r\n";
  EXPECT_EQ(Fault("\"Chem\"\r\n .005 \r\n" + plain + " 999  0 \r\n" + spaced), "");
}

TEST(ResidueFileBoundsTest, AFileOffTheLayoutIsLeftToItsReader) {
  // Text where a number is due, before the broken factor: nothing to say.
  EXPECT_EQ(Fault(WithList(" 2 \"0200\",\"2\", .5  x  1  0  0  1 -1  0 \"Pear\", \"\"\r\n")), "");
  EXPECT_EQ(Fault(kHeader + " 1 \r\n 501 -1  1  0 \r\n 999  0 \r\n"), "");
  EXPECT_EQ(Fault(""), "");
}

}  // namespace
}  // namespace common

namespace common {
namespace {

// A draw at or above the last cumulative ratio goes to the last column with
// a share when the ratios add to 1 within the tolerance, and to none when
// they add to less: both engines take it so, so a file the readers take
// never ends a run on such a draw.
TEST(ResidueFileBoundsTest, ADrawBeyondTheLastCumulativeRatioTakesTheLastColumnWithAShare) {
  const struct {
    std::vector<float> cumulative;  ///< [0] unused, columns 1..n
    int column;
  } cases[] = {
      {{0, .6f, .9999995f}, 2},       // within the tolerance
      {{0, .6f, .9999995f, .9999995f}, 2},  // a last column without a share
      {{0, 1, 1, 1}, 1},
      {{0, .6f, .99f}, 0},            // adds to less: no column
      {{0, .9999995f}, 1},
  };
  for (const auto& c : cases) {
    const int columns = static_cast<int>(c.cumulative.size()) - 1;
    EXPECT_EQ(LastSharedColumn([&c](int k) { return c.cumulative[static_cast<size_t>(k)]; }, columns), c.column)
        << columns << " columns, sum " << c.cumulative.back();
  }
}

}  // namespace
}  // namespace common
