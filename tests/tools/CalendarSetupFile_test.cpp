// The sample installation's calendar set-up file read back item by item,
// as the programs that use it read it.
#include "tools/make-installation/CalendarSetupFile.h"

#include <gtest/gtest.h>

#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(CalendarSetupFileTest, SixLinesTheWorkingFolderFirst) {
  testing_support::TempInstallation inst;
  const testing_support::TempFolder& folder = inst.folder();
  EXPECT_EQ(folder.Read(kCalendarSetupFile), folder.path() + "/work/\r\n" + folder.path() +
                                                 "/consumption/\r\nSynthetic Installation Inc.\r\nY\r\nD\r\n\r\n");
  files::ItemReader in;
  ASSERT_TRUE(in.Open(folder / kCalendarSetupFile).ok());
  const std::string working = in.ReadItem();
  EXPECT_EQ(working, folder / "work/");
  EXPECT_TRUE(files::FolderExists(working));
  EXPECT_TRUE(files::FolderExists(in.ReadItem()));
  EXPECT_EQ(in.ReadItem(), "Synthetic Installation Inc.");
}

}  // namespace
}  // namespace installation
