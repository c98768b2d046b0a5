/*
 * Checks what InitTreatmentModel empties and what it leaves alone, and that a model with forty
 * scenarios on one route survives writing and reading. The second test sends the composed text
 * through the reader into another TreatmentData and composes it again, so the writer and the
 * reader are held against each other.
 */
#include "treatment/TreatmentModel.h"

#include <gtest/gtest.h>

#include "tests/treatment/TreatmentFixture.h"
#include "tools/make-installation/TreatmentFiles.h"

namespace treatment {
namespace {

TEST(TreatmentModelTest, InitEmptiesTheScenarioAndKeepsWhatTheImportAndReaderOwn) {
  TreatmentData d;
  TreatmentModel& m = *d.model;
  m.g_DocLines[2] = "doc";
  m.g_RouteDone[2] = 1;
  m.g_Schedules[kPA].AppsN[3] = 4;
  m.g_NumResidueScenarios[1] = 3;
  m.g_ConLib.Count = 5;
  m.g_ConLib.RowOfRec[7] = 1;
  m.g_ConLib.MaxRec = 7;
  m.g_ResLib.CumPct.assign(3, {});
  m.g_ResLib.CumPct[2][1] = .5f;
  m.g_LastLibRecordRead = 7;
  m.g_TreatmentFileVersion = 6.5f;
  m.g_TreatmentSavedDateTime = "stamp";
  // The fields set above hold values other than their initial ones, so the checks below tell a
  // cleared field from an untouched one.
  InitTreatmentModel(m, 6);
  EXPECT_EQ(m.g_DocLines[2], "");
  EXPECT_EQ(m.g_RouteDone[2], 0);
  EXPECT_EQ(m.g_Schedules[kPA].AppsN[3], 0);
  EXPECT_EQ(m.g_NumResidueScenarios[1], 0);
  EXPECT_EQ(m.g_ConLib.Count, 0);
  EXPECT_EQ(m.g_ConLib.RowOfRec[7], 0);
  // 1001 entries give the indexes 0 to 1000.
  EXPECT_EQ(m.g_ConLib.RecNo.size(), 1001u);
  EXPECT_EQ(m.g_NumPopulationsDim, 6);
  // Not the scenario's: the import's pairs and marks, the open file's stamp.
  EXPECT_EQ(m.g_ConLib.MaxRec, 7);
  EXPECT_EQ(m.g_ResLib.CumPct[2][1], .5f);
  EXPECT_EQ(m.g_LastLibRecordRead, 7);
  EXPECT_EQ(m.g_TreatmentFileVersion, 6.5f);
  EXPECT_EQ(m.g_TreatmentSavedDateTime, "stamp");
}

TEST(TreatmentModelTest, FortyScenariosWithTheirAssignmentsWriteAndReadBack) {
  TreatmentData d;
  d.model = installation::SampleTreatment();
  TreatmentModel& m = *d.model;
  m.g_NumResidueScenarios[kOral] = 40;
  for (int s = 1; s <= 40; ++s) {
    m.g_PostAppMode[kOral][s] = s % 2 ? kModeThroughDays : kModeDegradation;
    m.g_NumAssigned[kSA][kOral][s] = 1;
    // Keeps the schedule number within 1 to 20: scenario 19 gets 20, scenario 20 gets 1, and
    // scenario 40 gets 1 again. Entry 0 is a filler, as the assignments count from 1.
    m.g_Assigned[kSA][kOral][s] = {0, static_cast<int16_t>(s % 20 + 1)};
    m.g_NumAssigned[kPA][kOral][s] = 0;
    m.g_Assigned[kPA][kOral][s] = {};
    m.g_MaxPersistDays[kOral][s] = 7;
    m.g_NumThroughDayRows[kOral][s] = s % 2 ? 1 : 2;
    m.g_ResidueIndex[kOral][s][1] = {0, 1, 1};
    m.g_DegradParam[kOral][s][1] = 5;
  }
  const std::string text = d.Compose();
  EXPECT_NE(text.find("\r\nASSIGN.40\r\n"), std::string::npos);
  TreatmentData back;
  const TreatmentReadOutcome o = back.Read(text);
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  EXPECT_EQ(back.model->g_Assigned[kSA][kOral][40][1], 1);
  EXPECT_EQ(back.model->g_Assigned, m.g_Assigned);
  EXPECT_EQ(back.Compose(), text);
}

}  // namespace
}  // namespace treatment
