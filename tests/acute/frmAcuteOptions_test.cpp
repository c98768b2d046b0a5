// The main window's analysis options and the checks of its boxes, with the
// Monte Carlo sample residue file open.
#include <gtest/gtest.h>

#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The window with SampleMC.R08 open; `script` answers what the test does
// next.
struct Options : AcuteProgram {
  // The base is built first, since `f` refers to a form that belongs to its context. The file line
  // leads the script because the click on Open in the body takes the first answer; what the test
  // passes in is used from there on.
  explicit Options(const std::string& script) : AcuteProgram("file \"SampleMC.R08\"\n" + script), f(context->acuteForm) {
    f.mnuOpenRes.UserClick();
    // The mark is set after the file is open, so that Shown() leaves out the open dialog and its
    // answer.
    transcriptAtStart = Transcript().size();
  }
  /// What the program showed since the file was open.
  std::string Shown() const { return Transcript().substr(transcriptAtStart); }
  /// Types the text into the box and leaves it for `next`.
  void TypeAndLeave(ui::TextBox& box, const std::string& text, ui::Control& next) {
    // Typing replaces the whole text of the box. The checks under test run when the box loses the
    // focus, so a test that types without moving on would see no refusal.
    box.UserType(text);
    next.UserFocus();
  }
  // Refers into the base's context, so it is valid just as long as this object.
  frmAcute& f;
  size_t transcriptAtStart = 0;
};


// Each case opens its own window, so a refusal in one case can't influence the next. The limits
// belong to the accepted range: 5000 is named as allowed and 5001 is refused, 50 passes and 51 is
// refused. An empty text passes for the iterations and the minimum but is refused for the number
// of records.
TEST(frmAcuteOptionsTest, LeavingChecksOfTheNumberBoxes) {
  const std::string iterations = InfoBox("Warning", "Number of iterations must be 1-5000.");
  const std::string seed = InfoBox("Warning", "Seed Number must be 0-32000.");
  const std::string records = InfoBox("CEC Setup", "Number of printed CEC records must be between 1 and 40000.");
  const std::string minimum =
      InfoBox("Warning",
           "When generating a CEC file, you must specify a minimum exposure contribution for individual ingredient "
           "and foodform combination of between .1 and 50%.");
  struct Case {
    const char* box;
    const char* text;
    std::string shown;
  };
  // The iterations box takes "2.5", while "5x" is refused as a whole and not read as 5.
  const Case cases[] = {
      {"txtIterations", "", ""},      {"txtIterations", "2.5", ""},   {"txtIterations", "5001", iterations},
      {"txtIterations", "0", iterations}, {"txtIterations", "5x", iterations}, {"txtSeed", "0", ""},
      {"txtSeed", "32000", ""},       {"txtSeed", "-1", seed},        {"txtNRecords", "", records},
      {"txtNRecords", "40000", ""},   {"txtNRecords", "40001", records}, {"txtMinPerc", "", ""},
      {"txtMinPerc", "0.1", ""},      {"txtMinPerc", "50", ""},       {"txtMinPerc", "0.09", minimum},
      {"txtMinPerc", "51", minimum},
  };
  for (const Case& c : cases) {
    // Only a refusal opens a box that needs an answer, so an accepted text gets an empty script.
    Options o(c.shown.empty() ? "" : "answer OK\n");
    // The iterations box is shown only with Monte Carlo checked, and the record and minimum boxes
    // belong to the CEC file. Checking both options for each case spares the table a setup of its
    // own.
    o.f.chkMonteCarlo.UserClick();
    o.f.chkSaveCEC.UserClick();
    // Neither the result of the search nor the type is checked here, so a name in the table must
    // be that of a text box on this form.
    auto& box = static_cast<ui::TextBox&>(*o.f.FindControl(c.box));
    o.TypeAndLeave(box, c.text, o.f.chkSecondAdj);
    // InfoBox() already ends with the line "answer OK", so it can be compared with all that was
    // shown.
    EXPECT_EQ(o.Shown(), c.shown) << c.box << " " << c.text;
    // A refused text stays as typed, and the box has the focus again.
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_EQ(box.HasFocus(), !c.shown.empty()) << c.box << " " << c.text;
  }
}

// Leaving the box is tried three times with "51" in it: refused, let through, refused again. Two
// answers are therefore enough for three attempts.
TEST(frmAcuteOptionsTest, AMinimumRefusedOnceMayBeLeftOnceUnchecked) {
  Options o("answer OK\nanswer OK\n");
  frmAcute& f = o.f;
  f.chkSaveCEC.UserClick();
  o.TypeAndLeave(f.txtMinPerc, "51", f.txtNRecords);
  EXPECT_TRUE(f.txtMinPerc.HasFocus());
  // The refusal sets this mark, and the next leave uses it up. Without it the user could not get
  // out of the box before correcting the text.
  EXPECT_EQ(f.MinPercentSkipOnce, 1);
  f.chkExcel.UserFocus();  // left again unfixed: not checked
  EXPECT_TRUE(f.chkExcel.HasFocus());
  f.txtMinPerc.UserFocus();
  f.chkExcel.UserFocus();  // checked again
  EXPECT_TRUE(f.txtMinPerc.HasFocus());
  // Both answers are used up, one by the first and one by the third attempt.
  EXPECT_TRUE(o.host->ScriptDone()) << o.Shown();
}

// No extension but the expected ones is taken as such: "run1.txt" gets .AC8 added behind .txt,
// while "x.dwp" has its ending replaced by .PLT. The two answers belong to the two refusals at the
// end.
TEST(frmAcuteOptionsTest, OutputNamesAreBareAndGetTheirExtensions) {
  Options o("answer OK\nanswer OK\n");
  frmAcute& f = o.f;
  f.chkSaveRpt.UserClick();
  EXPECT_TRUE(f.txtRptFile.HasFocus());
  o.TypeAndLeave(f.txtRptFile, "run1.txt", f.chkSecondAdj);
  EXPECT_EQ(f.txtRptFile.Text(), "run1.txt.AC8");
  // The stored name is the one typed, without the extension that was added in the box.
  EXPECT_EQ(f.ReportFileName, "run1.txt");
  // Blanks around the name are cut off. The extension is recognised in small letters too and stays
  // as typed, so no second one is added.
  o.TypeAndLeave(f.txtRptFile, " run1.ac8 ", f.chkSecondAdj);
  EXPECT_EQ(f.txtRptFile.Text(), "run1.ac8");
  f.chkSavePlot.UserClick();
  o.TypeAndLeave(f.txtPlotfile, "x.dwp", f.chkSecondAdj);
  EXPECT_EQ(f.txtPlotfile.Text(), "x.PLT");
  o.TypeAndLeave(f.txtPlotfile, "x", f.chkSecondAdj);
  EXPECT_EQ(f.txtPlotfile.Text(), "x.PLT");
  // The colon is refused by the path check, and "<" by the check for illegal characters. Each has
  // its own message, and the order of the two boxes below is that of these two lines.
  o.TypeAndLeave(f.txtRptFile, "c:run", f.chkSecondAdj);
  o.TypeAndLeave(f.txtRptFile, "a<b", f.chkSecondAdj);
  EXPECT_EQ(o.Shown(),
            InfoBox("PELQ-VIVU Acute Module",
                 "Do not include a path with the report filename (or do not use the characters \\ or : in the "
                 "filename).") +
                InfoBox("Illegal filename",
                     "Illegal character in filename a<b  Do not use the following characters: ?*/<>|\""));
  // A refused name is not completed: no .AC8 is added to it.
  EXPECT_EQ(f.txtRptFile.Text(), "a<b");
  EXPECT_TRUE(f.txtRptFile.HasFocus());
}

// No answers are scripted, since neither the names nor the switch should open a box.
TEST(frmAcuteOptionsTest, ExcelFormatSwitchesTheCecExtension) {
  Options o("");
  frmAcute& f = o.f;
  f.chkSaveCEC.UserClick();
  EXPECT_TRUE(f.txtCECFlName.HasFocus());
  o.TypeAndLeave(f.txtCECFlName, "run.cec", f.chkSecondAdj);
  EXPECT_EQ(f.txtCECFlName.Text(), "run.cec");
  f.chkExcel.UserClick();
  // The switch replaces the extension and writes it in capitals. Switching back gives "run.CEC",
  // so the small letters typed at first are not restored.
  EXPECT_EQ(f.txtCECFlName.Text(), "run.CSV");
  EXPECT_EQ(f.lblCECFlName.Caption(), "File Name (*.CSV)");
  f.chkExcel.UserClick();
  EXPECT_EQ(f.txtCECFlName.Text(), "run.CEC");
  EXPECT_EQ(f.lblCECFlName.Caption(), "File Name (*.CEC)");
}

// Leaving the low list checks its value and fills the high list with what lies above it. The steps
// build on each other: the refused 94% must find the list that 97.5% made.
TEST(frmAcuteOptionsTest, TheLowPercentileRefillsTheHighList) {
  Options o("answer OK\nanswer OK\n");
  frmAcute& f = o.f;
  f.chkSaveCEC.UserClick();
  f.cmbHighPctl.SetText("97%");
  f.cmbLowPctl.UserType("97.5%");
  f.chkSecondAdj.UserFocus();
  // The old choice of 97% is not above 97.5%, and the text is now 100%. The list starts at 98% and
  // is filled up with blank entries to seven.
  EXPECT_EQ(f.cmbHighPctl.Text(), "100%");
  EXPECT_EQ(f.cmbHighPctl.List(0), "98%");
  EXPECT_EQ(f.cmbHighPctl.ListCount(), 7);
  EXPECT_EQ(f.cmbHighPctl.List(6), "  ");
  // Below the limit of 95%, so the high list is not refilled, and the focus goes back to the low
  // list.
  f.cmbLowPctl.UserType("94%");
  f.chkSecondAdj.UserFocus();
  EXPECT_EQ(o.Shown(), InfoBox("CEC Low Percentile", "Low Percentile for CEC records cannot be less than 95%.)"));
  EXPECT_EQ(f.cmbHighPctl.Text(), "100%");
  EXPECT_EQ(f.cmbHighPctl.List(0), "98%");
  EXPECT_TRUE(f.cmbLowPctl.HasFocus());
  // A valid low value lets the user leave this list again; otherwise the high list could not be
  // reached for the next check.
  f.cmbLowPctl.UserType("99%");
  f.cmbHighPctl.UserSelect(int16_t{5});  // a blank entry
  f.chkSecondAdj.UserFocus();
  // Cuts off the first box with its answer, "answer OK" and the line break being 10 characters, so
  // that just the second box is compared.
  EXPECT_EQ(o.Shown().substr(o.Shown().find("answer OK\n") + 10),
            InfoBox("CEC High Percentile", "High Percentile for CEC records must be greater than 95%.)"));
}

// The comparison runs when the high list is left: 99% is not above 99.5%. Unlike the other checks,
// this one sends the focus to the other list and not back to the one just left.
TEST(frmAcuteOptionsTest, AHighPercentileNotAboveTheLowSendsTheFocusToTheLowList) {
  Options o("answer OK\n");
  frmAcute& f = o.f;
  f.chkSaveCEC.UserClick();
  f.cmbLowPctl.SetText("99.5%");
  f.cmbHighPctl.UserType("99%");
  f.chkSecondAdj.UserFocus();
  EXPECT_EQ(o.Shown(), InfoBox("CEC Low Percentile",
                            "High Percentile for CEC records cannot be equal to or less than the Low Percentile.)"));
  EXPECT_TRUE(f.cmbLowPctl.HasFocus());
}

// One window goes through all the options, so each block starts from the state the one before it
// left. Moving a block changes what the later ones find.
TEST(frmAcuteOptionsTest, OptionsShowAndHideTheirControls) {
  Options o("");
  frmAcute& f = o.f;
  // Eating occasions offer reversal; hold constant only with Monte Carlo.
  f.optLineItem.UserClick();
  EXPECT_TRUE(f.chkReversal.IsShown());
  EXPECT_FALSE(f.chkHoldRes.IsShown());
  f.chkMonteCarlo.UserClick();
  EXPECT_TRUE(f.txtIterations.HasFocus());
  EXPECT_TRUE(f.chkHoldRes.IsShown());
  // Hold constant is checked first so that the next click has something to undo: unchecking Monte
  // Carlo must clear it as well as hide it, or a hidden option would stay on.
  f.chkHoldRes.UserClick();
  f.chkMonteCarlo.UserClick();
  EXPECT_FALSE(f.chkHoldRes.IsShown());
  EXPECT_EQ(f.chkHoldRes.Value(), ui::vbUnchecked);
  EXPECT_FALSE(f.txtIterations.IsShown());
  // Reversal hides the CEC frame; Daily Total unchecks it and shows the
  // frame again.
  f.chkReversal.UserClick();
  EXPECT_TRUE(f.txtHalfLife.IsShown());
  EXPECT_FALSE(f.fraCEC.IsShown());
  // The text is there to show that going back to Daily Total empties the half-life box too.
  f.txtHalfLife.UserType("2");
  f.optDaily.UserClick();
  EXPECT_EQ(f.chkReversal.Value(), ui::vbUnchecked);
  EXPECT_FALSE(f.chkReversal.IsShown());
  EXPECT_EQ(f.txtHalfLife.Text(), "");
  EXPECT_TRUE(f.fraCEC.IsShown());
  // Unchecking Save Acute Rpt hides Save Plot File but keeps its value.
  f.chkSaveRpt.UserClick();
  f.chkSavePlot.UserClick();
  f.chkSaveRpt.UserClick();
  EXPECT_FALSE(f.chkSavePlot.IsShown());
  EXPECT_EQ(f.chkSavePlot.Value(), ui::vbChecked);
  // Exposure amounts take the lists' place.
  f.chkSaveCEC.UserClick();
  // Percentiles are the basis until the user chooses amounts.
  EXPECT_TRUE(f.optPercentile.Value());
  EXPECT_TRUE(f.cmbLowPctl.IsShown());
  f.optExpAmt.UserClick();
  EXPECT_FALSE(f.cmbLowPctl.IsShown());
  EXPECT_TRUE(f.txtLowExpAmt.IsShown());
  EXPECT_EQ(f.txtHighExpAmt.Top(), 1560);
  EXPECT_EQ(f.lblLowPctl.Caption(), "Low Exposure Amt");
  // The sample file is not cumulative: Cumulative CEC stays disabled.
  EXPECT_FALSE(f.chkCumulative.Enabled());
  f.chkTwoDayAvg.UserClick();
  // The choice reaches the hand-off data at the click itself, before any run is started.
  EXPECT_EQ(o.context->handOff.g_TwoDayAverage, 1);
  // Use PAD shows its button; no body weight hides both.
  f.chkPAD.UserClick();
  EXPECT_TRUE(f.cmdPAD.IsShown());
  f.chkBW.UserClick();
  EXPECT_FALSE(f.cmdPAD.IsShown());
  EXPECT_FALSE(f.txtMOE.IsShown());
  // Hiding does not uncheck here, in contrast to Hold constant and reversal above.
  EXPECT_EQ(f.chkPAD.Value(), ui::vbChecked);
}

TEST(frmAcuteOptionsTest, TheEndpointBoxesSetTheEndpoints) {
  Options o("");
  frmAcute& f = o.f;
  // The number at the front counts and the unit behind it is ignored: "2.5mg" gives 2.5.
  o.TypeAndLeave(f.txtMOE, "2.5mg", f.chkSecondAdj);
  o.TypeAndLeave(f.txtMOE2, "", f.chkSecondAdj);
  EXPECT_EQ(o.context->residue.tables.g_AcuteNoel, 2.5f);
  // Leaving the second box empty results in 0.05 here and not in zero.
  EXPECT_EQ(o.context->residue.tables.g_ARfD, 0.05f);
}

// The click on the button runs the form until its exit, so the script must hold all that happens
// on it, ending with the click on cmdExit.
TEST(frmAcuteOptionsTest, EditPadsShowsTheAcutePadForm) {
  Options o("show frmPAD.lblPop(0)\ntype frmPAD.txtPAD(1) \"0.05\"\nclick frmPAD.cmdExit\n");
  // Entry 8 belongs to the row after the one that is typed into. Its value must survive the exit
  // from the form.
  o.context->pad.g_PadValue[8] = 0.2f;
  o.f.chkPAD.UserClick();
  o.f.cmdPAD.UserClick();
  // Row 0 stands for population 6, so row i belongs to entry 6 + i: the text typed in row 1 ends
  // up in entry 7.
  EXPECT_EQ(o.Shown(), "frmPAD.lblPop(0): " + o.context->support.g_StdPopulationName[6] + "\n");
  EXPECT_EQ(o.context->padForm.RowsShown(), 19);
  EXPECT_NE(o.context->padForm.FindControl("Command1"), nullptr);
  EXPECT_EQ(o.context->pad.g_PadValue[7], 0.05f);
  EXPECT_EQ(o.context->pad.g_PadValue[8], 0.2f);
}

}  // namespace
}  // namespace acute
