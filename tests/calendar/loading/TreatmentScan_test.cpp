// The master list editor's scans of treatment files through the parse the
// program scans with: the tables the editor sizes are the ones it fills.
#include "calendar/loading/TreatmentScan.h"

#include <gtest/gtest.h>

#include "calendar/loading/TreatmentScenarioFile.h"
#include "calendar/run/ShowMessage.h"
#include "tests/calendar/shell/SorvScript.h"

namespace calendar {
namespace {

struct Scan {
  explicit Scan(const std::string& answers) : run(answers) {
    SizeScanTables(run.cx->scenario, 2);
    run.cx->program.g_AGMFolder = run.Work();
  }
  int16_t Run(const std::string& path, int16_t route, int16_t row = 2) {
    int16_t version = -1;
    int16_t status = 0;
    ShowOutcome(*run.host, ScanTreatmentScenarioFile(*run.cx, path, row, kScanMode, route, version, status));
    lastVersion = version;
    return status;
  }
  SorvScript run;
  int16_t lastVersion = 0;
};

// The sample treatment file, written by the treatment editor's writer, is
// looked for in the master list's folder.
TEST(TreatmentScanTest, TheProbeGivesTheRoutesAndTheScheduleScanTheLinkFacts) {
  Scan s("");
  EXPECT_EQ(s.Run("Sample.RUD", kProbeRoute), 0);
  EXPECT_EQ(s.lastVersion, 1);
  const ScenarioTables& t = s.run.cx->scenario;
  EXPECT_EQ((std::array<int16_t, 3>{t.g_RouteCompleted(1), t.g_RouteCompleted(2), t.g_RouteCompleted(3)}),
            (std::array<int16_t, 3>{1, 1, 1}));
  EXPECT_EQ(s.Run("Sample.RUD", kSchedulesOnly), 0);
  EXPECT_EQ(t.g_RUDRegionProb(2, 0), 12.5f);
  EXPECT_EQ(t.g_RUDRegionProb(2, 9), 0);
  EXPECT_GE(t.g_NSASchedules(2), 1);
  EXPECT_GT(t.g_SAScheduleN(2, 1), 0);
  EXPECT_EQ(s.run.Transcript(), "");
}

TEST(TreatmentScanTest, AMissingFileIsNamedWithItsFolder) {
  Scan s("answer OK\n");
  EXPECT_EQ(s.Run("gone.RUD", kProbeRoute), 1);
  EXPECT_EQ(s.run.Transcript(),
            Box("Warning", "none [OK]", "Can't find file " + s.run.Work() + "gone.RUD") + Answer("OK"));
}

}  // namespace
}  // namespace calendar
