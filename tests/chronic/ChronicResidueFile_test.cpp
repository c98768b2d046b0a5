/*
 * Checks how the text of a residue file turns into the rows, food forms and run settings of a
 * ChronicData, and which files are refused with status 1 and a notice. Most tests put a file
 * together from Header, MonteCarloFile and literal row lines and pass it through ReadText; the
 * last one reads by file name instead. The version token in the header decides whether the
 * installation accepts the file. Line breaks in the literal text matter, because some expected
 * notices quote line numbers.
 */
#include "chronic/ChronicResidueFile.h"

#include <gtest/gtest.h>

#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

// Sets the name in the data as well as in the reader: no file is opened here, yet the empty-file
// notice quotes test.R08.
ChronicResidueReadOutcome ReadText(ChronicData& data, const std::string& text) {
  data.residue.g_ResidueFileName = "test.R08";
  return ReadChronicResidueText(data, files::ItemReader::FromText(text, "test.R08"));
}

std::string Header(const std::string& token) {
  return "\"Chem\"\r\n .05 \r\n" + token + ", .1 \r\nNOEL,          .5  5  .02 \r\n01-15-2024/09:30:00\r\n";
}

// A file with two distribution entries, the first with its comment line, a
// file comment and rows with two pointer pairs.
std::string MonteCarloFile(const std::string& token, const std::string& rows) {
  // The last number of an entry tells whether a comment line follows: 1 for the first entry, 0 for
  // the second. The entries are numbered 1 and 4, and the pointer pairs of the rows refer to those
  // numbers, not to positions in the list.
  return Header(token) + " 2 \r\n 1  1  .01  .1  1 \r\nUniform entry, with a comma\r\n 4 -1  .03  0 \r\n" +
         "-1  \"file comment\"\r\n 999  2 \r\n" + rows;
}

TEST(ChronicResidueFileTest, VersionTokensByDataSet) {
  struct Case {
    // 0 is the CSFII survey, 1 the one-day and 2 the two-day NHANES survey.
    int dataSet;
    // Empty keeps the version the fixture comes with.
    std::string versionId;  // of the installation
    std::string token;
    int16_t status;
    std::vector<std::string> titles;  // of the notices, in order
  };
  // A notice alone is no refusal: VIVU and VIVUMC are read with status 0 although they raise one.
  // VIVU3 depends on the installation's version, accepted at 03-08-d and refused at 05-10-a.
  const Case cases[] = {
      {0, "", "VIVU1", 0, {}},
      {0, "", "VIVUMC1", 0, {}},
      {0, "", "VIVU", 0, {"R98 File Update Not Completed"}},
      {0, "", "VIVUMC", 0, {"R98 File Update Not Completed"}},
      {0, "", "VIVU2", 1, {"Reading R98 file"}},
      {1, "", "99-08-aNH1", 1, {"Reading 1-day NHANES residue file."}},
      {2, "03-08-d", "VIVU3", 0, {}},
      {2, "03-08-d", "VIVUMC3", 0, {}},
      {2, "05-10-a", "VIVU3", 1, {"Reading Residue File"}},
      {2, "05-10-a", "05-10-aMCNH2", 0, {}},
  };
  for (const Case& c : cases) {
    ChronicFixture fixture(c.dataSet);
    // The changed version has to be written before Loaded() is called, so that the data is loaded
    // from the changed installation.
    if (!c.versionId.empty()) {
      fixture.support.g_DataBaseVersionId = c.versionId;
      fixture.WriteSupport();
    }
    ChronicData data = fixture.Loaded();
    const bool monteCarlo = c.token.find("MC") != std::string::npos;
    // The layout must follow the token. A Monte Carlo row has two pointer pairs between the
    // residue and the two adjustment factors, here 1 1 and 0 0; a plain row goes from the residue
    // straight to the factors.
    const std::string text =
        monteCarlo ? MonteCarloFile(c.token, " 2 \"01234567\",\"M\", 1.5  1  1  0  0  1  1  0 \"Name\", \"\"\r\n")
                   : Header(c.token) + " 999  1 \r\n 2 \"01234567\",\"M\", 1.5  1  1  0 \"Name\", \"\"\r\n";
    const ChronicResidueReadOutcome outcome = ReadText(data, text);
    EXPECT_EQ(outcome.status, c.status) << c.token << " " << c.dataSet;
    std::vector<std::string> titles;
    for (const ChronicNotice& n : outcome.notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles) << c.token << " " << c.dataSet;
    // Rows are looked at only for accepted files.
    if (c.status == 0) {
      EXPECT_EQ(data.residue.g_NCommodityRows, 1) << c.token;
      EXPECT_EQ(data.rows.g_RowResidue[1], 1.5f) << c.token;
    }
  }
}

// The notice shows 03-08-d for the token 03-08-dMCNH2, and VIVU for VIVUMC1. Neither file has any
// rows, yet the single notice is about the version, so the token is judged before the file can
// count as empty.
TEST(ChronicResidueFileTest, AnEarlierVersionIsNamedWithoutItsMarkers) {
  ChronicFixture fixture(2);
  ChronicData data = fixture.Loaded();
  const ChronicResidueReadOutcome outcome = ReadText(data, MonteCarloFile("03-08-dMCNH2", ""));
  ASSERT_EQ(outcome.notices.size(), 1u);
  EXPECT_EQ(outcome.notices[0].text,
            "This residue file was saved with the set of RAC and Foodforms at version 03-08-d. Please load this "
            "file into the PELQ residue file editor and resave it before you use it to perform a dietary exposure "
            "assessment.  Review RAC/FF additions since that version. Can't use this file until this is done.");
  // A token of another survey gets the same notice with a closing sentence that names both data
  // sets.
  const ChronicResidueReadOutcome csfii = ReadText(data, MonteCarloFile("VIVUMC1", ""));
  EXPECT_EQ(csfii.status, 1);
  ASSERT_EQ(csfii.notices.size(), 1u);
  EXPECT_EQ(csfii.notices[0].text,
            "This residue file was saved with the set of RAC and Foodforms at version VIVU. Please load this "
            "file into the PELQ residue file editor and resave it before you use it to perform a dietary exposure "
            "assessment.  Review RAC/FF additions since that version. Can't use this file until this is done. This "
            "file is of the CSFII survey (data set 0); this installation is of the NHANES two-day survey (data set 2).");
}

TEST(ChronicResidueFileTest, HeaderRowsAndFoodFormsOfAMonteCarloFile) {
  ChronicFixture fixture(0);
  ChronicData data = fixture.Loaded();
  const installation::Commodity& m = fixture.commodity(1);
  // Without a food form, firstFoodform would give no usable position for the lookup below.
  ASSERT_GE(m.nFoodforms, 1);
  // firstFoodform counts from 1, the vector from 0.
  const int16_t first = fixture.catalogue().foodforms[static_cast<size_t>(m.firstFoodform - 1)].code;
  // Commodity 2 stands before commodity 1 and an empty line lies between them: rows keep the
  // file's order and the empty line is skipped. In the first row the pairs are 1 with .6 and 4
  // with .4, then come the factors 1.1 and 1.2 and the food-form count 0.
  const std::string rows =
      " 2 \"1234567\",\"M\", 1.5  1  .6  4  .4  1.1  1.2  0 \"Second\", \"dry\"\r\n"
      "\r\n"
      " 1 \"00000001\",\"O\", 0  1  1  0  0  1  1  2 \"First\", \"\"\r\n"
      "    " + std::to_string(first) + " \"desc\", .25  4  1  0  0  .5  2 \"ff one\"\r\n"
      "    999 \"desc\", .5  0  0  0  0  1  1 \"\"\r\n";
  const ChronicResidueReadOutcome outcome = ReadText(data, MonteCarloFile("VIVUMC1", rows));
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(data.residue.g_ChemicalName, "Chem");
  EXPECT_EQ(data.run.g_ChronicRfD, 0.05f);
  EXPECT_EQ(data.run.g_ChronicNoel, 0.5f);
  EXPECT_EQ(data.run.g_QStar, 0.02f);
  EXPECT_EQ(data.residue.g_ResidueFileDate, "01-15-2024/09:30:00");
  EXPECT_EQ(data.run.g_RunComment, "file comment");
  const ChronicCommodityTable& t = data.rows;
  ASSERT_EQ(data.residue.g_NCommodityRows, 2);
  EXPECT_EQ(t.g_RowCommodity[1], 2);
  // The file has seven digits, 1234567; the code is filled up to eight with a leading zero.
  EXPECT_EQ(t.g_RowCode[1], "01234567");
  EXPECT_EQ(t.g_RowAdj1[1], 1.1f);
  EXPECT_EQ(t.g_RowAdj2[1], 1.2f);
  EXPECT_EQ(t.g_RowName[1], "Second");
  EXPECT_EQ(t.g_RowComment[1], "dry");
  EXPECT_EQ(t.g_RowNFF[1], 0);
  // Food-form rows are numbered from 1 across the whole file, so 0 means the row has none.
  EXPECT_EQ(t.g_RowFirstFf[1], 0);
  EXPECT_EQ(t.g_RowNFF[2], 2);
  EXPECT_EQ(t.g_RowFirstFf[2], 1);
  const ChronicFoodformTable& f = data.foodforms;
  EXPECT_EQ(f.g_FfCode[1], first);
  // The master record is the 1-based place in the installation's food-form list. An unknown code
  // such as 999 keeps its row and gets 0.
  EXPECT_EQ(f.g_FfMasterRecord[1], m.firstFoodform);
  EXPECT_EQ(f.g_FfResidue[1], 0.25f);
  EXPECT_EQ(f.g_FfAdj1[1], 0.5f);
  EXPECT_EQ(f.g_FfAdj2[1], 2.0f);
  EXPECT_EQ(f.g_FfComment[1], "ff one");
  EXPECT_EQ(f.g_FfCode[2], 999);
  EXPECT_EQ(f.g_FfMasterRecord[2], 0);  // not one of commodity 1's food forms
}

// With an entry count of 0 the file has no file comment line either, and its rows use the plain
// layout. Reading pointer pairs here would take the factors 1 and 1 for a pair.
TEST(ChronicResidueFileTest, AMonteCarloTokenWithoutEntriesHasRowsWithoutPairs) {
  ChronicFixture fixture(2);
  ChronicData data = fixture.Loaded();
  const std::string text = Header("05-10-aMCNH2") + " 0 \r\n 999  3 \r\n 2 \"0123456789\",\"M\", 1.5  1  1  0 \"N\", \"\"\r\n";
  ASSERT_EQ(ReadText(data, text).status, 0);
  EXPECT_EQ(data.rows.g_RowAdj1[1], 1.0f);
  EXPECT_EQ(data.run.g_RunComment, "");
}

TEST(ChronicResidueFileTest, FilesThatDoNotFitAreRefusedAndLeaveNoRows) {
  ChronicFixture fixture(2);
  // The highest valid commodity index; n + 1 is the first one outside.
  const int n = fixture.support.g_NCommodities;
  const std::string plain = Header("05-10-aNH2") + " 999  1 \r\n";
  const std::string row = " 2 \"0123456789\",\"M\", 1.5  1  1  0 \"N\", \"\"\r\n";
  struct Case {
    std::string text;
    std::string why;
  };
  const Case cases[] = {
      {plain + " " + std::to_string(n + 1) + " \"1\",\"M\", 1  1  1  0 \"N\", \"\"\r\n", "a commodity index outside 1..N"},
      {plain + " 2.5 \"1\",\"M\", 1  1  1  0 \"N\", \"\"\r\n", "a commodity index outside 1..N"},
      {plain + " 2 \"1\",\"M\", 1  1  1  32000 \"N\", \"\"\r\n", "more food-form rows than the installation has"},
      {plain + " 2 \"1\",\"M\", 1  1  1 -4 \"N\", \"\"\r\n", "(a negative food-form count, -4 (line 8))"},
      {plain + row + " 3 \"1\",\"M\", x  1  1  0 \"N\", \"\"\r\n", "\"x\" is not a number"},
      {plain + " 2 \"1\",\"M\", 1  1  1  1 \"N\", \"\"\r\n", "read past the end"},
      {plain + row + " 3 \"1\",\"M\", -2  1  1  0 \"N\", \"\"\r\n",
       "(line 8, commodity 3: the residue is -2; residues must be between 0 and 1000)"},
      {plain + " 2 \"1\",\"M\", 1  1  1  1 \"N\", \"\"\r\n     201 \"Baked  Peeled\", -2  1.1  1 \"\"\r\n",
       "(line 8, food form 201 of commodity 2: the residue is -2; residues must be between 0 and 1000)"},
  };
  for (const Case& c : cases) {
    ChronicData data = fixture.Loaded();
    // A good file is read first so that there is a row to lose; otherwise the zero checks below
    // would pass even if a refused file left old rows standing.
    ASSERT_EQ(ReadText(data, plain + row).status, 0);
    const ChronicResidueReadOutcome outcome = ReadText(data, c.text);
    EXPECT_EQ(outcome.status, 1) << c.why;
    ASSERT_EQ(outcome.notices.size(), 1u) << c.why;
    EXPECT_EQ(outcome.notices[0].title, "Reading Residue File");
    // The reason is looked for as a part of the notice, since other text may surround it.
    EXPECT_NE(outcome.notices[0].text.find(c.why), std::string::npos) << outcome.notices[0].text;
    EXPECT_EQ(data.residue.g_NCommodityRows, 0) << c.why;
    EXPECT_EQ(data.rows.g_RowCommodity[1], 0) << c.why;
  }
}

// The header and token are acceptable and only an empty line follows, so status 1 comes from the
// lack of rows alone.
TEST(ChronicResidueFileTest, AFileWithoutRowsIsEmpty) {
  ChronicFixture fixture(2);
  ChronicData data = fixture.Loaded();
  const ChronicResidueReadOutcome outcome = ReadText(data, Header("05-10-aNH2") + " 999  1 \r\n\r\n");
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.notices.size(), 1u);
  EXPECT_EQ(outcome.notices[0].title, "Empty Residue File");
  EXPECT_EQ(outcome.notices[0].text,
            "File test.R08 has no foods or foodforms with residue values. No analysis can be performed.");
}

TEST(ChronicResidueFileTest, AMissingFileIsReportedAndLeavesNoRows) {
  ChronicFixture fixture(2);
  ChronicData data = fixture.Loaded();
  // Only the name is set and no file is written under it, so the failure comes from opening the
  // file, not from its content.
  data.residue.g_ResidueFileName = fixture.Residues() + "none.R08";
  const ChronicResidueReadOutcome outcome = ReadChronicResidueFile(data);
  EXPECT_EQ(outcome.status, 1);
  ASSERT_EQ(outcome.notices.size(), 1u);
  EXPECT_NE(outcome.notices[0].text.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace chronic
