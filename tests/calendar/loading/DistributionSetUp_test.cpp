/*
 * Checks the set-up that reads a run's distribution files into record stores and writes a summary
 * of them. It first compares the schedule counts of linked rows, then reads the residue list's
 * files, the files of each row and those of the constant library. Each test fills the tables for
 * two rows, One.RUD and Two.RUD, runs SetUp, and looks at the status, the boxes shown, the values
 * read back from the stores and the order of the blocks in the summary.
 */
#include "calendar/loading/DistributionSetUp.h"

#include <gtest/gtest.h>

#include "calendar/run/HostReading.h"
#include "platform/files/RecordView.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;

const std::string kTitle4 = "T\r\n\r\n\r\n\r\n";

// Starts from a run that has nothing to read: two rows without link codes, room for two EDF files
// a row and no constants. The tables count from 1, which is why the name lists begin with an empty
// entry.
struct SetUpTest : InputsTest {
  SetUpTest() {
    data.setup.g_WorkingFolder = Folder();
    data.agm.g_NAGMEntries = 2;
    data.agm.g_RunRUDNames = {"", "One.RUD", "Two.RUD"};
    data.agm.g_AGMLinkCode = {"", "", ""};
    DimensionRowTables(data.scenario, 2);
    DimensionLibraryCounts(data.library, 2);
    // Set before the library tables are dimensioned, because they take their size from it.
    data.sizes.g_MaxEDFFiles = 2;
    DimensionLibraryTables(data.library, data.sizes, 2, false);
    SizeConstRefList(data.library, 0);
  }
  // The status starts at -1, so a set-up that returns without setting it cannot be mistaken for
  // success (0) or failure (1).
  int16_t SetUp(const std::string& script = "") {
    int16_t status = -1;
    ui::ScriptedHost& shown = Host(script);
    ShowOutcomes(shown, SetUpDistributionFiles(data, HostReadingWindow(shown), status));
    return status;
  }
  // Reads a store back as one number a record, with records counted from 1. A store that cannot be
  // opened gives an empty list, the same as a store without records.
  std::vector<float> Store(const std::string& name) {
    files::RecordFile store;
    std::vector<float> values;
    if (!store.Open(name, kValueRecordLength, files::RecordMode::kRead).ok()) return values;
    for (int64_t r = 1; r <= store.RecordCount(); ++r) values.push_back(files::RecordView(store.Read(r).value).Single(0));
    return values;
  }
  // Sets the self and professional application counts of both rows. The professional counts are
  // equal unless a test gives them.
  void Schedules(int16_t sa1, int16_t sa2, int16_t pa1 = 1, int16_t pa2 = 1) {
    data.scenario.g_NSASchedules(1) = sa1;
    data.scenario.g_NSASchedules(2) = sa2;
    data.scenario.g_NPASchedules(1) = pa1;
    data.scenario.g_NPASchedules(2) = pa2;
  }
};

// With code 1 or 2 on the second row, differing counts stop the set-up. With 3, A or a blank code
// the same 3 against 4 passes without a message.
TEST_F(SetUpTest, LinkedRowsNeedTheSameNumbersOfSchedules) {
  folder.Write(kDistributionSummaryFile, "the last summary");
  Schedules(3, 4);
  data.agm.g_AGMLinkCode[2] = "1";
  EXPECT_EQ(SetUp("answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane Warning", "information",
                                "Linkage error between files Two.RUD and One.RUD. Number of Self Application scenarios "
                                "do not match"));
  // The link check comes before anything is written, so the summary of the last run is still
  // there.
  EXPECT_EQ(folder.Read(kDistributionSummaryFile), "the last summary");
  Schedules(3, 3, 1, 2);
  data.agm.g_AGMLinkCode[2] = "2";
  EXPECT_EQ(SetUp("answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane Warning", "information",
                                "Linkage error between files Two.RUD and One.RUD. Number of Prof Application scenarios "
                                "do not match"));
  Schedules(3, 4);
  for (const char* code : {"3", "A", ""}) {
    data.agm.g_AGMLinkCode[2] = code;
    EXPECT_EQ(SetUp(), 0) << code;
  }
  EXPECT_EQ(Transcript(), "");
}

TEST_F(SetUpTest, EveryFamilyIsReadIntoItsStoreAndTheConstantFilesAreNumbered) {
  folder.Write("r1.rdf", kTitle4 + "1\r\n2\r\n");
  // A line of two numbers is a frequency and a value: "2, 10" is stored as 10 twice. A number
  // alone counts once.
  folder.Write("E1.EDF", kTitle4 + "2, 10\r\n");
  folder.Write("E2.EDF", kTitle4 + "20\r\n");
  folder.Write("E3.EDF", kTitle4 + "30\r\n31\r\n");
  // Declares five zeros without listing them. They count towards the total number of values, but
  // no record is written for them.
  folder.Write("C1.RDF", kTitle4 + "TOTALZ = 5\r\n");
  folder.Write("C2.RDF", kTitle4 + "7\r\n");
  data.run.g_DietaryYN = "Y";
  data.run.g_ResidueFile = "chem.R08";
  data.residue.g_MaxRDL = 2;
  // Entry 1 has no file name, so its statistics have to stay at their defaults.
  data.residue.g_RDLFileNames[2] = "r1.rdf";
  data.library.g_NEDFiles(1) = 2;
  data.library.g_EDFNames(1, 1) = folder.File("E1.EDF");
  data.library.g_EDFNames(1, 2) = folder.File("E2.EDF");
  data.library.g_NEDFiles(2) = 1;
  data.library.g_EDFNames(2, 1) = folder.File("E3.EDF");
  SizeConstRefList(data.library, 3);
  data.library.g_NConstRefs = 3;
  DimensionConstRefResults(data.library);
  data.library.g_ConstRefType = {0, 6, 6, 6};
  // The third reference repeats the first one's file, which gives the file numbers 1, 2 and 1.
  data.library.g_ConstRefDistFile = {"", folder.File("C1.RDF"), folder.File("C2.RDF"), folder.File("C1.RDF")};
  ASSERT_EQ(SetUp(), 0) << Transcript();

  EXPECT_EQ(Store("temprdf.ran"), (std::vector<float>{1, 2}));
  EXPECT_EQ(data.dist.g_RDF[2].FirstRecord, 1);
  EXPECT_EQ(data.dist.g_RDF[1], DistributionFileStats());
  // The files of both rows back to back in one store.
  EXPECT_EQ(Store("tempedf.ran"), (std::vector<float>{10, 10, 20, 30, 31}));
  // E1.EDF fills records 1 and 2, so E2.EDF starts at 3, and the second row's file follows at 4
  // without starting over.
  EXPECT_EQ(data.dist.g_EDF(1, 2).FirstRecord, 3);
  EXPECT_EQ(data.dist.g_EDF(2, 1).FirstRecord, 4);
  EXPECT_EQ(data.dist.g_EDF(2, 1).NValues, 2);
  // No row lists a CDF file, so that family's table is never allocated.
  EXPECT_FALSE(data.dist.g_CDF.Allocated());
  // Two references to one file share its number; the file is read once.
  EXPECT_EQ(data.dist.g_NCLFiles, 2);
  EXPECT_EQ(data.library.g_ConstRefParams(1, 1), 1.0f);
  EXPECT_EQ(data.library.g_ConstRefParams(2, 1), 2.0f);
  EXPECT_EQ(data.library.g_ConstRefParams(3, 1), 1.0f);
  EXPECT_EQ(Store("tempcl.ran"), (std::vector<float>{7}));
  EXPECT_EQ(data.dist.g_CL[1].NValuesAll, 5);
  // C1.RDF stored nothing for its five zeros, so the values of C2.RDF begin at the first record.
  EXPECT_EQ(data.dist.g_CL[2].FirstRecord, 1);

  const std::string summary = folder.Read(kDistributionSummaryFile);
  const size_t rdf = summary.find("(RDF) listed in chem.R08");
  const size_t one = summary.find("RDF/EDF Distribution Files listed in One.RUD");
  const size_t two = summary.find("RDF/EDF Distribution Files listed in Two.RUD");
  const size_t cl = summary.find("Summary of Distribution Files listed in Constant Library");
  EXPECT_EQ(summary.find("\r\n   Summary of Residue"), 0u);
  // The blocks follow the reading order: residue list, first row, second row, constants.
  EXPECT_TRUE(rdf < one && one < two && two < cl && cl != std::string::npos) << summary;
}

TEST_F(SetUpTest, FamiliesThatAreNotReadKeepTheirStores) {
  // Marks the store with known bytes. With the dietary part switched off, neither these bytes nor
  // the statistics set below may change, although the residue list has entries.
  folder.Write("temprdf.ran", std::string(8, '\0'));
  folder.Write("E1.EDF", kTitle4 + "5\r\n");
  data.run.g_DietaryYN = "N";
  data.residue.g_MaxRDL = 3;
  data.dist.g_RDF.assign(4, DistributionFileStats());
  data.dist.g_RDF[1].NValues = 9;
  data.library.g_NEDFiles(2) = 1;
  data.library.g_EDFNames(2, 1) = folder.File("E1.EDF");
  ASSERT_EQ(SetUp(), 0) << Transcript();
  EXPECT_EQ(folder.Read("temprdf.ran"), std::string(8, '\0'));
  EXPECT_EQ(data.dist.g_RDF[1].NValues, 9);
  // The first row has no files and gets no block, so the summary opens with the second row.
  EXPECT_EQ(folder.Read(kDistributionSummaryFile).find("\r\n   Summary of RDF/EDF Distribution Files listed in Two.RUD"),
            0u);
  EXPECT_EQ(data.dist.g_NCLFiles, 0);
}

// A summary that cannot be written stops the run's set-up.
TEST_F(SetUpTest, ASummaryThatCannotBeWrittenFailsTheSetUp) {
  folder.Write("E1.EDF", kTitle4 + "5\r\n");
  data.library.g_NEDFiles(2) = 1;
  data.library.g_EDFNames(2, 1) = folder.File("E1.EDF");
  std::filesystem::create_directory(folder.File(kDistributionSummaryFile));  // refuses its replacement
  // The distribution file itself reads without error; the summary alone makes the status 1.
  EXPECT_EQ(SetUp("answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane", "critical",
                                std::string("Can't write the file ") + kDistributionSummaryFile + ": " +
                                    kDistributionSummaryFile + " is a folder. Can't continue."));
}

// Each fault has its box, in the order the set-up meets them: the list's,
// then the summary's.
TEST_F(SetUpTest, AFailedListAndASummaryThatCannotBeWrittenShowBothBoxesInTurn) {
  folder.Write("E1.EDF", kTitle4 + "0, 5\r\n");
  data.library.g_NEDFiles(2) = 1;
  data.library.g_EDFNames(2, 1) = folder.File("E1.EDF");
  std::filesystem::create_directory(folder.File(kDistributionSummaryFile));
  // Two boxes come up, so the script needs two answers. The failed list does not keep the set-up
  // from trying to write the summary.
  EXPECT_EQ(SetUp("answer OK\nanswer OK\n"), 1);
  EXPECT_EQ(Transcript(),
            OkBox("Error reading RDF/EDF/CDF files", "none",
                  "Error in file " + folder.File("E1.EDF") +
                      " at line 5. At least one residue frequency value set to 0. Can't continue.") +
                OkBox("Sorvane", "critical",
                      std::string("Can't write the file ") + kDistributionSummaryFile + ": " +
                          kDistributionSummaryFile + " is a folder. Can't continue."));
}

TEST_F(SetUpTest, AFailedListEndsTheSetUpAndKeepsTheBlocksBeforeIt) {
  folder.Write("E1.EDF", kTitle4 + "5\r\n");
  // The second row's value is no number, so reading fails after the first row is complete.
  folder.Write("E2.EDF", kTitle4 + "x\r\n");
  data.library.g_NEDFiles(1) = 1;
  data.library.g_EDFNames(1, 1) = folder.File("E1.EDF");
  data.library.g_NEDFiles(2) = 1;
  data.library.g_EDFNames(2, 1) = folder.File("E2.EDF");
  EXPECT_EQ(SetUp("answer OK\n"), 1);
  EXPECT_EQ(data.dist.g_EDF(1, 1).NValues, 1);
  // The store keeps the first row's value, and the summary is still written with that row's block
  // alone.
  EXPECT_EQ(Store("tempedf.ran"), (std::vector<float>{5}));
  const std::string summary = folder.Read(kDistributionSummaryFile);
  EXPECT_NE(summary.find("listed in One.RUD"), std::string::npos);
  EXPECT_EQ(summary.find("listed in Two.RUD"), std::string::npos);
}

}  // namespace
}  // namespace calendar
