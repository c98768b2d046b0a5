// The launch of an acute run from the Run Analysis menu: every setting of
// the window checked in a fixed order, stopping at the first problem with
// its message and the focus on the control concerned; the report
// specifications read again; the pass file written; the engine called.  A
// batch run puts every entry of the open batch file into one pass file,
// each with its own distribution value file.
#include "acute/AcuteContext.h"
#include "acute/engine/AcutePassFile.h"
#include "acute/run/AcuteRun.h"
#include "acute/FieldRules.h"
#include "acute/frmAcute.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

// Turns the window's settings into a written pass file and an engine run, or stops with a message.
// The two menu commands differ only in g_DwlocMode and share LaunchAnalysis, which builds a
// Launch, calls Prepare, writes the pass file and starts the engine. The checks also store what
// they have read, in the pass file or the context, so their order matters: MonteCarlo sets the
// flag that the later steps read, and Endpoints updates the tables that FillPassFile copies.
// Reading distribution files can close the open file, through setuprdfs.
struct Message {
  const char* text;
  const char* title;
  // Button and icon flags for MsgBox. Stop ignores the answer, so a message that offers a choice,
  // such as kNoCecInDwlocMode, has to call MsgBox itself.
  int style;
};

constexpr int kInfo = ui::vbInformation;
constexpr const char* kWarning = "Warning";
constexpr const char* kCecParameters = "Checking CEC Parameters";

constexpr Message kNoReportSpecs{
    "You cannot start the Acute Analysis until you have used the 'Set Report Specs' menu item to set up the custom "
    "report specifications for your Acute Exposure and CEC reports.",
    "Run PELQ Acute Analysis", kInfo};
// Stop gets this text with the reader's own status message added on a new line.
constexpr Message kReportSpecsUnreadable{
    "Unexected problem trying to open file 'AcutSpec.txt' which contains the custom report specifications.",
    "Run PELQ Acute Analysis", kInfo};
constexpr Message kNoFileOpen{"You must open a residue file or a batch file before you can start the analysis.",
                              kWarning, kInfo};
constexpr Message kNoPlotName{"If you want plot file to be saved, you must specify a valid name for this file.",
                              kWarning, kInfo};
constexpr Message kAcuteReportInDwlocMode{
    "You have entered a name for the Acute report but you are running a DWLOC analysis.", kWarning, ui::vbOKOnly};
constexpr Message kNoCecInDwlocMode{
    "CEC file will not be generated in DWLOC mode. Use Acute analysis mode to generate CEC file for this chemical.",
    "DWLOC analysis", kInfo | ui::vbOKCancel};
constexpr Message kNoDwlocName{"If you want DWLOC report file to be saved, you must specify a valid file name (*.DWL)",
                               kWarning, kInfo};
constexpr Message kDwlocReportInAcuteMode{
    "You have entered a name for the DWLOC report but you are running a regular Acute analysis.", kWarning,
    ui::vbOKOnly};
constexpr Message kNoReportName{"If you want Acute report file to be saved, you must specify a valid file name (*.AC8)",
                                kWarning, kInfo};
constexpr Message kNoPadValues{
    "PAD is checked but no PAD values are entered. Use Edit PAD button to show PAD data entry form.",
    "No PAD values available", kInfo};
constexpr Message kNegativePad{
    "PAD values cannot be negative. Use Edit PAD button to show PAD data entry form and correct them.",
    "PAD value problem", kInfo};
constexpr Message kPadWithoutARfD{"You must specify the aRfD when using PAD.", "Toxicology endpoint specification problem",
                                  kInfo};
constexpr Message kDwlocWithoutBodyWeight{
    "You must divide exposure by body weight when conducting a DWLOC analysis.", "Body weight specification problem",
    kInfo};
constexpr Message kDwlocWithoutARfD{"You must specify the aRfD when conducting a DWLOC analysis.",
                                    "Toxicology endpoint specification problem", kInfo};
constexpr Message kNoCecName{"If you want to generate a CEC file, you must specify a valid file name (*.CEC)", kWarning,
                             kInfo};
constexpr Message kCecRecords{kCecRecordsMessage, kCecParameters, kInfo};
constexpr Message kCecMinimum{
    "When generating a CEC file, you must specify a minimum exposure contribution for individual ingredient and "
    "foodform combination of between 0.1 and 50%.",
    kWarning, kInfo};
constexpr Message kCecPercentiles{"In CEC set up, high percentile cannot be less than or equal to low percentile.",
                                  kCecParameters, kInfo};
constexpr Message kHighAmountNotNumeric{"High Exposure Amount must be all numeric.", kCecParameters, ui::vbExclamation};
constexpr Message kLowAmountNotNumeric{"Low Exposure Amount must be all numeric.", kCecParameters, ui::vbExclamation};
constexpr Message kCecAmounts{"In CEC set up, high exposure amount cannot be less than or equal to low exposure amount.",
                              kCecParameters, kInfo};
constexpr Message kNoCecBasis{
    "You must specify the use of Percentile Amounts or Exposure Amounts for the CEC analysis", kCecParameters,
    ui::vbExclamation};
constexpr Message kNoIterations{"You must specify number of iterations for Monte Carlo analysis",
                                "Checking Monte Carlo parameters", kInfo};
constexpr Message kNoSeed{"You must specify seed number for Monte Carlo analysis", "Checking Monte Carlo parameters",
                          kInfo};
constexpr Message kIterationsRange{"Number of iterations must be 1-5000.", kWarning, kInfo};
constexpr Message kSeedRange{"Seed Number must be 0-32000.", kWarning, kInfo};
// Ends in a colon because BatchEndpoints adds the names of the entries concerned, one to a line.
constexpr Message kBatchWithoutEndpoints{
    "Can't proceed because the following residue files do not have either an acute NOEL or aRfD value:", kWarning,
    kInfo};
constexpr Message kBatchWithoutDwlocARfD{
    "Can't proceed because the following residue files do not have the acute aRfD value needed for DWLOC analysis:",
    kWarning, kInfo};
constexpr Message kNoEndpoint{"At least one toxicology endpoint value must be greater than zero.", kWarning, kInfo};
constexpr Message kPadWithoutRfD{"If you use PAD values you must also include an RfD", "Toxicology endpoints", kInfo};
constexpr Message kNoPopulation{"At least one standard population must be checked OR one custom population defined.",
                                kWarning, kInfo};
constexpr Message kAmountsForSeveralPopulations{
    "You cannot perform CEC analysis with exposure amount boundaries if more than subpopulation is being evaluated. "
    "Run with a single population or change CEC basis to 'Percentile Amounts'.",
    kCecParameters, kInfo};
constexpr Message kHalfLife{"Half Life cannot be set to zero or greater than 48 hrs.", "Acute analysis data problem",
                            kInfo};

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }
int16_t ValueOf(const ui::CheckBox& box) { return Checked(box) ? 1 : 0; }
// Used where text after the number does not matter; callers that must tell a blank or non-numeric
// box from a number test for that first.
double NumberOf(const std::string& text) { return numtext::LeadingNumber(text); }
bool Blank(const std::string& text) { return strings::Trim(text).empty(); }

// One launch: the checks in their order, then the pass file.  Each check
// returns false after its message when the launch must stop.
class Launch {
 public:
  // Both modes are copied here and stay fixed for the launch, so g_DwlocMode must be set before a
  // Launch is built.
  Launch(frmAcute& form, AcuteContext& context)
      : f_(form), c_(context), batch_(context.options.g_BatchRun != 0), dwloc_(context.options.g_DwlocMode == 1) {}

  /// Checks everything and fills the pass file; false when the launch
  /// stopped (its message shown).
  bool Prepare() {
    if (!ReadReportSpecifications()) return false;
    // Comes before any box is read, because the edited box's own check may still refuse its text.
    if (!LeaveTheEditedBox()) return false;
    // The names stay after a refused opening; only a file that was read
    // and accepted can run.
    if (c_.options.g_FileOpen != 1) return Stop(kNoFileOpen);
    // The chain stops at the first check that returns false, so one problem is shown at a time.
    // DistributionFiles stands near the end, so that the reading starts only when the settings
    // before it have passed.
    if (!OutputFiles() || !Pads() || !DwlocEndpoints() || !CecSettings() || !MonteCarlo() || !Endpoints() ||
        !Populations() || !DistributionFiles() || !CustomPopulationsComplete())
      return false;
    c_.options.g_EatingOccasion = f_.optLineItem.Value() ? 1 : 0;
    c_.options.g_DivideByBodyWeight = ValueOf(f_.chkBW);
    if (!MemorySettings()) return false;
    FillPassFile();
    // Neither ending can run before FillPassFile has set the common part. A batch can still stop
    // here, since its distribution files are read entry by entry.
    return batch_ ? BatchEntries() : SingleRunEnd();
  }

  const AcutePassFile& pass() const { return pass_; }

 private:
  bool Stop(const Message& m, ui::Control* focus = nullptr) { return Stop(m.text, m, focus); }
  // Takes title and style from m but shows the given text, for messages completed at run time. The
  // result is always false, so a check can show its message and stop in one return statement.
  bool Stop(const std::string& text, const Message& m, ui::Control* focus) {
    f_.MsgBox(text, m.style, m.title);
    if (focus) FocusIfPossible(*focus);
    return false;
  }

  // Read at each launch, so specifications changed since the last run take effect. A file that is
  // absent and one that cannot be read get different messages.
  bool ReadReportSpecifications() {
    if (!files::FileExists(kReportSpecsFileName)) return Stop(kNoReportSpecs);
    if (const files::Status read = ReadReportSpecs(c_.reportSpecs); !read.ok()) {
      return Stop(std::string(kReportSpecsUnreadable.text) + "\r\n" + read.message() + ".", kReportSpecsUnreadable,
                  nullptr);
    }
    return true;
  }

  // Leaving the box being edited runs its own check first.  A check that
  // refused has shown its message and kept the focus in its box: the launch
  // stops there rather than show the same refusal again.
  bool LeaveTheEditedBox() {
    // batchsetup hides the analysis button that would otherwise receive the focus.
    if (batch_) return true;
    ui::Control& target = dwloc_ ? f_.cmdDWLOC : f_.cmdPrintAnalysis;
    // Without a control to move to, the edited box's check cannot be prompted this way, and the
    // launch goes on.
    if (!target.CanTakeFocus()) return true;
    ui::Control* const edited = f_.ActiveControl();
    FocusIfPossible(target);
    // The launch continues if nothing had the focus, if the target already had it, or if the
    // target has it now. In the remaining case the focus did not stay on the target, which is how
    // a refusal shows.
    return edited == nullptr || edited == &target || f_.ActiveControl() == &target;
  }

  // A name box's text as a bare name: not empty, no path, no illegal
  // character (the box's own check, repeated for a name it never saw).
  bool NameOf(ui::TextBox& box, const Message& empty, const char* kind) {
    const std::string name = strings::Trim(box.Text());
    if (name.empty()) return Stop(empty, &box);
    // The title depends on the kind of fault: a refused name with a colon or backslash, such as
    // C:\run1, is titled as a path problem under the module's name, others as an illegal filename.
    if (const std::string refusal = BareNameRefusal(name, kind); !refusal.empty())
      return Stop(refusal, {"", name.find_first_of(":\\") != std::string::npos ? "PELQ-VIVU Acute Module"
                                                                                : "Illegal filename",
                            kInfo},
                  &box);
    return true;
  }

  // Builds the full name with the same call as the pass file does, so the file asked about is the
  // one the run would write.
  bool Exists(const ui::TextBox& box) const {
    return files::FileExists(FullOutputName(box.Text(), c_.setup.g_ResidueFolder));
  }

  // Checks the plot and report names first and then asks once about overwriting, whether one or
  // both files exist. Batch runs skip the names, which come from the batch file.
  bool OutputFiles() {
    bool plotExists = false, reportExists = false;
    if (Checked(f_.chkSavePlot) && !batch_) {
      if (!NameOf(f_.txtPlotfile, kNoPlotName, "plot")) return false;
      plotExists = Exists(f_.txtPlotfile);
    }
    // The mode picks the report box, and everything below that concerns the report works on this
    // reference.
    ui::TextBox& report = dwloc_ ? f_.txtDWLOC : f_.txtRptFile;
    if (dwloc_) {
      // A report box checked for the other mode is a contradiction, not something to ignore; the
      // focus goes to the box that fits the current mode.
      if (Checked(f_.chkSaveRpt)) return Stop(kAcuteReportInDwlocMode, &f_.chkDWLOC);
      if (Checked(f_.chkSaveCEC)) {
        if (f_.MsgBox(kNoCecInDwlocMode.text, kNoCecInDwlocMode.style, kNoCecInDwlocMode.title) == ui::vbCancel)
          return false;
        // Pressing OK really unchecks the box, so CecSettings returns early and LaunchAnalysis
        // does not offer a CEC redo afterwards.
        f_.chkSaveCEC.SetValue(ui::vbUnchecked);
      }
      if (Checked(f_.chkDWLOC) && !batch_) {
        if (!NameOf(report, kNoDwlocName, "report")) return false;
        reportExists = Exists(report);
      }
    } else {
      if (Checked(f_.chkDWLOC)) return Stop(kDwlocReportInAcuteMode, &f_.chkSaveRpt);
      if (Checked(f_.chkSaveRpt) && !batch_) {
        if (!NameOf(report, kNoReportName, "report")) return false;
        reportExists = Exists(report);
      }
    }
    if (!plotExists && !reportExists) return true;
    const std::string reportKind = dwloc_ ? "DWLOC Report file " : "Acute Report file ";
    const std::string& plot = f_.txtPlotfile.Text();
    const std::string question =
        plotExists && reportExists
            ? "Plot file " + plot + " and " + reportKind + report.Text() +
                  " already exist. Do you want to write over the old files?"
        : plotExists ? "Plot file " + plot + " already exists. Do you want to write over the old file?"
                     : reportKind + report.Text() + " already exists. Do you want to write over the old file?";
    if (f_.MsgBox(question, ui::vbYesNo | ui::vbQuestion, kWarning) == ui::vbYes) return true;
    // When both files exist, the focus goes back to the report name rather than the plot name.
    ui::TextBox& back = reportExists ? report : f_.txtPlotfile;
    back.SetSelStart(0);
    FocusIfPossible(back);
    return false;
  }

  bool Pads() {
    // PADs count only when exposure is divided by body weight; otherwise the table is neither
    // updated nor checked.
    if (!Checked(f_.chkPAD) || !Checked(f_.chkBW)) return true;
    std::vector<float>& pad = c_.pad.g_PadValue;
    // The table holds the standard populations first, so custom population p sits at nStd + p:
    // with 20 standard ones, custom population 2 is at 22.
    const int nStd = c_.support.g_NStdPopulations;
    // Every custom population's PAD, so that one deleted since the last
    // launch leaves none behind.
    for (int p = 1; p <= kMaxCustomPopulations; ++p)
      if (static_cast<size_t>(nStd + p) < pad.size()) pad[static_cast<size_t>(nStd + p)] = c_.custom.g_CustomPad[p];
    bool any = false;
    for (int i = c_.pad.g_PadFirstPopulation; i <= nStd + 7 && static_cast<size_t>(i) < pad.size(); ++i) {
      // A negative value stops at once, while zero counts as not entered. Values of 0, 0 and 0.05
      // pass, and zeros alone lead to kNoPadValues below.
      if (pad[static_cast<size_t>(i)] < 0) return Stop(kNegativePad, &f_.cmdPAD);
      any = any || pad[static_cast<size_t>(i)] != 0;
    }
    if (!any) return Stop(kNoPadValues, &f_.cmdPAD);
    if (NumberOf(f_.txtMOE2.Text()) == 0) return Stop(kPadWithoutARfD, &f_.txtMOE2);
    return true;
  }

  // Because body weight is required here, Endpoints cannot return early in this mode. A batch has
  // no single aRfD to test, so BatchEndpoints looks at each entry's value.
  bool DwlocEndpoints() {
    if (!dwloc_) return true;
    if (!Checked(f_.chkBW)) return Stop(kDwlocWithoutBodyWeight, &f_.chkBW);
    if (!batch_ && NumberOf(f_.txtMOE2.Text()) == 0) return Stop(kDwlocWithoutARfD, &f_.txtMOE2);
    return true;
  }

  // Writes into the pass file's CEC part as it goes. A later refusal needs no undoing, since the
  // whole Launch is then dropped.
  bool CecSettings() {
    if (!Checked(f_.chkSaveCEC) || batch_) return true;
    PassCecSettings& cec = pass_.cec;
    if (!NameOf(f_.txtCECFlName, kNoCecName, "CEC")) return false;
    if (Exists(f_.txtCECFlName)) {
      const std::string name = f_.txtCECFlName.Text();
      if (f_.MsgBox("CEC file " + name + " already exists. Do you want to write over the old file?",
                    ui::vbYesNo | ui::vbQuestion, kWarning) == ui::vbNo) {
        f_.txtCECFlName.SetSelStart(0);
        // Selects the whole name, so that typing replaces it.
        f_.txtCECFlName.SetSelLength(static_cast<int32_t>(name.size()));
        FocusIfPossible(f_.txtCECFlName);
        return false;
      }
    }
    const double records = NumberOf(f_.txtNRecords.Text());
    // Tested as a double before the conversion, so an oversized number is refused instead of
    // overflowing. 1 and 40000 pass; 0.5 and 40001 do not.
    if (records < 1 || records > 40000) return Stop(kCecRecords, &f_.txtNRecords);
    const double minimum = NumberOf(f_.txtMinPerc.Text());
    if (minimum < 0.1 || minimum > 50) return Stop(kCecMinimum, &f_.txtMinPerc);
    cec.CecRequested = 1;
    cec.CecMaxPrinted = numtext::ToInt32(records).value_or(0);
    cec.CecMinContribution = minimum;
    cec.CecFileName = FullOutputName(f_.txtCECFlName.Text(), c_.setup.g_ResidueFolder);
    return CecBoundaries(cec);
  }

  // The same two fields hold percentiles or amounts, and CecBasis tells which: 0 for percentiles,
  // 1 for amounts. Equal percentiles are refused too, so 99% with 99% stops the launch.
  bool CecBoundaries(PassCecSettings& cec) {
    if (f_.optPercentile.Value()) {
      cec.CecBasis = 0;
      cec.CecHighArg = PercentileOfText(f_.cmbHighPctl.Text());
      cec.CecLowArg = PercentileOfText(f_.cmbLowPctl.Text());
      if (cec.CecHighArg <= cec.CecLowArg) return Stop(kCecPercentiles, &f_.cmbHighPctl);
    } else if (f_.optExpAmt.Value()) {
      cec.CecBasis = 1;
      // The high box is read first, so if both contain text that is not a number, the message
      // concerns the high one.
      if (!AmountOf(f_.txtHighExpAmt, kHighAmountNotNumeric, cec.CecHighArg) ||
          !AmountOf(f_.txtLowExpAmt, kLowAmountNotNumeric, cec.CecLowArg))
        return false;
      // A high amount of 0 sets no upper boundary.
      if (cec.CecHighArg > 0 && cec.CecHighArg <= cec.CecLowArg) return Stop(kCecAmounts, &f_.txtHighExpAmt);
    } else {
      return Stop(kNoCecBasis, &f_.optPercentile);
    }
    cec.CecExcel = ValueOf(f_.chkExcel);
    cec.CecSuppressWarning = ValueOf(f_.chkSurpress);
    return true;
  }

  bool AmountOf(ui::TextBox& box, const Message& notNumeric, float& amount) {
    // A blank box is not an error; only text that is present but not numeric is refused.
    if (!Blank(box.Text()) && !numtext::IsNumeric(box.Text())) return Stop(notNumeric, &box);
    amount = static_cast<float>(NumberOf(box.Text()));
    return true;
  }

  // The boxes' own ranges again: a number outside them would not fit the
  // run's counters.
  bool MonteCarlo() {
    monteCarlo_ = Checked(f_.chkMonteCarlo);
    if (!monteCarlo_) return true;
    if (Blank(f_.txtIterations.Text())) return Stop(kNoIterations, &f_.txtIterations);
    // Rounded before the range test, with halves going to the even number: 0.5 becomes 0 and is
    // refused, 5000.5 becomes 5000 and passes.
    const double iterations = numtext::RoundHalfEven(NumberOf(f_.txtIterations.Text()));
    if (iterations < 1 || iterations > 5000) return Stop(kIterationsRange, &f_.txtIterations);
    // Blank is tested apart from the number because 0 is a valid seed.
    if (Blank(f_.txtSeed.Text())) return Stop(kNoSeed, &f_.txtSeed);
    const double seed = numtext::RoundHalfEven(NumberOf(f_.txtSeed.Text()));
    if (seed < 0 || seed > 32000) return Stop(kSeedRange, &f_.txtSeed);
    pass_.Iterations = static_cast<int16_t>(iterations);
    // Kept in the context rather than in pass_; FillPassFile copies it from there.
    c_.options.g_Seed = static_cast<int16_t>(seed);
    return true;
  }

  // Nothing is required when body weight is off. Otherwise a single run needs one endpoint above
  // zero.
  bool Endpoints() {
    if (!Checked(f_.chkBW)) return true;
    if (batch_) return BatchEndpoints();
    const float noel = static_cast<float>(NumberOf(f_.txtMOE.Text()));
    const float aRfD = static_cast<float>(NumberOf(f_.txtMOE2.Text()));
    // An aRfD of 0.01 with a NOEL of 0 is enough; two zeros, or two negative values, are not.
    if (!(noel > 0) && !(aRfD > 0)) return Stop(kNoEndpoint, &f_.txtMOE);
    if (Checked(f_.chkPAD) && aRfD == 0) return Stop(kPadWithoutRfD, &f_.txtMOE2);
    // The values in the boxes replace those from the residue file, so an edit in the window is
    // what reaches the pass file.
    c_.residue.tables.g_AcuteNoel = noel;
    c_.residue.tables.g_ARfD = aRfD;
    return true;
  }

  // Collects the failing entries before stopping, so the user sees the full list in one message.
  bool BatchEndpoints() {
    const BatchEntryTables& b = f_.batchEntries;
    std::string listed;
    for (int i = 1; i <= c_.batch.g_BatchCount && static_cast<size_t>(i) < b.BatchNoel.size(); ++i) {
      const size_t e = static_cast<size_t>(i);
      // A DWLOC run needs the aRfD; an acute run is content with either endpoint. An entry with a
      // NOEL of 5 and an aRfD of 0 passes as acute and is listed for DWLOC.
      if (dwloc_ ? b.BatchARfD[e] == 0 : b.BatchNoel[e] == 0 && b.BatchARfD[e] == 0)
        listed += c_.batch.g_BatchResidueFile[e] + "\r\n";
    }
    if (listed.empty()) return true;
    const Message& m = dwloc_ ? kBatchWithoutDwlocARfD : kBatchWithoutEndpoints;
    return Stop(std::string(m.text) + "\r\n" + listed, m, nullptr);
  }

  // Counts checked standard populations and custom ones that have both a name and complete data. A
  // named population without data adds nothing here and is reported later by
  // CustomPopulationsComplete, provided another population was selected.
  bool Populations() {
    int selected = 0;
    for (const ui::CheckBox* box : f_.chkStandard.elements()) selected += Checked(*box) ? 1 : 0;
    for (int16_t i = 0; i < 6; ++i)
      if (c_.custom.g_CustomDefined[static_cast<size_t>(i)] == 1 && !Blank(f_.txtCustomName(i).Text())) ++selected;
    if (selected == 0) return Stop(kNoPopulation);
    // Exposure amount boundaries are accepted for one population only; percentile boundaries have
    // no such limit.
    if (Checked(f_.chkSaveCEC) && selected > 1 && f_.optExpAmt.Value()) return Stop(kAmountsForSeveralPopulations);
    return true;
  }

  // Reads the files once per opened residue file, as RdfFilesRead stays 1 between launches. After
  // a failure it remains 0, so the next launch reads them again. Batch entries are handled in
  // EntryList.
  bool DistributionFiles() {
    if (!monteCarlo_ || batch_ || f_.RdfFilesRead != 0) return true;
    int16_t status = 0;
    f_.setuprdfs(c_.residue.tables.g_HighestRDL, "", c_.names.g_ResFl, status);
    if (status != 0) return false;
    f_.RdfFilesRead = 1;
    return true;
  }

  // Refuses a name without demographic data. Data without a name is no error: FillPassFile leaves
  // that population out.
  bool CustomPopulationsComplete() {
    for (int16_t i = 0; i < 6; ++i) {
      const std::string name = strings::Trim(f_.txtCustomName(i).Text());
      if (!name.empty() && c_.custom.g_CustomDefined[static_cast<size_t>(i)] == 0)
        return Stop("For custom population (" + std::to_string(i + 1) + ") '" + name +
                        "' the demographic data is not complete. Click on index number to display demographic choices",
                    {"", kWarning, ui::vbOKOnly}, nullptr);
    }
    return true;
  }

  // Fills settings that travel through the context instead of the pass file, so they must be in
  // place before RunEngine is called.
  bool MemorySettings() {
    AcuteRunMemoryHandOff& h = c_.handOff;
    h.g_PadFirstPopulation = c_.pad.g_PadFirstPopulation;
    h.optMT = f_.optMT.Value() ? 1 : 0;
    // Holding residues is passed on only for a Monte Carlo run, whatever the box says.
    h.g_HoldResidue = Checked(f_.chkHoldRes) && monteCarlo_ ? 1 : 0;
    h.g_Reversal = ValueOf(f_.chkReversal);
    // The half-life is neither read nor checked when reversal is off.
    if (h.g_Reversal == 0) return true;
    h.g_HalfLifeHours = static_cast<float>(NumberOf(f_.txtHalfLife.Text()));
    // A half-life below zero would let residues grow between occasions.
    if (h.g_HalfLifeHours <= 0 || h.g_HalfLifeHours > 48) return Stop(kHalfLife, &f_.txtHalfLife);
    return true;
  }

  // Copies without checking, so it depends on every check before it having passed.
  void FillPassFile() {
    AcutePassFile& p = pass_;
    const AcuteResidueTables& t = c_.residue.tables;
    p.ConsumptionSlot = c_.options.g_StatusWord;
    p.BatchCount = batch_ ? c_.batch.g_BatchCount : int16_t{0};
    p.BatchFileName = c_.batch.g_BatchFileName;
    p.g_ResFl = c_.names.g_ResFl;
    p.ResidueFolder = c_.setup.g_ResidueFolder;
    p.g_DivideByBodyWeight = ValueOf(f_.chkBW);
    p.g_SecondAdjFactor = ValueOf(f_.chkSecondAdj);
    p.g_MonteCarlo = monteCarlo_ ? 1 : 0;
    p.g_EatingOccasion = c_.options.g_EatingOccasion;
    p.g_Seed = c_.options.g_Seed;
    // The endpoints come from the residue tables because Endpoints has stored the boxes' values
    // there.
    p.g_ARfD = t.g_ARfD;
    p.g_AcuteNoel = t.g_AcuteNoel;
    p.g_PadFlag = ValueOf(f_.chkPAD);
    p.g_PadValue = c_.pad.g_PadValue;
    p.AnalysisMode = c_.options.g_DwlocMode;
    p.SavePlot = ValueOf(f_.chkSavePlot);
    // Output names are set only for a single run; batch entries carry their own base names.
    if (p.SavePlot == 1 && !batch_) p.PlotFileName = FullOutputName(f_.txtPlotfile.Text(), p.ResidueFolder);
    p.SaveReport = ValueOf(dwloc_ ? f_.chkDWLOC : f_.chkSaveRpt);
    if (p.SaveReport == 1 && !batch_) {
      p.ReportFileName = FullOutputName((dwloc_ ? f_.txtDWLOC : f_.txtRptFile).Text(), p.ResidueFolder);
      if (dwloc_) c_.names.g_DwlocReportName = p.ReportFileName;
    }
    p.RunCommentLine = PassFileCommentLine(f_.txtComment.Text());
    // Drops the first and last character that PassFileCommentLine puts around the comment: from a
    // line of 12 characters the middle 10 are kept.
    c_.names.g_RunComment1 = p.RunCommentLine.substr(1, p.RunCommentLine.size() - 2);
    c_.names.g_RunComment2.clear();
    const int16_t nStd = c_.support.g_NStdPopulations;
    p.StdPopulationSelected.assign(static_cast<size_t>(nStd) + 1, 0);
    // Boxes count from 0 and the table from 1, so box 0 fills slot 1 and slot 0 stays unused.
    for (int16_t i = 0; i < nStd; ++i) p.StdPopulationSelected[static_cast<size_t>(i) + 1] = ValueOf(f_.chkStandard(i));
    for (int16_t i = 0; i < 6; ++i) {
      const std::string name = strings::Trim(f_.txtCustomName(i).Text());
      if (name.empty() || c_.custom.g_CustomDefined[static_cast<size_t>(i)] != 1) continue;
      PassCustomPopulation custom;
      custom.CustomName = name;
      // The choices and PADs of custom populations count from 1, while the name boxes and the
      // defined flags count from 0.
      const auto& choices = c_.custom.g_CustomChoice[static_cast<size_t>(i) + 1];
      for (size_t g = 1; g <= 6; ++g)
        for (size_t v = 0; v <= 4; ++v) custom.choices.CustomChoice[g][v] = choices[g][v];
      custom.pad = c_.custom.g_CustomPad[static_cast<size_t>(i) + 1];
      p.customs.push_back(custom);
    }
  }

  bool SingleRunEnd() {
    const AcuteResidueTables& t = c_.residue.tables;
    if (monteCarlo_) {
      // The number of entries and the highest number differ when the list has gaps. With entries 1
      // and 4 the count is 2, the highest is 4, and two lines follow, each carrying its own index.
      pass_.list.g_McListCount = t.g_NRdlEntries;
      pass_.list.g_HighestRDL = t.g_HighestRDL;
      const AcuteRdlTable& rdl = c_.residue.rdl;
      for (int16_t k = 1; k <= t.g_HighestRDL && static_cast<size_t>(k) < rdl.g_RdlType.size(); ++k) {
        const size_t e = static_cast<size_t>(k);
        if (rdl.g_RdlType[e] != 0) pass_.list.lines.push_back(ListLine(k, rdl.g_RdlType[e], rdl.g_RdlParam[e]));
      }
    }
    // Cumulative CEC means something only with a CEC file requested. The value goes to both the
    // hand-off and the pass file, so that the two agree.
    c_.handOff.g_CumulativeCec = pass_.cec.CecRequested == 1 ? ValueOf(f_.chkCumulative) : int16_t{0};
    pass_.cec.g_CumulativeCec = c_.handOff.g_CumulativeCec;
    return true;
  }

  // One line of the list: a distribution file's statistics as its reading
  // left them, or the entry's parameters.
  PassRdlLine ListLine(int16_t k, int16_t type, const std::array<float, 4>& param) const {
    PassRdlLine line;
    line.index = k;
    line.type = type;
    // Entries other than distribution files are complete with their parameters and need nothing
    // from the statistics tables.
    if (type != kRdlValues) {
      line.g_RdlParam = param;
      return line;
    }
    const size_t e = static_cast<size_t>(k);
    // Without statistics for this number, the line carries just its index and type.
    if (e >= c_.rdf.g_RdfNZeros.size()) return line;
    CopyRdfStatistics(c_.rdf, e, line);
    return line;
  }

  // Adds one pass file entry per residue file of the batch. Failure of one entry's distribution
  // files stops the launch before anything is written to the pass file.
  bool BatchEntries() {
    const AcuteBatchList& batch = c_.batch;
    const BatchEntryTables& b = f_.batchEntries;
    for (int16_t i = 1; i <= batch.g_BatchCount && static_cast<size_t>(i) < b.BatchNoel.size(); ++i) {
      const size_t e = static_cast<size_t>(i);
      PassBatchEntry entry;
      entry.residueFile = batch.g_BatchFolder + batch.g_BatchResidueFile[e];
      entry.reportBaseName = batch.g_BatchFolder + batch.g_BatchReportName[e];
      entry.EntryNumber = i;
      if (monteCarlo_) {
        entry.list.g_McListCount = b.BatchNRdlEntries[e];
        entry.list.g_HighestRDL = b.BatchHighestRdl[e];
        // An entry without a list stays in the batch even when Monte Carlo is on; it simply gets
        // no value file and no lines.
        if (entry.list.g_McListCount != 0 && !EntryList(i, entry)) return false;
      }
      pass_.entries.push_back(entry);
    }
    return true;
  }

  // The entry's distribution files read into its own value file, then its
  // list lines.
  bool EntryList(int16_t i, PassBatchEntry& entry) {
    const BatchEntryTables& b = f_.batchEntries;
    const size_t e = static_cast<size_t>(i);
    entry.list.RdfTempName = BatchRdfTempFileName(i);
    // setuprdfs works on the shared residue tables, which after the opening hold whatever was read
    // last, so this entry's saved list is put back there first.
    AcuteResidueTables& t = c_.residue.tables;
    AcuteRdlTable& rdl = c_.residue.rdl;
    t.g_NRdlEntries = b.BatchNRdlEntries[e];
    t.g_HighestRDL = b.BatchHighestRdl[e];
    // Slot 0 is unused, so a highest number of 3 needs 4 slots. A negative number is treated as 0
    // and still gives one slot.
    const size_t slots = static_cast<size_t>(std::max<int16_t>(t.g_HighestRDL, 0)) + 1;
    // Assigning clears every slot, so neither a name nor a type from the previous entry survives
    // in a gap of this one.
    rdl.g_RdlRdfName.assign(slots, "");
    rdl.g_RdlType.assign(slots, 0);
    for (size_t k = 1; k < slots && k < b.BatchRdlType[e].size(); ++k) {
      rdl.g_RdlRdfName[k] = b.BatchRdfName[e][k];
      rdl.g_RdlType[k] = b.BatchRdlType[e][k];
    }
    int16_t status = 0;
    f_.setuprdfs(t.g_HighestRDL, entry.list.RdfTempName, entry.residueFile, status);
    if (status != 0) return false;
    // Runs right after the reading, while the statistics are still this entry's. Parameters come
    // from the saved copy, because the shared parameter table was not restored above.
    for (size_t k = 1; k < slots && k < b.BatchRdlType[e].size(); ++k) {
      const int16_t type = b.BatchRdlType[e][k];
      if (type != 0) entry.list.lines.push_back(ListLine(static_cast<int16_t>(k), type, b.BatchRdlParam[e][k]));
    }
    return true;
  }

  // Launch borrows the window and the context; it lives only inside LaunchAnalysis, which both
  // outlast.
  frmAcute& f_;
  AcuteContext& c_;
  const bool batch_;
  const bool dwloc_;
  // Stays false until MonteCarlo has run, so no step that depends on it may be moved ahead of that
  // check.
  bool monteCarlo_ = false;
  // Filled piece by piece during Prepare and fit for writing only when that has returned true.
  AcutePassFile pass_;
};

}  // namespace

void frmAcute::mnuStart_Click() {
  context_.options.g_DwlocMode = 0;
  LaunchAnalysis();
}

void frmAcute::mnuDWLOC_Click() {
  context_.options.g_DwlocMode = 1;
  LaunchAnalysis();
}

// Runs one launch from the checks to the engine's result. A refusal in Prepare needs no further
// message, because the check has already dealt with the user.
void frmAcute::LaunchAnalysis() {
  AcuteRunOptions& o = context_.options;
  if (o.g_RunInProgress == 1) return;
  // Set before the checks, not just before the engine, because they show messages and move the
  // focus; meanwhile opening, closing, clearing and the batch editor are refused.
  o.g_RunInProgress = 1;
  Launch launch(*this, context_);
  if (launch.Prepare()) {
    // The engine starts only if the pass file was written, so that it does not run on an
    // incomplete one.
    if (files::Status written = WriteAcutePassFile(launch.pass(), context_.pad.g_PadFirstPopulation); !written.ok()) {
      MsgBox("The pass file " + std::string(kPassFileName) + " could not be written (" + written.message() +
                 "). Can't continue.",
             ui::vbCritical, "PELQ-VIVU Acute");
    } else if (RunEngine(0) != 0) {
      // A nonzero result from the engine means the run did not finish; the wording follows the
      // mode of this launch.
      MsgBox(o.g_DwlocMode == 1 ? "DWLOC Analysis was not completed." : "Acute Analysis was not completed.",
             ui::vbInformation, "PELQ-VIVU Acute");
    } else if (chkSaveCEC.Value() == ui::vbChecked && o.g_BatchRun == 0) {
      // The run left what a redo of its CEC step needs.
      cmdRepeatCEC.SetVisible(true);
    }
  }
  // Each branch above falls through to this line. A return added in between would leave the flag
  // set and lock the menus.
  o.g_RunInProgress = 0;
}

// Passes the flag on unchanged. LaunchAnalysis gives 0 for a full run and takes a result of 0 as
// completed.
int16_t frmAcute::RunEngine(int16_t repeatFlag) { return RunAcuteAnalysis(context_, repeatFlag); }

}  // namespace acute
