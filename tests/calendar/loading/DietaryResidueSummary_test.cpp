/*
 * Checks that a dietary residue file is read into the summary tables and printed as the summary
 * report. The sample texts below go through the fixture's Read, which writes chem.R08 to the test
 * folder and fills the tables, and Compose then prints from whatever the last Read left there, so
 * Read has to come first. Printed text is compared byte for byte with golden files. The later
 * tests cover files the reader refuses, and the complete path from file to viewer and summary
 * file.
 */
#include "calendar/loading/DietaryResidueSummary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "calendar/run/ShowMessage.h"
#include "calendar/setup/DietaryResidueView.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;
using testing::ResidueHeader;

// Without a distribution list: a 7-character code, comments of 6 and 7
// characters, a name of more than 34 characters, a commodity with two
// food forms.
const std::string kPlain = ResidueHeader("05-10-aNH2") +
                           " 999  0 \r\n"
                           " 1 \"1010000\",\"1\", .5  1  1  0 \"Apple\", \"abcdef\"\r\n"
                           " 2 \"0200000000\",\"2\", 12.25  1.5  .75  0 \"A name of more than thirty-four characters\", "
                           "\"abcdefg\"\r\n"
                           " 3 \"0300000000\",\"3\", 0  1  1  2 \"Cherry\", \"\"\r\n"
                           "     101 \"Uncooked Fresh NFS\", .125  1  1 \"long food-form comment\"\r\n"
                           "     215 \"Cooked Juice\", .0001  2  1 \"\"\r\n";

// A distribution list of every kind of entry and one pair a row.
const std::string kOnePair = ResidueHeader("05-10-aMCNH2") +
                             " 6 \r\n"
                             " 1 -1  .75  0 \r\n"
                             " 2  1  1  3  1 \r\n"
                             "uniform comment\r\n"
                             " 3  3  .1  .2  .3  0 \r\n"
                             " 5  6 \"a.rdf\", 0 \r\n"
                             " 8  7  4  1 \r\n"
                             "library comment\r\n"
                             " 9  7  5  0 \r\n"
                             " 999  1 \r\n"
                             " 1 \"0100000000\",\"1\", .5  3  1  1  1  0 \"Apple\", \"abcdefg\"\r\n"
                             " 3 \"0300000000\",\"3\", 0  0  0  1  1  1 \"Cherry\", \"\"\r\n"
                             "     101 \"Uncooked Fresh NFS\", .125  5  1  1  1 \"ffcomment\"\r\n";

// Two pairs a row; a food form whose code and description fit before
// column 23, and one that does not.
const std::string kTwoPairs = ResidueHeader("05-10-aMCNH2") +
                              " 1 \r\n"
                              " 1 -1  .75  0 \r\n"
                              " 999  2 \r\n"
                              " 1 \"0100000000\",\"1\", .5  1  1  0  0  1  1  0 \"Apple\", \"short\"\r\n"
                              " 3 \"0300000000\",\"3\", 0  0  0  0  0  1  1  2 \"Cherry\", \"\"\r\n"
                              "     11 \"\", .125  1  .25  1  .75  1  1 \"c\"\r\n"
                              "     101 \"Uncooked\", 2.5  0  0  1  1  1  1 \"\"\r\n";

// Read and Compose share the tables, the row count and the fixture's data, and nothing clears the
// tables between two reads of one test. The make code set here is the one the sample headers begin
// with, which lets them pass the version check.
struct SummaryTest : InputsTest {
  SummaryTest() {
    data.support.g_MakeCode = "05-10-a";
    // These two limits bound how many commodities and food forms a file may hold, and the refusal
    // message quotes them.
    data.support.g_HighRACIndex = 600;
    data.support.g_NRACFF = 20;
  }
  // Returns 0 when the file was read and 1 when it was refused. The wording of a refusal is found
  // in Transcript, and the script must answer the box it shows.
  int16_t Read(const std::string& text, const std::string& script = "") {
    folder.Write("chem.R08", text);
    // Zeroed so that a row count left by an earlier read cannot pass for this one's.
    rows = 0;
    const bool read = ShowOutcome(
        Host(script), ReadDietaryResidueFileForSummary(data.support, "chem.R08", data.residue, data.lookup, tables, rows));
    return read ? 0 : 1;
  }
  // Both dates are fixed texts, which keeps the output the same on every run and comparable with a
  // stored golden.
  std::string Compose(const std::string& sources) {
    return ComposeResidueSummary("chem.R08", data.residue, tables, rows, sources, "02-03-2001", "1/15/2024 9:30:00 AM");
  }
  // Opened in binary mode so that the CR LF line ends survive on every platform. A golden that
  // cannot be opened comes back as an empty string, which shows up as a failed comparison.
  static std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/loading/summary/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ResidueSummaryTables tables;
  int16_t rows = 0;
};

// The goldens were checked column by column against the layout rules once.
TEST_F(SummaryTest, EachLayoutPrintsItsColumnsWithAndWithoutComments) {
  const struct {
    const std::string& text;
    const char* sources;
    const char* golden;
  } cases[] = {{kPlain, "Y", "plain_Y.txt"},
               {kPlain, "N", "plain_N.txt"},
               {kOnePair, "Y", "onepair_Y.txt"},
               {kOnePair, "N", "onepair_N.txt"},
               {kTwoPairs, "Y", "twopairs_Y.txt"}};
  // All cases run in one fixture, each read replacing the one before. A failed read ends the test,
  // because Compose would otherwise print what the previous case left.
  for (const auto& c : cases) {
    ASSERT_EQ(Read(c.text), 0) << Transcript();
    EXPECT_EQ(Compose(c.sources), Golden(c.golden)) << c.golden;
  }
}

TEST_F(SummaryTest, TheReaderKeepsRowsInFileOrderAndOverwritesTheFoodformCodes) {
  ASSERT_EQ(Read(kPlain), 0);
  EXPECT_EQ(rows, 3);
  // The file holds the seven characters 1010000; the reader puts a zero in front to reach eight.
  EXPECT_EQ(tables.code[1], "01010000");
  EXPECT_EQ(tables.index[3], 3);
  // The count comes from the number before the name: Cherry has 2, and two food-form lines follow
  // it.
  EXPECT_EQ(tables.foodforms[3], 2);
  // The limit of 20 food forms plus the unused slot 0.
  EXPECT_EQ(data.lookup.g_RACFFCode.size(), 21u);
  EXPECT_EQ(data.lookup.g_RACFFCode[1], 101);
  EXPECT_EQ(data.lookup.g_RACFFCode[2], 215);
  EXPECT_EQ(data.residue.g_NRDLs, 0);
  ASSERT_EQ(Read(kOnePair), 0);
  // The count is the file's first number, while the maximum is the highest entry number. The
  // entries are 1, 2, 3, 5, 8 and 9, so 6 entries reach up to 9 and the numbering may have gaps.
  EXPECT_EQ(data.residue.g_RDLCount, 6);
  EXPECT_EQ(data.residue.g_MaxRDL, 9);
  EXPECT_EQ(data.residue.g_NRDLPairs, 1);
  // Apple's row reads .5 and then 3, the list entry it points to. The food-form pointer is counted
  // by food form and not by commodity: the only food form belongs to the second row but stands at
  // 1.
  EXPECT_EQ(tables.pointer(1, 1), 3);
  EXPECT_EQ(tables.ffPointer(1, 1), 5);
}

TEST_F(SummaryTest, RefusedFilesShowTheirMessage) {
  // The header carries another version than the make code set in the fixture.
  EXPECT_EQ(Read(ResidueHeader("03-08-dNH2") + " 999  0 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Opening Residue File", "information",
                                "This residue file (chem.R08) was created before the RAC and Foodform list was "
                                "completed for VIVU version 05-10-a and cannot be used here. Please open this file in "
                                "the Pelq residiue file editor and resave, after checking for new RACs and FoodForms.  "
                                "Can't continue."));
  // Here the header also stands for another survey, so the same box gains a sentence naming both
  // data sets.
  EXPECT_EQ(Read(ResidueHeader("VIVUMC1") + " 999  0 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Opening Residue File", "information",
                                "This residue file (chem.R08) was created before the RAC and Foodform list was "
                                "completed for VIVU version 05-10-a and cannot be used here. Please open this file in "
                                "the Pelq residiue file editor and resave, after checking for new RACs and FoodForms.  "
                                "Can't continue. This file is of the CSFII survey (data set 0); this installation is "
                                "of the NHANES two-day survey (data set 2)."));
  // The distribution list ends at once and no commodity follows, which leaves nothing to analyse.
  EXPECT_EQ(Read(ResidueHeader("05-10-aNH2") + " 999  0 \r\n 0 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Empty Residue File", "critical",
                                "File chem.R08 has no foods or foodforms with residue values. No analysis can be "
                                "performed."));
  // The list entry is numbered 501 and no commodities follow. Only the status is checked here.
  EXPECT_EQ(Read(ResidueHeader("05-10-aMCNH2") + " 1 \r\n 501 -1  1  0 \r\n 999  0 \r\n", "answer OK\n"), 1);
  // kPlain has two food forms, 101 and 215, one more than this limit. Its three commodities stay
  // well within 600.
  data.support.g_NRACFF = 1;
  EXPECT_EQ(Read(kPlain, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading Residue File", "information",
                                "The residue file chem.R08 holds more commodities or food forms than this "
                                "installation's lists (600 and 1). Can't use this residue file."));
}

TEST_F(SummaryTest, TheSummaryIsWrittenAndShownInTheViewer) {
  folder.Write("chem.R08", kPlain);
  // With this value the output has to match the same golden as Compose called with "Y".
  data.setup.g_PrintSourcesYN = "Y";
  common::frmReport2 viewer(Host(), false, "frmReport3");
  ShowDietaryResidueFileSummary(*host, data, "chem.R08", viewer);
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), "Dietary Residue File Summary");
  const std::string written = folder.Read(kResidueSummaryFile);
  // The viewer shows exactly the text that was written to the file.
  EXPECT_EQ(viewer.rtbreport.Text(), written);
  const std::string golden = Golden("plain_Y.txt");
  // All but the file's own date.
  EXPECT_EQ(written.substr(written.find("\r\nChemical")), golden.substr(golden.find("\r\nChemical")));
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // report begins with these words. The date that follows them is the file's own and is left out.
  EXPECT_EQ(written.rfind("Pelq-VIVU Residue file: chem.R08\r\nAnalysis Date 02-03-2001             Residue file dated: ",
                          0),
            0u);
}

TEST_F(SummaryTest, ARefusedFileShowsItsMessageAndNoSummary) {
  folder.Write("chem.R08", ResidueHeader("05-10-aNH2") + " 999  0 \r\n 0 \r\n");
  common::frmReport2 viewer(Host("answer OK\n"), false, "frmReport3");
  ShowDietaryResidueFileSummary(*host, data, "chem.R08", viewer);
  EXPECT_EQ(Transcript(), OkBox("Empty Residue File", "critical",
                                "File chem.R08 has no foods or foodforms with residue values. No analysis can be "
                                "performed."));
  EXPECT_FALSE(viewer.Visible());
  // The refusal comes before any output: the viewer stays hidden and no summary file is created.
  EXPECT_FALSE(std::filesystem::exists(kResidueSummaryFile));
}

}  // namespace
}  // namespace calendar
