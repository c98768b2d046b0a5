/*
 * Checks when EraseScenarioArrays frees a run's tables and when it leaves them. The fixture gives
 * every test dimensioned library and scenario tables and two filled vectors; a test then varies
 * the call's two numbers or the run's settings and looks at what is left.
 */
#include "calendar/loading/ScenarioRelease.h"

#include <gtest/gtest.h>

namespace calendar {
namespace {

struct ReleaseTest : ::testing::Test {
  ReleaseTest() {
    data.run.g_AnalysisType = 1;
    data.agm.g_NAGMEntries = 1;
    ScenarioTableSizes& z = data.sizes;
    z.g_MaxCumDists = 1;
    z.g_MaxCumPoints = 2;
    z.g_MaxSASchedules = 2;
    z.g_MaxSAFollowOn = 3;
    z.g_MaxResidueIndex = 4;
    z.g_MaxContactIndex = 4;
    DimensionLibraryTables(data.library, z, 1, true);
    ScenarioTables& s = data.scenario;
    s.g_SAScheduleN.Dim({{1, 1}, {1, 2}});
    s.g_SAFollowOnTable.Dim({{1, 1}, {1, 2}, {1, 3}});
    s.g_WeekProb.Dim({{1, 1}, {0, 52}, {1, 2}});
    s.g_RUDContactIndex.Dim({{1, 1}, {1, 2}, {1, 6}, {1, 1}});
    // No applicator rows in this run: the table was never dimensioned by
    // the maxima, and a table dimensioned by hand stays.
    s.g_ApexIndex.Dim({{1, 1}, {1, 1}, {1, 3}});
    // Filled so that empty() in Released() can only come from the erase.
    saved.assign(4, 1);
    saved2.assign(4, 2);
  }
  // True only when all of these are gone, so one survivor makes it false. g_ApexIndex is left out
  // because it must outlive the release.
  bool Released() const {
    return !data.library.g_ResidueDistType.Allocated() && !data.library.g_CumDistProb.Allocated() &&
           !data.scenario.g_SAScheduleN.Allocated() && !data.scenario.g_SAFollowOnTable.Allocated() &&
           !data.scenario.g_WeekProb.Allocated() && !data.scenario.g_RUDContactIndex.Allocated() && saved.empty() &&
           saved2.empty();
  }
  SorvData data;
  std::vector<int16_t> saved;
  std::vector<int16_t> saved2;
};

TEST_F(ReleaseTest, TheOnlyPassOfARunWithExposureBoundsReleasesEveryTable) {
  EraseScenarioArrays(data, 1, 1, saved, saved2);
  EXPECT_TRUE(Released());
  EXPECT_TRUE(data.scenario.g_ApexIndex.Allocated());
}

// The calls share one fixture, so order matters: a call that released early would fail the checks
// after it.
TEST_F(ReleaseTest, TablesAreKeptForASecondPassAnAnalysisTypeOrARunWithoutTreatments) {
  EraseScenarioArrays(data, 1, 2, saved, saved2);  // percentile bounds: a second pass follows
  EXPECT_TRUE(data.library.g_ResidueDistType.Allocated());
  EraseScenarioArrays(data, 2, 1, saved, saved2);
  EXPECT_TRUE(data.scenario.g_WeekProb.Allocated());
  for (int16_t type : {3, 5, 6, 7}) {
    data.run.g_AnalysisType = type;
    EraseScenarioArrays(data, 0, 0, saved, saved2);
    EXPECT_TRUE(data.scenario.g_SAScheduleN.Allocated()) << type;
  }
  // With type 8 the same 0, 0 arguments do release, but only once g_NAGMEntries is above 0.
  data.run.g_AnalysisType = 8;
  data.agm.g_NAGMEntries = 0;
  EraseScenarioArrays(data, 0, 0, saved, saved2);
  EXPECT_EQ(saved.size(), 4u);
  data.agm.g_NAGMEntries = 1;
  EraseScenarioArrays(data, 0, 0, saved, saved2);
  EXPECT_TRUE(Released());
}

}  // namespace
}  // namespace calendar
