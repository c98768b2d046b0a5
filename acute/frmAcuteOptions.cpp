// The analysis options of the main window: what each option shows, hides or
// resets when it changes, and the checks each box makes when it is left.
// The checks only catch bad entries early; the launch checks everything
// again.
#include "acute/AcuteContext.h"
#include "acute/FieldRules.h"
#include "acute/frmAcute.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

// Keeps dependent controls in step with the ticks and option buttons, and tests or completes typed
// entries when the focus leaves a box. Report and DWLOC output exclude each other, while
// chkHoldRes and chkCumulative depend on several choices at once, so more than one click handler
// settles them. A refused entry brings a message and returns the focus. An accepted file name
// passes from CheckBareName to WithWantedExtension, which picks the extension from the box and the
// current ticks.
bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

// A hidden box must not keep its tick, because Checked looks only at the value and would still
// report a choice nobody can see.
void HideAndUncheck(ui::CheckBox& box) {
  box.SetVisible(false);
  box.SetValue(ui::vbUnchecked);
}

// Changes visibility alone. A box that must also lose its tick or be disabled needs that done
// separately, as chkSaveCEC_Click does for chkCumulative.
void ShowAll(std::initializer_list<ui::Control*> controls, bool shown) {
  for (ui::Control* c : controls) c->SetVisible(shown);
}

// A blank box is not checked; any other text must be a number within the
// range.
bool BlankOrWithin(const std::string& text, double low, double high) {
  if (strings::Trim(text).empty()) return true;
  if (!numtext::IsNumeric(text)) return false;
  const double value = numtext::LeadingNumber(text);
  // Both ends count as within: for 1 to 5000, an entry of 5000 passes and 5001 is refused.
  return value >= low && value <= high;
}

}  // namespace

// ------------------------------------------------------------------ clicks

void frmAcute::chkBW_Click() {
  // During a batch run the click changes nothing here, so the controls stay as they were set.
  if (context_.options.g_BatchRun != 0) return;
  const bool shown = Checked(chkBW);
  if (shown) {
    lblUnits.SetCaption("mg/kg bw/day");
    lblUnits2.SetCaption("mg/kg bw/day");
  }
  ShowAll({&lblTox0, &lblTox1, &lblTox2, &txtMOE, &lblUnits, &txtMOE2, &chkPAD}, shown);
  // chkPAD keeps its tick while it is hidden, so ticking chkBW again brings cmdPAD back without a
  // second click on chkPAD.
  cmdPAD.SetVisible(shown && Checked(chkPAD));
  lblUnits2.SetVisible(shown);
}

void frmAcute::chkPAD_Click() {
  cmdPAD.SetVisible(Checked(chkPAD));
  // An open definition window shows its aPAD with Use PAD.
  if (context_.customForm.Loaded()) context_.customForm.fraPADCustom.SetVisible(Checked(chkPAD));
}

void frmAcute::chkTwoDayAvg_Click() { context_.handOff.g_TwoDayAverage = Checked(chkTwoDayAvg) ? 1 : 0; }

// Reversal and held residues are offered only with optLineItem. The half-life text is emptied as
// well as hidden, so no earlier value stays behind in a box that is out of sight.
void frmAcute::optDaily_Click() {
  HideAndUncheck(chkReversal);
  lblHalfLife.SetVisible(false);
  txtHalfLife.SetVisible(false);
  txtHalfLife.SetText("");
  HideAndUncheck(chkHoldRes);
}

void frmAcute::optLineItem_Click() {
  chkReversal.SetVisible(true);
  // chkHoldRes needs both optLineItem and chkMonteCarlo. chkMonteCarlo_Click tests the same pair
  // from its side, so either order of clicks ends in the same state; a change to the condition
  // belongs in both places.
  if (Checked(chkMonteCarlo)) {
    chkHoldRes.SetVisible(true);
  } else {
    HideAndUncheck(chkHoldRes);
  }
}

void frmAcute::chkReversal_Click() {
  const bool reversal = Checked(chkReversal);
  lblHalfLife.SetVisible(reversal);
  txtHalfLife.SetVisible(reversal);
  // Residues that decay between occasions make no CEC file.
  if (reversal) {
    // Only the frame is hidden; the values of the controls in it are not touched here.
    fraCEC.SetVisible(false);
  } else if (BatchFileLoaded != 1) {
    fraCEC.SetVisible(true);
  }
}

void frmAcute::chkMonteCarlo_Click() {
  const bool monteCarlo = Checked(chkMonteCarlo);
  ShowAll({&txtIterations, &txtSeed, &lblIterations, &lblSeed}, monteCarlo);
  if (monteCarlo) {
    FocusIfPossible(txtIterations);
    ApplyCumulativeRule();
    if (optLineItem.Value()) {
      chkHoldRes.SetVisible(true);
    } else {
      HideAndUncheck(chkHoldRes);
    }
    return;
  }
  // The same state ApplyCumulativeRule would reach, since its condition includes chkMonteCarlo.
  chkCumulative.SetEnabled(false);
  chkCumulative.SetValue(ui::vbUnchecked);
  fraRNG.SetVisible(false);
  HideAndUncheck(chkHoldRes);
}

void frmAcute::chkSaveRpt_Click() {
  if (!Checked(chkSaveRpt)) {
    ShowAll({&lblRptFile, &txtRptFile, &chkSavePlot, &lblPlotFile, &txtPlotfile}, false);
    return;
  }
  // chkDWLOC_Click clears chkSaveRpt in the same way, so ticking one output drops the other. Both
  // use chkSavePlot and its label, so each of them sets the caption to its own extension and
  // starts the plot choice afresh.
  chkDWLOC.SetValue(ui::vbUnchecked);
  chkSavePlot.SetVisible(true);
  chkSavePlot.SetValue(ui::vbUnchecked);
  lblPlotFile.SetCaption("File Name (*.PLT)");
  // A batch entry's report name comes from the batch file.
  const bool batch = context_.options.g_BatchRun != 0;
  lblRptFile.SetVisible(!batch);
  txtRptFile.SetVisible(!batch);
  if (!batch) FocusIfPossible(txtRptFile);
}

void frmAcute::chkSavePlot_Click() {
  // In a batch run the plot can still be ticked, but no name is asked for.
  const bool named = Checked(chkSavePlot) && context_.options.g_BatchRun == 0;
  lblPlotFile.SetVisible(named);
  txtPlotfile.SetVisible(named);
  if (named) FocusIfPossible(txtPlotfile);
}

void frmAcute::chkDWLOC_Click() {
  if (!Checked(chkDWLOC)) {
    lblDWLOC.SetVisible(false);
    txtDWLOC.SetVisible(false);
    fraCEC.SetVisible(true);
    ShowAll({&chkSavePlot, &lblPlotFile, &txtPlotfile}, false);
    return;
  }
  // DWLOC output stands alone: it drops the CEC file and the report, and hides the CEC frame until
  // chkDWLOC is unticked.
  chkSaveCEC.SetValue(ui::vbUnchecked);
  chkSaveRpt.SetValue(ui::vbUnchecked);
  chkSavePlot.SetVisible(true);
  chkSavePlot.SetValue(ui::vbUnchecked);
  lblPlotFile.SetCaption("File Name (*.DWP)");
  fraCEC.SetVisible(false);
  // The return comes after the exclusions above, so a batch run gets those too and skips only the
  // name box.
  if (context_.options.g_BatchRun != 0) return;
  lblDWLOC.SetVisible(true);
  txtDWLOC.SetVisible(true);
  FocusIfPossible(txtDWLOC);
}

void frmAcute::chkSaveCEC_Click() {
  if (!Checked(chkSaveCEC)) {
    ShowAll({&lblCECFlName, &txtCECFlName, &lblNrecords, &txtNRecords, &lblMinPerc, &txtMinPerc, &chkExcel,
             &chkCumulative, &chkSurpress, &lblLowPctl, &lblHighPctl, &cmbLowPctl, &cmbHighPctl, &cmdRepeatCEC},
            false);
    // Hiding chkCumulative above leaves its value alone, so it is disabled and unticked here.
    chkCumulative.SetEnabled(false);
    chkCumulative.SetValue(ui::vbUnchecked);
    ShowAll({&cmdCumCECHelp, &fraCECBase, &txtLowExpAmt, &txtHighExpAmt}, false);
    return;
  }
  ShowAll({&lblCECFlName, &txtCECFlName, &lblNrecords, &txtNRecords, &lblMinPerc, &txtMinPerc, &chkSurpress,
           &chkCumulative},
          true);
  FocusIfPossible(txtCECFlName);
  ShowAll({&lblLowPctl, &cmdCumCECHelp, &chkExcel}, true);
  chkExcel.SetEnabled(true);
  // The repeat button needs results to work from, so it appears only when g_CecAvailable is set.
  if (context_.options.g_CecAvailable != 0) cmdRepeatCEC.SetVisible(true);
  lblHighPctl.SetVisible(true);
  ApplyCumulativeRule();
  fraCECBase.SetVisible(true);
  // The percentile lists and the amount boxes stand in for each other, so one pair is shown and
  // the other hidden. Percentiles are the fallback: unless optExpAmt is already chosen,
  // optPercentile is selected.
  if (optExpAmt.Value()) {
    ShowAll({&txtLowExpAmt, &txtHighExpAmt}, true);
    ShowAll({&cmbLowPctl, &cmbHighPctl}, false);
  } else {
    optPercentile.SetValue(true);
    ShowAll({&cmbLowPctl, &cmbHighPctl}, true);
    ShowAll({&txtLowExpAmt, &txtHighExpAmt}, false);
  }
}

void frmAcute::optPercentile_Click() {
  lblLowPctl.SetCaption("Low Percentile");
  lblHighPctl.SetCaption("High Percentile");
  ShowAll({&cmbLowPctl, &cmbHighPctl}, true);
  ShowAll({&txtLowExpAmt, &txtHighExpAmt}, false);
}

void frmAcute::optExpAmt_Click() {
  lblLowPctl.SetCaption("Low Exposure Amt");
  lblHighPctl.SetCaption("High Exposure Amt");
  ShowAll({&cmbLowPctl, &cmbHighPctl}, false);
  for (ui::TextBox* box : {&txtLowExpAmt, &txtHighExpAmt}) {
    box->SetVisible(true);
    box->SetTop(1560);
  }
}

void frmAcute::chkExcel_Click() {
  const bool excel = Checked(chkExcel);
  const std::string name = WithCecExtension(txtCECFlName.Text(), excel);
  lblCECFlName.SetCaption(excel ? "File Name (*.CSV)" : "File Name (*.CEC)");
  // The name already typed is changed together with the caption. WithWantedExtension passes the
  // same tick to WithCecExtension when the box is left, so both paths apply one rule.
  txtCECFlName.SetText(name);
}

// Needs CumulativeRdfs at 1 and both chkMonteCarlo and chkSaveCEC ticked. When all three hold, the
// box is only enabled and a tick already there is kept; when one fails, the tick is removed too.
// Both click handlers call this after their own change, as either can alter the outcome.
void frmAcute::ApplyCumulativeRule() {
  const bool cumulative = CumulativeRdfs == 1 && Checked(chkMonteCarlo) && Checked(chkSaveCEC);
  chkCumulative.SetEnabled(cumulative);
  if (!cumulative) chkCumulative.SetValue(ui::vbUnchecked);
}

// ------------------------------------------------------------------ leaving checks

void frmAcute::txtIterations_LostFocus() {
  if (BlankOrWithin(txtIterations.Text(), 1, 5000)) return;
  MsgBox("Number of iterations must be 1-5000.", ui::vbInformation, "Warning");
  FocusIfPossible(txtIterations);
}

void frmAcute::txtSeed_LostFocus() {
  if (BlankOrWithin(txtSeed.Text(), 0, 32000)) return;
  MsgBox("Seed Number must be 0-32000.", ui::vbInformation, "Warning");
  FocusIfPossible(txtSeed);
}

void frmAcute::txtNRecords_LostFocus() {
  const double records = numtext::LeadingNumber(txtNRecords.Text());
  // Unlike the boxes that use BlankOrWithin, this one has no exemption for blank text: whatever
  // number is read must lie within 1 to 40000.
  if (records >= 1 && records <= 40000) return;
  MsgBox(kCecRecordsMessage, ui::vbInformation, "CEC Setup");
  FocusIfPossible(txtNRecords);
}

void frmAcute::txtMinPerc_LostFocus() {
  // After a refusal the person may leave the box once without being asked
  // again.
  if (MinPercentSkipOnce == 1) {
    MinPercentSkipOnce = 0;
    return;
  }
  if (BlankOrWithin(txtMinPerc.Text(), 0.1, 50)) return;
  MsgBox("When generating a CEC file, you must specify a minimum exposure contribution for individual ingredient and "
         "foodform combination of between .1 and 50%.",
         ui::vbInformation, "Warning");
  // With 60 typed, the first leave shows the message and sets this flag, the second passes
  // silently and clears it, and the third asks again.
  MinPercentSkipOnce = 1;
  FocusIfPossible(txtMinPerc);
}

void frmAcute::txtMOE_LostFocus() {
  // A blank box leaves the value in the residue tables as it was instead of overwriting it.
  // txtMOE2_LostFocus does the same for g_ARfD.
  if (strings::Trim(txtMOE.Text()).empty()) return;
  context_.residue.tables.g_AcuteNoel = static_cast<float>(numtext::LeadingNumber(txtMOE.Text()));
}

void frmAcute::txtMOE2_LostFocus() {
  if (strings::Trim(txtMOE2.Text()).empty()) return;
  context_.residue.tables.g_ARfD = static_cast<float>(numtext::LeadingNumber(txtMOE2.Text()));
}

void frmAcute::txtRptFile_LostFocus() { CheckBareName(txtRptFile, ReportFileName, "report"); }
void frmAcute::txtPlotfile_LostFocus() { CheckBareName(txtPlotfile, PlotFileName, "plot"); }
// Shares ReportFileName with txtRptFile, which works because chkSaveRpt and chkDWLOC clear each
// other.
void frmAcute::txtDWLOC_LostFocus() { CheckBareName(txtDWLOC, ReportFileName, "report"); }
void frmAcute::txtCECFlName_LostFocus() {
  // Leaving the CEC name box ends the one free pass, so the next leave of txtMinPerc is checked
  // again.
  MinPercentSkipOnce = 0;
  CheckBareName(txtCECFlName, CecFileName, "CEC");
}

void frmAcute::CheckBareName(ui::TextBox& box, std::string& lastName, const char* kind) {
  const std::string name = strings::Trim(box.Text());
  if (name.empty()) return;
  // Stored before the check, so lastName also holds a refused name, and holds an accepted one as
  // typed, before any extension is added.
  lastName = name;
  if (const std::string refusal = BareNameRefusal(name, kind); !refusal.empty()) {
    MsgBox(refusal, ui::vbInformation,
           name.find_first_of(":\\") != std::string::npos ? "PELQ-VIVU Acute Module" : "Illegal filename");
    FocusIfPossible(box);
    return;
  }
  box.SetText(WithWantedExtension(box, name));
}

// The box is recognised by its address, so it must be the form's own control and not a copy. What
// falls past the first three tests is the plot box, whose extension depends on the output it
// belongs to: .PLT with a report, otherwise .DWP.
std::string frmAcute::WithWantedExtension(const ui::TextBox& box, std::string name) const {
  if (&box == &txtRptFile) return WithExtension(name, ".AC8", "");
  if (&box == &txtDWLOC) return WithExtension(name, ".DWL", "");
  if (&box == &txtCECFlName) return WithCecExtension(name, Checked(chkExcel));
  if (Checked(chkSaveRpt)) return WithExtension(name, ".PLT", ".DWP");
  if (Checked(chkSavePlot)) return WithExtension(name, ".DWP", ".PLT");
  return name;
}

void frmAcute::cmbLowPctl_LostFocus() {
  float high = PercentileOfText(cmbHighPctl.Text());
  const float low = PercentileOfText(cmbLowPctl.Text());
  // A high value that no longer lies above the new low one is raised to the top: low 99 with high
  // 97 gives high 100.
  if (high <= low) high = 100;
  if (low < 95) {
    MsgBox("Low Percentile for CEC records cannot be less than 95%.)", ui::vbInformation, "CEC Low Percentile");
    FocusIfPossible(cmbLowPctl);
    return;
  }
  // The high list depends on the low value and is rebuilt from it. The high value was read before
  // this, so it can be put back as text once the list is filled.
  cmbHighPctl.Clear();
  for (const std::string& item : HighPercentileEntries(low)) cmbHighPctl.AddItem(item);
  cmbHighPctl.SetText(numtext::ShortText(high) + "%");
}

void frmAcute::cmbHighPctl_LostFocus() {
  const float high = PercentileOfText(cmbHighPctl.Text());
  // The low value may be exactly 95 and the high one must lie above it, so 95 itself is refused
  // here.
  if (high <= 95) {
    MsgBox("High Percentile for CEC records must be greater than 95%.)", ui::vbInformation, "CEC High Percentile");
    FocusIfPossible(cmbHighPctl);
    return;
  }
  // Equal values are refused too: 99 and 99 leave no range between them.
  if (high <= PercentileOfText(cmbLowPctl.Text())) {
    MsgBox("High Percentile for CEC records cannot be equal to or less than the Low Percentile.)", ui::vbInformation,
           "CEC Low Percentile");
    FocusIfPossible(cmbLowPctl);
  }
}

}  // namespace acute
