// Redo Last CEC: the CEC reports of the last run computed again with new
// report settings from what that run left behind, within the boundaries of
// that run, without running the whole analysis again.
#include "acute/AcuteContext.h"
#include "acute/engine/AcutePassFile.h"
#include "acute/FieldRules.h"
#include "acute/frmAcute.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

// Checks the CEC boxes, fills a PassCecSettings from them and holds it against the LastCecRun read
// from the data file. Only when every check has passed is the short pass file written and the
// engine started, so a refusal leaves the pass file untouched. The main window is disabled while
// the engine runs, and it shares the progress window with other runs through context_, so what is
// changed on either is put back afterwards.
constexpr const char* kCecDataFileName = "cec2.tmp";
constexpr const char* kCecParameters = "Checking CEC Parameters";
constexpr const char* kSpecificationError = "CEC specification error";

/// What the last full run with a CEC file left in "cec2.tmp".
struct LastCecRun {
  int16_t cumulative = 0;
  // 0 means low and high are percentiles, 1 means they are exposure amounts.
  int16_t basis = 0;
  float low = 0;
  float high = 0;
};

// The items are read strictly in sequence, so the reads whose results are dropped must stay where
// they are: they move the reader on to the next value needed. On false, last may be partly filled,
// and the caller does not use it.
bool ReadLastCecRun(LastCecRun& last) {
  files::ItemReader in;
  if (!in.Open(kCecDataFileName).ok()) return false;
  last.cumulative = in.ReadInteger();
  in.ReadLine();
  in.ReadLong();
  last.basis = in.ReadInteger();
  last.low = in.ReadSingle();
  // A percentile run has one more number between low and high. Without this skip it would be taken
  // for the high boundary.
  if (last.basis == 0) in.ReadSingle();
  last.high = in.ReadSingle();
  return in.ok();
}

std::string Bounds(const LastCecRun& last) {
  return "(Low =" + numtext::LeadingBlankText(last.low) + "; High =" + numtext::LeadingBlankText(last.high) + ")";
}

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

}  // namespace

void frmAcute::cmdRepeatCEC_Click() {
  if (context_.options.g_RunInProgress == 1) return;
  if (!Checked(chkSaveCEC) || context_.options.g_BatchRun != 0) return;
  // Returns nothing, so each check below can show its message and leave the handler in a single
  // return statement. A null focus leaves the focus where it is.
  const auto refuse = [this](const std::string& text, int style, const char* title, ui::Control* focus) {
    MsgBox(text, style, title);
    if (focus) FocusIfPossible(*focus);
  };
  PassCecSettings cec;
  const std::string name = strings::Trim(txtCECFlName.Text());
  if (name.empty())
    return refuse("If you want to generate a CEC file, you must specify a valid file name (*.CEC)", ui::vbInformation,
                  "Warning", &txtCECFlName);
  // The existence test below and the pass file use this same full name, so the question about
  // overwriting concerns the file named to the engine.
  cec.CecFileName = FullOutputName(txtCECFlName.Text(), context_.setup.g_ResidueFolder);
  if (files::FileExists(cec.CecFileName) &&
      MsgBox("CEC file " + txtCECFlName.Text() + " already exists. Do you want to write over the old file?",
             ui::vbYesNo | ui::vbQuestion, "Warning") == ui::vbNo) {
    MsgBox("Please ener a new file name for the CEC report", ui::vbOKOnly, "Rerun CEC analysis");
    // The whole old name is selected, so typing replaces it at once.
    txtCECFlName.SetSelStart(0);
    txtCECFlName.SetSelLength(static_cast<int32_t>(txtCECFlName.Text().size()));
    FocusIfPossible(txtCECFlName);
    return;
  }
  const double records = numtext::LeadingNumber(txtNRecords.Text());
  if (records < 1 || records > 40000) return refuse(kCecRecordsMessage, ui::vbInformation, "CEC Setup", &txtNRecords);
  // A repeat takes only contributions from 1 %: smaller ones were not kept
  // by the run.
  const double minimum = numtext::LeadingNumber(txtMinPerc.Text());
  // Stricter than txtMinPerc_LostFocus, which accepts from 0.1: an entry of 0.5 can be left in the
  // box but is refused here.
  if (minimum < 1 || minimum > 50)
    return refuse("When generating a CEC file, you must specify a minimum exposure contribution for individual "
                  "ingredient and foodform combination of between 1 and 50%.",
                  ui::vbInformation, "Warning", &txtMinPerc);
  if (optPercentile.Value()) {
    cec.CecBasis = 0;
    cec.CecHighArg = PercentileOfText(cmbHighPctl.Text());
    cec.CecLowArg = PercentileOfText(cmbLowPctl.Text());
    if (cec.CecHighArg <= cec.CecLowArg)
      return refuse("In CEC set up, high percentile cannot be less than or equal to low percentile.", ui::vbInformation,
                    kCecParameters, &cmbHighPctl);
  } else if (optExpAmt.Value()) {
    cec.CecBasis = 1;
    // A blank amount passes this test; only text that is present must be numeric.
    for (auto [box, text] : {std::pair{&txtHighExpAmt, "High Exposure Amount must be all numeric."},
                             std::pair{&txtLowExpAmt, "Low Exposure Amount must be all numeric."}}) {
      if (!strings::Trim(box->Text()).empty() && !numtext::IsNumeric(box->Text()))
        return refuse(text, ui::vbExclamation, kCecParameters, box);
    }
    cec.CecHighArg = static_cast<float>(numtext::LeadingNumber(txtHighExpAmt.Text()));
    cec.CecLowArg = static_cast<float>(numtext::LeadingNumber(txtLowExpAmt.Text()));
    // A high amount of 0 counts as not given and skips this comparison, so a low amount can be set
    // alone. The test against the last run's high amount follows below.
    if (cec.CecHighArg > 0 && cec.CecHighArg <= cec.CecLowArg)
      return refuse("In CEC set up, high exposure amount cannot be less than or equal to low exposure amount.",
                    ui::vbInformation, kCecParameters, &txtHighExpAmt);
  }
  ui::Control& boundsFocus = cec.CecBasis == 0 ? static_cast<ui::Control&>(cmbHighPctl) : txtHighExpAmt;
  LastCecRun last;
  // A data file that cannot be read gives no more ground for a repeat than
  // a missing one.
  if (!files::FileExists(kCecDataFileName) || !ReadLastCecRun(last))
    return refuse("The CEC report cannot be recomputed. There is no data file on which to base this analysis.",
                  ui::vbInformation, "CEC Error", &boundsFocus);
  // The cumulative setting comes from the last run, not from chkCumulative as it stands now,
  // because the kept data was made under that setting.
  context_.handOff.g_CumulativeCec = last.cumulative;
  // Must come before the boundary tests: a percentile and an exposure amount are both plain
  // numbers here, and comparing one with the other would mean nothing.
  if (last.basis != cec.CecBasis)
    return refuse("You cannot change the CEC Boundary Basis and then re-do the CEC analysis. You must run the analysis "
                  "over again when you change the CEC Boundary Basis.",
                  ui::vbInformation, kCecParameters, nullptr);
  // The new range may equal the old one or lie inside it. After a run from 97 to 100, 98 to 99
  // passes and 96 to 99 is refused.
  if (cec.CecBasis == 0 && (cec.CecHighArg > last.high || cec.CecLowArg < last.low))
    return refuse("To recompute the CEC analysis without rerunning the underlying analysis you must set the low and "
                  "high CEC percentiles within the CEC percentile boundaries of the original analysis " +
                      Bounds(last),
                  ui::vbInformation, kSpecificationError, &cmbHighPctl);
  // Without this test a missing high amount would slip through the next one: after a run with high
  // 5, a 0 is not greater than 5, though it would ask for more than that run covered.
  if (cec.CecBasis == 1 && last.high > 0 && cec.CecHighArg == 0)
    return refuse("You cannot rerun the CEC analysis without specifying the high exposure amount at a value less than "
                  "or equal to the value used in the original analysis (" +
                      numtext::LeadingBlankText(last.high) + ")",
                  ui::vbInformation, kSpecificationError, &txtHighExpAmt);
  if (cec.CecBasis == 1 && (cec.CecHighArg > last.high || cec.CecLowArg < last.low))
    return refuse("To recompute the CEC analysis without rerunning the underlying analysis you must set the low and "
                  "high CEC exposure amounts within the CEC boundaries of the original analysis " +
                      Bounds(last),
                  ui::vbInformation, kSpecificationError, &txtHighExpAmt);
  cec.CecRequested = 1;
  cec.CecMaxPrinted = numtext::ToInt32(records).value_or(0);
  cec.CecMinContribution = minimum;
  cec.CecExcel = Checked(chkExcel) ? 1 : 0;
  cec.CecSuppressWarning = Checked(chkSurpress) ? 1 : 0;
  // Written before any window is touched, so a failed write can simply return with nothing to
  // undo.
  if (files::Status written = WriteShortPassFile(cec); !written.ok()) {
    MsgBox("The pass file " + std::string(kPassFileName) + " could not be written (" + written.message() +
               "). Can't continue.",
           ui::vbCritical, "PELQ-VIVU Acute");
    return;
  }
  common::frmProgress& progress = context_.progressForm;
  // The progress window is modeless and would not itself block this form, so the form is disabled
  // to keep out a second click during the run.
  SetEnabled(false);
  progress.Show(ui::vbModeless, this);
  progress.SetCaption(context_.options.g_DwlocMode == 1 ? "DWLOC Analysis Progress Report"
                                                        : "Acute Analysis Progress Report");
  progress.cmdCancel.SetVisible(false);
  RunEngine(1);
  SetEnabled(true);
  // The progress window belongs to the shared context, so the button hidden for the repeat is made
  // visible again for its next use.
  progress.cmdCancel.SetVisible(true);
  progress.Unload();
  Show();
}

}  // namespace acute
