// The master lists of treatment files of the generated installation read
// back with the calendar program's loader, each in its layout.
#include "tools/make-installation/TreatmentListFiles.h"

#include <gtest/gtest.h>

#include "calendar/AGMFile.h"
#include "calendar/inputs/AGMFileList.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(TreatmentListFilesTest, EachLayoutReadsItsEntries) {
  testing_support::TempInstallation folder;
  const std::string where = folder.folder().path() + "/";
  const struct {
    const char* list;
    const char* linkOfSecond;
    float percentOfSecond;
    float oralOfThird;
  } lists[] = {{kTreatmentList, "4", 40, 1},
               {kTreatmentList67, "4", 40, 1},
               {kTreatmentList6, "0", 0, 1},  // an empty integer field
               {kTreatmentListOldest, "", 0, 1}};
  for (const auto& l : lists) {
    calendar::AGMTables agm;
    int16_t status = -1;
    const calendar::EngineOutcome read = calendar::LoadAGMFileList(where, l.list, {}, agm, status);
    ASSERT_EQ(status, 0) << l.list << read.message.text;
    ASSERT_EQ(agm.g_NAGMEntries, 3);
    EXPECT_EQ(agm.g_AGMNames[1], where + kListedTreatmentFiles[0]);
    EXPECT_EQ(agm.g_AGMLinkCode[2], l.linkOfSecond) << l.list;
    EXPECT_EQ(agm.g_AGMLinkPercent[2], l.percentOfSecond) << l.list;
    EXPECT_EQ(agm.g_AGMPotency(3, 3), l.oralOfThird) << l.list;
  }
  // START7 carries a potency per route.
  calendar::AGMTables agm;
  int16_t status = -1;
  ASSERT_TRUE(calendar::LoadAGMFileList(where, kTreatmentList, {}, agm, status).ok());
  EXPECT_EQ(agm.g_AGMPotency(3, 2), 0.5f);
  EXPECT_EQ(agm.g_AGMLinkCode[3], "");
}

// The master list editor reads the same lists, names as they stand.
TEST(TreatmentListFilesTest, TheEditorReadsEachLayoutToo) {
  testing_support::TempInstallation folder;
  // Only the layouts with a link percent hold the link.
  for (const char* list : {kTreatmentList, kTreatmentList67, kTreatmentList6, kTreatmentListOldest}) {
    const bool percent = list == kTreatmentList || list == kTreatmentList67;
    calendar::AGMFile read;
    ASSERT_TRUE(calendar::ReadAGMFile(folder.folder() / list, read)) << list;
    EXPECT_EQ(read.docLines, (std::vector<std::string>{"SAMPLE MASTER LIST OF TREATMENT FILES", "SYNTHETIC INSTALLATION"}));
    ASSERT_EQ(read.entries.size(), 3u) << list;
    EXPECT_EQ(read.entries[1].name, kListedTreatmentFiles[1]);
    EXPECT_EQ(read.entries[1].linkCode, percent ? "4" : "") << list;
    EXPECT_EQ(read.entries[0].linkCode, "") << list;
  }
}

}  // namespace
}  // namespace installation
