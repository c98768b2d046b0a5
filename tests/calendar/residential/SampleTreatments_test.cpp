// The installation's treatment files through the whole road of a run: the
// check, the constant-library references, the distribution-file set-up,
// the driver's load and the time-allocation file, then persons through the
// engine.  Every record type of the calendar subsets is drawn on the way;
// no fault may stop the run and every result is a number.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/inputs/DistributionSetUp.h"
#include "calendar/inputs/TimekeeperFile.h"
#include "platform/ui/ScriptedHost.h"
#include "calendar/residential/Sampling.h"
#include "tests/calendar/RunRows.h"
#include "tests/calendar/residential/DriverLoop.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

TEST(SampleTreatmentsTest, TheListedFilesRunThroughTheEngine) {
  testing_support::TempInstallation installation;
  const std::string where = installation.folder().path() + "/";
  ui::ScriptedHost host("answer OK\n");
  SorvData data;
  data.setup.g_WorkingFolder = where;
  data.program.g_AGMFolder = where;
  data.run.g_DietaryYN = "N";
  data.run.g_NonDietaryYN = "Y";
  int16_t status = 0;
  LoadAGMFileList(host, where, "Sample.AGM", 0, data.agm, status);
  ASSERT_EQ(status, 0);
  const std::vector<std::string> names = data.agm.g_AGMNames;
  // Lawn (inhalation, dermal), PetSpot (dermal, linked to the row above),
  // Indoor (inhalation, oral).
  const std::vector<testing::RunRow> rows = {{names[1], 1}, {names[1], 2}, {names[2], 2}, {names[3], 1}, {names[3], 3}};
  auto links = [&] {
    data.agm.g_AGMLinkCode = {"", "", "1", "2", "", "1"};
    data.agm.g_AGMLinkPercent = {0, 0, 0, 40, 0, 0};
  };
  ASSERT_EQ(testing::CheckRows(host, data, rows), 0) << host.Transcript();
  links();
  DimensionConstRefResults(data.library);
  for (int16_t i = 1; i <= data.library.g_NConstRefs; ++i) {
    LoadConstantLibrary(host, data.library, i, status);
    ASSERT_EQ(status, 0) << host.Transcript();
  }
  SetUpDistributionFiles(host, data, [](const std::string&) {}, status);
  ASSERT_EQ(status, 0) << host.Transcript();
  ASSERT_EQ(testing::LoadRows(host, data, rows), 0) << host.Transcript();
  links();
  ASSERT_EQ(data.library.g_ContactTimeMode, -1);
  ReadTimekeeperFile(host, 20, 49, data.library.g_ContactTimeMode, data.timekeeper, status);
  ASSERT_EQ(status, 0) << host.Transcript();

  ResidentialState state;
  ASSERT_TRUE(LoadValueStores(data.dist, state.stores));
  DimensionResidentialTables(data, state, 365, data.timekeeper.g_TKNSeasons, 3);
  state.g_ContactLibShare = {0, 1, 0, 1};
  state.g_ResidueLibShare = {0, 2, 0, 3};
  for (int16_t season = 1; season <= data.timekeeper.g_TKNSeasons; ++season) {
    for (int16_t type : {0, 1}) {
      state.g_PersonHoursInside(season, type) = 16;
      state.g_PersonHoursOutside(season, type) = 3;
    }
  }
  state.g_BodyWeight = 70;
  state.g_BodyHeight = 170;
  state.random.g_RNGOption = 1;
  state.random.mt.MTInit(20240101);

  AppexposArgs args;
  std::array<double, 4> total{};
  std::array<double, 4> applicator{};
  for (int person = 0; person < 150; ++person) {
    testing::PersonDays p;
    p.isApplicator = static_cast<int16_t>(person % 2);
    p.person[2] = static_cast<int16_t>(1 + person % 9);
    p.person[4] = static_cast<int16_t>(20 + person % 40);
    p.person[5] = static_cast<int16_t>(1 + person % 2);
    SampleDistributionSet(data, state, status);
    testing::WalkPerson(host, data, state, args, {{1, 2}, {3}, {4, 5}}, p, [&](int16_t, int16_t) {
      for (size_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(std::isfinite(args.ResExposure[r]) && std::isfinite(args.ApplicatorExposure[r]));
        total[r] += args.ResExposure[r];
        applicator[r] += args.ApplicatorExposure[r];
      }
    });
    ASSERT_EQ(args.Abort, 0) << host.Transcript();
  }
  for (size_t r = 1; r <= 3; ++r) EXPECT_GT(total[r], 0.0) << r;
  EXPECT_GT(applicator[1] + applicator[2], 0.0);
}

}  // namespace
}  // namespace calendar
