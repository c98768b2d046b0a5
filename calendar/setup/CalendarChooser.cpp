/*
 * Fits the shared output chooser with the calendar program's own handling of a disk file name and
 * shows it modally. The handlers are set before the window opens; Enter or a double click in the
 * file box then runs the name rule, which either returns with the chooser still open or answers it
 * with the full path.
 */
#include "calendar/setup/CalendarChooser.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

/// The chooser's name rule, when Enter is pressed in its file box or the
/// box is double-clicked.
void NameRule(AnalysisSetUp& s) {
  // The name and folder are references into the shared output and set-up data, so each assignment
  // below is seen by the rest of the program at once.
  common::frmSPD& chooser = s.spdForm;
  ui::TextBox& box = chooser.txtDiskFile;
  std::string& name = s.output.g_ReportFileName;
  std::string& folder = s.data.setup.g_WorkingFolder;
  if (strings::Trim(box.Text()).empty()) return;
  name = box.Text();
  if (HoldsPath(name)) {
    chooser.MsgBox("Do not include path with filename. This file will be saved to path " + folder, ui::vbInformation,
                   "Filename Error");
    box.SetText(BareFileName(name));
    box.SetFocus();
    return;
  }
  // A name such as report becomes report.TXT, report.txt is kept, and report.doc is refused.
  if (files::HasExtension(name)) {
    if (!files::HasExtension(name, "TXT")) {
      chooser.MsgBox("Sorvane" + s.data.support.g_TitleSuffix +
                         " Exposure Analysis file names can only have extension .TXT",
                     ui::vbInformation, "Warning");
      box.SetFocus();
      return;
    }
  } else {
    name += ".TXT";
  }
  // The current folder is stored as the working folder here, so it also serves later users of that
  // setting.
  if (folder.empty()) folder = files::WithFinalSeparator(files::CurrentFolder());
  name = folder + name;
  if (files::FileExists(name)) {
    if (chooser.MsgBox("File " + name + " already exists. Write over?", ui::vbQuestion | ui::vbYesNo, "Warning") ==
        ui::vbNo) {
      // Clearing the stored name keeps a declined path from being left behind as the answer.
      name.clear();
      box.SetText("");
      box.SetFocus();
      return;
    }
  }
  box.SetText(name);
  chooser.Answer(common::kDestinationDiskFile);
}

}  // namespace

void ShowCalendarChooser(AnalysisSetUp& setUp, const std::string& caption, const std::string& prompt,
                         const std::string& proposal) {
  common::frmSPD& chooser = setUp.spdForm;
  AnalysisSetUp* s = &setUp;
  chooser.DiskFileCommand = [](common::frmSPD& form) {
    form.SetHeight(2985);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&form.lblDiskFile, &form.txtDiskFile, &form.lblmessage})
      c->SetVisible(true);
    form.txtDiskFile.SetFocus();
  };
  chooser.txtDiskFile.KeyPress = [s](int16_t& KeyAscii) {
    if (KeyAscii == 13) NameRule(*s);
  };
  chooser.txtDiskFile.DblClick = [s] { NameRule(*s); };
  // Set before the modal show, so that closing the chooser without an answer reads as a
  // cancellation.
  setUp.output.g_ReportDestination = common::kDestinationCancelled;
  chooser.lblmessage.SetCaption(prompt);
  chooser.SetCaption(caption);
  chooser.txtDiskFile.SetText(proposal);
  chooser.Show(ui::vbModal, &setUp.zaziForm);
}

}  // namespace calendar
