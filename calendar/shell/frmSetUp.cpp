/*
 * Shows, checks and stores the program's set-up values. ShowSetUpForm rereads the set-up file into
 * cx_.setup, copies the settings into the boxes and blocks until the modal window closes. The
 * Change buttons fill a box through the file dialog, while SaveSetUp takes the boxes back into
 * cx_.setup, writes the file and relabels the analysis settings. Dialogs and folder tests are
 * followed by RestoreProgramFolder, because ReadSetUpFile looks for its file by bare name in the
 * current folder.
 */
#include "calendar/shell/frmSetUp.h"

#include "calendar/SorvContext.h"
#include "calendar/shell/AnalysisSide.h"
#include "common/SorvSetupFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace calendar {

files::Status ReadSetUpFile(SetUpSettings& settings) {
  if (!common::SorvSetupFileExists()) return files::Status::Error(files::ErrorKind::kNotFound, common::kSorvSetupFileName);
  const files::Status read = common::ReadSorvSetupFile(settings);
  // The flag is derived, not stored in the file: "A" gives -1, Visual Basic's True, and any other
  // order, an empty one included, gives 0. A failed read leaves it as it was.
  if (read.ok()) settings.g_PercentilesAscending = settings.g_PercentileOrder == "A" ? -1 : 0;
  return read;
}

frmSetUp::frmSetUp(SorvContext& context) : ui::Form(context.host, "frmSetUp"), cx_(context) {
  cmdWorkingFiles.Click = [this] { BrowseWorkingFilesFolder(); };
  cmdCSFIIPath.Click = [this] { BrowseConsumptionFilesFolder(); };
  cmdDMF.Click = [this] { cmdDMF_Click(); };
  cmdOkay.Click = [this] { SaveSetUp(); };
  cmdCancel.Click = [this] { Unload(); };
  txtSourceYN.Change = [this] { KeepLetter(txtSourceYN, 'Y', 'N'); };
  txtPercentiles.Change = [this] { KeepLetter(txtPercentiles, 'A', 'D'); };
}

void frmSetUp::Design() {
  SetCaption("Set up variables ");
  SetWidth(9360);
  SetHeight(4380);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetBorderStyle(ui::vbFixedDouble);
  SetMinButton(false);
  SetMaxButton(false);
  SetStartUpPosition(ui::vbStartUpOwner);

  Frame1.Move(120, 60, 9000, 3780);
  ui::Place(lblHint, "(For file directories use full path name, e.g. c:\\Sorv\\)", 240, 240, 5000, 255);
  const struct {
    ui::Label* label;
    const char* caption;
    ui::TextBox* box;
    ui::CommandButton* change;
  } rows[] = {
      {&lblResFiles, "Working Files Path:", &txtResFiles, &cmdWorkingFiles},
      {&lblConsumptionFiles, "NHANES Dietary Intake Data Files Path:", &txtConsumptionFiles, &cmdCSFIIPath},
      {&lblCompanyName, "Company Name (for reports):", &txtCompanyName, nullptr},
      {&lblSourceYN, "Print sources in residue listing  (Y/N)?", &txtSourceYN, nullptr},
      {&lblPercentiles, "Percentiles Ascending or Descending (A/D)?", &txtPercentiles, nullptr},
      {&lblDMF, "Default Dietary Matching File:", &txtDMF, &cmdDMF},
  };
  // Rows stand 420 apart, from 600 to 2700 for the sixth, clear of the OK and Cancel buttons at
  // 3240. A seventh row would start at 3120, and its box, 315 high from 3090, would run into the
  // buttons.
  int32_t top = 600;
  for (const auto& row : rows) {
    row.label->SetCaption(row.caption);
    row.label->Move(240, top, 3360, 255);
    row.box->Move(3720, top - 30, 4080, 315);
    if (row.change) {
      row.change->SetCaption("Change");
      row.change->Move(7920, top - 30, 855, 315);
    }
    top += 420;
  }
  txtSourceYN.SetWidth(495);
  txtPercentiles.SetWidth(495);
  ui::Place(cmdOkay, "&OK", 2640, 3240, 1335, 375);
  ui::Place(cmdCancel, "Cancel", 4920, 3240, 1335, 375);
}

void frmSetUp::ShowSetUpForm() {
  SetUpSettings& s = cx_.setup;
  // A damaged file was named at start-up; the window shows the values in
  // memory, and OK writes the file anew.
  (void)ReadSetUpFile(s);
  Load();
  txtResFiles.SetText(s.g_WorkingFolder);
  txtConsumptionFiles.SetText(s.g_ConsumptionFolder);
  txtCompanyName.SetText(s.g_CompanyName);
  txtSourceYN.SetText(s.g_PrintSourcesYN);
  txtPercentiles.SetText(s.g_PercentileOrder);
  txtDMF.SetText(s.g_DefaultDMF);
  // Comes last because a modal Show returns only once the window has closed; boxes filled after it
  // would never be seen.
  Show(ui::vbModal);
}

// A box of one answer holds one of its two letters, in either case, or
// nothing.
void frmSetUp::KeepLetter(ui::TextBox& box, char first, char second) {
  // Only the comparison is in upper case: a typed "y" stays "y" in the box until SaveSetUp
  // converts it. A second letter, as in "YN", matches neither and clears the whole box.
  const std::string text = strings::UpperCase(box.Text());
  if (text != std::string(1, first) && text != std::string(1, second) && !text.empty()) box.SetText("");
}

// ------------------------------------------------------------ dialogs

void frmSetUp::BrowseFolderInto(ui::TextBox& box, const std::string& title, const std::string& filter) {
  CommonDialog1.SetDialogTitle(title);
  CommonDialog1.SetFilter(filter);
  CommonDialog1.SetFilterIndex(1);
  CommonDialog1.SetFileName("Click 'Open' to select path labeled 'look in'");
  CommonDialog1.SetInitDir(box.Text());
  CommonDialog1.SetCancelError(true);
  const bool chosen = CommonDialog1.ShowOpen();
  // Done before the cancel test, since the dialog can change the current folder even when nothing
  // is chosen.
  cx_.RestoreProgramFolder();
  if (!chosen) return;
  box.SetText(files::WithFinalSeparator(files::FolderPart(CommonDialog1.FileName())));
}

void frmSetUp::BrowseWorkingFilesFolder() {
  BrowseFolderInto(txtResFiles, "Select path for Working Files ", "Working Files path (*.R08;*.RUD)|*.R08;*.RUD");
}

void frmSetUp::BrowseConsumptionFilesFolder() {
  BrowseFolderInto(txtConsumptionFiles, "Select path for NHANES Files ", "NHANES Files path (Acut*.1)|Acut*.1");
}

void frmSetUp::cmdDMF_Click() {
  std::string chosen;
  std::string folder;  // of an earlier pick; the program folder at first
  while (true) {
    CommonDialog1.SetDialogTitle("Select Dietary Matching File (*.DMFN)");
    CommonDialog1.SetFilter("DMFN file (*.DMFN)|*.DMFN");
    CommonDialog1.SetFilterIndex(1);
    // A pick with the wrong extension is not offered again, while one that was merely not found
    // is, so that its spelling can be corrected.
    CommonDialog1.SetFileName(files::HasExtension(chosen, "DMFN") ? chosen : "");
    CommonDialog1.SetInitDir(folder.empty() ? files::CurrentFolder() : folder);
    CommonDialog1.SetCancelError(true);
    const bool picked = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!picked) return;
    chosen = CommonDialog1.FileName();
    if (!files::HasExtension(chosen, "DMFN")) {
      MsgBox("File " + chosen + " is not a valid Dietary Matching File (must have extension 'DMFN'). Can't use this file.",
             ui::vbInformation, "Loading DMFN file");
      continue;
    }
    folder = files::FolderPart(chosen);
    // A bare file name is looked for in the program's start folder, though the box then receives
    // the name as it was picked.
    if (folder.empty()) folder = files::WithFinalSeparator(cx_.program.g_StartFolder);
    const std::string name = files::FilePart(chosen);
    if (files::FileExists(folder + name)) {
      txtDMF.SetText(chosen);
      return;
    }
    MsgBox("Can't find file " + folder + name +
               ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path "
               "name and file name are correctly matched.",
           ui::vbOKCancel, "Path Error");
  }
}

// ------------------------------------------------------------ OK

bool frmSetUp::TakeFolder(ui::TextBox& box, const std::string& what, std::string& folder) {
  folder = strings::Trim(box.Text());
  // An empty box counts as passed, and SaveSetUp then keeps the folder it already had.
  if (folder.empty()) return true;
  if (!files::StorableName(folder)) return RefuseUnstorable(folder, box);
  // A bare drive such as C: becomes its root C:\ .
  folder = files::WithFinalSeparator(folder);
  // Making the folder current is the test itself; it is undone at once, whatever the result.
  const bool valid = files::SetCurrentFolder(folder).ok();
  cx_.RestoreProgramFolder();
  if (valid) return true;
  MsgBox(folder + " is not a valid directory for " + what + ". ", ui::vbInformation, "Warning");
  box.SetFocus();
  return false;
}

// The set-up file carries its names in quotes, which have no escape for a
// double quote.
bool frmSetUp::RefuseUnstorable(const std::string& name, ui::TextBox& box) {
  MsgBox(files::UnstorableNameMessage(name), ui::vbInformation, "Warning");
  box.SetFocus();
  return false;
}

void frmSetUp::SaveSetUp() {
  SetUpSettings& s = cx_.setup;
  std::string folder;
  if (!TakeFolder(txtResFiles, "working files", folder)) return;
  // The AGM and water folders follow the working folder, so all three change together; an empty
  // box leaves them as they were.
  if (!folder.empty()) {
    s.g_WorkingFolder = folder;
    cx_.program.g_AGMFolder = folder;
    cx_.program.g_WaterFolder = folder;
  }
  if (!TakeFolder(txtConsumptionFiles, "food consumption files", folder)) return;
  if (!folder.empty()) s.g_ConsumptionFolder = folder;
  s.g_CompanyName = txtCompanyName.Text();
  s.g_PrintSourcesYN = strings::UpperCase(txtSourceYN.Text());
  s.g_PercentileOrder = strings::UpperCase(txtPercentiles.Text());
  if (!files::StorableName(txtDMF.Text())) {
    RefuseUnstorable(txtDMF.Text(), txtDMF);
    return;
  }
  s.g_DefaultDMF = txtDMF.Text();
  // Derived again as in ReadSetUpFile, so the order chosen here applies without reading the file
  // back.
  s.g_PercentilesAscending = s.g_PercentileOrder == "A" ? -1 : 0;
  // On failure the window stays open for another try, with the new values already in cx_.setup.
  if (files::Status written = common::WriteSorvSetupFile(s); !written.ok()) {
    MsgBox(std::string("The set-up file ") + common::kSorvSetupFileName + " could not be written (" +
               written.message() + "). The previous set-up file is kept.",
           ui::vbExclamation, "Warning");
    return;
  }
  // `s` refers to the context's settings, not to the window, so it can still be used after Unload.
  Unload();
  RelabelAnalysisSettings(cx_, "Default subdirectory to read/write Sorvane" + cx_.support.g_TitleSuffix +
                                   " files = \r\n" + s.g_WorkingFolder);
}

}  // namespace calendar
