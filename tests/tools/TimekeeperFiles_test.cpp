// The time-allocation file of the generated installation read back with the
// calendar program's reader for each population's ages.
#include "tools/make-installation/TimekeeperFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/TimekeeperFile.h"
#include "calendar/run/ShowMessage.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(TimekeeperFilesTest, EveryPopulationReadsItsAgeGroups) {
  testing_support::TempInstallation folder;
  // The ages of the calendar populations, and the groups with an end inside them.
  const struct {
    int16_t low, high;
    int groups;
  } populations[] = {{0, 0, 1}, {1, 2, 1}, {3, 5, 1}, {6, 12, 1}, {13, 19, 1}, {20, 49, 1}, {13, 49, 2}, {50, 99, 1}};
  for (const auto& p : populations) {
    ui::ScriptedHost host("answer OK\n");
    calendar::TimekeeperTables tables;
    int16_t mode = -1;
    const calendar::TimekeeperRead read = calendar::ReadTimekeeperFile(
        [&host](const calendar::InputMessage& q) { return calendar::ShowMessage(host, q); }, p.low, p.high, mode, tables);
    ASSERT_TRUE(calendar::ShowOutcome(host, read.outcome)) << host.Transcript();
    ASSERT_TRUE(read.notice);
    calendar::ShowMessage(host, *read.notice);
    EXPECT_EQ(tables.g_TKNAgeGroups, p.groups) << p.low;
    EXPECT_EQ(tables.g_TKNSeasons, 4);
    EXPECT_EQ(tables.g_TKAgeGroupHigh.back(), p.high);
    EXPECT_EQ(tables.g_TKNWeekend(1, 3), 2);
    EXPECT_FLOAT_EQ(tables.g_TKCumProb(1, 2, 1, 2), 1.0f);
    EXPECT_EQ(tables.g_DaySeason[1], 1);
    EXPECT_EQ(tables.g_DaySeason[200], 3);
    EXPECT_EQ(host.Transcript(),
              "box \"Sorvane Analysis\" information [OK]: Timekeeper.txt successfully read\nanswer OK\n");
  }
}

}  // namespace
}  // namespace installation
