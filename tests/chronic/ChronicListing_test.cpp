/*
 * Checks the text of the residue listing line by line. The fixture writes a small residue file,
 * reads it back through the program's own reader and sets the run's fields; the tests then change
 * single fields, compose the listing and compare lines by their index. An added or dropped heading
 * line therefore shifts the expectations after it.
 */
#include "chronic/ChronicListing.h"

#include <gtest/gtest.h>

#include "chronic/ChronicResidueFile.h"
#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

// Day and month differ, so the expected 02-03-2001 proves that the month is printed first.
const ui::DateTime kNow{2001, 2, 3, 4, 5, 6};

// Columns count from 1: the line is padded to column - 1 characters and the item follows, so
// At("", 19, x) puts 18 spaces before x.
std::string At(std::string line, int column, const std::string& item) {
  if (line.size() >= static_cast<size_t>(column)) line += "\r\n";  // never in these lines
  line.resize(static_cast<size_t>(column - 1), ' ');
  return line + item;
}

struct Listing : ChronicFixture {
  ChronicData Data(const std::string& printComments) const {
    ChronicData data = Loaded();
    // Commodity 2 comes before commodity 1 on purpose, to show that rows keep the file's order.
    // The first has a residue and a comment long enough to be cut, the second a single food form
    // with a short one.
    data.residue.g_ResidueFileName = WriteResidueFile(
        "a residue file with a long name.R08", {{2, 0.5f, 1, 1, {}, "Field trials"}, {1, 0, 1, 1, {{0, 0.25f, 2.5f, 1, 0, "dry"}}}});
    EXPECT_EQ(ReadChronicResidueFile(data).status, 0);
    data.startUp.g_VersionText = "3.16";
    data.setup.g_PrintCommentsYN = printComments;
    data.run.g_EndpointCode = "R";
    data.run.g_RunComment = "";
    return data;
  }
};

TEST(ChronicListingTest, HeaderAndRowsWithoutComments) {
  Listing fixture;
  const ChronicData data = fixture.Data("N");
  // The three texts are the NOEL, the RfD and the Q*. They go into the line as typed, so the
  // blanks around 0.05 give the doubled spaces expected below.
  const std::vector<std::string> lines = Lines(ComposeResidueListing(data, {"1", " 0.05 ", ""}, kNow));
  const installation::Commodity& c1 = fixture.commodity(1);
  const installation::Commodity& c2 = fixture.commodity(2);
  ASSERT_EQ(lines.size(), 14u);  // the long file name pushes the factor note to a line of its own
  EXPECT_EQ(lines[0], At("Synthetic Installation Inc.", 65, "Ver. 3.16, 05-10-a"));
  EXPECT_EQ(lines[1], "PELQ-VIVU Chronic analysis for HANDCHLOR");
  EXPECT_EQ(lines[2], "Residue file: " + data.residue.g_ResidueFileName);
  EXPECT_EQ(lines[3], At("", 60, "Adjust. #2 NOT used"));
  EXPECT_EQ(lines[4], "Analysis Date 02-03-2001             Residue file dated: 03-04-2005/06:07:08");
  EXPECT_EQ(lines[5], "Reference dose (RfD) =  0.05  mg/kg bw/day");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], std::string(82, '-'));
  EXPECT_EQ(lines[8], At(At(At(At(At("", 2, "Food"), 12, "Crop"), 50, " Residue"), 58, "   "), 64, " Adj.Factors"));
  EXPECT_EQ(lines[9], At(At(At(At(At("ORV Code", 12, " Grp"), 17, " Food Name"), 49, "  (ppm) "), 62, "  #1 "), 73,
                         "  #2 "));
  // A residue of 0.5 takes ten places from column 50, a factor of 1 six from 62.
  EXPECT_EQ(lines[11], At(At(At(At(At(data.rows.g_RowCode[1], 12, c2.cropGroup), 17, c2.name.substr(0, 32)), 50,
                                "  0.500000"),
                             62, " 1.000"),
                          73, " 1.000"));
  // Commodity 1 prints its name without residue or factors, so up to 36 characters fit instead of
  // 32. The numbers stand on its food form's line.
  EXPECT_EQ(lines[12], At(At(data.rows.g_RowCode[2], 12, c1.cropGroup), 17, c1.name.substr(0, 36)));
  // firstFoodform counts from 1 and the vector from 0.
  const int16_t code = fixture.catalogue().foodforms[static_cast<size_t>(c1.firstFoodform - 1)].code;
  const std::string description = std::to_string(code) + "-" + fixture.catalogue().FoodformDescription(code);
  EXPECT_EQ(lines[13], At(At(At(At("", 19, description), 50, "  0.250000"), 62, " 2.500"), 73, " 1.000"));
}

TEST(ChronicListingTest, CommentsWhenTheSetUpAsksForThem) {
  Listing fixture;
  ChronicData data = fixture.Data("Y");
  data.run.g_EndpointCode = "Q";
  data.run.g_RunComment = "test run";
  const std::vector<std::string> lines = Lines(ComposeResidueListing(data, {"", "", "3e-2"}, kNow));
  EXPECT_EQ(lines[5], "Q* = 3e-2");
  EXPECT_EQ(lines[6], "Comment:test run");
  EXPECT_EQ(lines[8].substr(79), "Comment");
  EXPECT_EQ(lines[10].substr(81), "-------");
  EXPECT_EQ(lines[11].substr(72), " 1.000   Field ");  // the comment's first 6 characters at column 82
  // "Field trials" doesn't fit its six places and is repeated in full below the row. "dry" fits,
  // so its row gets no such line.
  EXPECT_EQ(lines[12], "  Full comment: Field trials");
  EXPECT_EQ(lines[14].substr(81), "dry");
  EXPECT_EQ(lines.size(), 15u);
}

// The same three texts go in each time, so the code alone decides which are printed. NR and NP
// give the same line here; R is covered by the first test.
TEST(ChronicListingTest, EndpointLines) {
  const EndpointTexts boxes{"5", "0.05", "1E-3"};
  const struct {
    const char* code;
    const char* line;
  } cases[] = {
      {"NR", "Reference dose (RfD) = 0.05  (NOEL) = 5 mg/kg bw/day"},
      {"NP", "Reference dose (RfD) = 0.05  (NOEL) = 5 mg/kg bw/day"},
      {"P", "Reference dose (RfD) = 0.05 mg/kg bw/day"},
      {"N", "Reference dose (NOEL) = 5 mg/kg bw/day"},
      {"Q", "Q* = 1E-3"},
  };
  Listing fixture;
  ChronicData data = fixture.Data("N");
  for (const auto& c : cases) {
    data.run.g_EndpointCode = c.code;
    EXPECT_EQ(Lines(ComposeResidueListing(data, boxes, kNow))[5], c.line) << c.code;
  }
}

}  // namespace
}  // namespace chronic
