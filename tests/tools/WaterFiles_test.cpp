// The drinking-water files of the generated installation: the series checks
// and converts with the calendar program's own routines to the value file
// shipped beside it, and the shipped pair shows its summary.
#include "tools/make-installation/WaterFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/WaterFiles.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/setup/WaterFileSummary.h"
#include "platform/text/NumberText.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(WaterFilesTest, TheSeriesConvertsToTheShippedValues) {
  testing_support::TempInstallation folder;
  ui::ScriptedHost host("");
  int16_t first = 0, last = 0, leap = 0;
  const calendar::EngineOutcome checked = calendar::ConvertDailyWaterResidues(kWaterSeriesFile, "", 1, leap, {first, last});
  ASSERT_TRUE(checked.ok()) << checked.message.text;
  EXPECT_EQ(first, kWaterFirstYear);
  EXPECT_EQ(last, kWaterLastYear);
  EXPECT_EQ(leap, -1);
  const calendar::EngineOutcome converted =
      calendar::ConvertWaterResidueFile(kWaterSeriesFile, "again.PE1", "again.PE2", "Synthetic PRZM-EXAMS series",
                                        calendar::AnalysisDateText(host.Now()), {first, last});
  ASSERT_TRUE(converted.ok()) << converted.message.text;
  EXPECT_EQ(folder.folder().Read("again.PE2"), folder.folder().Read(kWaterValueFile));
  EXPECT_EQ(folder.folder().Read("again.PE2").size(), 365u * 3 * 4);
  // The shipped header carries the time the scripted clock stands at.
  EXPECT_EQ(folder.folder().Read("again.PE1"), folder.folder().Read(kWaterHeaderFile));
}

TEST(WaterFilesTest, TheShippedPairShowsItsSummary) {
  testing_support::TempInstallation folder;
  ui::ScriptedHost host("close frmReport3\n");
  common::frmReport2 viewer(host, false, "frmReport3");
  std::string header = kWaterHeaderFile;
  calendar::ShowWaterFileSummary(host, header, viewer);
  const std::string summary = folder.folder().Read(calendar::kWaterSummaryFile);
  EXPECT_NE(summary.find("Total number of years in file:  3\r\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Comment: Synthetic PRZM-EXAMS series\r\n"), std::string::npos);
  EXPECT_NE(summary.find("Dec 31, 2006:" + numtext::LeadingBlankText(WaterResidue(2006, 365))), std::string::npos);
}

}  // namespace
}  // namespace installation
