// The launch of a run from the main window: the order of its checks, the
// pass file it writes for a single and a batch run, and what it leaves in
// memory for the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "acute/engine/AcutePassFile.h"
#include "acute/inputs/ReportSpecs.h"
#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// The engine's message after a completed single run.
const std::string kCompleted =
    "box \"PELQ-VIVU Acute Module\" information [OK]: Analysis Completed. Click on 'Last Acute Rpt' to display "
    "analysis.\\n";

// Drives one program through its main window. The tests prepare the form, call Launch(), and
// compare Shown() with the exact boxes and answers the launch added to the transcript.
struct Launcher : AcuteProgram {
  // The base is built first, so f can bind to a form that already exists. With specs false no
  // specifications are written, which leaves the launch to meet a missing file or one the test
  // writes itself.
  explicit Launcher(const std::string& script, bool specs = true) : AcuteProgram(script), f(context->acuteForm) {
    if (specs) WriteReportSpecs(AcuteReportSpecs{1, 1, 1, 1, 3, 6, 0});
  }
  /// Opens the residue file (its dialog answered by the script).
  void OpenResidue() { f.mnuOpenRes.UserClick(); }
  void Launch() {
    // Taken before the click, so that boxes from opening a file or filling in the form don't count
    // as output of the launch.
    mark = Transcript().size();
    f.mnuStart.UserClick();
  }
  // Everything from mark to the end of the transcript. Until a launch or a test moves mark it is
  // 0, and the whole transcript comes back.
  std::string Shown() const { return Transcript().substr(mark); }
  // The pass file with the installation folder replaced by a fixed word, so it can be compared
  // with a stored copy wherever the test runs. The search restarts at the beginning after each
  // replacement; it ends because the replacement word doesn't contain the folder path.
  std::string PassFile() const {
    std::string text = installation.folder().Read(kPassFileName);
    for (size_t at; (at = text.find(Folder())) != std::string::npos;) text.replace(at, Folder().size(), "@INSTALLATION@");
    return text;
  }
  frmAcute& f;
  // Transcript length at the start of the part under test. Tests also set it by hand when the
  // action they watch is not a launch.
  size_t mark = 0;
};


TEST(LaunchTest, TheReportSpecificationsComeFirstThenAnOpenFile) {
  {
    // A single answer, because the launch must stop at the first box and show no second one about
    // the missing residue file.
    Launcher l("answer OK\n", false);
    l.Launch();
    EXPECT_EQ(l.Shown(), InfoBox("Run PELQ Acute Analysis",
                              "You cannot start the Acute Analysis until you have used the 'Set Report Specs' menu "
                              "item to set up the custom report specifications for your Acute Exposure and CEC "
                              "reports."));
    // The run flag has to be down again after a refusal, or the next launch would be ignored as a
    // second one.
    EXPECT_EQ(l.context->options.g_RunInProgress, 0);
  }
  {
    // Four answers for four launches in the same program: three unreadable specification files,
    // then a good one that gets as far as the next check.
    Launcher l("answer OK\nanswer OK\nanswer OK\nanswer OK\n", false);
    // An index the reports cannot look up, and indices in another order
    // than the window saves them: the box says which line breaks which rule.
    const std::string unreadable =
        "Unexected problem trying to open file 'AcutSpec.txt' which contains the custom report specifications.\\n";
    // The first row breaks the range rule, and the message names the one index at fault. The other
    // two stay within 0 to 6 but break the order rule, by descending (6 3 1) and by repeating (3 3
    // 6), so the message quotes all three indices.
    const struct {
      const char* indices;
      std::string rule;
    } cases[] = {
        {" 1 3 9", "AcutSpec.txt, line 3: summary percentile index 9 is not one of 0 to 6."},
        {" 6 3 1", "AcutSpec.txt, line 3: the summary percentile indices 6 3 1 are not three different percentiles "
                   "in ascending order."},
        {" 3 3 6", "AcutSpec.txt, line 3: the summary percentile indices 3 3 6 are not three different percentiles "
                   "in ascending order."},
    };
    for (const auto& c : cases) {
      l.installation.folder().Write("AcutSpec.txt", std::string(" 1 1 1\r\n 0\r\n") + c.indices + "\r\n");
      l.Launch();
      EXPECT_EQ(l.Shown(), InfoBox("Run PELQ Acute Analysis", unreadable + c.rule)) << c.indices;
    }
    // A valid file that includes the lowest index, 0. The specifications pass, and the launch
    // stops at the next check because no residue file or batch file is open.
    l.installation.folder().Write("AcutSpec.txt", " 0 1 0\r\n .05\r\n 0 2 5\r\n");
    l.Launch();
    EXPECT_EQ(l.Shown(),
              InfoBox("Warning", "You must open a residue file or a batch file before you can start the analysis."));
    // The values read from the file stay in memory although this launch was refused later: .05
    // becomes the minimum contribution and the third index, 5, the third percentile.
    EXPECT_EQ(l.context->reportSpecs.g_ReportUsers, 0);
    EXPECT_EQ(l.context->reportSpecs.g_MinPercentContribution, 0.05f);
    EXPECT_EQ(l.context->reportSpecs.g_SummaryPctl3, 5);
  }
}

// A Monte Carlo run with a CEC file, two standard and one custom
// population, saved report and plot: the whole pass file.
TEST(LaunchTest, AMonteCarloRunWithACecFileWritesTheWholePassFile) {
  // The first line answers the file dialog and the second the completion box. One OK is enough
  // since the saved files are reported in that same box.
  Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
  l.OpenResidue();
  frmAcute& f = l.f;
  f.chkSecondAdj.UserClick();
  f.chkMonteCarlo.UserClick();
  f.txtIterations.UserType("3");
  f.txtSeed.UserType("7");
  f.chkSaveRpt.UserClick();
  // Output names are typed without an extension. The launch completes them in the residue file's
  // folder, so run1 becomes run1.AC8 there.
  f.txtRptFile.UserType("run1");
  f.chkSavePlot.UserClick();
  f.txtPlotfile.UserType("plot1");
  f.chkSaveCEC.UserClick();
  f.txtCECFlName.UserType("cec1");
  f.txtNRecords.UserType("100");
  f.txtMinPerc.UserType("5");
  f.chkStandard(0).UserClick();
  f.chkStandard(2).UserClick();
  // Holds the two things that must not reach the stored comment unchanged: double quotes and a
  // line break. They become single quotes and \"; \", as the check of g_RunComment1 below shows.
  f.txtComment.UserEdit("Two \"lines\"\r\nof comment");
  AcuteContext& c = *l.context;
  // The custom population arrays don't share one base. The second population has index 1 in the
  // name boxes and in g_CustomDefined, but index 2 in g_CustomChoice and g_CustomPad. Mixing them
  // up would attach the choices to a different population.
  f.txtCustomName(1).UserType("Kids");
  c.custom.g_CustomDefined[1] = 1;
  // The demographic choices are put straight into memory, without going through the form that
  // normally collects them. The defined flag set above is what makes the launch accept the named
  // population as complete.
  auto& kids = c.custom.g_CustomChoice[2];
  kids[1][0] = kids[2][0] = kids[3][0] = 1;
  kids[4][0] = 1;
  kids[5][0] = 1;
  kids[6][2] = 1;
  kids[6][4] = 5;
  c.custom.g_CustomPad[2] = 0.02f;
  l.Launch();
  // One box reports the run and its three files, in the order report, CEC, plot. The full
  // comparison also shows that no further box came up.
  EXPECT_EQ(l.Shown(), kCompleted + "Report saved as file " + l.Residues() + "run1.AC8\\nCEC file saved as file " +
                           l.Residues() + "cec1.CEC\\nAcute Plot file saved as " + l.Residues() +
                           "plot1.PLT\\n\nanswer OK\n");
  // A run that saved a CEC file leaves the button for repeating the CEC visible and the matching
  // flag set.
  EXPECT_TRUE(f.cmdRepeatCEC.IsShown());
  EXPECT_EQ(c.options.g_CecAvailable, 1);
  // Opened in binary mode so that line ends are compared byte for byte. A golden file that can't
  // be opened gives an empty string, which then fails the comparison.
  std::ifstream golden(TEST_SOURCE_DIR "/passfiles/MonteCarloCec.txt", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
  EXPECT_EQ(l.PassFile(), expected);
  EXPECT_EQ(f.RdfFilesRead, 1);
  EXPECT_EQ(c.options.g_Seed, 7);
  EXPECT_EQ(c.options.g_RunInProgress, 0);
  EXPECT_EQ(c.names.g_RunComment1, "Two 'lines'; of comment");
  // The file reads back as written.
  AcutePassFile pass;
  // The second argument is the number of batch entries the reader is to expect: 0 for this single
  // run, 3 in the batch test further down.
  const EngineOutcome read = ReadAcutePassFile(kPassFileName, 0, 24, 6, pass);
  ASSERT_TRUE(read.ok()) << read.message.text;
  EXPECT_EQ(pass.cec.CecFileName, l.Residues() + "cec1.CEC");
  EXPECT_EQ(pass.customs.size(), 1u);
}

// Each setting refused by the launch, with its message and the control
// that gets the focus; a launch that passes every check ends in the
// engine's answer.
TEST(LaunchTest, EachRefusalStopsTheLaunchWithItsMessage) {
  using Setup = std::function<void(frmAcute&, AcuteContext&)>;
  // One row of the table. setup changes a form that is otherwise ready to run, and shown is the
  // full text expected from the launch, or kCompleted when the settings are acceptable.
  struct Case {
    const char* what;
    Setup setup;
    std::string shown;
    // Name of the control expected to have the focus afterwards; null means the row makes no
    // statement about the focus.
    const char* focus;
  };
  // Valid Monte Carlo settings, so that a row can then spoil a single one. The seed is typed last,
  // which takes the focus out of the iterations box.
  const auto monteCarlo = [](frmAcute& f) {
    f.chkMonteCarlo.UserClick();
    f.txtIterations.UserType("2");
    f.txtSeed.UserType("1");
  };
  // Valid CEC settings. The final move to another control leaves the last box while its value is
  // still good, so a later SetText puts in a bad value that the box's own check doesn't see.
  const auto cec = [](frmAcute& f) {
    f.chkSaveCEC.UserClick();
    f.txtCECFlName.UserType("c1");
    f.txtNRecords.UserType("10");
    f.txtMinPerc.UserType("5");
    f.chkSecondAdj.UserFocus();
  };
  // Switches the CEC from percentiles to exposure amounts. The bounds are passed as text so that a
  // row can also supply something that isn't a number, such as 1x.
  const auto amounts = [cec](frmAcute& f, const char* low, const char* high) {
    cec(f);
    f.optExpAmt.UserClick();
    f.txtLowExpAmt.UserType(low);
    f.txtHighExpAmt.UserType(high);
  };
  const std::string cecParameters = "Checking CEC Parameters";
  // Rows that aim at a late check must satisfy the earlier ones, because the launch stops at its
  // first refusal. The order of the checks therefore decides how much a setup has to fill in.
  const Case cases[] = {
      {"all set", [](frmAcute&, AcuteContext&) {}, kCompleted, nullptr},
      {"plot without a name",
       [](frmAcute& f, AcuteContext&) {
         // Both names are missing, yet the plot is the one reported: its name is checked before
         // the report's.
         f.chkSaveRpt.UserClick();
         f.chkSavePlot.UserClick();
       },
       InfoBox("Warning", "If you want plot file to be saved, you must specify a valid name for this file."),
       "txtPlotfile"},
      {"report without a name", [](frmAcute& f, AcuteContext&) { f.chkSaveRpt.UserClick(); },
       InfoBox("Warning", "If you want Acute report file to be saved, you must specify a valid file name (*.AC8)"),
       "txtRptFile"},
      {"a report name the box never checked",
       [](frmAcute& f, AcuteContext&) {
         // The focus leaves the box while it is empty, and the name is set from code afterwards.
         // The box's own check has had no chance at a|b, so the launch must find it.
         f.chkSaveRpt.UserClick();
         f.chkSecondAdj.UserFocus();
         f.txtRptFile.SetText("a|b");
       },
       InfoBox("Illegal filename", "Illegal character in filename a|b  Do not use the following characters: ?*/<>|\""),
       "txtRptFile"},
      // The launch leaves the box being edited: its own check refuses once,
      // and the launch stops without repeating it.
      {"a report name with the focus still in its box",
       [](frmAcute& f, AcuteContext&) {
         f.chkSaveRpt.UserClick();
         f.txtRptFile.UserType("a|b");
       },
       InfoBox("Illegal filename", "Illegal character in filename a|b  Do not use the following characters: ?*/<>|\""),
       "txtRptFile"},
      {"iterations with the focus still in their box",
       [monteCarlo](frmAcute& f, AcuteContext&) {
         // Typing 9999 returns the focus to the iterations box, so this refusal comes up as the
         // launch leaves the box. The row with 40000 reaches the same message while the focus is
         // elsewhere.
         monteCarlo(f);
         f.txtIterations.UserType("9999");
       },
       InfoBox("Warning", "Number of iterations must be 1-5000."), "txtIterations"},
      {"PAD without values", [](frmAcute& f, AcuteContext&) { f.chkPAD.UserClick(); },
       InfoBox("No PAD values available",
            "PAD is checked but no PAD values are entered. Use Edit PAD button to show PAD data entry form."),
       "cmdPAD"},
      {"only a custom population's PAD",
       [](frmAcute& f, AcuteContext& c) {
         // No standard population has a PAD here. One positive value for a custom population is
         // enough to satisfy the check.
         f.chkPAD.UserClick();
         c.custom.g_CustomPad[6] = 0.01f;
       },
       kCompleted, nullptr},
      {"only a deleted custom population's PAD left from an earlier launch",
       [](frmAcute& f, AcuteContext& c) {
         // The slots of g_PadValue behind the standard populations belong to the custom ones. A
         // value left there must not count when g_CustomPad holds none, or a deleted population
         // would let the launch through.
         f.chkPAD.UserClick();
         c.pad.g_PadValue[static_cast<size_t>(c.support.g_NStdPopulations) + 2] = 0.3f;
       },
       InfoBox("No PAD values available",
               "PAD is checked but no PAD values are entered. Use Edit PAD button to show PAD data entry form."),
       "cmdPAD"},
      {"a negative PAD",
       [](frmAcute& f, AcuteContext& c) {
         // The 0.1 gets past the check for missing values; the single negative value beside it is
         // then enough for a refusal.
         f.chkPAD.UserClick();
         c.pad.g_PadValue[7] = 0.1f;
         c.pad.g_PadValue[8] = -1;
       },
       InfoBox("PAD value problem",
            "PAD values cannot be negative. Use Edit PAD button to show PAD data entry form and correct them."),
       "cmdPAD"},
      {"PAD without an aRfD",
       [](frmAcute& f, AcuteContext& c) {
         // The PAD value is valid, so the launch gets on to the endpoints. txtMOE2 is the box of
         // the aRfD, and 0 counts as not specified.
         f.chkPAD.UserClick();
         c.pad.g_PadValue[7] = 0.1f;
         f.txtMOE2.UserType("0");
       },
       InfoBox("Toxicology endpoint specification problem", "You must specify the aRfD when using PAD."), "txtMOE2"},
      {"CEC without a name", [](frmAcute& f, AcuteContext&) { f.chkSaveCEC.UserClick(); },
       InfoBox("Warning", "If you want to generate a CEC file, you must specify a valid file name (*.CEC)"),
       "txtCECFlName"},
      {"CEC records",
       [cec](frmAcute& f, AcuteContext&) {
         // 40001 is the first value above the upper limit of 40000.
         cec(f);
         f.txtNRecords.SetText("40001");
       },
       InfoBox(cecParameters, "Number of printed CEC records must be between 1 and 40000."), "txtNRecords"},
      {"CEC minimum",
       [cec](frmAcute& f, AcuteContext&) {
         // 0.05 lies just under the lower limit of 0.1 percent. It differs from the 5 that the box
         // accepted in the helper.
         cec(f);
         f.txtMinPerc.SetText("0.05");
       },
       InfoBox("Warning",
            "When generating a CEC file, you must specify a minimum exposure contribution for individual ingredient "
            "and foodform combination of between 0.1 and 50%."),
       "txtMinPerc"},
      {"CEC percentiles",
       [cec](frmAcute& f, AcuteContext&) {
         // Only the low percentile is changed, and it ends up no lower than the high one. The
         // focus still goes to the high percentile, the control the message speaks about.
         cec(f);
         f.cmbLowPctl.SetText("99.9%");
       },
       InfoBox(cecParameters, "In CEC set up, high percentile cannot be less than or equal to low percentile."),
       "cmbHighPctl"},
      {"high amount not numeric", [amounts](frmAcute& f, AcuteContext&) { amounts(f, "0.1", "1x"); },
       Box(cecParameters, "exclamation [OK]", "High Exposure Amount must be all numeric.") + "answer OK\n",
       "txtHighExpAmt"},
      {"high amount not above the low", [amounts](frmAcute& f, AcuteContext&) { amounts(f, "0.2", "0.1"); },
       InfoBox(cecParameters, "In CEC set up, high exposure amount cannot be less than or equal to low exposure amount."),
       "txtHighExpAmt"},
      {"no upper amount", [amounts](frmAcute& f, AcuteContext&) { amounts(f, "0.2", "0"); }, kCompleted, nullptr},
      {"amounts for two populations",
       [amounts](frmAcute& f, AcuteContext&) {
         // A high amount of 0 means no upper bound, as the row before shows, so the amounts
         // themselves are accepted. Population 0 is already checked by the loop; adding population
         // 1 makes two, which is what gets refused.
         amounts(f, "0.2", "0");
         f.chkStandard(1).UserClick();
       },
       InfoBox(cecParameters,
            "You cannot perform CEC analysis with exposure amount boundaries if more than subpopulation is being "
            "evaluated. Run with a single population or change CEC basis to 'Percentile Amounts'."),
       nullptr},
      {"no iterations", [](frmAcute& f, AcuteContext&) { f.chkMonteCarlo.UserClick(); },
       InfoBox("Checking Monte Carlo parameters", "You must specify number of iterations for Monte Carlo analysis"),
       "txtIterations"},
      {"no seed",
       [](frmAcute& f, AcuteContext&) {
         // Iterations are given so that the launch passes that check and comes to the empty seed.
         f.chkMonteCarlo.UserClick();
         f.txtIterations.UserType("2");
       },
       InfoBox("Checking Monte Carlo parameters", "You must specify seed number for Monte Carlo analysis"), "txtSeed"},
      {"iterations beyond their box's range",
       [monteCarlo](frmAcute& f, AcuteContext&) {
         // The seed box has the focus when 40000 is set from code, so the iterations box raises no
         // objection of its own and the launch has to apply the same range, 1 to 5000.
         monteCarlo(f);
         f.txtIterations.SetText("40000");
       },
       InfoBox("Warning", "Number of iterations must be 1-5000."), "txtIterations"},
      {"no endpoint",
       [](frmAcute& f, AcuteContext&) {
         // A zero and an empty box both count as no endpoint. Both must be without a value for
         // this message, since one endpoint above zero is enough.
         f.txtMOE.UserType("0");
         f.txtMOE2.UserType("");
       },
       InfoBox("Warning", "At least one toxicology endpoint value must be greater than zero."), "txtMOE"},
      {"no population", [](frmAcute& f, AcuteContext&) { f.chkStandard(0).UserClick(); },
       InfoBox("Warning", "At least one standard population must be checked OR one custom population defined."), nullptr},
      {"a named custom population not defined", [](frmAcute& f, AcuteContext&) { f.txtCustomName(4).UserType(" Teens "); },
       Box("Warning", "none [OK]",
           "For custom population (5) 'Teens' the demographic data is not complete. Click on index number to display "
           "demographic choices") +
           "answer OK\n",
       nullptr},
      {"half-life 0",
       [](frmAcute& f, AcuteContext&) {
         // This and the next three rows trace the limits of the half-life: 0 and -2 are refused,
         // 48 is accepted and 48.5 refused, so the range is above 0 up to and including 48.
         f.optLineItem.UserClick();
         f.chkReversal.UserClick();
         f.txtHalfLife.UserType("0");
       },
       InfoBox("Acute analysis data problem", "Half Life cannot be set to zero or greater than 48 hrs."), "txtHalfLife"},
      {"half-life 48",
       [](frmAcute& f, AcuteContext&) {
         // The upper limit itself belongs to the range, so this run completes.
         f.optLineItem.UserClick();
         f.chkReversal.UserClick();
         f.txtHalfLife.UserType("48");
       },
       kCompleted, nullptr},
      {"half-life 48.5",
       [](frmAcute& f, AcuteContext&) {
         f.optLineItem.UserClick();
         f.chkReversal.UserClick();
         f.txtHalfLife.UserType("48.5");
       },
       InfoBox("Acute analysis data problem", "Half Life cannot be set to zero or greater than 48 hrs."), "txtHalfLife"},
      {"a negative half-life",
       [](frmAcute& f, AcuteContext&) {
         // A negative value gets the same message as zero, although its wording mentions only zero
         // and more than 48.
         f.optLineItem.UserClick();
         f.chkReversal.UserClick();
         f.txtHalfLife.UserType("-2");
       },
       InfoBox("Acute analysis data problem", "Half Life cannot be set to zero or greater than 48 hrs."), "txtHalfLife"},
  };
  for (const Case& c : cases) {
    // A new program for each row, so that no setting, file or open box is carried over. One OK is
    // enough because a row shows one box after the file dialog.
    Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
    l.OpenResidue();
    // Every row starts with standard population 0 checked. The row without a population clicks it
    // once more, which unchecks it again.
    l.f.chkStandard(0).UserClick();
    // A marker that a written pass file would replace; it is in place before the setup and the
    // launch so that any write shows.
    l.installation.folder().Write(kPassFileName, "before");
    c.setup(l.f, *l.context);
    l.Launch();
    // For a completed run only the beginning is compared, since the box's answer follows it. A
    // refusal is compared in full, which also rules out a second box.
    if (c.shown == kCompleted) {
      EXPECT_EQ(l.Shown().substr(0, kCompleted.size()), kCompleted) << c.what << "\n" << l.Shown();
    } else {
      EXPECT_EQ(l.Shown(), c.shown) << c.what;
    }
    if (c.focus) {
      // Reported as a failure but not fatal, so the remaining rows still run; the condition below
      // keeps the name from being read through a null pointer.
      EXPECT_NE(l.f.ActiveControl(), nullptr) << c.what;
      if (l.f.ActiveControl()) {
        EXPECT_EQ(l.f.ActiveControl()->Name(), c.focus) << c.what;
      }
    }
    // A refused launch leaves the pass file as it was.
    EXPECT_EQ(l.installation.folder().Read(kPassFileName) == "before", c.shown != kCompleted) << c.what;
    EXPECT_EQ(l.context->options.g_RunInProgress, 0) << c.what;
  }
}

TEST(LaunchTest, ExistingOutputFilesAreNamedInOneQuestion) {
  // The answer No declines the overwriting and must bring the user back to the form instead of
  // starting the run.
  Launcher l("file \"SampleMC.R08\"\nanswer No\n");
  l.OpenResidue();
  frmAcute& f = l.f;
  // Written with the extensions the launch adds, so that the names typed below without one meet
  // these files.
  l.WriteResidueFolderFile("run1.AC8", "old");
  l.WriteResidueFolderFile("plot1.PLT", "old");
  f.chkStandard(0).UserClick();
  f.chkSaveRpt.UserClick();
  f.txtRptFile.UserType("run1");
  f.chkSavePlot.UserClick();
  f.txtPlotfile.UserType("plot1");
  l.Launch();
  EXPECT_EQ(l.Shown(), Box("Warning", "question [Yes]/No",
                           "Plot file plot1.PLT and Acute Report file run1.AC8 already exist. Do you want to write "
                           "over the old files?") +
                           "answer No\n");
  // After No the report name is ready to be changed: the focus is in its box and the selection
  // starts at the first character.
  EXPECT_TRUE(f.txtRptFile.HasFocus());
  EXPECT_EQ(f.txtRptFile.SelStart(), 0);
}

// A report name refused at the launch, the focus back in its box: File >
// Exit ends the program without checking the box again.  A File command
// that works on the window (Close) still leaves the box first, so its check
// runs before the command.
TEST(LaunchTest, ARefusalAtTheLaunchIsNotRepeatedAtExit) {
  const std::string refused =
      InfoBox("Illegal filename", "Illegal character in filename a|b  Do not use the following characters: ?*/<>|\"");
  {
    Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
    l.OpenResidue();
    l.f.chkStandard(0).UserClick();
    l.f.chkSaveRpt.UserClick();
    l.f.txtRptFile.UserType("a|b");
    l.Launch();
    EXPECT_EQ(l.Shown(), refused);
    ASSERT_TRUE(l.f.txtRptFile.HasFocus());
    // Moves the mark past the refusal just checked, so that the next comparison covers the exit
    // alone.
    l.mark = l.Transcript().size();
    // Ending the program appears to the test as this exception. The refused name is still in the
    // box that has the focus, so a repeated check would show up in the transcript.
    EXPECT_THROW(l.f.mnuExit.UserClick(), ui::ProgramEnded);
    EXPECT_EQ(l.Shown(), "");
  }
  // The counterpart without a launch: the name has been typed but its box not yet left, so
  // choosing Close is what brings up the refusal.
  Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
  l.OpenResidue();
  l.f.chkSaveRpt.UserClick();
  l.f.txtRptFile.UserType("a|b");
  l.mark = l.Transcript().size();
  l.f.mnuClose.UserClick();
  EXPECT_EQ(l.Shown(), refused);
}

TEST(LaunchTest, ASecondLaunchWhileOneRunsDoesNothing) {
  // The script is empty because no box may appear. No residue file is open either, so silence also
  // shows that the run flag is looked at before the check for an open file.
  Launcher l("");
  l.context->options.g_RunInProgress = 1;
  l.Launch();
  EXPECT_EQ(l.Shown(), "");
  // The flag belongs to the run in progress; the ignored launch must not lower it on its way out.
  EXPECT_EQ(l.context->options.g_RunInProgress, 1);
}

TEST(LaunchTest, ABatchRunListsItsEntriesWithTheirOwnValueFiles) {
  // One OK for the whole batch: the three entries are reported together at the end, not one by
  // one.
  Launcher l("file \"Sample.B08\"\nanswer OK\n");
  l.f.mnuOpenBatch.UserClick();
  frmAcute& f = l.f;
  f.chkStandard(0).UserClick();
  f.chkMonteCarlo.UserClick();
  f.txtIterations.UserType("2");
  f.txtSeed.UserType("3");
  // A plot without a name, which a single run refuses. In a batch the names come from the entries,
  // so the launch goes on and the common plot name in the pass file stays empty.
  f.chkSavePlot.UserClick();
  l.Launch();
  EXPECT_EQ(l.Shown(), Box("PELQ-VIVU Acute Module", "information [OK]",
                           "Batch analysis completed. All reports have been saved to the output file names designated "
                           "in the current batch file, in the same directory or folder as the batch file.\\n") +
                           "answer OK\n");
  // Each entry's reports under its name in the batch file.
  for (const char* name : {"SampleRpt", "SampleMCRpt", "SampleCumRpt"}) {
    EXPECT_NE(l.installation.folder().Read(std::string("residues/") + name + ".AC8"), "") << name;
    EXPECT_NE(l.installation.folder().Read(std::string("residues/") + name + ".PLT"), "") << name;
  }
  AcutePassFile pass;
  const EngineOutcome read = ReadAcutePassFile(kPassFileName, 3, 24, 6, pass);
  ASSERT_TRUE(read.ok()) << read.message.text;
  EXPECT_EQ(pass.BatchCount, 3);
  EXPECT_EQ(pass.SavePlot, 1);
  EXPECT_EQ(pass.PlotFileName, "");
  // Fatal on a mismatch, because the entries are indexed directly below.
  ASSERT_EQ(pass.entries.size(), 3u);
  // The plain file has no list: its number, 0 and its highest index.
  EXPECT_EQ(pass.entries[0].list.g_McListCount, 0);
  EXPECT_EQ(pass.entries[0].residueFile, l.Residues() + "Sample.R08");
  EXPECT_EQ(pass.entries[0].reportBaseName, l.Residues() + "SampleRpt");
  // The value file is numbered by the entry's position counted from 1: index 1 gets rdfl2.TMP and
  // index 2 gets rdfl3.TMP.
  EXPECT_EQ(pass.entries[1].list.RdfTempName, "rdfl2.TMP");
  EXPECT_EQ(pass.entries[1].list.lines.size(), 6u);
  EXPECT_EQ(pass.entries[2].list.RdfTempName, "rdfl3.TMP");
  // Records count from 1. With six values ahead of it in rdfl3.TMP, this list line starts at
  // record 7.
  EXPECT_EQ(pass.entries[2].list.lines[1].g_RdfFirstRecord, 7);
  // Each value takes 4 bytes, so 25 + 28 + 70 = 123 values make 492 bytes. In the next check 6 + 4
  // = 10 values make 40.
  EXPECT_TRUE(l.installation.folder().Read("rdfl2.TMP").size() == 4u * (25 + 28 + 70));
  EXPECT_EQ(l.installation.folder().Read("rdfl3.TMP").size(), 4u * (6 + 4));
  EXPECT_EQ(pass.cec.CecRequested, 0);
}

TEST(LaunchTest, ABatchEntryWithoutEndpointsIsNamed) {
  Launcher l("file \"Two.B08\"\nanswer OK\n");
  // A batch file has a start line, the number of entries, and then a residue file and a report
  // name on each line. The first entry is usable and must not turn up in the message.
  l.WriteResidueFolderFile("Two.B08", "START\r\n 2 \r\nSample.R08, one\r\nNone.R08, two\r\n");
  std::string none = l.installation.folder().Read("residues/Sample.R08");
  // Sets both endpoint values of the copied sample to zero. If the sample no longer contained one
  // of these texts, find would return npos and replace would throw, so the test can't go on with
  // an unchanged file.
  for (const char* value : {" .05 ", " 5 "}) none.replace(none.find(value), std::string(value).size(), " 0 ");
  l.WriteResidueFolderFile("None.R08", none);
  l.f.mnuOpenBatch.UserClick();
  l.f.chkStandard(0).UserClick();
  l.Launch();
  EXPECT_EQ(l.Shown(), InfoBox("Warning",
                            "Can't proceed because the following residue files do not have either an acute NOEL or "
                            "aRfD value:\\nNone.R08\\n"));
}

// A residue file that the reading refused leaves nothing to run, after a
// file that was opened and closed before it, and so does a batch file with
// a refused entry: the launch asks for a file, and writes no pass file and
// no report.
TEST(LaunchTest, ARefusedResidueOrBatchFileLeavesNothingToRun) {
  // Replaces the first occurrence. It throws when the text isn't there, so a changed sample can't
  // slip through as a valid file.
  auto edited = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* what;
    const char* file;  ///< as the residue folder gets it
    // Chooses the menu command that opens the file.
    bool batch;
  };
  const Case cases[] = {{"both direct water rows", "Water.R08", false},
                        {"RDL index 501", "High.R08", false},
                        {"another version", "Other.R08", false},
                        {"a batch whose second entry is refused", "Two.B08", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Every box of the openings answered.
    Launcher l(std::string("file \"Sample.R08\"\nfile \"") + k.file + "\"\nanswer OK\nanswer OK\nanswer OK\n");
    const std::string plain = l.installation.folder().Read("residues/Sample.R08");
    const std::string mc = l.installation.folder().Read("residues/SampleMC.R08");
    l.WriteResidueFolderFile("Water.R08", plain + " 532 \"1\",\"\", .01  1  1  0 \"Water, direct\", \"\"\r\n" +
                                              " 550 \"2\",\"\", .01  1  1  0 \"Water, tap\", \"\"\r\n");
    // Changes the list index of one distribution file from 7 to 501 and leaves the rest of the row
    // alone, so the index is the one thing that can be refused.
    l.WriteResidueFolderFile("High.R08", edited(mc, " 7  6 \"ZerosLod.RDF\"", " 501  6 \"ZerosLod.RDF\""));
    l.WriteResidueFolderFile("Other.R08", edited(plain, "05-10-aNH2,", "VIVUMC3,"));
    // Pairs a good first entry with the refused water file, to show that one bad entry makes the
    // whole batch unusable.
    l.WriteResidueFolderFile("Two.B08", "START\r\n 2 \r\nSample.R08, one\r\nWater.R08, two\r\n");
    // A good file is opened and closed first, so that data left over from it would be there to run
    // if the refused opening failed to leave the program without a file.
    l.OpenResidue();
    l.f.chkStandard(0).UserClick();
    l.f.mnuClose.UserClick();
    if (k.batch) {
      l.f.mnuOpenBatch.UserClick();
    } else {
      l.OpenResidue();
    }
    // Makes sure that the second opening really was refused; without that the message after the
    // launch would prove nothing about refused files.
    ASSERT_NE(l.Transcript().find("Can't use this"), std::string::npos) << l.Transcript();
    l.Launch();
    EXPECT_EQ(l.Shown(),
              InfoBox("Warning", "You must open a residue file or a batch file before you can start the analysis."));
    for (const char* written : {kPassFileName, "acute.tmp", "plot.tmp"}) {
      EXPECT_FALSE(std::filesystem::exists(l.Folder() + "/" + written)) << written;
    }
  }
}

// Names are the programs' single-byte text ("\xe9" is e acute); on disk they
// are spelt in the file system's UTF-8 ("\xc3\xa9").
TEST(LaunchTest, AReportNameWithAnAccentNamesItsFileOnDisk) {
  Launcher l("file \"Sample.R08\"\nanswer OK\n");
  l.OpenResidue();
  l.f.chkStandard(0).UserClick();
  l.f.chkSaveRpt.UserClick();
  // A hex escape takes in every hex digit that follows it. It ends here because s and the closing
  // quote aren't hex digits; a letter from a to f right after it would change the character.
  l.f.txtRptFile.UserType("r\xe9sum\xe9");
  l.Launch();
  EXPECT_NE(l.Shown().find("Report saved as file " + l.Residues() + "r\xe9sum\xe9.AC8"), std::string::npos)
      << l.Shown();
  EXPECT_NE(l.installation.folder().Read("residues/r\xc3\xa9sum\xc3\xa9.AC8"), "");
}

TEST(LaunchTest, ABatchFileAndItsEntriesWithAnAccentAreFoundAndRun) {
  Launcher l("file \"Caf\xe9.B08\"\nanswer OK\n");
  // The file's name on disk is in UTF-8, while the names listed inside it are single-byte text
  // like the rest of the program's text. The program has to convert each listed name before it can
  // find the file.
  l.WriteResidueFolderFile("Caf\xc3\xa9.B08", "START\r\n 1 \r\ncaf\xe9.R08, caf\xe9Rpt\r\n");
  l.WriteResidueFolderFile("caf\xc3\xa9.R08", l.installation.folder().Read("residues/Sample.R08"));
  l.f.mnuOpenBatch.UserClick();
  l.f.chkStandard(0).UserClick();
  l.Launch();
  EXPECT_NE(l.Shown().find("Batch analysis completed."), std::string::npos) << l.Shown();
  EXPECT_NE(l.installation.folder().Read("residues/caf\xc3\xa9Rpt.AC8"), "");
}

TEST(LaunchTest, AMissingDistributionFileClosesTheResidueFileDuringTheLaunch) {
  Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
  l.OpenResidue();
  frmAcute& f = l.f;
  // Removed after the opening, which needed the file to be there for the list to load. That leaves
  // the launch to discover the loss.
  std::filesystem::remove(l.Residues() + l.context->residue.rdl.g_RdlRdfName[6]);
  f.chkStandard(0).UserClick();
  f.chkMonteCarlo.UserClick();
  f.txtIterations.UserType("2");
  f.txtSeed.UserType("1");
  l.Launch();
  EXPECT_NE(l.Shown().find("Can't find the following RDF file(s)"), std::string::npos) << l.Shown();
  // The missing file is to be the explanation given; no message about an uncompleted run may
  // follow it.
  EXPECT_EQ(l.Shown().find("not completed"), std::string::npos);
  // The launch's own close works while the run flag is up.
  EXPECT_EQ(l.context->options.g_FileOpen, 0);
  // The form is back in its state without an open file, with the start label visible.
  EXPECT_TRUE(f.lblStart.IsShown());
  EXPECT_EQ(l.context->options.g_RunInProgress, 0);
  EXPECT_EQ(l.installation.folder().Read(kPassFileName), "");
}

// A negative residue in a distribution file stops the Monte Carlo launch
// where the file is read: nothing is computed from it.
TEST(LaunchTest, ANegativeResidueInADistributionFileStopsTheLaunch) {
  Launcher l("file \"SampleMC.R08\"\nanswer OK\n");
  std::string freq = l.installation.folder().Read("residues/Freq.RDF");
  // Checked before the edit, so that a changed sample gives a clear failure here instead of an
  // exception from replace.
  ASSERT_NE(freq.find("2, 0.6"), std::string::npos);
  l.WriteResidueFolderFile("Freq.RDF", freq.replace(freq.find("2, 0.6"), 6, "2, -1"));
  l.OpenResidue();
  l.f.chkStandard(0).UserClick();
  // The distribution files are what a Monte Carlo run draws on, so this setting brings the launch
  // to the edited file.
  l.f.chkMonteCarlo.UserClick();
  l.f.txtIterations.UserType("2");
  l.f.txtSeed.UserType("1");
  l.Launch();
  // The message names the file, the line and the value, so the user can find the entry. It is
  // searched for within the output, which leaves room for other text around it.
  EXPECT_NE(l.Shown().find(InfoBox("RDF file error", "Error in file " + l.Residues() +
                                                         "Freq.RDF at line 8. The residue -1 is negative; residue "
                                                         "amounts cannot be negative. Can't continue.")),
            std::string::npos)
      << l.Shown();
  EXPECT_EQ(l.Shown().find("Analysis Completed"), std::string::npos);
  // Neither the pass file nor a temporary report or plot may exist, which shows that the launch
  // stopped before the engine's output.
  for (const char* written : {kPassFileName, "acute.tmp", "plot.tmp"}) {
    EXPECT_FALSE(std::filesystem::exists(l.Folder() + "/" + written)) << written;
  }
}

}  // namespace
}  // namespace acute
