#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

TEST(frmZaZiInputsTest, CancellingTheMasterListDialogUnticksTheBox) {
  SetUpScript run("click frmZaZi.chkNonDietary\nfile cancel\n");
  run.PlayAll();
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.chkNonDietary.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.chkCEC.Value(), ui::vbUnchecked);
  EXPECT_FALSE(w.chkCEC.Enabled());
  EXPECT_FALSE(w.txtAGM.Visible());
}

// A name that is not a master list goes back to the dialog; the list then
// shown lays out the non-dietary settings.
TEST(frmZaZiInputsTest, OnlyAMasterListIsTaken) {
  SetUpScript run("click frmZaZi.chkNonDietary\nfile \"List.txt\"\nanswer OK\nfile \"List.AGM\"\nanswer OK\n");
  run.WorkFile("List.txt");
  const std::string transcript = run.PlayAll();
  EXPECT_TRUE(HasBox(transcript, "Loading AGM file",
                     "File " + run.Work() + "List.txt is not an AGM file. Can't use this file."))
      << transcript;
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.txtAGM.Text(), run.Work() + "List.AGM");
  EXPECT_EQ(run.cx->program.g_AGMFolder, run.Work());
  EXPECT_TRUE(w.txtApplicatorAge.Visible());
  EXPECT_TRUE(w.chkCEC.Enabled());
  // Type 1: the season choices with "All Year"; the region choices with
  // "All U.S.".
  EXPECT_TRUE(w.fraSeason.Visible());
  EXPECT_EQ(w.chkSeasonAll.Value(), ui::vbChecked);
  EXPECT_TRUE(w.fraRegion.Visible());
  EXPECT_EQ(w.chkRegion(0).Value(), ui::vbChecked);
  // Self-calibration keeps the estimate lists hidden.
  EXPECT_FALSE(w.cmbMaxExpDermal.Visible());
}

TEST(frmZaZiInputsTest, ClearFormEmptiesTheSettings) {
  SetUpScript run("type frmZaZi.txtAnalysis \"Gone\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                  "select frmZaZi.cmbType #3\nclick frmZaZi.optMale\nclick frmZaZi.cmdClearForm\n");
  run.PlayAll();
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.txtAnalysis.Text(), "");
  EXPECT_EQ(w.chkNonDietary.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.cmbType.Text(), "1. Single Day Exposure (Random Days)");
  EXPECT_TRUE(w.optMF.Value());
  EXPECT_EQ(run.cx->analysis.cecForm.txtCECFlName.Text(), "");
  EXPECT_TRUE(run.cx->analysis.cecForm.optPctlBounds.Value());
}

}  // namespace
}  // namespace calendar
