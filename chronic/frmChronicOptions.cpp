// The main window's options: the endpoint interlocks, the commodity
// options, the checks of the value and report name boxes, Clear Form, and
// checkstart, which turns the window into the run options.
#include <optional>

#include "chronic/ChronicContext.h"
#include "chronic/frmChronic.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace chronic {

namespace {

// The click handlers keep the check boxes in combinations that a run can use and show or hide the
// controls that depend on them. They store no run options: the window itself holds the choices
// until checkstart reads them through the Take methods. Each of those either stops the run or
// passes on its part, the report path through a parameter and the rest through context_.run. The
// analysis chosen by the report kind starts after all four have agreed.
bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

// A value box reads as the number its text begins with.
float BoxValue(const ui::TextBox& box) { return static_cast<float>(numtext::LeadingNumber(box.Text())); }

bool ContainsAny(const std::string& text, const char* characters) {
  return text.find_first_of(characters) != std::string::npos;
}

// The report path with the report kind's extension: the other kind's
// extension is replaced, any other name gets it added.
std::string WithReportExtension(std::string path, int16_t reportKind) {
  // For a chronic run "run1" and "run1.CC8" both become "run1.CH8", while "run1.txt" becomes
  // "run1.txt.CH8". One typed name can thus serve both report kinds without the files colliding.
  const char* own = reportKind == 1 ? ".CH8" : ".CC8";
  const char* other = reportKind == 1 ? ".CC8" : ".CH8";
  if (files::HasExtension(path, own)) return path;
  if (files::HasExtension(path, other)) return files::ReplaceExtension(path, own);
  return path + own;
}

}  // namespace

// ------------------------------------------------------------ interlocks

void frmChronic::chkMOE1_Click() {
  if (!Checked(chkMOE1)) return;
  chkMOE3.SetValue(ui::vbUnchecked);
  txtMOE1.SetFocus();
}

// PAD depends on RfD: clearing this box clears PAD, and chkMOE4_Click checks this one in return.
// Without the pairing TakeEndpoints could meet PAD without RfD, which none of its codes expresses.
void frmChronic::chkMOE2_Click() {
  if (!Checked(chkMOE2)) {
    chkMOE4.SetValue(ui::vbUnchecked);
    return;
  }
  chkMOE3.SetValue(ui::vbUnchecked);
  txtMOE2.SetFocus();
}

// Q* stands alone: checking it clears the other three, and each of them clears it when checked.
// TakeEndpoints can therefore take Q* as what remains when neither NOEL nor RfD is checked.
void frmChronic::chkMOE3_Click() {
  if (!Checked(chkMOE3)) return;
  chkMOE1.SetValue(ui::vbUnchecked);
  chkMOE2.SetValue(ui::vbUnchecked);
  chkMOE4.SetValue(ui::vbUnchecked);
  txtMOE3.SetFocus();
}

void frmChronic::chkMOE4_Click() {
  if (!Checked(chkMOE4)) {
    cmdPAD.SetVisible(false);
    return;
  }
  // PAD brings in RfD because it is coded as a variant of it: R becomes P, and NR becomes NP.
  chkMOE3.SetValue(ui::vbUnchecked);
  chkMOE2.SetValue(ui::vbChecked);
  cmdPAD.SetVisible(true);
  cmdPAD.SetFocus();
}

void frmChronic::ShowCriticalFields(bool shown) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&lblCrit1, &lblCrit2, &lblCrit3, &txtCrit1, &txtCrit2,
                                                                  &lineCrit1, &lineCrit2, &lineCrit3})
    control->SetVisible(shown);
}

// The commodity menu and the population frame serve both commodity options, so unchecking one
// takes them away only when the other is unchecked too. The menu also waits for an open residue
// file; the frame does not.
void frmChronic::chkComplete_Click() {
  if (Checked(chkComplete)) {
    if (context_.residue.g_ResidueFileOpen == 1) mnuCommodity.SetEnabled(true);
    frmSubPop.SetVisible(true);
  } else if (!Checked(chkCritical)) {
    mnuCommodity.SetEnabled(false);
    frmSubPop.SetVisible(false);
  }
}

void frmChronic::chkCritical_Click() {
  if (Checked(chkCritical)) {
    if (context_.residue.g_ResidueFileOpen == 1) mnuCommodity.SetEnabled(true);
    frmSubPop.SetVisible(true);
    ShowCriticalFields(true);
    return;
  }
  if (!Checked(chkComplete)) {
    mnuCommodity.SetEnabled(false);
    frmSubPop.SetVisible(false);
  }
  ShowCriticalFields(false);
}

void frmChronic::chkSaveRpt_Click() {
  const bool save = Checked(chkSaveRpt);
  lblRptFile.SetVisible(save);
  txtRptFile.SetVisible(save);
  if (save) txtRptFile.SetFocus();
}

// ------------------------------------------------------------ box checks

void frmChronic::CheckValueBox(ui::TextBox& box, const char* message) {
  const std::string text = strings::Trim(box.Text());
  // An empty box passes, because only a checked endpoint needs a value and TakeEndpoints tests
  // that.
  if (text.empty() || numtext::IsNumeric(text)) return;
  MsgBox(message, ui::vbInformation, "Chronic Analysis");
  box.SetFocus();
}

void frmChronic::CheckReportName() {
  const std::string name = strings::Trim(txtRptFile.Text());
  if (name.empty()) return;
  if (ContainsAny(name, ":\\")) {
    MsgBox("Do not include a path with the report filename (or do not use the characters \\ or : in the filename).",
           ui::vbOKOnly, "PELQ Acute Module");
  } else if (!RefuseIllegalReportName(name)) {
    return;
  }
  txtRptFile.SetFocus();
}

bool frmChronic::RefuseIllegalReportName(const std::string& name) {
  // Colon and backslash are not in this set, so that TakeReportPath can accept a full path;
  // CheckReportName refuses them itself.
  if (!ContainsAny(name, "?*/<>|\"")) return false;
  MsgBox("Illegal character in filename " + name + "  Do not use the following characters: ?*/<>|\"", ui::vbOKOnly,
         "Illegal filename");
  return true;
}

// ------------------------------------------------------------ buttons

void frmChronic::cmdClear_Click() {
  if (MsgBox("Are you sure you want to clear this form? Note: Use File/Close to clear residue file name and "
             "information.",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") != ui::vbYes)
    return;
  for (ui::CheckBox* box : chkStandard.elements()) box->SetValue(ui::vbUnchecked);
  for (ui::CheckBox* box : {&chkMOE1, &chkMOE2, &chkMOE3}) box->SetValue(ui::vbUnchecked);
  for (ui::TextBox* box : {&txtMOE1, &txtMOE2, &txtMOE3, &txtComment, &txtRptFile}) box->SetText("");
  for (ui::CheckBox* box : {&chkSecondAdj, &chkCritical, &chkComplete, &chkSaveRpt}) box->SetValue(ui::vbUnchecked);
}

void frmChronic::cmdPAD_Click() { context_.padForm.Show(ui::vbModal); }

// ------------------------------------------------------------ checkstart

bool frmChronic::Refuse(const std::string& message, const std::string& title, ui::Control* focus) {
  MsgBox(message, ui::vbInformation, title);
  // The focus may be null, as when checkstart has no box to point at, and a control that cannot
  // take it now is passed over.
  if (focus != nullptr && focus->CanTakeFocus()) focus->SetFocus();
  return false;
}

bool frmChronic::TakeReportPath(int16_t reportKind, std::string& path) {
  // An empty path with a true result means that no copy was asked for; the run methods then
  // display the report instead.
  path.clear();
  if (!Checked(chkSaveRpt)) return true;
  const std::string name = strings::Trim(txtRptFile.Text());
  if (name.empty())
    return Refuse("If you want Chronic reports to be saved to a file, you must specify a valid file name (without "
                  "path or extension).",
                  "Warning", &txtRptFile);
  // A run started without leaving the box (from the menu) has not had the
  // box's check.  A path stays allowed here: it names where the report goes.
  if (RefuseIllegalReportName(name)) {
    txtRptFile.SetFocus();
    return false;
  }
  // Reports go beside the residue file unless the name says where.
  path = WithReportExtension(
      files::IsFullPath(name) ? name : files::JoinPath(context_.setup.g_ResidueFolder, name), reportKind);
  if (!files::FileExists(path)) return true;
  const ui::MsgBoxResult answer =
      MsgBox("Report file " + path + " already exists. Do you want to write over this file?", ui::vbYesNoCancel,
             "PELQ-VIVU Chronic Module");
  // No and Cancel both stop the run, but No also returns to the name box for another name.
  if (answer == ui::vbNo) txtRptFile.SetFocus();
  return answer == ui::vbYes;
}

bool frmChronic::TakeEndpoints() {
  const char* const title = "Chronic Analysis";
  // All tests come before the first store, so a refusal here leaves the run options untouched.
  if (Checked(chkMOE1) && BoxValue(txtMOE1) <= 0)
    return Refuse("NOEL is checked but value is not specified.", title, &txtMOE1);
  if (Checked(chkMOE2) && BoxValue(txtMOE2) <= 0)
    return Refuse("RfD is checked but value is not specified.", title, &txtMOE2);
  if (Checked(chkMOE3) && BoxValue(txtMOE3) <= 0)
    return Refuse("Q* is checked but value is not specified.", title, &txtMOE3);
  const common::PadTable& pad = context_.pad;
  if (Checked(chkMOE4)) {
    bool any = false;
    // A negative first population is raised to 0 before the conversion to size_t; -1 would
    // otherwise become a huge index and the loop would end without looking at any value.
    for (size_t p = static_cast<size_t>(std::max<int>(pad.g_PadFirstPopulation, 0)); p < pad.g_PadValue.size(); ++p)
      any = any || pad.g_PadValue[p] != 0;
    if (!any)
      return Refuse("PAD is checked but no PAD values are entered. Use Edit PAD button to show PAD data entry form.",
                    "No PAD values available", &cmdPAD);
  }
  // PAD is absent from this test: it does not count as an endpoint without the RfD it goes with.
  if (!Checked(chkMOE1) && !Checked(chkMOE2) && !Checked(chkMOE3))
    return Refuse("At least one toxicology endpoint must be checked and have a value greater than zero.", "Warning",
                  &txtMOE1);

  ChronicRunOptions& run = context_.run;
  const bool noel = Checked(chkMOE1), rfd = Checked(chkMOE2), padUsed = Checked(chkMOE4);
  run.g_ChronicNoel = run.g_ChronicRfD = run.g_QStar = 0;
  if (noel) run.g_ChronicNoel = BoxValue(txtMOE1);
  if (rfd) run.g_ChronicRfD = BoxValue(txtMOE2);
  // NOEL 10 with RfD 0.5 gives NR, or NP with PAD checked; RfD alone gives R or P. The RfD value
  // is stored even when PAD is used.
  if (noel && rfd) {
    run.g_EndpointCode = padUsed ? "NP" : "NR";
  } else if (rfd) {
    run.g_EndpointCode = padUsed ? "P" : "R";
  } else if (noel) {
    run.g_EndpointCode = "N";
  } else {
    run.g_EndpointCode = "Q";
    run.g_QStar = BoxValue(txtMOE3);
  }
  run.g_UseSecondAdjustment = Checked(chkSecondAdj);
  return true;
}

bool frmChronic::TakeCriticalPercents() {
  if (!Checked(chkCritical)) return true;
  const char* const food = "Please enter a valid critical value for Foods/Foodforms";
  const char* const groups = "Please enter a valid critical value for Crop Groups";
  const char* const title = "Chronic Analysis";
  if (!numtext::IsNumeric(strings::Trim(txtCrit1.Text()))) return Refuse(food, title, &txtCrit1);
  if (!numtext::IsNumeric(strings::Trim(txtCrit2.Text()))) return Refuse(groups, title, &txtCrit2);
  const float foodPercent = BoxValue(txtCrit1), groupPercent = BoxValue(txtCrit2);
  // The limits themselves are allowed: 0.1 and 99 pass, 0.05 and 99.5 are refused.
  if (foodPercent < 0.1f || foodPercent > 99) return Refuse(food, title, &txtCrit1);
  if (groupPercent < 0.1f || groupPercent > 99) return Refuse(groups, title, &txtCrit2);
  context_.run.g_CriticalFoodPercent = foodPercent;
  context_.run.g_CriticalCropGroupPercent = groupPercent;
  return true;
}

bool frmChronic::TakePopulationCodes(int16_t reportKind) {
  std::vector<std::string>& codes = context_.run.g_PopulationAnalysisCode;
  // Emptying every entry keeps codes of an earlier commodity run out of this one, and a chronic
  // run leaves them all empty.
  codes.assign(static_cast<size_t>(context_.support.g_NStdPopulations) + 1, "");
  if (reportKind != 2) return true;
  const char* code = Checked(chkComplete) ? (Checked(chkCritical) ? "C" : "A") : "B";
  bool any = false;
  for (ui::CheckBox* box : chkStandard.elements()) {
    // The box with index 0 fills entry 1, and entry 0 stays empty. A box whose entry would lie
    // past the end is skipped.
    const size_t p = static_cast<size_t>(box->Index()) + 1;
    if (!Checked(*box) || p >= codes.size()) continue;
    codes[p] = code;
    any = true;
  }
  if (!any)
    return Refuse("You must check at least one population before you perform a commodity analysis", "Chronic Analysis",
                  chkStandard.Exists(1) ? &chkStandard(1) : &chkStandard(0));
  return true;
}

void frmChronic::checkstart(int16_t reportKind) {
  if (context_.residue.g_ResidueFileOpen != 1) {
    Refuse("You must open a residue file before you can begin the analysis.", "Warning", nullptr);
    return;
  }
  std::string path;
  // The chain stops at the first check that fails, so later ones raise no further messages. The
  // path comes first, which means an overwrite question is answered before the endpoints are
  // looked at.
  if (!TakeReportPath(reportKind, path) || !TakeEndpoints() || !TakeCriticalPercents() ||
      !TakePopulationCodes(reportKind))
    return;
  context_.run.g_RunComment = strings::Trim(txtComment.Text());
  if (reportKind == 1) {
    RunChronicAnalysis(path);
  } else {
    RunCommodityAnalysis(path);
  }
}

}  // namespace chronic
