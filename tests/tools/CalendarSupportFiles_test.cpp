// The calendar program's support family of the generated installation, read
// back with the calendar program's support-file reader and lookup loader.
#include "tools/make-installation/CalendarSupportFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/LookupFiles.h"
#include "common/SurveyIntakeFile.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(CalendarSupportFilesTest, TheSupportFileAndItsLookupFilesReadBackAsTheCatalogueSays) {
  testing_support::TempInstallation folder(2, 30);
  const Catalogue& c = folder.catalogue();
  calendar::SupportSettings support;
  const calendar::EngineOutcome read =
      calendar::ReadCalendarSupportFile("SorvSupport.txt", support, folder.folder().path() + "/consumption/");
  ASSERT_TRUE(read.ok()) << read.message.text;
  EXPECT_EQ(support.g_MakeCode, kCalendarMakeCode);
  EXPECT_EQ(support.g_HighRACIndex, c.nCommodities());
  EXPECT_EQ(support.g_NRAC, c.nCommodities());
  EXPECT_EQ(support.g_NRACFF, c.nFoodforms());
  EXPECT_EQ(support.g_LastPIDNHANES, 30);
  EXPECT_EQ(support.g_Flx[1], "racindexnh.ran");

  calendar::LookupTables lookup;
  calendar::LoadLookupFiles(support, lookup);
  for (const Commodity& m : c.commodities) {
    EXPECT_EQ(lookup.g_RACIndex1[static_cast<size_t>(m.index)], m.nFoodforms) << m.index;
    EXPECT_EQ(lookup.g_RACIndex2[static_cast<size_t>(m.index)], m.firstFoodform) << m.index;
  }
  for (int j = 1; j < c.nFoodforms(); ++j) EXPECT_EQ(lookup.g_RACFFCode[static_cast<size_t>(j)], c.foodforms[j - 1].code);
  // The drinking-water positions are the first food forms of the water commodities.
  EXPECT_EQ(support.g_WaterFFDirectAll, c.commodities[kDirectWater - 1].firstFoodform);
  EXPECT_EQ(support.g_NFFWaterIndirect, c.commodities[kIndirectWater - 1].nFoodforms);
  EXPECT_EQ(support.g_WaterFFDirectBottled, c.commodities[kFirstDirectWaterSource].firstFoodform);

}

// The SEQN range the support file states is the SEQN index's: record n is
// SEQN n, and the last one is a participant's, past households without
// participants.
TEST(CalendarSupportFilesTest, TheStatedSeqnRangeIsTheIndexs) {
  testing_support::TempInstallation folder(2, 300);
  calendar::SupportSettings support;
  ASSERT_TRUE(calendar::ReadCalendarSupportFile("SorvSupport.txt", support, folder.folder().path() + "/consumption/").ok());
  files::RecordFile seqns;
  ASSERT_TRUE(seqns.Open(kSeqnIndexFile, common::kSeqnIndexRecordLength, files::RecordMode::kRead).ok());
  EXPECT_EQ(support.g_FirstHHIDNHANES, kFirstSeqn);
  EXPECT_GT(support.g_LastHHIDNHANES, kFirstSeqn + 300 - 1);
  EXPECT_EQ(support.g_LastHHIDNHANES, seqns.RecordCount());
  const files::Result<std::vector<uint8_t>> last = seqns.Read(support.g_LastHHIDNHANES);
  ASSERT_TRUE(last.ok());
  EXPECT_GT(files::RecordView(last.value).Long(0), 0);
}

TEST(CalendarSupportFilesTest, OnlyTheTwoDaySurveyHasACalendarSupportFile) {
  testing_support::TempInstallation folder(0);
  EXPECT_FALSE(std::filesystem::exists(folder.folder() / "SorvSupport.txt"));
}

}  // namespace
}  // namespace installation
