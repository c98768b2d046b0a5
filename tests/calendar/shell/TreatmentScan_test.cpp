// The program's own scanner of treatment files until the run checker's
// parse joins it: the file's header.
#include "calendar/shell/TreatmentScan.h"

#include <gtest/gtest.h>

#include "tests/calendar/shell/SorvScript.h"

namespace calendar {
namespace {

// Scans one file's header against a scripted host and hands back the status, 0 for an accepted
// file and 1 for a refused one, with the version kept aside in lastVersion. The tables must be
// sized before the first Run, which the constructor sees to, because the scan writes its values
// into a table row, row 2 unless told otherwise.
struct Scan {
  explicit Scan(const std::string& answers) : run(answers) { SizeScanTables(run.cx->scenario, 2); }
  int16_t Run(const std::string& path, int16_t row = 2) {
    // The start value of -1 keeps a scan that sets no version apart from one that reports 1.
    int16_t version = -1;
    int16_t status = 0;
    ScanTreatmentFileHeader(*run.host, *run.cx, path, row, kScanMode, kProbeRoute, version, status);
    lastVersion = version;
    return status;
  }
  SorvScript run;
  int16_t lastVersion = 0;
};

// The sample treatment file, written by the treatment editor's writer, is
// looked for in the master list's folder.
TEST(TreatmentScanTest, ReadsTheProbabilitiesAndRouteFlagsOfTheHeader) {
  Scan s("");
  s.run.cx->program.g_AGMFolder = s.run.Work();
  EXPECT_EQ(s.Run("Sample.RUD"), 0);
  EXPECT_EQ(s.lastVersion, 1);
  const ScenarioTables& t = s.run.cx->scenario;
  // 12.5 is exact in binary, so a plain comparison of floats holds.
  EXPECT_EQ(t.g_RUDRegionProb(2, 0), 12.5f);
  EXPECT_EQ(t.g_RUDRegionProb(2, 9), 0);
  EXPECT_EQ((std::array<int16_t, 3>{t.g_RouteCompleted(1), t.g_RouteCompleted(2), t.g_RouteCompleted(3)}),
            (std::array<int16_t, 3>{1, 1, 1}));
  EXPECT_EQ(s.run.Transcript(), "");
}

TEST(TreatmentScanTest, RefusesAMissingFileOneWithoutStartAndOldVersions) {
  Scan s("answer OK\nanswer OK\nanswer OK\nanswer OK\n");
  const std::string work = s.run.Work();
  s.run.WorkFile("nostart.RUD", " START\r\nVersion 9\r\n");  // a leading blank: no START line
  s.run.WorkFile("old.RUD", "START\r\nVersion 6.9\r\n");
  // A lower-case start is accepted, and 6.04 passes where 6.9 is refused, so the version check is
  // no plain "7 or above". The tenth probability, 10, lands at index 9 because that index counts
  // from 0, while route flags count from 1: 0,1,0 sets flag 2.
  s.run.WorkFile("604.RUD", "start\r\nVersion 6.04\r\nsaved\r\ntype\r\n1,2,3,4,5,6,7,8,9,10\r\n0,1,0\r\n");
  for (const char* name : {"gone.RUD", "nostart.RUD", "old.RUD"}) EXPECT_EQ(s.Run(work + name), 1) << name;
  EXPECT_EQ(s.Run(work + "604.RUD"), 0);
  EXPECT_EQ(s.run.cx->scenario.g_RouteCompleted(2), 1);
  EXPECT_EQ(s.run.cx->scenario.g_RUDRegionProb(2, 9), 10);
  EXPECT_EQ(s.run.Transcript(),
            Box("Warning", "none [OK]", "Can't find file " + work + "gone.RUD") + Answer("OK") +
                Box("Sorvane Computational Module", "critical [OK]",
                    "Reached end of file without encountering START in " + work + "nostart.RUD. Can't continue.") +
                Answer("OK") +
                Box("Reading RUD files", "information [OK]",
                    "Sorry. When using the advanced Sorvane computation method you cannot use an old-style RUD file (" +
                        work + "old.RUD) built with the RUD file editor before version 7.0.") +
                Answer("OK"));
}

}  // namespace
}  // namespace calendar
