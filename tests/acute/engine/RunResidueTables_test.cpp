// The run's residue tables re-read from the sample residue files and from
// small texts.
#include "acute/engine/RunResidueTables.h"

#include <gtest/gtest.h>

#include "tests/acute/RunFixture.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

TEST(RunResidueTablesTest, MonteCarloFileForAMonteCarloRun) {
  testing_support::TempInstallation folder(2);
  const MasterListTables master = MasterOf(folder.catalogue());
  // The tables must be sized from the same catalogue before the file is read into them.
  RunResidueTables t = SizedTables(folder.catalogue());
  // The 1 asks for a Monte Carlo run and the 0 says that it is not part of a batch.
  const EngineOutcome outcome = ReadMonteCarloList("residues/SampleMC.R08", 1, 0, master, t);
  ASSERT_TRUE(outcome.ok()) << outcome.message.text;
  EXPECT_EQ(t.g_ChemicalName, "Samplechlor (Monte Carlo)");
  EXPECT_EQ(t.g_ResidueFileDate, "01-15-2024/09:30:00");
  EXPECT_EQ(t.g_ResidueComment, "Sample residue file of the synthetic installation");
  // The count is of entries present, not the highest number: number 3 is absent, so six entries
  // reach up to 7.
  EXPECT_EQ(t.g_McListCount, 6);  // entries 1, 2, 4 and the three distribution files 5 to 7
  EXPECT_EQ(t.g_NPointerColumns, 2);
  EXPECT_EQ(t.g_RowResidue[2], 1.5f);
  // Zero food forms means that the residue of commodity 2 stands on the commodity row itself;
  // commodity 1 below has food-form rows instead.
  EXPECT_EQ(t.g_RowNFF[2], 0.0f);
  EXPECT_EQ(t.g_RowRdlPointer[1][2], 2);
  EXPECT_EQ(t.g_RowRdlRatio[1][1], 0.6f);
  // Commodity 1's food-form rows: every other one with half the residue and
  // a pointer to entry 4.
  const size_t first = static_cast<size_t>(folder.catalogue().commodities[0].firstFoodform);
  EXPECT_EQ(t.g_RowNFF[1], folder.catalogue().commodities[0].nFoodforms);
  EXPECT_EQ(t.g_FfResidue[first], 0.125f);
  EXPECT_EQ(t.g_FfRdlPointer[first][1], 4);
  EXPECT_EQ(t.g_FfRdlRatio[first][1], 1.0f);
  EXPECT_EQ(t.g_ARfD, 0.0f);  // kept only in a batch run
}

TEST(RunResidueTablesTest, DeterministicRunsDropThePointers) {
  testing_support::TempInstallation folder(0);
  const MasterListTables master = MasterOf(folder.catalogue());
  // One file has a distribution list and the other does not; a deterministic run must leave the
  // same residues and no pointers for both.
  for (const char* name : {"residues/SampleMC.R98", "residues/Sample.R98"}) {
    // Fresh tables for each file keep the first reading from hiding something the second one fails
    // to set.
    RunResidueTables t = SizedTables(folder.catalogue());
    ASSERT_TRUE(ReadMonteCarloList(name, 0, 1, master, t).ok()) << name;
    EXPECT_EQ(t.g_McListCount, 0) << name;
    EXPECT_EQ(t.g_RowResidue[40], 2.0f) << name;
    EXPECT_EQ(t.g_RowRdlPointer[1][1], 0) << name;
    EXPECT_EQ(t.g_ARfD, 0.05f) << name;  // a batch entry's own doses
    EXPECT_EQ(t.g_AcuteNoel, 5.0f) << name;
  }
}

// A file of the CSFII layout without a distribution list: its header, the
// marker, then `rows`; master list of 3 commodities with food forms 1-2,
// 3 and none, codes 101, 102, 201.
EngineOutcome ReadText(const std::string& rows, RunResidueTables& t) {
  MasterListTables master;
  // Element 0 is filler. Commodity 1 has two forms from row 1, commodity 2 one form at row 3 and
  // commodity 3 none, so codes 101 and 102 belong to the first and 201 to the second.
  master.g_CommodityNFFMaster = {0, 2, 1, 0};
  master.g_CommodityFirstFF = {0, 1, 3, 0};
  master.g_FfCode = {0, 101, 102, 201};
  SizeRunResidueTables(3, 3, t);
  files::ItemReader in = files::ItemReader::FromText(
      "\"Chem\"\r\n .1 \r\nVIVU1, .2 \r\nNOEL,       1  2  3 \r\n01-01-2024/10:00:00\r\n 999  1 \r\n" + rows,
      "x.R98");
  return ReadMonteCarloText(in, 0, 0, master, t);
}

TEST(RunResidueTablesTest, FoodformRowsFindTheirMasterRowByCode) {
  RunResidueTables t;
  // The count 2 on the commodity row announces two food-form lines. Code 102 is the second form of
  // commodity 1 and goes to row 2; code 999 is read to keep the place in the text but stored
  // nowhere. The index 0 ends the list.
  ASSERT_TRUE(ReadText(" 1 \"1\",\"\", 2  1  1  2 \"A\", \"\"\r\n"
                       "     102 \"x\", .5  1.5  1 \"\"\r\n"
                       "     999 \"not of this commodity\", 9  9  9 \"\"\r\n"
                       " 0 \r\n",
                       t)
                  .ok());
  EXPECT_EQ(t.g_RowResidue[1], 2.0f);
  EXPECT_EQ(t.g_FfResidue[2], 0.5f);
  EXPECT_EQ(t.g_FfAdj1[2], 1.5f);
  // Row 1 had no line of its own and row 3 belongs to commodity 2, so both keep 0.
  EXPECT_EQ(t.g_FfResidue[1], 0.0f);
  EXPECT_EQ(t.g_FfResidue[3], 0.0f);
}

TEST(RunResidueTablesTest, UnusableRowsStopWithTheFileNamed) {
  struct Case {
    const char* rows;
    const char* says;
  };
  // Commodity indexes must lie within 1..3, apart from the closing 0. A word in place of a number
  // or a line that ends early counts as not following the layout, and a negative residue is
  // reported with its line and its commodity or food form.
  for (const Case& c : {Case{" 4 \"1\",\"\", 2  1  1  0 \"A\", \"\"\r\n", "commodity index 4"},
                        Case{" -2 \"1\",\"\", 2  1  1  0 \"A\", \"\"\r\n", "commodity index -2"},
                        Case{" 1 \"1\",\"\", two  1  1  0 \"A\", \"\"\r\n", "does not follow"},
                        Case{" 1 \"1\",\"\", 2  1  1  2 \"A\", \"\"\r\n     102 \"x\", .5 \r\n", "does not follow"},
                        Case{" 2 \"1\",\"\", -2  1  1  0 \"A\", \"\"\r\n",
                             "can't be used: line 7, commodity 2: the residue is -2; residues must be between 0 "
                             "and 1000."},
                        Case{" 1 \"1\",\"\", 2  1  1  1 \"A\", \"\"\r\n     101 \"x\", -1E-3  1  1 \"\"\r\n",
                             "line 8, food form 101 of commodity 1: the residue is -.001;"}}) {
    RunResidueTables t;
    const EngineOutcome outcome = ReadText(c.rows, t);
    EXPECT_EQ(outcome.status, 1) << c.rows;
    // The name given to FromText must reach the message, so that the user can tell which file to
    // look at.
    EXPECT_NE(outcome.message.text.find("x.R98"), std::string::npos) << outcome.message.text;
    EXPECT_NE(outcome.message.text.find(c.says), std::string::npos) << outcome.message.text;
  }
}

}  // namespace
}  // namespace acute
