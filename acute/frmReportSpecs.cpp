/*
 * Loads the saved report specifications into the boxes, keeps the ticks consistent while the user
 * edits, and writes them back on Save. The constructor ties the buttons and the boxes that need it
 * to their handlers, Design lays the controls out and Form_Load fills them. The AcuteReportSpecs
 * object belongs to the caller: Form_Load has ReadReportSpecs fill it, and cmdSave_Click copies
 * the boxes into it before WriteReportSpecs stores it. The loading_ flag keeps the percentile
 * handler quiet while code, not the user, sets the ticks.
 */
#include "acute/frmReportSpecs.h"

#include "acute/inputs/ReportSpecs.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace acute {
namespace {

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }
int16_t Flag(bool on) { return on ? ui::vbChecked : ui::vbUnchecked; }

}  // namespace

frmReportSpecs::frmReportSpecs(ui::Host& host, AcuteReportSpecs& specs)
    : ui::Form(host, "frmReportSpecs"), specs_(specs) {
  chkSpecMinPerc.Click = [this] { chkSpecMinPerc_Click(); };
  // One handler serves the seven boxes. Each lambda holds its own box and asks it for its index at
  // click time, which tells chkSumPerc_Click which tick to take back.
  chkSumPerc.SetHandlers([this](ui::CheckBox& box) {
    box.Click = [this, &box] { chkSumPerc_Click(box.Index()); };
  });
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdCancel.Click = [this] { Unload(); };
}

void frmReportSpecs::Design() {
  SetCaption("Acute Report Specifications");
  SetWidth(8805);
  SetHeight(3810);
  lblNote.SetWordWrap(true);
  lblNote.Move(120, 120, 8415, 855);
  ui::Place(chkUsers, "Report User Distribution", 120, 1080, 3375, 255);
  ui::Place(chkPerCapita, "Report Per Capita Distribution ", 120, 1380, 3375, 255);
  ui::Place(chkHeaderAll, "Header and page numbers on report ", 120, 1680, 3375, 255);
  ui::Place(chkSpecMinPerc, "Specify Minimum Percent Contribution in CEC Report (0-50%)", 120, 1980, 3375, 435);
  txtMinPerc.Move(600, 2460, 735, 285);
  ui::Place(lblPerc, "%", 1400, 2490, 255, 255);
  ui::Place(fraSummaryPerc, "Select 3 Percentiles for Exposure Summary", 3720, 1080, 4815, 1335);
  const char* const captions[] = {"90%", "95%", "97.5%", "99%", "99.5%", "99.75", "99.9%"};
  // Four boxes to a row: box 6 gets column 6 % 4 = 2 and row 6 / 4 = 1, so it stands at 120 + 2 *
  // 1150 = 2420 across and 300 + 420 = 720 down.
  for (int16_t i = 0; i < 7; ++i) {
    ui::Place(chkSumPerc(i), captions[i], 120 + (i % 4) * 1150, 300 + (i / 4) * 420, 1000, 255);
  }
  ui::Place(cmdHelp, "More Info", 3720, 2700, 1335, 375);
  ui::Place(cmdSave, "Save/Exit", 5400, 2700, 1335, 375);
  ui::Place(cmdCancel, "Cancel", 7080, 2700, 1335, 375);
}

void frmReportSpecs::Form_Load() {
  lblNote.SetCaption(
      "This is a new feature in PELQ Acute. In past versions of PELQ Acute both per capita and user means and "
      "distributions were reported, along with summary statistics for the 95th, 99th, and 99.9th percentiles. Now you "
      "can specify more precisely the reporting features that you wish to see. Your specifications will be saved and "
      "used for all of your PELQ Acute reports until you change them here. ");
  loading_ = true;
  // With no saved file the defaults go into the boxes alone; specs_ keeps what it held until the
  // user saves. Boxes 1, 3 and 6 carry the captions 95%, 99% and 99.9%.
  if (!files::FileExists(kReportSpecsFileName)) {
    for (ui::CheckBox* box : {&chkPerCapita, &chkUsers, &chkHeaderAll}) box->SetValue(ui::vbChecked);
    chkSpecMinPerc.SetValue(ui::vbUnchecked);
    chkSpecMinPerc_Click();
    txtMinPerc.SetText("0");
    for (int16_t i : {1, 3, 6}) chkSumPerc(i).SetValue(ui::vbChecked);
    loading_ = false;
    return;
  }
  // A failed read does not end the load: the boxes are filled from what specs_ holds by then, and
  // the message waits until the window is set up.
  const files::Status read = ReadReportSpecs(specs_);
  chkUsers.SetValue(Flag(specs_.g_ReportUsers != 0));
  chkPerCapita.SetValue(Flag(specs_.g_ReportPerCapita != 0));
  chkHeaderAll.SetValue(Flag(specs_.g_HeaderAndPageNumbers != 0));
  // No flag of its own is kept for this box: 0 means no minimum, and a value above 0 ticks it. The
  // value is a fraction, so 0.05 is shown as 5.
  const bool minimum = specs_.g_MinPercentContribution > 0;
  chkSpecMinPerc.SetValue(Flag(minimum));
  // Called directly so that the text box and the percent sign match the tick whether or not
  // setting it raised Click.
  chkSpecMinPerc_Click();
  if (minimum) txtMinPerc.SetText(numtext::ShortText(specs_.g_MinPercentContribution * 100));
  // The indices were checked when they were read: a read that failed stops
  // before the one that is not an index.
  for (int16_t index : {specs_.g_SummaryPctl1, specs_.g_SummaryPctl2, specs_.g_SummaryPctl3})
    if (index >= 0 && index <= 6) chkSumPerc(index).SetValue(ui::vbChecked);
  loading_ = false;
  // The reader's words name the line and the rule that the file breaks.
  if (!read.ok()) MsgBox("Error reading file AcutSpec.txt\r\n" + read.message() + ".");
}

void frmReportSpecs::chkSpecMinPerc_Click() {
  const bool shown = Checked(chkSpecMinPerc);
  // Unticking discards the typed percentage, so ticking again starts from 0, which cmdSave_Click
  // refuses until a new number is typed.
  if (!shown) txtMinPerc.SetText("0");
  txtMinPerc.SetVisible(shown);
  lblPerc.SetVisible(shown);
}

void frmReportSpecs::chkSumPerc_Click(int16_t index) {
  if (loading_) return;
  int checked = 0;
  for (const ui::CheckBox* box : chkSumPerc.elements()) checked += Checked(*box) ? 1 : 0;
  if (checked < 4) return;
  // The box just clicked is the one that made four, so the earlier three choices stand. Should
  // this SetValue raise Click again, the count is back to 3 and the handler returns before the
  // message.
  chkSumPerc(index).SetValue(ui::vbUnchecked);
  MsgBox("You cannot check more than 3 percentiles", ui::vbInformation, "Specify Summary Percentiles");
}

void frmReportSpecs::cmdHelp_Click() {
  MsgBox("The 'Minimum Percent Contribution in CEC Report' here refers to the percentile cut-off point on the list of "
         "foods/foodforms, included at the top of the CEC report, that shows the contribution of each food/foodform in "
         "the residue file to exposures in the range of interest specified by the user.\r\n\r\n"
         "It differs from the Minimum Individual Exposure Contribution by Food/Foodform specified when setting up the "
         "CEC Generator specification, which is only applied to exposure amounts computed at the individual "
         "level.\r\n\r\n"
         "If 0 is used all foods/foodforms which contributed to exposure in the critical range will be included in the "
         "list, along with the percent of contribution.",
         ui::vbOKOnly, "More Information related to Minimum Percent Contribution ");
}

void frmReportSpecs::cmdSave_Click() {
  if (!Checked(chkUsers) && !Checked(chkPerCapita)) {
    MsgBox("Either User Distribution or Per Capita Distribution must be checked.", ui::vbInformation,
           "Acute Report Formatting");
    return;
  }
  specs_.g_ReportUsers = Checked(chkUsers) ? 1 : 0;
  specs_.g_ReportPerCapita = Checked(chkPerCapita) ? 1 : 0;
  specs_.g_HeaderAndPageNumbers = Checked(chkHeaderAll) ? 1 : 0;
  specs_.g_MinPercentContribution = 0;
  if (Checked(chkSpecMinPerc)) {
    const double percent = numtext::LeadingNumber(txtMinPerc.Text());
    // The negated test refuses a value that is not a number along with 0 and negative ones.
    if (!(percent > 0)) {
      MsgBox("Minimum Percent Contribution for CEC reports must be greater than 0.", ui::vbInformation, "CEC Report");
      return;
    }
    // Exactly 50 is still accepted. The percentage is then kept as a fraction, 2.5 as 0.025, which
    // Form_Load multiplies by 100 again.
    if (percent > 50) {
      MsgBox("Minimum Percent Contribution for CEC reports cannot be greater than 50%.", ui::vbInformation,
             "CEC Report");
      return;
    }
    specs_.g_MinPercentContribution = static_cast<float>(percent / 100);
  }
  std::vector<int16_t> chosen;
  for (const ui::CheckBox* box : chkSumPerc.elements())
    if (Checked(*box)) chosen.push_back(box->Index());
  // The click handler stops a fourth tick but lets the user leave fewer than three; the
  // assignments below need three elements.
  if (chosen.size() != 3) {
    MsgBox("You must specify exactly 3 exposure percentiles for the Acute summary reports.", ui::vbInformation,
           "Acute Report Formatting");
    return;
  }
  specs_.g_SummaryPctl1 = chosen[0];
  specs_.g_SummaryPctl2 = chosen[1];
  specs_.g_SummaryPctl3 = chosen[2];
  // A failed write is reported, but the window closes all the same and the choices stay in specs_.
  if (!WriteReportSpecs(specs_).ok()) MsgBox("Error writing Report Specs to File AcutSpec.txt");
  Unload();
}

}  // namespace acute
