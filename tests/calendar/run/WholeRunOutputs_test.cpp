// Whole runs of the calendar run driver that check the run's further
// outputs: the calibration pass.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/run/WholeRunFixture.h"

namespace calendar {
namespace {

using testing::After;
using testing::WholeRunTest;

/// A dietary run of 5 iterations with a fixed seed, so that every pass
/// draws the same person-iterations.
AnalysisPass Seeded(AnalysisPass pass, float maxOral, int16_t calibrate) {
  pass.g_Iterations = 5;
  pass.g_Seed = 11;
  pass.SelfCalibrate = calibrate;
  pass.g_MaxExpOral = maxOral;
  return pass;
}

TEST_F(WholeRunTest, ACalibrationPassSetsTheOralScaleFromTheLargestExposureAndRunsAgainOnIt) {
  int16_t status = 0;
  EXPECT_EQ(Run(Seeded(Total(), 10, 0), PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  const std::string byHand = install.folder().Read(kMainReportFileName);
  // The largest user exposures lie between .1 and 1 mg/day: the scale is
  // ten times the next power of ten above, 10.
  const double top = After(byHand, "    0.10  ");  // the user exposure of the 0.1th percentile
  ASSERT_GE(top, 0.1) << byHand;
  ASSERT_LT(top, 1) << byHand;

  // From a scale of 1000000 (bin base 1: every exposure below it in one
  // bin) the calibration comes to 10, and the report is the one made on
  // that scale from the start.
  EXPECT_EQ(Run(Seeded(Total(), 1e6f, 1), PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(data.run.g_MaxExpOral, 10);
  EXPECT_EQ(install.folder().Read(kMainReportFileName), byHand);
}

}  // namespace
}  // namespace calendar
