/*
 * Checks two start-up steps: that the required data files exist, and that the commodity and
 * foodform lists are loaded into lookup tables. The fixture sets the file names in data.support,
 * WriteAll creates empty files for them, and Check shows the result of CheckRequiredFiles through
 * a scripted host. A missing lookup file ends the program by an exception, while a missing intake
 * file just gives status 1. The last test writes real records and compares the tables
 * LoadLookupFiles builds.
 */
#include "calendar/inputs/LookupFiles.h"

#include <gtest/gtest.h>

#include "common/MasterLists.h"
#include "platform/files/RecordFile.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;

struct LookupTest : InputsTest {
  LookupTest() {
    // Index 0 is unused. These names are lower case while WriteAll creates mixed-case files, so on
    // a file system that distinguishes case the check has to find them regardless of it.
    data.support.g_Flx = {"", "racmaster.ran", "ffmaster.ran", "pidindex.ran", "seqnindex.ran"};
    data.support.g_NSetsIntakeData = 3;
    data.support.g_Exp4Fl = {"", "exp4n1.ran", "exp4n2.ran", "exp4n3.ran"};
  }
  void WriteAll() {
    for (const char* name : {"RacMaster.ran", "FFMaster.ran", "PidIndex.ran", "SeqnIndex.ran"}) folder.Write(name, "");
    for (const char* name : {"data/exp4n1.ran", "data/exp4n2.ran", "data/exp4n3.ran"}) folder.Write(name, "");
  }
  // A missing lookup file does not come back as 1 from here, because Show throws ui::ProgramEnded.
  int16_t Check(const std::string& script = "") {
    Host(script);
    return Show(CheckRequiredFiles(data.support, Folder() + "data/")) ? 0 : 1;
  }
};

TEST_F(LookupTest, AllFilesPresentShowsNothing) {
  WriteAll();
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(LookupTest, AMissingLookupFileEndsTheProgramListingEveryMissingOne) {
  WriteAll();
  std::filesystem::remove(folder / "FFMaster.ran");
  std::filesystem::remove(folder / "SeqnIndex.ran");
  Host("answer OK\n");
  // The box is shown before the exception leaves Show, so the transcript can still be compared
  // afterwards. Names are listed as configured, each followed by two blanks.
  EXPECT_THROW(Show(CheckRequiredFiles(data.support, Folder() + "data/")), ui::ProgramEnded);
  EXPECT_EQ(Transcript(), OkBox("Sorvane Computational Module", "information",
                                "Can't find the following files needed to run a Sorvane analysis (they should be in "
                                "same folder as the Sorvane program): ffmaster.ran  seqnindex.ran  "));
}

TEST_F(LookupTest, MissingIntakeFilesAreNamedWithTheirFolderAndGiveStatusOne) {
  WriteAll();
  std::filesystem::remove(folder / "data/exp4n3.ran");
  EXPECT_EQ(Check("answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane Computational Module", "information",
                                "Can't find the following files needed to run analysis: (These should be located in "
                                "the directory designated for the NHANES dietary consumption files in the setup "
                                "form.)  " + Folder() + "data/exp4n3.ran"));
}

TEST_F(LookupTest, TheCommodityAndFoodformListsFillTheLookupTables) {
  data.support.g_HighRACIndex = 4;
  data.support.g_NRACFF = 5;
  {
    // The enclosing block destroys both files before LoadLookupFiles reads them by the same names.
    files::RecordFile racs;
    ASSERT_TRUE(racs.Open("racmaster.ran", common::kNhanesCommodityRecordLength, files::RecordMode::kCreate).ok());
    common::CommodityMasterRecord r;
    r.index = 1, r.nFoodforms = 2, r.firstFoodform = 1;
    ASSERT_TRUE(racs.Write(1, common::EncodeCommodityRecord(2, r)).ok());
    // Index 0 marks the record as empty, so its 7 and 9 must not reach the tables.
    r.index = 0, r.nFoodforms = 7, r.firstFoodform = 9;  // an empty record
    ASSERT_TRUE(racs.Write(2, common::EncodeCommodityRecord(2, r)).ok());
    r.index = 3, r.nFoodforms = 3, r.firstFoodform = 3;
    ASSERT_TRUE(racs.Write(3, common::EncodeCommodityRecord(2, r)).ok());
    // Record 4 is not in the file.
    files::RecordFile forms;
    ASSERT_TRUE(forms.Open("ffmaster.ran", common::kFoodformRecordLength, files::RecordMode::kCreate).ok());
    for (int16_t j = 1; j <= 5; ++j) {
      // Code 100 + j shows which record an entry came from.
      ASSERT_TRUE(forms.Write(j, common::EncodeFoodformRecord({static_cast<int16_t>(100 + j), 1.0f})).ok());
    }
  }
  LoadLookupFiles(data.support, data.lookup);
  // g_RACIndex1 takes the number of foodforms and g_RACIndex2 the first one, so commodity 3 covers
  // entries 3 to 5. Both the empty record 2 and the absent record 4 leave 0.
  EXPECT_EQ(data.lookup.g_RACIndex1, (std::vector<int16_t>{0, 2, 0, 3, 0}));
  EXPECT_EQ(data.lookup.g_RACIndex2, (std::vector<int16_t>{0, 1, 0, 3, 0}));
  // The last entry is 11 whatever the list holds.
  EXPECT_EQ(data.lookup.g_RACFFCode, (std::vector<int16_t>{0, 101, 102, 103, 104, 11}));
}

}  // namespace
}  // namespace calendar
