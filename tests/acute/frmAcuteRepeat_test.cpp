// Redo Last CEC: its checks against the last run's CEC data, and the short
// pass file it writes.
#include <functional>

#include <gtest/gtest.h>

#include "acute/engine/AcutePassFile.h"
#include "acute/inputs/ReportSpecs.h"
#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The Monte Carlo sample open with a CEC file named, and the CEC data of a
// last run with the given basis and bounds.
struct Repeat : AcuteProgram {
  // Opens the file and fills in a CEC setup that passes the checks, so a refusal in a test comes
  // from what that test changes. `lastRun` is the text of the last run's data; when it is empty no
  // file is written, which stands for no earlier run.
  Repeat(const std::string& script, const std::string& lastRun)
      : AcuteProgram("file \"SampleMC.R08\"\n" + script), f(context->acuteForm) {
    f.mnuOpenRes.UserClick();
    f.chkSaveCEC.UserClick();
    f.txtCECFlName.UserType("again");
    f.txtNRecords.UserType("50");
    f.txtMinPerc.UserType("5");
    // Leaving the last box makes its check run. By now the name has got its extension and reads
    // "again.CEC".
    f.chkSecondAdj.UserFocus();
    if (!lastRun.empty()) installation.folder().Write("cec2.tmp", lastRun);
    // Set last, so that Shown() holds only what the test itself brings about.
    mark = Transcript().size();
  }
  void Click() { f.cmdRepeatCEC.UserClick(); }
  std::string Shown() const { return Transcript().substr(mark); }
  frmAcute& f;
  size_t mark = 0;
};

// In the third line the second number is the basis, 0 for percentiles and 1 for amounts. Here the
// bounds are 97 and 99.9, in the text below .01 and .5; the refusals quote them in this form.
const char* const kPercentiles97To999 = " 1 \r\nrun of May\r\n 120  0  97  3  99.9  .1 \r\n";
const char* const kAmounts = " 0 \r\nrun of May\r\n 120  1  .01  .5 \r\n";


// Data of a last run is present, so the silence comes from the unchecked option alone.
TEST(RepeatCecTest, NothingWithoutACecFile) {
  Repeat r("", kPercentiles97To999);
  // The constructor has checked Save CEC; this click unchecks it again.
  r.f.chkSaveCEC.UserClick();
  // A run makes this button visible. Without a run the test has to show it itself before it can be
  // clicked.
  r.f.cmdRepeatCEC.SetVisible(true);
  r.Click();
  EXPECT_EQ(r.Shown(), "");
  // An empty read means that no pass file was written.
  EXPECT_FALSE(r.installation.folder().Read(kPassFileName).size() > 0);
}

// The real run makes the CEC data, so none is handed to the constructor. One answer is for the run
// and the other for the notice after the redo.
TEST(RepeatCecTest, AfterARunNewBoundsWithinItsOwnAreRecomputed) {
  Repeat r("answer OK\nanswer OK\n", "");
  frmAcute& f = r.f;
  WriteReportSpecs({});
  f.chkStandard(0).UserClick();
  f.chkMonteCarlo.UserClick();
  f.txtIterations.UserType("3");
  f.txtSeed.UserType("7");
  // The run takes the widest bounds, 95% to 100%, so that the later 97% to 99.9% lies within them
  // and needs no new run.
  f.cmbLowPctl.SetText("95%");
  f.cmbHighPctl.SetText("100%");
  f.mnuStart.UserClick();
  // The run shows the button. Without it the rest of the test would have nothing to redo, so it
  // stops here.
  ASSERT_TRUE(f.cmdRepeatCEC.IsShown()) << r.Shown();
  const std::string report = r.installation.folder().Read("cec4.tmp");
  ASSERT_NE(report, "");
  const size_t ran = r.Transcript().size();
  f.cmbLowPctl.SetText("97%");
  f.cmbHighPctl.SetText("99.9%");
  // Excel format also changes the file name to "again.CSV". The redo therefore writes to a new
  // name and asks nothing about writing over a file.
  f.chkExcel.UserClick();
  f.cmdRepeatCEC.UserClick();
  EXPECT_EQ(r.Transcript().substr(ran),
            Box("CEC Regeneration", "information [OK]", "CEC Regenerated and saved as " + r.Residues() + "again.CSV") +
                "answer OK\n");
  PassCecSettings cec;
  // Reads back what the redo handed on: the 50 records and the 5 percent from the constructor, and
  // the new bounds instead of those of the run.
  ASSERT_TRUE(ReadShortPassFile(kPassFileName, cec).ok());
  EXPECT_EQ(cec.CecMaxPrinted, 50);
  EXPECT_EQ(cec.CecMinContribution, 5);
  EXPECT_EQ(cec.CecFileName, r.Residues() + "again.CSV");
  EXPECT_EQ(cec.CecBasis, 0);
  EXPECT_EQ(cec.CecLowArg, 97.0f);
  EXPECT_EQ(cec.CecHighArg, 99.9f);
  EXPECT_EQ(cec.CecExcel, 1);
  // The report is made again in the comma layout.
  EXPECT_NE(r.installation.folder().Read("cec4.tmp"), report);
  // After the redo the main window can be used again and the progress window is gone.
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(r.context->progressForm.Loaded());
}

// Each case has a fresh window and changes as little as it can. The percentiles at the start, 99%
// and 99.9%, lie within the last run's 97 to 99.9, so each refusal has just one cause.
TEST(RepeatCecTest, RefusalsAgainstTheLastRun) {
  using Setup = std::function<void(frmAcute&)>;
  struct Case {
    const char* what;
    const char* lastRun;
    Setup setup;
    std::string shown;
  };
  const std::string spec = "CEC specification error";
  const Case cases[] = {
      {"percentiles wider than the last run's", kPercentiles97To999,
       [](frmAcute& f) { f.cmbLowPctl.SetText("95%"); },
       InfoBox(spec,
            "To recompute the CEC analysis without rerunning the underlying analysis you must set the low and high CEC "
            "percentiles within the CEC percentile boundaries of the original analysis (Low = 97; High = 99.9)")},
      {"another basis", kPercentiles97To999, [](frmAcute& f) { f.optExpAmt.UserClick(); },
       InfoBox("Checking CEC Parameters",
            "You cannot change the CEC Boundary Basis and then re-do the CEC analysis. You must run the analysis over "
            "again when you change the CEC Boundary Basis.")},
      {"no upper amount after one", kAmounts,
       [](frmAcute& f) {
         // The basis must match that of the amounts data; with percentiles the refusal would be
         // about the basis and not about the bound.
         f.optExpAmt.UserClick();
         f.txtLowExpAmt.SetText("0.02");
         // Zero counts as no upper amount. As the last run stopped at .5, its data can't answer
         // for what lies above.
         f.txtHighExpAmt.SetText("0");
       },
       InfoBox(spec,
            "You cannot rerun the CEC analysis without specifying the high exposure amount at a value less than or "
            "equal to the value used in the original analysis ( .5)")},
      {"an amount above the last run's", kAmounts,
       [](frmAcute& f) {
         // The low amount .02 is within the last run's bounds; only .6 exceeds the upper one of
         // .5.
         f.optExpAmt.UserClick();
         f.txtLowExpAmt.SetText("0.02");
         f.txtHighExpAmt.SetText("0.6");
       },
       InfoBox(spec,
            "To recompute the CEC analysis without rerunning the underlying analysis you must set the low and high CEC "
            "exposure amounts within the CEC boundaries of the original analysis (Low = .01; High = .5)")},
      {"a minimum below 1", kPercentiles97To999, [](frmAcute& f) { f.txtMinPerc.SetText("0.5"); },
       InfoBox("Warning",
            "When generating a CEC file, you must specify a minimum exposure contribution for individual ingredient "
            "and foodform combination of between 1 and 50%.")},
      {"no data of a last run", "", [](frmAcute&) {},
       InfoBox("CEC Error", "The CEC report cannot be recomputed. There is no data file on which to base this analysis.")},
  };
  for (const Case& c : cases) {
    Repeat r("answer OK\n", c.lastRun);
    // The setups use SetText() without leaving a box, so the answer comes from the checks of the
    // redo. For the minimum they are stricter than the box: 0.5 passes there, from .1 on, but the
    // redo wants at least 1.
    c.setup(r.f);
    r.f.cmdRepeatCEC.SetVisible(true);
    r.Click();
    EXPECT_EQ(r.Shown(), c.shown) << c.what;
    // A refused redo must stop before the pass file is written.
    EXPECT_EQ(r.installation.folder().Read(kPassFileName), "") << c.what;
  }
}

// The data and the bounds are in order, so the existing file is the only obstacle. No ends the
// redo with the request for another name.
TEST(RepeatCecTest, KeepingAnExistingCecFileAsksForAnotherName) {
  Repeat r("answer No\nanswer OK\n", kPercentiles97To999);
  r.WriteResidueFolderFile("again.CEC", "old");
  r.f.cmdRepeatCEC.SetVisible(true);
  r.Click();
  EXPECT_EQ(r.Shown(), Box("Warning", "question [Yes]/No",
                           "CEC file again.CEC already exists. Do you want to write over the old file?") +
                           "answer No\n" +
                           Box("Rerun CEC analysis", "none [OK]", "Please ener a new file name for the CEC report") +
                           "answer OK\n");
  EXPECT_TRUE(r.f.txtCECFlName.HasFocus());
  // The whole of "again.CEC" is selected, 9 characters, so typing replaces it.
  EXPECT_EQ(r.f.txtCECFlName.SelLength(), 9);
}

}  // namespace
}  // namespace acute
