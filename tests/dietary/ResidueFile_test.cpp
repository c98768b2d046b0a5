/*
 * Checks the residue data file from both sides: the exact text composed from a data set, and what
 * the reader makes of saved or hand-made text. The fixture loads a generated installation,
 * initialises the residue arrays and points the data set at test.R08. A test then fills data() or
 * writes raw text there, and ReadBack initialises the arrays again before reading. Composing also
 * alters the data set, so checks on data() after Compose see the adjusted values. The reader
 * answers 0 for an accepted file and 1 for a refused one, with messages in notices, fault and
 * otherSurvey.
 */
#include "dietary/ResidueFile.h"

#include <gtest/gtest.h>

#include "tests/dietary/LoadedInstallation.h"

namespace dietary {
namespace {

// The values after the year all differ, so a swapped field would show: this time is written as
// 02-03-2001/04:05:06, with the second value first, the third next and the year last.
const SaveTime kSaveTime{2001, 2, 3, 4, 5, 6};

// A data set of the generated NHANES installation, emptied as New does.
struct ResidueFileTest : ::testing::Test {
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs on an installation that
    // did not load.
    ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
    ASSERT_TRUE(InitResidueArrays(loaded.support, data()).ok());
    data().g_ResidueFileName = loaded.folder.folder().File("test.R08");
  }
  ResidueDataSet& data() { return loaded.data; }
  std::string Compose() { return ComposeResidueFile(loaded.support, loaded.catalogue, data(), kSaveTime); }
  files::Status Write() { return WriteResidueFile(loaded.support, loaded.catalogue, data(), kSaveTime); }
  // Initialises the arrays before reading, so that later checks see values from the file and not
  // those the test set. The file name is saved and restored around that step because the reader
  // takes it from the data set. EXPECT is used because gtest's ASSERT macros cannot return from a
  // function with a result.
  ResidueFileReadOutcome ReadBack() {
    const std::string name = data().g_ResidueFileName;
    EXPECT_TRUE(InitResidueArrays(loaded.support, data()).ok());
    data().g_ResidueFileName = name;
    return ReadResidueFile(loaded.support, loaded.catalogue, data());
  }
  void WriteFile(const std::string& text) { loaded.folder.folder().Write("test.R08", text); }

  // Data set 2 is the NHANES two-day survey. gtest builds a new fixture object for each test, so
  // changes to the data do not carry over.
  LoadedInstallation loaded{2};
};

// Commodity 2 of the generated catalogue ("1001839346", crop group "1AB",
// "Lettuce, leaves 2") has food forms 5 (code 829) and 6 (code 657).
void FillMonteCarloExample(ResidueDataSet& d) {
  d.g_ChemicalName = "Chem \"X\"";
  d.g_RfDChronic = 0.5f;
  d.g_RfDAcute = 0.25f;
  d.g_NOELChronic = 1;
  d.g_NOELAcute = 2;
  d.g_QStar = 3;
  d.g_ResidueComment = "file note";
  d.g_RdlType[3] = 1;
  // Parameters count from index 1. The slot's line in the expected text, " 3  1  .5  2  1 ", holds
  // slot 3, type 1, parameters .5 and 2, and a final 1 with the comment on the next line.
  d.g_RdlParam[3] = {0, 0.5f, 2, 0};
  d.g_RdlComment[3] = "trial";
  d.g_CommodityResidue[2] = 1.5f;
  d.g_CommodityAdj1[2] = 1;
  d.g_CommodityAdj2[2] = 1;
  d.g_CommodityRdlPointer[2][1] = 3;
  d.g_CommodityRdlRatio[2][1] = 1;
  d.g_CommodityComment[2] = "say \"hi\"";
  d.g_FoodformResidue[5] = 0.25f;
  d.g_FoodformAdj1[5] = 1.1f;
  d.g_FoodformRdlPointer[5][1] = 3;
  d.g_FoodformRdlRatio[5][1] = 0.5f;
  d.g_FoodformAdj1[6] = 2.75f;
  d.g_FoodformRdlPointer[6][1] = 3;  // residue 0: written as zeros
}

TEST_F(ResidueFileTest, WritesTheMonteCarloLayoutByteForByte) {
  FillMonteCarloExample(data());
  // After the header come the number of list entries (1), the entry with its comment, and the file
  // comment behind -1. The 999 line closes the list and gives the number of pointer pairs per row,
  // here 1. A commodity row then holds residue 1.5, pointer 3, ratio 1, factors 1 and 1, and 2 as
  // the number of food-form lines below it. Those lines have the same order without a count: .25,
  // pointer 3, ratio .5, factors 1.1 and 1. Double quotes inside names and comments become single
  // ones, since the double quote delimits the fields.
  const std::string expected =
      "\"Chem 'X'\"\r\n"
      " .5 \r\n"
      "05-10-aMCNH2, .25 \r\n"
      "NOEL,          1  2  3 \r\n"
      "02-03-2001/04:05:06\r\n"
      " 1 \r\n"
      " 3  1  .5  2  1 \r\n"
      "trial\r\n"
      "-1  \"file note\"\r\n"
      " 999  1 \r\n"
      " 2 \"1001839346\",\"1AB\", 1.5  3  1  1  1  2 \"Lettuce, leaves 2\", \"say 'hi'\"\r\n"
      "     829 \"Dried Juice Germ\", .25  3  .5  1.1  1 \"\"\r\n"
      "     657 \"Frozen Oil Whole\", 0  0          0  2.75  1 \"\"\r\n";
  EXPECT_EQ(Compose(), expected);
  // The normalisation stays in the data set.
  EXPECT_EQ(data().g_ChemicalName, "Chem 'X'");
  EXPECT_EQ(data().g_CommodityComment[2], "say 'hi'");
  EXPECT_EQ(data().g_NPointerColumns, 1);
}

TEST_F(ResidueFileTest, MonteCarloFileReadsBackAsItWasWritten) {
  FillMonteCarloExample(data());
  // With one pair shown a lone pointer's ratio must be 1 to be read.
  data().g_FoodformRdlRatio[5][1] = 1;
  ASSERT_TRUE(Write().ok());
  ResidueFileReadOutcome outcome = ReadBack();
  ASSERT_EQ(outcome.result, 0);
  // A file of the current version yields just the summary notice, with no request to resave.
  ASSERT_EQ(outcome.notices.size(), 1u);
  EXPECT_EQ(outcome.notices[0].title, "Current Residue file:");
  EXPECT_EQ(outcome.notices[0].text, "File name: " + data().g_ResidueFileName +
                                         "\r\nChemical: Chem 'X'\r\nDate: 02-03-2001/04:05:06\r\n"
                                         "Total number of commodities = 1");
  const ResidueDataSet& d = data();
  EXPECT_EQ(d.g_NRdlEntries, 1);
  EXPECT_EQ(d.g_RdlType[3], 1);
  EXPECT_EQ(d.g_RdlParam[3][2], 2.0f);
  EXPECT_EQ(d.g_RdlComment[3], "trial");
  EXPECT_EQ(d.g_ResidueComment, "file note");
  EXPECT_EQ(d.g_NOELAcute, 2.0f);
  EXPECT_EQ(d.g_NPointerColumnsShown, 1);
  EXPECT_EQ(d.g_CommodityResidue[2], 1.5f);
  // The example never sets this count. Both food forms are counted, although the one at index 6
  // has residue 0.
  EXPECT_EQ(d.g_CommodityNFF[2], 2);
  EXPECT_EQ(d.g_FoodformRdlRatio[5][1], 1.0f);
  EXPECT_EQ(d.g_FoodformRdlPointer[6][1], 0);  // written as zeros
  EXPECT_EQ(d.g_FoodformAdj1[6], 2.75f);
  EXPECT_EQ(d.g_FileVersionBase, "05-10-a");
}

TEST_F(ResidueFileTest, MonteCarloSetWithoutPointersHasNoPairs) {
  // One filled slot is enough for the Monte Carlo layout, even if no commodity points to it. Type
  // -1 writes a single parameter, so the slot's line is " 1 -1  4  0 ", where the last 0 goes with
  // the absence of a comment line. With 0 pairs, the commodity row goes straight from residue 2 to
  // its factors 1 and 1.
  data().g_RdlType[1] = -1;
  data().g_RdlParam[1][1] = 4;
  data().g_ChemicalName = "C";
  data().g_CommodityResidue[1] = 2;
  const std::string text = Compose();
  EXPECT_NE(text.find(" 1 -1  4  0 \r\n 999  0 \r\n 1 \"1000944539\",\"O\", 2  1  1  0 "), std::string::npos)
      << text;
  ASSERT_TRUE(Write().ok());
  ASSERT_EQ(ReadBack().result, 0);
  EXPECT_EQ(data().g_NPointerColumns, 0);
  EXPECT_EQ(data().g_NPointerColumnsShown, 0);
  EXPECT_EQ(data().g_RdlParam[1][1], 4.0f);
}

TEST_F(ResidueFileTest, CommodityWhoseFoodformsHaveNoResidueIsWrittenWithoutThem) {
  data().g_ChemicalName = "C";
  data().g_CommodityResidue[1] = 2;
  const std::string text = Compose();
  EXPECT_EQ(data().g_CommodityNFF[1], 0);
  // Food-form lines begin with five blanks and commodity rows with one, so four blanks after a
  // line end would reveal a food-form line.
  EXPECT_EQ(text.find("\r\n    "), std::string::npos) << text;
  // With no distribution slot filled, the token has no MC part.
  EXPECT_NE(text.find("05-10-aNH2, 0 \r\n"), std::string::npos);
}

// Reading hand-written files: layout rules the writer never produces.
TEST_F(ResidueFileTest, ReadsOlderAndUntidyFiles) {
  WriteFile(
      "\"Old\"\r\n .1 \r\n05-10-aNH2, .2 \r\n"
      "01-01-1999/10:00:00\r\n"  // no NOEL line
      " 999  0 \r\n"
      "\r\n"
      " 531 \"x\",\"\", 1  1  1  1 \"Water\", \"\"\r\n"
      "     123 \"d\", 5  1  1 \"\"\r\n"
      " 1 \"1000944539\",\"O\", 0  1  1  4 \"Garlic\", \"\"\r\n"
      "     201 \"d\", 0  1  1 \"\"\r\n"
      "     555 \"not a food form of 1\", 9  1  1 \"\"\r\n"
      "     920 \"d\", .75  .5  1 \"c\"\r\n"
      "     746 \"d\", 2  1  1 \"\"\r\n"
      "\r\n\r\n");
  // The 4 in the row of commodity 1 covers the line of code 555 too: that line uses up one of the
  // four but is not stored. Its residue 9 is therefore passed over when the commodity's own
  // residue is chosen. The residues in file order are 0, 9 (dropped), .75 and 2, which gives .75.
  ResidueFileReadOutcome outcome = ReadBack();
  ASSERT_EQ(outcome.result, 0);
  const ResidueDataSet& d = data();
  EXPECT_EQ(d.g_NOELChronic, 0.0f);
  EXPECT_EQ(d.g_ResidueFileDate, "01-01-1999/10:00:00");
  // Neither the row of commodity 531 nor the food-form line under it leaves a value, and the
  // included count below covers commodity 1 alone.
  EXPECT_EQ(d.g_CommodityResidue[531], 0.0f);
  EXPECT_EQ(d.g_CommodityNFF[531], 0);
  EXPECT_EQ(d.g_NIncludedCommodities, 1);
  // Residue 0 takes the first food-form residue above 0 (.75 of code 920).
  EXPECT_EQ(d.g_CommodityResidue[1], 0.75f);
  EXPECT_EQ(d.g_FoodformResidue[3], 0.75f);
  EXPECT_EQ(d.g_FoodformComment[3], "c");
  EXPECT_EQ(d.g_FoodformResidue[4], 2.0f);
  EXPECT_EQ(d.g_FoodformResidue[2], 0.0f);  // code 149 had no line
}

TEST_F(ResidueFileTest, VersionTokens) {
  struct Case {
    const char* token;
    int16_t result;
    const char* noticeTitle;  // the first notice
    const char* base;
  };
  // Each token is accepted. Those of earlier versions put the resave notice first, and VIVU3 is
  // mapped to base 03-08-d with or without MC.
  for (const Case& c : {Case{"05-10-aNH2", 0, "Current Residue file:", "05-10-a"},
                        Case{"VIVU3", 0, "Reading Residue File", "03-08-d"},
                        Case{"VIVUMC3", 0, "Reading Residue File", "03-08-d"},
                        Case{"04-01-bNH2", 0, "Reading Residue File", "04-01-b"}}) {
    // The Monte Carlo layout has an extra line with the number of list entries before the 999
    // line, so the text must follow the token.
    const bool mc = std::string(c.token).find("MC") != std::string::npos;
    WriteFile(std::string("\"C\"\r\n 0 \r\n") + c.token + ", 0 \r\nNOEL, 0 0 0\r\nd\r\n" + (mc ? " 0 \r\n" : "") +
              " 999  0 \r\n");
    ResidueFileReadOutcome outcome = ReadBack();
    EXPECT_EQ(outcome.result, c.result) << c.token;
    ASSERT_FALSE(outcome.notices.empty()) << c.token;
    EXPECT_EQ(outcome.notices[0].title, c.noticeTitle) << c.token;
    EXPECT_EQ(data().g_FileVersionBase, c.base) << c.token;
  }
  // The notice names the bare version: the MC and NH2 parts of the token are stripped.
  WriteFile("\"C\"\r\n 0 \r\n04-01-bMCNH2, 0 \r\nNOEL, 0 0 0\r\nd\r\n 0 \r\n 999  0 \r\n");
  EXPECT_EQ(ReadBack().notices[0].text,
            "This residue file was saved with an earlier set of RAC and Foodforms (at version 04-01-b) . "
            "Please resave this file before you use it to perform a dietary exposure assessment.  Review "
            "RAC/FF additions since version 04-01-b");
}

TEST_F(ResidueFileTest, NoResaveNoticeForAFileThatIsRefused) {
  // Another survey's file is refused at its token: no resave can make it
  // this survey's, and the caller's refusal names both surveys.
  WriteFile("\"C\"\r\n 0 \r\nVIVU1, 0 \r\nNOEL, 0 0 0\r\nd\r\n 999  0 \r\n 1 \"x\",\"\", 1  1  1  0 \"n\", \"\"\r\n");
  ResidueFileReadOutcome csfii = ReadBack();
  EXPECT_EQ(csfii.result, 1);
  EXPECT_TRUE(csfii.notices.empty());
  EXPECT_EQ(csfii.otherSurvey,
            " This file is of the CSFII survey (data set 0); this installation is of the NHANES two-day survey "
            "(data set 2).");
  // An earlier version of this survey that does not follow the layout is
  // refused without the notice that asks for a resave.
  WriteFile("\"C\"\r\n 0 \r\n04-01-bNH2, 0 \r\nNOEL, 0 0 0\r\nd\r\n 999  0 \r\n 601 \"x\",\"\", 1  1  1  0 \"n\", \"\"\r\n");
  ResidueFileReadOutcome damaged = ReadBack();
  EXPECT_EQ(damaged.result, 1);
  EXPECT_TRUE(damaged.notices.empty());
  EXPECT_EQ(damaged.otherSurvey, "");
}

TEST_F(ResidueFileTest, RefusesContentOutsideTheLayout) {
  // This head is accepted without rows, as the first case of VersionTokens shows, so a refusal
  // comes from the row added to it.
  const std::string head = "\"C\"\r\n 0 \r\n05-10-aNH2, 0 \r\nNOEL, 0 0 0\r\nd\r\n 999  0 \r\n";
  // In turn: commodity number 601, a residue that is not a number, nine food forms declared with
  // none following, two declared with one following, and a quote that is never closed.
  for (const std::string& rows : {std::string(" 601 \"x\",\"\", 1  1  1  0 \"n\", \"\"\r\n"),
                                  std::string(" 1 \"x\",\"\", abc  1  1  0 \"n\", \"\"\r\n"),
                                  std::string(" 1 \"x\",\"\", 1  1  1  9 \"n\", \"\"\r\n"),
                                  std::string(" 1 \"x\",\"\", 1  1  1  2 \"n\", \"\"\r\n     201 \"d\", 1  1  1 \"\"\r\n"),
                                  std::string(" 1 \"x\",\"\", 1  1  1  0 \"n\", \"unterminated\r\n")}) {
    WriteFile(head + rows);
    EXPECT_EQ(ReadBack().result, 1) << rows;
  }
  // The same check for the distribution list: the entry at slot 501 is refused.
  WriteFile("\"C\"\r\n 0 \r\n05-10-aMCNH2, 0 \r\nNOEL, 0 0 0\r\nd\r\n 1 \r\n 501  1  1  2  0 \r\n 999  0 \r\n");
  EXPECT_EQ(ReadBack().result, 1);
}

// Commodity 2 has food forms 829 and 657; a food form of another code is
// read and dropped, yet its negative residue still marks the file damaged.
TEST_F(ResidueFileTest, ANegativeResidueRefusesTheFileNamingItsLine) {
  const std::string head = "\"C\"\r\n 0 \r\n05-10-aNH2, 0 \r\nNOEL, 0 0 0\r\nd\r\n 999  0 \r\n";
  const std::string row = " 2 \"x\",\"\", 1  1  1  2 \"n\", \"\"\r\n";
  struct Case {
    std::string rows;
    std::string fault;
  };
  for (const Case& c : {Case{" 2 \"x\",\"\", -2  1  1  0 \"n\", \"\"\r\n", "line 7, commodity 2: the residue is -2"},
                        Case{row + "     829 \"d\", .5  1  1 \"\"\r\n     657 \"Baked  Peeled\", -2  1.1  1 \"\"\r\n",
                             "line 9, food form 657 of commodity 2: the residue is -2"},
                        Case{row + "     1 \"d\", -.125  1  1 \"\"\r\n     657 \"e\", 1  1  1 \"\"\r\n",
                             "line 8, food form 1 of commodity 2: the residue is -.125"}}) {
    WriteFile(head + c.rows);
    const ResidueFileReadOutcome outcome = ReadBack();
    EXPECT_EQ(outcome.result, 1) << c.rows;
    EXPECT_EQ(outcome.fault, c.fault + "; residues must be between 0 and 1000") << c.rows;
    EXPECT_TRUE(outcome.notices.empty()) << c.rows;
  }
  // Negative zero does not compare below zero, so "-0" is accepted as a residue of 0.
  WriteFile(head + row + "     829 \"d\", 0  1  1 \"\"\r\n     657 \"e\", -0  1  1 \"\"\r\n");
  const ResidueFileReadOutcome zero = ReadBack();
  EXPECT_EQ(zero.result, 0);
  EXPECT_EQ(zero.fault, "");
}

TEST(ResidueFileCsfiiTest, TokensOfTheOlderSurvey) {
  LoadedInstallation loaded(0);
  ASSERT_TRUE(loaded.status.ok());
  ResidueDataSet& d = loaded.data;
  struct Case {
    const char* token;
    int16_t result;
    std::vector<std::string> titles;
  };
  // This survey's layout has no NOEL line. VIVU without a number is accepted with an additional
  // notice ahead of the summary, while VIVU2 and VIVUNH2 are refused with a notice of their own.
  for (const Case& c : {Case{"VIVU1", 0, {"Current Residue file:"}},
                        Case{"VIVU", 0, {"R98 File Update Not Completed", "Current Residue file:"}},
                        Case{"VIVUMC", 0, {"R98 File Update Not Completed", "Current Residue file:"}},
                        Case{"VIVU2", 1, {"Reading R98 file"}},
                        Case{"VIVUNH2", 1, {"Reading R98 file"}}}) {
    const bool mc = std::string(c.token).find("MC") != std::string::npos;
    loaded.folder.folder().Write("a.R98", std::string("\"C\"\r\n 0 \r\n") + c.token + ", 0 \r\nd\r\n" +
                                              (mc ? " 0 \r\n" : "") + " 999  0 \r\n");
    ASSERT_TRUE(InitResidueArrays(loaded.support, d).ok());
    d.g_ResidueFileName = "a.R98";
    ResidueFileReadOutcome outcome = ReadResidueFile(loaded.support, loaded.catalogue, d);
    EXPECT_EQ(outcome.result, c.result) << c.token;
    std::vector<std::string> titles;
    for (const ResidueFileNotice& n : outcome.notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles) << c.token;
  }
  // The CSFII writer gives a 7-digit code its leading zero (commodity 10 is
  // stored as "1090xxx " in the master list).
  ASSERT_TRUE(InitResidueArrays(loaded.support, d).ok());
  d.g_ChemicalName = "C";
  d.g_CommodityResidue[10] = 1;
  const std::string text = ComposeResidueFile(loaded.support, loaded.catalogue, d, kSaveTime);
  EXPECT_NE(text.find("VIVU1, 0 \r\n"), std::string::npos);
  // The row search below takes the code from the catalogue, so it would match an unpadded code as
  // well; the length and first-character checks are what prove the leading zero.
  EXPECT_EQ(loaded.catalogue.g_CommodityCode[10].size(), 8u);
  EXPECT_EQ(loaded.catalogue.g_CommodityCode[10][0], '0');
  EXPECT_NE(text.find(" 10 \"" + loaded.catalogue.g_CommodityCode[10] + "\""), std::string::npos);
}

}  // namespace
}  // namespace dietary
