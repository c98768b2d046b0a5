// The calendar intake data sets of the generated installation, read back
// as the calendar run walks them: every participant in walk order, and the
// participant index pointing at each one's records.
#include "tools/make-installation/CalendarIntakeFiles.h"

#include <gtest/gtest.h>

#include "common/SurveyIntakeFile.h"
#include "platform/files/ByteReader.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSupportFiles.h"

namespace installation {
namespace {

TEST(CalendarIntakeFilesTest, AWalkOfTheSetsMeetsEveryParticipantWhereTheIndexSays) {
  testing_support::TempInstallation folder(2, 30);
  files::RecordFile index;
  ASSERT_TRUE(index.Open(kParticipantIndexFile, common::kPidIndexRecordLength, files::RecordMode::kRead).ok());
  int32_t pid = 0;
  for (int16_t set = 1; set <= 3; ++set) {
    files::ByteReader in;
    ASSERT_TRUE(in.Open(folder.folder() / (std::string("consumption/") + kCalendarIntakeFiles[set - 1])).ok());
    int64_t p = 1;
    while (p <= in.Size()) {
      const int64_t household = p;
      const common::IntakeHouseholdHeader h = common::DecodeHouseholdHeader(in.View(p, 33).value);
      p += 33;
      if (h.HouseholdId == 0) continue;
      ASSERT_EQ(h.PersonCount, 1);  // one respondent a household, as the run reads them
      const int16_t flag = in.ReadInteger(p).value;
      p += 2;
      if (flag == 0) continue;
      const common::IntakePersonBlock person = common::DecodePersonBlock(in.View(p, 39).value);
      const common::PidIndexRecord place = common::DecodePidIndexRecord(files::RecordView(index.Read(++pid).value));
      EXPECT_EQ(person.Pid, pid);
      EXPECT_EQ(place.IntakeFileNumber, set);
      EXPECT_EQ(place.HouseholdPosition, household);
      EXPECT_EQ(place.PersonPosition, p);
      const common::IntakeDayCounts days = common::DecodeDayCounts(in.View(p + 39, 35).value);
      p += 39 + 35 + 6 * (days.Day1ItemCount + days.Day2ItemCount);
    }
    EXPECT_EQ(p, in.Size() + 1);
  }
  EXPECT_EQ(pid, 30);
}

}  // namespace
}  // namespace installation
