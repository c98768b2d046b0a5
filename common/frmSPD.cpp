/*
 * Offers four buttons and turns the choice into a destination code in the shared ReportOutput.
 * Three of them go straight to Answer, which stores the code and closes the window; the fourth
 * hands over to a command the program installs. ChooseReportFile is the ready-made body for such a
 * command: it repeats a save dialog until a name is accepted or the user gives up.
 */
#include "common/frmSPD.h"

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace common {

frmSPD::frmSPD(ui::Host& host, ReportOutput& output) : ui::Form(host, "frmSPD"), output_(output) {
  cmdScreen.Click = [this] { Answer(kDestinationScreen); };
  cmdPrinter.Click = [this] { Answer(kDestinationPrinter); };
  cmdCancel.Click = [this] { Answer(kDestinationCancelled); };
  cmdDiskFile.Click = [this] {
    // Calling an empty std::function would throw.
    if (DiskFileCommand) DiskFileCommand(*this);
  };
}

void frmSPD::Design() {
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedDouble);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(3000);
  SetHeight(1575);
  SetBackColor(ui::RGB(255, 255, 192));  // light yellow
  ui::Place(cmdScreen, "&Screen", 240, 120, 1200, 435);
  ui::Place(cmdPrinter, "&Printer", 1560, 120, 1200, 435);
  ui::Place(cmdDiskFile, "&Disk File", 240, 660, 1200, 435);
  ui::Place(cmdCancel, "Cancel", 1560, 660, 1200, 435);
  ui::Place(lblDiskFile, "File Name", 240, 1200, 2520, 255);
  txtDiskFile.Move(240, 1455, 2520, 285);
  lblmessage.Move(240, 1800, 2520, 735);
  lblmessage.SetWordWrap(true);
  // These reach below the form's height of 1575 (the text box ends at 1455 + 285 = 1740), so a
  // program that shows them must also make the form taller.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblDiskFile, &txtDiskFile, &lblmessage})
    c->SetVisible(false);
}

void frmSPD::Answer(int16_t destination) {
  output_.g_ReportDestination = destination;
  Unload();
}

void ChooseReportFile(frmSPD& chooser, const ReportFileChoice& choice, const std::string& initialFolder,
                      const std::function<void()>& restoreFolder) {
  ReportOutput& out = chooser.output();
  ui::CommonDialog& dialog = chooser.CommonDialog1;
  dialog.SetInitDir(initialFolder);
  dialog.SetCancelError(true);
  dialog.SetDialogTitle(choice.title);
  for (;;) {
    if (!choice.filter.empty()) dialog.SetFilter(choice.filter);
    if (!choice.extension.empty() && !files::HasExtension(out.g_ReportFileName, choice.extension))
      out.g_ReportFileName.clear();
    // After a No this proposes g_ReportFileName again, not the name just refused, which was never
    // stored.
    dialog.SetFileName(out.g_ReportFileName);
    dialog.SetFilterIndex(1);
    const bool chosen = dialog.ShowSave();
    // Runs before the result is looked at, so that a cancelled dialog restores the folder too.
    restoreFolder();
    if (!chosen) return;
    const std::string name = dialog.FileName();
    if (name.empty()) return;
    if (files::FileExists(name)) {
      const ui::MsgBoxResult answer =
          chooser.MsgBox("File " + name + " already exists. Write over?",
                         ui::vbQuestion | ui::vbYesNoCancel | ui::vbDefaultButton2, "Warning!");
      if (answer == ui::vbCancel) return;
      if (answer == ui::vbNo) continue;
    }
    out.g_ReportFileName = name;
    chooser.Answer(kDestinationDiskFile);
    return;
  }
}

}  // namespace common
