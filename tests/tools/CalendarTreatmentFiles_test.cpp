// The treatment files of the installation's master lists: read back by the
// editor's own reader and written again to the same bytes, and read by the
// calendar program's check and load as the run rows of "Sample.AGM".
#include "tools/make-installation/CalendarTreatmentFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/AGMFileList.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/calendar/RunRows.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/TreatmentListFiles.h"
#include "tools/make-installation/TreatmentScenarios.h"
#include "treatment/TreatmentReader.h"

namespace installation {
namespace {

TEST(CalendarTreatmentFilesTest, EachFileReadsBackAndWritesTheSameBytes) {
  testing_support::TempInstallation installation;
  const testing_support::TempFolder& folder = installation.folder();
  for (int i = 0; i < 3; ++i) {
    const std::string name = folder / kListedTreatmentFiles[i];
    const std::string text = folder.Read(kListedTreatmentFiles[i]);
    ASSERT_FALSE(text.empty()) << name;
    auto model = std::make_unique<treatment::TreatmentModel>();
    treatment::EditorState state;
    treatment::FillNameTables(state);
    treatment::InitTreatmentModel(*model, state.g_NumPopulations);
    files::ItemReader in;
    ASSERT_TRUE(in.Open(name).ok());
    const treatment::TreatmentReadOutcome read = treatment::ReadTreatmentText(*model, state, std::move(in), name, 0);
    ASSERT_EQ(read.status, 0) << name;
    EXPECT_TRUE(read.notices.empty()) << name;
    const std::unique_ptr<treatment::TreatmentModel> listed = ListedTreatment(i);
    EXPECT_EQ(model->g_RouteDone, listed->g_RouteDone) << name;
    EXPECT_EQ(model->g_ContactIndex, listed->g_ContactIndex) << name;
    EXPECT_EQ(model->g_ResidueIndex, listed->g_ResidueIndex) << name;
    EXPECT_EQ(model->g_HtMIndex, listed->g_HtMIndex) << name;
    EXPECT_EQ(ComposeScenarioFile(*model, folder.path()), text) << name;
  }
}

// The run rows of the list: each completed route of each file, the further
// routes of a file linked to its first ("1").
TEST(CalendarTreatmentFilesTest, TheCalendarProgramChecksAndLoadsTheListedFiles) {
  testing_support::TempInstallation installation;
  const std::string where = installation.folder().path() + "/";
  ui::ScriptedHost host("");
  calendar::SorvData data;
  int16_t status = 0;
  const calendar::EngineOutcome read = calendar::LoadAGMFileList(where, kTreatmentList, {}, data.agm, status);
  ASSERT_EQ(status, 0) << read.message.text;
  data.program.g_AGMFolder = where;
  const std::vector<calendar::testing::RunRow> rows = {{data.agm.g_AGMNames[1], 1},
                                                       {data.agm.g_AGMNames[1], 2},
                                                       {data.agm.g_AGMNames[2], 2},
                                                       {data.agm.g_AGMNames[3], 1},
                                                       {data.agm.g_AGMNames[3], 3}};
  ASSERT_EQ(calendar::testing::CheckAndLoad(host, data, rows), 0) << host.Transcript();
  EXPECT_EQ(host.Transcript(), "");
  const calendar::ScenarioTables& s = data.scenario;
  EXPECT_EQ(s.g_RUDRegionProb(1, 4), .45f);
  EXPECT_EQ(s.g_RUDRegionProb(3, 1), .2f);  // regions only
  EXPECT_EQ(s.g_RUDContactWeekMode(2), 1);
  EXPECT_EQ(s.g_RunHandToMouth(2), 1);
  EXPECT_EQ(s.g_RunHandToMouth(3), 1);
  EXPECT_EQ(s.g_OralPopIndex(3, 1), 6);  // a distribution file of the contact subset
  EXPECT_EQ(s.g_RUDRouteOption(4), 2);
  EXPECT_EQ(s.g_NSASchedules(2), s.g_NSASchedules(3));  // the list links them
  EXPECT_EQ(s.g_NPASchedules(2), s.g_NPASchedules(3));
  EXPECT_EQ(s.g_ProbSA(4), 0.0f);
  EXPECT_EQ(data.library.g_ContactTimeMode, -1);  // the subset's hours outdoors
  EXPECT_EQ(data.sizes.g_ResidueRowsFound, 1);
  EXPECT_GT(data.library.g_NConstRefs, 0);
}

}  // namespace
}  // namespace installation
