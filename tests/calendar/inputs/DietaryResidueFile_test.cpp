/*
 * Checks the two readers of a dietary residue file. ReadDietaryResidueFile, run through Full,
 * stores the commodity and food-form rows in DietaryResidueTables; ReadDietaryResidueFileRdlList,
 * run through List, keeps the distribution list in data.residue. Both get the same text as
 * chem.R08, so a test can compare what they accept and refuse. The settings and lookup tables that
 * would come from other inputs are set by hand in the constructor of ResidueTest. Refusals are
 * checked by their message box, and in places by what is left in the tables.
 */
#include "calendar/inputs/DietaryResidueFile.h"

#include <gtest/gtest.h>

#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;
using testing::ResidueHeader;

// A Monte Carlo file: three list entries (a file with its comment, a
// triangular with its comment, a constant without), a file comment, two
// pairs a row; commodity 1 with two food-form rows (the second not one of
// its food forms), a zero item, commodity 7 without food forms.
const std::string kMonteCarlo = ResidueHeader("05-10-aMCNH2") +
                                " 3 \r\n"
                                " 1  6 \"a.rdf\", 1 \r\n"
                                "comment of a.rdf\r\n"
                                " 2  3  .1  .2  .3  1 \r\n"
                                "comment of the triangular\r\n"
                                " 4 -1  .75  0 \r\n"
                                "-1  \"File comment\"\r\n"
                                " 999  2 \r\n"
                                " 1 \"0101000000\",\"1\", .5  1  .75  2  .25  1.5  1  2 \"Apple\", \"c1\"\r\n"
                                "     101 \"Uncooked Fresh NFS\", .2  1  1  0  0  2  1 \"f1\"\r\n"
                                "     999 \"Not a food form of it\", .9  4  1  0  0  1  1 \"\"\r\n"
                                " 0 \r\n"
                                " 7 \"0700000000\",\"2\", 1.25  0  0  0  0  1  1  0 \"Apricot\", \"\"\r\n";

// One fixture serves both readers. data.residue is shared between the calls of a test, which lets
// a test see what a second read leaves standing from the first.
struct ResidueTest : InputsTest {
  ResidueTest() {
    data.support.g_MakeCode = "05-10-a";
    data.support.g_HighRACIndex = 600;
    data.support.g_NRACFF = 20;
    // 532 is water from all sources, and 549 to 552 is the range of the separate kinds. The check
    // against counting water twice compares the rows of a file with these numbers.
    data.support.g_WaterFFCode = 532;
    data.support.g_WaterFFRangeLow = 549;
    data.support.g_WaterFFRangeHigh = 552;
    // The tables count from 1 and leave element 0 unused, so they are one longer than their
    // highest index: 601 for commodities up to 600, and 21 for 20 food-form positions.
    data.lookup.g_RACIndex1.assign(601, 0);
    data.lookup.g_RACIndex2.assign(601, 0);
    data.lookup.g_RACFFCode.assign(21, 0);
    data.lookup.g_RACIndex1[1] = 2;
    data.lookup.g_RACIndex2[1] = 3;
    // The codes stand in the order 102, 101, against their numerical order. A food-form row
    // therefore has to be placed by looking up its code; its place in the file or its size would
    // give the wrong position.
    data.lookup.g_RACFFCode[3] = 102;
    data.lookup.g_RACFFCode[4] = 101;
  }
  int16_t Full(const std::string& text, const std::string& script = "") {
    folder.Write("chem.R08", text);
    // The tables are sized from data.support at each call, so no row of an earlier file remains in
    // them. The reader counts on tables of this size.
    DimensionDietaryResidueTables(data.support, tables);
    // -1 is no possible number of rows, so a test can tell a refusal that never set the count from
    // a file with 0 rows.
    rows = -1;
    Host(script);
    // The reader gets both the path and a display name. Some messages show "Chem file" and others
    // chem.R08, so the expected texts differ in this.
    return Show(ReadDietaryResidueFile(data.support, data.lookup, "chem.R08", "Chem file", data.residue, tables, 1,
                                       rows))
               ? 0
               : 1;
  }
  // Unlike Full, this touches only data.residue. tables and rows keep whatever an earlier Full
  // left in them.
  int16_t List(const std::string& text, const std::string& script = "") {
    folder.Write("chem.R08", text);
    Host(script);
    return Show(ReadDietaryResidueFileRdlList("chem.R08", data.residue)) ? 0 : 1;
  }
  DietaryResidueTables tables;
  int16_t rows = 0;
};

TEST_F(ResidueTest, TheFullReadStoresEveryRowAtItsCommodityAndFoodformPosition) {
  ASSERT_EQ(Full(kMonteCarlo), 0) << Transcript();
  EXPECT_EQ(Transcript(), "");
  EXPECT_EQ(data.residue.g_ChemicalName, "Chem X");
  EXPECT_EQ(data.residue.g_NRDLs, 3);
  EXPECT_EQ(data.residue.g_NRDLPairs, 2);
  EXPECT_EQ(rows, 2);  // the zero item is no row
  // commodityIndex is counted by row and gives the commodity: row 2 is commodity 7. The tables of
  // residues, names and codes are indexed by the commodity itself, so commodity 7 is found at 7
  // and not at 2.
  EXPECT_EQ(tables.commodityIndex[1], 1);
  EXPECT_EQ(tables.commodityIndex[2], 7);
  // The row of commodity 1 reads .5, then the pairs 1 .75 and 2 .25, then 1.5, 1 and 2. That is
  // the residue, two pointers each with its ratio, two adjustment factors and the number of
  // food-form rows that follow.
  EXPECT_EQ(tables.commodityResidue[1], 0.5f);
  EXPECT_EQ(tables.commodityPointer(1, 1), 1);
  EXPECT_EQ(tables.commodityRatio(1, 1), 0.75f);
  EXPECT_EQ(tables.commodityPointer(1, 2), 2);
  EXPECT_EQ(tables.commodityRatio(1, 2), 0.25f);
  EXPECT_EQ(tables.commodityAdj1[1], 1.5f);
  EXPECT_EQ(tables.commodityNFF[1], 2);
  EXPECT_EQ(tables.commodityName[1], "Apple");
  EXPECT_EQ(tables.cropGroup[7], "2");
  // The code is stored without its leading zero: "0101000000" in the file becomes "101000000".
  EXPECT_EQ(tables.commodityCode[1], "101000000");
  EXPECT_EQ(tables.commodityResidue[7], 1.25f);
  // Food form 101 is at position 4 of commodity 1's block; 999 is dropped.
  EXPECT_EQ(tables.foodformResidue[4], 0.2f);
  EXPECT_EQ(tables.foodformAdj1[4], 2.0f);
  EXPECT_EQ(tables.foodformComment[4], "f1");
  // Position 3 belongs to food form 102, which has no row in the file, so it keeps the 0 of the
  // new table.
  EXPECT_EQ(tables.foodformResidue[3], 0.0f);
  EXPECT_EQ(tables.foodformPointer(4, 1), 1);
}

TEST_F(ResidueTest, AFileWithoutADistributionListHasNoPairs) {
  // Without "MC" in the header the line after it is already the 999 line; there is no list and no
  // list count. With 0 pairs the row goes straight from the residue 1.25 to the adjustment
  // factors.
  ASSERT_EQ(Full(ResidueHeader("05-10-aNH2") + " 999  0 \r\n 7 \"0700000000\",\"2\", 1.25  1  1  0 \"Apricot\", \"\"\r\n"),
            0);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(tables.commodityResidue[7], 1.25f);
  // An "MC" file whose list is empty is read the same way.
  data.residue.g_NRDLs = 9;
  // The 999 line promises 2 pairs, but the list is empty and the row has none. A reader that
  // trusted the 2 would take the adjustment factors for a pointer and a ratio. The old count of 9
  // must also give way to 0.
  ASSERT_EQ(Full(ResidueHeader("05-10-aMCNH2") + " 0 \r\n 999  2 \r\n 7 \"07\",\"2\", 3  1  1  0 \"Apricot\", \"\"\r\n"), 0);
  EXPECT_EQ(data.residue.g_NRDLs, 0);
  EXPECT_EQ(tables.commodityResidue[7], 3.0f);
}

TEST_F(ResidueTest, TheFullReadRefusesAnOldFormatAndWaterCountedTwice) {
  // The installation is 05-10-a here, which makes a VIVU header an old format. The same header
  // passes further down once the make code is 03-08-d, so the refusal depends on the installation
  // and not on the file alone.
  EXPECT_EQ(Full(ResidueHeader("VIVUMC3") + " 0 \r\n 999  0 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Opening Residue File", "information",
                                "This residue file Chem file was created before the final format for these files was "
                                "completed and cannot be used here. Can't continue."));
  // A file of the older survey is said to be so.
  EXPECT_EQ(Full(ResidueHeader("VIVU1") + " 999  0 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Opening Residue File", "information",
                                "This residue file Chem file was created before the final format for these files was "
                                "completed and cannot be used here. Can't continue. This file is of the CSFII survey "
                                "(data set 0); this installation is of the NHANES two-day survey (data set 2)."));
  data.support.g_MakeCode = "03-08-d";
  // The same text that was refused at the start is accepted now that only the make code has
  // changed.
  EXPECT_EQ(Full(ResidueHeader("VIVUMC3") + " 0 \r\n 999  0 \r\n"), 0);
  const std::string water = "You cannot include both Direct Water All Sources and Direct Water Tap or Bottled in the "
                            "same analysis because you will be double counting part or all of the water intake. Can't "
                            "use this residue file.";
  const std::string all = " 532 \"8601000000\",\"O\", .1  1  1  0 \"WATER, DIRECT, ALL SOURCES\", \"\"\r\n";
  const std::string tap = " 550 \"8601200000\",\"O\", .1  1  1  0 \"WATER, DIRECT, BOTTLED\", \"\"\r\n";
  const std::string head = ResidueHeader("03-08-dNH2") + " 999  0 \r\n";
  // Both orders are tried because the clash shows only at the second of the two rows, whichever
  // that is.
  EXPECT_EQ(Full(head + all + tap, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading Residue File", "information", water));
  EXPECT_EQ(Full(head + tap + all, "answer OK\n"), 1);
  EXPECT_EQ(tables.commodityResidue[550], 0.1f);  // rows before the refusal stay stored
  // 549 and 550 both lie in the range of separate kinds and may stand together. Only the total 532
  // beside one of them is a clash.
  EXPECT_EQ(Full(head + " 549 \"x\",\"O\", .1  1  1  0 \"TAP\", \"\"\r\n" + tap), 0);
}

TEST_F(ResidueTest, AFileThatIsNotThereIsCalledMissingNotDamaged) {
  const std::string missing = OkBox("Reading Residue File", "information",
                                    "The residue file none.R08 cannot be found. Can't continue.");
  // Full and List write chem.R08 first, so a file that does not exist needs direct calls. Both
  // readers must give the same text, with the path none.R08 and not the display name "None".
  Host("answer OK\n");
  EXPECT_FALSE(Show(ReadDietaryResidueFile(data.support, data.lookup, "none.R08", "None", data.residue, tables, 1, rows)));
  EXPECT_EQ(Transcript(), missing);
  Host("answer OK\n");
  EXPECT_FALSE(Show(ReadDietaryResidueFileRdlList("none.R08", data.residue)));
  EXPECT_EQ(Transcript(), missing);
}

TEST_F(ResidueTest, ACommodityOutsideTheListOrAFileOffTheLayoutIsRefused) {
  // 601 is the first index past g_HighRACIndex, which is 600. The message counts data rows, so
  // this is row 1, while the layout message below counts the lines of the file.
  EXPECT_EQ(Full(ResidueHeader("05-10-aNH2") + " 999  0 \r\n 601 \"x\",\"O\", .1  1  1  0 \"X\", \"\"\r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading Residue File", "information",
                                "The residue file chem.R08 holds commodity index 601 in its row 1; this installation "
                                "has commodities 1 to 600. Can't use this residue file."));
  EXPECT_EQ(Full(ResidueHeader("05-10-aNH2") + " 999  0 \r\n 7 \"x\",\"O\", one  1  1  0 \"X\", \"\"\r\n", "answer OK\n"),
            1);
  EXPECT_EQ(Transcript(), OkBox("Reading Residue File", "information",
                                "The residue file chem.R08 does not follow the residue file layout (line 7) and cannot "
                                "be used here. Can't continue."));
  // 6 pairs is one more than a row may have. The file ends at this line, so the number itself is
  // refused before any row is read.
  EXPECT_EQ(Full(ResidueHeader("05-10-aMCNH2") + " 0 \r\n 999  6 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading Residue File", "information",
                                "The residue file chem.R08 gives 6 RDL pointers per row; a residue file has 0 to 5. "
                                "Can't use this residue file."));
}

// Both readers refuse a negative residue in a commodity row or a food-form
// row, the food form of another commodity included; 0 is a residue.
TEST_F(ResidueTest, ANegativeResidueIsRefusedByBothReaders) {
  std::string foodform = kMonteCarlo;
  const std::string row = "     999 \"Not a food form of it\", .9";
  // The negative value goes into the row of food form 999, which is not stored because it does not
  // belong to commodity 1. Its residue must be checked all the same, before the row is dropped.
  foodform.replace(foodform.find(row), row.size(), "     999 \"Not a food form of it\", -2");
  const std::string commodity =
      ResidueHeader("05-10-aNH2") + " 999  0 \r\n 7 \"x\",\"O\", 0  1  1  0 \"X\", \"\"\r\n 8 \"y\",\"O\", -.01  1  1  0 \"Y\", \"\"\r\n";
  struct Case {
    std::string text;
    std::string line;
  };
  for (const Case& c : {Case{foodform, "line 16, food form 999 of commodity 1: the residue is -2"},
                        Case{commodity, "line 8, commodity 8: the residue is -.01"}}) {
    const std::string box = OkBox("Reading Residue File", "information",
                                  "The residue file chem.R08 cannot be used here: " + c.line +
                                      "; residues must be between 0 and 1000. Can't continue.");
    EXPECT_EQ(Full(c.text, "answer OK\n"), 1) << c.line;
    EXPECT_EQ(Transcript(), box);
    // The count was not set, so a refused file leaves the caller's number as it was.
    EXPECT_EQ(rows, -1);
    // The list reader does not store these rows, yet it has to read through them and give the very
    // same box.
    EXPECT_EQ(List(c.text, "answer OK\n"), 1) << c.line;
    EXPECT_EQ(Transcript(), box);
  }
}

TEST_F(ResidueTest, TheListReaderKeepsTheDistributionList) {
  ASSERT_EQ(List(kMonteCarlo), 0) << Transcript();
  const DietaryResidueState& s = data.residue;
  // The list has three entries numbered 1, 2 and 4, so the count is 3 and the highest number is 4.
  // A loop over the entries has to run to g_MaxRDL, since one that stops at the count would miss
  // entry 4.
  EXPECT_EQ(s.g_RDLCount, 3);
  EXPECT_EQ(s.g_MaxRDL, 4);
  EXPECT_EQ(s.g_NRDLPairs, 2);
  EXPECT_EQ(s.g_RDLDistType[1], 6);
  EXPECT_EQ(s.g_RDLFileNames[1], "a.rdf");
  EXPECT_EQ(s.g_RDLComments[1], "comment of a.rdf");
  EXPECT_EQ(s.g_RDLDistType[2], 3);
  // The triangular entry has the parameters .1, .2 and .3, and the third is checked to show that
  // none was dropped or shifted.
  EXPECT_EQ(s.g_RDLParams(2, 3), 0.3f);
  EXPECT_EQ(s.g_RDLComments[2], "comment of the triangular");
  // A constant has type -1 and only one parameter, its value.
  EXPECT_EQ(s.g_RDLDistType[4], -1);
  EXPECT_EQ(s.g_RDLParams(4, 1), 0.75f);
  // Number 3 is not in the list. Type 0 marks such a gap, and code that walks the table has to
  // skip it.
  EXPECT_EQ(s.g_RDLDistType[3], 0);
  // A file without a list leaves the table as it was and reads rows without pairs.
  ASSERT_EQ(List(ResidueHeader("05-10-aNH2") + " 999  0 \r\n 7 \"07\",\"2\", 3  1  1  0 \"Apricot\", \"\"\r\n"), 0);
  // The two counts go back to 0 while the old entries stay in the table. Whoever reads the table
  // must go by g_MaxRDL, or the distributions of the file before would seem to belong to this one.
  EXPECT_EQ(s.g_MaxRDL, 0);
  EXPECT_EQ(s.g_RDLCount, 0);
  EXPECT_EQ(s.g_RDLDistType[2], 3);
  EXPECT_EQ(s.g_RDLComments[2], "comment of the triangular");
}

TEST_F(ResidueTest, TheListReaderRefusesIndicesOutsideTheList) {
  const std::string tail = " 999  0 \r\n";
  // 501 is the first number past the limit of 500. It has to be refused before it is used as an
  // index into the table.
  EXPECT_EQ(List(ResidueHeader("05-10-aMCNH2") + " 1 \r\n 501 -1  1  0 \r\n" + tail, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Pelq residue file error:", "critical",
                                "There is an RDL pointer in this residue file ( 501) that is higher than the maximum "
                                "number of RDL pointers allowed ( 500). Can't use this file until this is fixed."));
  // 0 gets a message of its own, because entries count from 1 and a pointer of 0 names none of
  // them.
  EXPECT_EQ(List(ResidueHeader("05-10-aMCNH2") + " 1 \r\n 0 -1  1  0 \r\n" + tail, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Pelq residue file error:", "critical",
                                "There is an RDL pointer in this residue file with a zero value. Can't use this file "
                                "until this is fixed."));
  // A negative number must be refused as well; only the failure is checked here, not the wording.
  EXPECT_EQ(List(ResidueHeader("05-10-aMCNH2") + " 1 \r\n-3 -1  1  0 \r\n" + tail, "answer OK\n"), 1);
  // This text breaks off long before a complete header. The list reader then shows a short box
  // with an error number, unlike the messages for a wrong pointer above.
  EXPECT_EQ(List("\"Chem\"\r\n 1 \r\n\"\", 1 \r\n", "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane", "none", "Error @ 9"));
}

}  // namespace
}  // namespace calendar
