/*
 * Collects the name of the CEC report and the two boundaries that select which exposures it
 * covers. The chosen option decides how the two boundary boxes are read: as percentiles or as
 * exposures. Each box is checked when the person leaves it, and the boundaries once more on OK,
 * because the first checks let a blank box pass. Both ways out hide the window and hand control
 * back to the settings window, where Cancel also unticks the CEC box.
 */
#include "calendar/setup/frmCEC.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace calendar {
namespace {

constexpr const char* kIllegalEntry = "Illegal entry";

// The focus checks and the OK check read the boxes through this one function, so they judge the
// same number for the same text.
double Value(const ui::TextBox& box) { return numtext::LeadingNumber(box.Text()); }

}  // namespace

frmCEC::frmCEC(AnalysisSetUp& setUp) : ui::Form(setUp.host, "frmCEC"), s_(setUp) {
  optPctlBounds.Click = [this] { optPctlBounds_Click(); };
  optExpBounds.Click = [this] { optExpBounds_Click(); };
  txtCECFlName.LostFocus = [this] { txtCECFlName_LostFocus(); };
  txtCECFlName.KeyPress = [this](int16_t& KeyAscii) {
    // 13 is the Enter key: it checks and completes the name just as leaving the box does.
    if (KeyAscii == 13) txtCECFlName_LostFocus();
  };
  txtLowPctl.LostFocus = [this] { txtLowPctl_LostFocus(); };
  txtHighPctl.LostFocus = [this] { txtHighPctl_LostFocus(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cndCancel.Click = [this] { cndCancel_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

void frmCEC::Design() {
  SetCaption("Sorvane CEC Report Set Up");
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetWidth(6135);
  SetHeight(4380);
  SetStartUpPosition(ui::vbStartUpOwner);
  ui::Place(lblCECFile, "CEC file name:      (*.CEC)", 240, 240, 2055, 255);
  txtCECFlName.Move(2400, 210, 2535, 285);
  ui::Place(Frame1, "CEC Boundaries", 240, 720, 5535, 2415);
  ui::Place(optPctlBounds, "Percentile Boundaries (2 pass)", 120, 240, 2595, 255);
  ui::Place(optExpBounds, "Exposure Boundaries (1 pass)", 2835, 240, 2535, 255);
  lblLowPctl.Move(120, 600, 1935, 255);
  txtLowPctl.Move(2160, 570, 1095, 285);
  lblHighPctl.Move(120, 960, 1935, 255);
  txtHighPctl.Move(2160, 930, 1095, 285);
  lblWarning.Move(120, 1320, 5295, 975);
  lblWarning.SetWordWrap(true);
  ui::Place(cmdExit, "Ok / E&xit", 240, 3300, 1575, 435);
  ui::Place(cndCancel, "&Cancel CEC", 2160, 3300, 1575, 435);
  ui::Place(Command1, "&Help", 4080, 3300, 1575, 435);
}

// The percentile option is the starting choice. Its handler is called directly because the
// captions and the warning have no text until one of the two option handlers has run.
void frmCEC::Form_Load() {
  optPctlBounds.SetValue(true);
  optPctlBounds_Click();  // also when the option was already selected by design
}

// Changes the wording alone. Numbers already typed stay in the boxes and are from now on judged as
// percentiles, so an earlier exposure of 0.5 fails the next check of the low box.
void frmCEC::optPctlBounds_Click() {
  lblLowPctl.SetCaption("Low Percentile (95-99.9)");
  lblHighPctl.SetCaption("High Percentile (> Low%)");
  lblWarning.SetCaption(
      "Warning! If you use 'percentile boundaries' the analysis will take twice as long a Sorvane analysis without "
      "CEC. Thus you may want to reduce the number of iterations that you make for this analysis to reduce the "
      "computation time.");
}

// The reverse switch: a 95 typed as a percentile stays and now counts as an exposure of 95, which
// passes the check for a value above zero.
void frmCEC::optExpBounds_Click() {
  lblLowPctl.SetCaption("Low Exposure");
  lblHighPctl.SetCaption("High Exposure");
  lblWarning.SetCaption(
      "Warning! If you use 'Exposure Boundaries' you must be careful not to make these boundaries too wide or you "
      "will create several HUGE intermediate files. Best to use exposure boundaries for a specific Region of the "
      "exposure distribution retrieved from a previous analysis with the same set up parameters.");
}

// Checks the name and completes its extension. A blank name may be left; a path or a forbidden
// character brings a message and returns the focus to the box, with the text unchanged for
// correction.
void frmCEC::txtCECFlName_LostFocus() {
  const std::string name = strings::Trim(txtCECFlName.Text());
  if (name.empty()) return;
  // Paths are refused because the report goes to the working folder that the message names.
  if (HoldsPath(name)) {
    MsgBox("Do not include a path with the CEC filename (do not use the characters '\\' or ':' in the filename). The "
           "CEC report will be saved to the default folder (" +
               s_.data.setup.g_WorkingFolder + ") established from 'File|Set Up' on the main menu.",
           ui::vbInformation, "Sorvane Report File");
    txtCECFlName.SetFocus();
    return;
  }
  if (IllegalFileNameCharacter(name) != '\0') {
    MsgBox(IllegalFileNameMessage(name), ui::vbInformation, "Illegal filename");
    txtCECFlName.SetFocus();
    return;
  }
  // "run1" becomes "run1.CEC", "run1.CSV" becomes "run1.CEC", and any other extension is kept in
  // front: "run1.txt" becomes "run1.txt.CEC". A name that already ends in CEC stays as it is, so
  // running the handler twice adds nothing.
  std::string completed = name;
  if (files::HasExtension(name, "CSV"))
    completed = files::ReplaceExtension(name, "CEC");
  else if (!files::HasExtension(name, "CEC"))
    completed = name + ".CEC";
  txtCECFlName.SetText(completed);
}

// Returns the focus to the refused box after the message, so the entry can be corrected straight
// away.
void frmCEC::Refuse(const std::string& message, ui::TextBox& box) {
  MsgBox(message, ui::vbInformation, kIllegalEntry);
  box.SetFocus();
}

// A blank box is let through, so the person can move about the window, reach Help or Cancel, and
// fill the box later. Both ends of the percentile range are accepted: 95 and 99.9 pass, 94.9 does
// not.
void frmCEC::txtLowPctl_LostFocus() {
  if (strings::Trim(txtLowPctl.Text()).empty()) return;
  const double low = Value(txtLowPctl);
  if (optPctlBounds.Value()) {
    if (low < 95 || low > 99.9) Refuse("Low percentile must be between 95 and 99.9", txtLowPctl);
  } else if (low <= 0) {
    Refuse("Low exposure boundary must be greater than zero.", txtLowPctl);
  }
}

// Compares with the low box as it stands at this moment. Changing the low boundary afterwards does
// not check this one again; cmdExit_Click does.
void frmCEC::txtHighPctl_LostFocus() {
  if (strings::Trim(txtHighPctl.Text()).empty()) return;
  const double low = Value(txtLowPctl);
  const double high = Value(txtHighPctl);
  if (optPctlBounds.Value()) {
    if (high <= low || high > 100)
      Refuse("High percentile must be greater or equal to low percentile and less than or equal to 100.", txtHighPctl);
  } else if (high <= low) {
    Refuse("High exposure boundary must be greater than low exposure boundary.", txtHighPctl);
  }
}

// Repeats the rules of the two focus checks without their exception for blank boxes, and catches
// entries typed before the option was switched. The low boundary comes first, as the high one is
// measured against it. With a low of 99, a high of 99 is refused while 99.5 and 100 pass.
void frmCEC::cmdExit_Click() {
  const double low = Value(txtLowPctl);
  const double high = Value(txtHighPctl);
  if (optPctlBounds.Value()) {
    if (low < 95 || low > 99.9) return Refuse("Low percentile must be between 95 and 99.9 %", txtLowPctl);
    if (high <= low || high > 100)
      return Refuse("High Percentile must be between Low Percentile and 100 %", txtHighPctl);
  } else {
    if (low <= 0) return Refuse("Low exposure boundary must be great than zero.", txtLowPctl);
    if (high <= low) return Refuse("High exposure boundary must be greater than Low exposure boundary.", txtHighPctl);
  }
  // The settings window is enabled again before it is shown, so it can take input. Hiding instead
  // of unloading keeps the option and the boundaries for the next visit.
  s_.zaziForm.SetEnabled(true);
  Hide();
  s_.zaziForm.Show();
}

// Nothing is checked on this way out, so unfinished or wrong boundaries cannot hold the person
// here. Unticking the settings window's box is what drops the CEC report; the texts in this window
// are not cleared.
void frmCEC::cndCancel_Click() {
  s_.zaziForm.chkCEC.SetValue(ui::vbUnchecked);
  Hide();
  s_.zaziForm.Show();
  s_.zaziForm.SetEnabled(true);
}

void frmCEC::Command1_Click() {
  MsgBox("CEC = Critical Exposure Contribution by source and route from all individuals whose total exposures falls "
         "in a user-specified range. CEC is most useful at the high end of total exposure range\r\n"
         "CEC filename must be specified for output file (*.CEC).\r\n"
         "CEC Boundaries:\r\n\r\n\r\n"
         "Default = 'Percentile boundaries': CEC analysis reports contribution by source (dietary, PE water, and RUD "
         "file by exposure route) for total exposures in this percentile range (95 to 100%). Total exposures based on "
         "routes included when setting up Sorvane analysis. Enter low and high percentile amounts in text boxes as "
         "labeled. \r\n\r\n"
         "Exposure Boundaries: CEC analysis reports contribution by source for total exposures in this absolute range "
         "if you know this in advance (from a previous analysis). BE CAREFUL! If range is large, a HUGE intermediate "
         "file may be generated without imparting useful information. Enter low and high amounts in text boxes as "
         "labeled.\r\n"
         "                                            Press OK for more help on CEC report set up.",
         ui::vbInformation, "Help for CEC Report Set Up");
  // The second half of the help, announced by the last line of the first message.
  MsgBox("CEC by Percentile Boundary method requires and extra pass through the analysis to determine exposure "
         "percentiles for this analysis before it can generate the CEC records. Therefore it takes twice as long as "
         "the Exposure Boundary method. This is best done with moderate number of iterations (e.g., < 100). More "
         "iterations are not likely to improve the estimate of CEC.",
         ui::vbInformation, "Help for CEC Report Set Up");
}

}  // namespace calendar
