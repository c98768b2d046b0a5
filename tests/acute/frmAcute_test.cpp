// The acute main window's start-up, its start state and its exit.
#include "acute/frmAcute.h"

#include <gtest/gtest.h>

#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The boxes are split at 33 / 2 = 16: numbers 0 to 15 stand on the left and 16 to 32 on the right,
// so the right column is one row longer. Box 32 is in row 32 - 16 = 16, with its top at 16 * 280 +
// 250 = 4730.
TEST(frmAcuteStartUpTest, PopulationBoxesStandInTwoColumns) {
  AcuteProgram p("", 0);
  const frmAcute& f = p.context->acuteForm;
  ASSERT_EQ(p.context->support.g_NStdPopulations, 33);
  EXPECT_EQ(f.chkStandard.Count(), 33);
  const ui::CheckBox& first = f.chkStandard(0);
  EXPECT_EQ(first.Caption(), "U.S. Population");
  EXPECT_EQ(first.Top(), 250);
  EXPECT_EQ(f.chkStandard(15).Top(), 15 * 280 + 250);
  EXPECT_EQ(f.chkStandard(15).Left(), first.Left());
  EXPECT_EQ(f.chkStandard(16).Top(), first.Top());
  EXPECT_EQ(f.chkStandard(16).Left(), first.Left() + 3000);
  EXPECT_EQ(f.chkStandard(32).Top(), 16 * 280 + 250);
  // Boxes count from 0 and population names from 1, so box i carries name i + 1.
  EXPECT_EQ(f.chkStandard(32).Caption(), p.context->support.g_StdPopulationName[33]);
  EXPECT_EQ(f.chkStandard(1).TabIndex(), first.TabIndex() + 1);
  for (int16_t i = 0; i < 33; ++i) EXPECT_EQ(f.chkStandard(i).Value(), ui::vbUnchecked);
  // Custom rows (1) to (3) on the left, (4) to (6) on the right.
  for (int16_t j = 0; j < 6; ++j) EXPECT_EQ(f.lblCustomIndex(j).Caption(), "(" + std::to_string(j + 1) + ")");
  EXPECT_EQ(f.txtCustomName(2).Top(), 2 * 320 + 600);
  EXPECT_EQ(f.txtCustomName(3).Top(), f.txtCustomName(0).Top());
  EXPECT_EQ(f.txtCustomName(3).Left(), f.txtCustomName(0).Left() + 3100);
  EXPECT_EQ(f.txtCustomName(5).Top(), f.txtCustomName(2).Top());
  // The rows run from population 14 to the last one: 33 - 14 + 1 = 20.
  EXPECT_EQ(p.context->pad.g_PadFirstPopulation, 14);
  EXPECT_EQ(p.context->pad.g_PadRowCount, 20);
  EXPECT_EQ(p.context->pad.g_PadValue.size(), 41u);
}

// Nothing has been opened or clicked, so this is what the form sets up by itself. Other tests rely
// on it, for instance on the percentiles of 99% and 99.9%.
TEST(frmAcuteStartUpTest, StartState) {
  AcuteProgram p("");
  const frmAcute& f = p.context->acuteForm;
  EXPECT_EQ(p.context->pad.g_PadFirstPopulation, 6);
  EXPECT_EQ(p.context->pad.g_PadRowCount, 19);
  EXPECT_TRUE(f.lblStart.IsShown());
  EXPECT_FALSE(f.fraResFile.IsShown());
  EXPECT_EQ(f.chkBW.Value(), ui::vbChecked);
  // Divide by body weight shows the endpoints and Use PAD.
  for (const ui::Control* c : {static_cast<const ui::Control*>(&f.txtMOE), static_cast<const ui::Control*>(&f.txtMOE2),
                               static_cast<const ui::Control*>(&f.chkPAD), static_cast<const ui::Control*>(&f.lblTox0)})
    EXPECT_TRUE(c->IsShown()) << c->Name();
  EXPECT_EQ(f.lblUnits.Caption(), "mg/kg bw/day");
  // Use PAD can be seen but is not checked, and its button waits for that.
  EXPECT_FALSE(f.cmdPAD.IsShown());
  EXPECT_FALSE(f.fraLineItem.IsShown());
  EXPECT_TRUE(f.optDaily.Value());
  EXPECT_TRUE(f.optMS.Value());
  EXPECT_FALSE(f.optMT.Value());
  EXPECT_FALSE(f.fraRNG.IsShown());
  EXPECT_FALSE(f.chkMonteCarlo.IsShown());
  EXPECT_FALSE(f.fraCEC.IsShown());
  EXPECT_FALSE(f.cmdRepeatCEC.IsShown());
  EXPECT_FALSE(f.chkQA.IsShown());
  EXPECT_FALSE(f.mnuDWLOC.Visible());
  EXPECT_FALSE(f.mnuDWLOC.Enabled());
  // The last reports come from files of an earlier run and are offered at once, whereas the
  // residue listing needs an open file.
  EXPECT_TRUE(f.cmdPrintAnalysis.IsShown());
  EXPECT_TRUE(f.cmdPlotFile.IsShown());
  EXPECT_TRUE(f.cmdCECReport.IsShown());
  EXPECT_FALSE(f.cmdPrintResFl.IsShown());
  EXPECT_EQ(f.cmbLowPctl.Text(), "99%");
  EXPECT_EQ(f.cmbLowPctl.ListCount(), 8);
  EXPECT_EQ(f.cmbHighPctl.Text(), "99.9%");
  EXPECT_EQ(f.cmbHighPctl.ListCount(), 2);
  EXPECT_EQ(p.context->options.g_CecAvailable, 0);
  // Regions count from 1.
  EXPECT_EQ(f.RegionName[1], "North East");
  EXPECT_EQ(f.RegionName[4], "West");
}

// While a run is in progress, both the menu and the window's own close must leave the form loaded.
// Once the mark is cleared, the exit unloads the form and ends the program, which reaches the test
// as an exception.
TEST(frmAcuteStartUpTest, ExitWaitsForARunningLaunch) {
  AcuteProgram p("");
  frmAcute& f = p.context->acuteForm;
  p.context->options.g_RunInProgress = 1;
  f.mnuExit.UserClick();
  EXPECT_TRUE(f.Loaded());
  f.UserClose();
  EXPECT_TRUE(f.Loaded());
  p.context->options.g_RunInProgress = 0;
  EXPECT_THROW(f.mnuExit.UserClick(), ui::ProgramEnded);
  EXPECT_FALSE(f.Loaded());
}

}  // namespace
}  // namespace acute
