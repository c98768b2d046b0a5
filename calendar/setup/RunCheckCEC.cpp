// The checker's critical exposure contribution stage.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

/// A boundary box's text, trimmed and cut before its first "%"; nullopt
/// unless the rest is a number as a whole.
std::optional<float> Boundary(const ui::TextBox& box) {
  // Both 95 and 95% give 95, and whatever follows the first percent sign is ignored.
  std::string text = strings::Trim(box.Text());
  const size_t percent = text.find('%');
  if (percent != std::string::npos) text.resize(percent);
  const std::optional<double> value = numtext::ParseNumber(text);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

// Checks the CEC window's entries in turn and stores each value in the run parameters as soon as
// it passes. A refusal at a later check therefore leaves the earlier values stored, and a caller
// must go by the result and the status, not by the parameters.
bool RunCheck::CriticalExposure() {
  frmCEC& cec = s_.cecForm;
  RunParameters& run = run_;
  const int style = ui::vbExclamation;
  run.g_CECFile = strings::Trim(cec.txtCECFlName.Text());
  if (run.g_CECFile.empty()) {
    // The CEC window is shown and focused before the refusal, which is given no control of its own
    // to focus.
    cec.Show(ui::vbModeless, &w_);
    cec.txtCECFlName.SetFocus();
    return Refuse("CEC analysis requires a CEC file name.", style, kCheckerTitle);
  }
  const std::string path = d_.setup.g_WorkingFolder + run.g_CECFile;
  // A check made for saving writes no report, so the question about an existing file is left out.
  if (mode_ != kCheckForSave && files::FileExists(path)) {
    const ui::MsgBoxResult answer = s_.host.MsgBox("CEC file " + path + " already exists. Write over?",
                                                   ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, kCheckerTitle);
    if (answer == ui::vbNo) {
      // The settings window is disabled while the person is sent to the CEC window to change the
      // name.
      w_.SetEnabled(false);
      cec.Show(ui::vbModeless, &w_);
      status_ = 1;
      return false;
    }
  }
  const std::optional<float> low = Boundary(cec.txtLowPctl);
  const std::optional<float> high = Boundary(cec.txtHighPctl);
  // Shows the CEC window ahead of the message, then puts the focus on the box at fault. It always
  // returns false, so the stage can return its result directly.
  auto refuseInWindow = [&](const std::string& text, ui::TextBox& box) {
    cec.Show(ui::vbModeless, &w_);
    s_.host.MsgBox(text, style, kCheckerTitle);
    w_.SetEnabled(false);
    box.SetFocus();
    status_ = 1;
    return false;
  };
  if (cec.optPctlBounds.Value()) {
    run.g_CECBoundKind = 2;
    // The missing value is tested first, since the comparisons may only read a boundary that was
    // parsed. A low of 100 is refused because the high boundary must lie above it and may not pass
    // 100.
    if (!low || *low < 50 || *low >= 100)
      return refuseInWindow("In CEC setup, Low Percentile for CEC Analysis must be >=50 and <100.", cec.txtLowPctl);
    run.g_CECPctLow = *low;
    // With a low of 95, a high of 95 is refused, while 99.5 and 100 pass.
    if (!high || *high <= *low || *high > 100)
      return refuseInWindow(
          "In CEC setup, High Percentile for CEC Analysis must be greater than Low Exposure Percentile and <= 100%.",
          cec.txtHighPctl);
    run.g_CECPctHigh = *high;
  } else {
    // The same two boxes now hold exposure values, so the low one need only be above 0 and the
    // high one has no upper limit. They go into their own pair of parameters, and the kind tells
    // which pair applies.
    run.g_CECBoundKind = 1;
    if (!low || *low <= 0)
      return refuseInWindow("In CEC setup, Low Exposure Value for CEC Analysis must be greater than 0.",
                            cec.txtLowPctl);
    run.g_CECExpLow = *low;
    if (!high || *high <= *low)
      return refuseInWindow(
          "In CEC setup, High Exposure value for CEC Analysis must be greater than Low Exposure value.",
          cec.txtHighPctl);
    run.g_CECExpHigh = *high;
  }
  // The route count is only read here, so the stage that sets it must have run before this one.
  if (w_.chkNonDietary.Value() == ui::vbChecked && routeCount_ == 0)
    return Refuse("At least one exposure route (inhalation, dermal, oral) must be checked for inclusion in the "
                  "exposure total when requesting a CEC report as this is the total that is reported in the CEC "
                  "records.",
                  style, kCheckerTitle);
  // Exactly 100 iterations pass without the question. Answering no ends the check with status 1
  // and no further message.
  if (mode_ != kCheckForSave && run.g_Iterations > 100) {
    const ui::MsgBoxResult answer = s_.host.MsgBox(
        "Warning. Large numbers of iterations (>100) can create very large temporary files (over 100 MB) to store "
        "intermediate exposure results for use in generating the CEC report. If large numbers of iterations are "
        "needed, try to restrict the population size to a small subset of the total NHANES population or enter "
        "tight boundaries for the CEC report (e.g., 99.5 to 100% instead of 95 to 100%). Do you want to continue?",
        ui::vbExclamation | ui::vbYesNo, "CEC Report with Monte Carlo Analysis");
    if (answer == ui::vbNo) {
      status_ = 1;
      return false;
    }
  }
  return true;
}

}  // namespace calendar
