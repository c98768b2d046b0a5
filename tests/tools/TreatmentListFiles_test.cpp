// The master lists of treatment files of the generated installation read
// back with the calendar program's loader, each in its layout.
#include "tools/make-installation/TreatmentListFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/AGMFileList.h"
#include "platform/ui/ScriptedHost.h"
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
  } lists[] = {{kTreatmentList, "2", 40, 1},
               {kTreatmentList67, "2", 40, 1},
               {kTreatmentList6, "2", 0, 1},
               {kTreatmentListOldest, "2", 0, 1}};
  for (const auto& l : lists) {
    ui::ScriptedHost host("");
    calendar::AGMTables agm;
    int16_t status = -1;
    calendar::LoadAGMFileList(host, where, l.list, 0, agm, status);
    ASSERT_EQ(status, 0) << l.list << host.Transcript();
    ASSERT_EQ(agm.g_NAGMEntries, 3);
    EXPECT_EQ(agm.g_AGMNames[1], where + kListedTreatmentFiles[0]);
    EXPECT_EQ(agm.g_AGMLinkCode[2], l.linkOfSecond) << l.list;
    EXPECT_EQ(agm.g_AGMLinkPercent[2], l.percentOfSecond) << l.list;
    EXPECT_EQ(agm.g_AGMPotency(3, 3), l.oralOfThird) << l.list;
  }
  // START7 carries a potency per route.
  ui::ScriptedHost host("");
  calendar::AGMTables agm;
  int16_t status = -1;
  calendar::LoadAGMFileList(host, where, kTreatmentList, 0, agm, status);
  EXPECT_EQ(agm.g_AGMPotency(3, 2), 0.5f);
  EXPECT_EQ(agm.g_AGMLinkCode[3], "");
}

}  // namespace
}  // namespace installation
