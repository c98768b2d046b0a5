/*
 * Lets the person choose the PE1 water file and puts it, with its PE2 partner, into the run
 * parameters shared through the set-up. Ticking the box leads to the file dialog, which fills the
 * text box; leaving with OK checks that both files exist and stores the names. Unticking the box
 * erases the stored names at once, without waiting for OK. Whenever OK finds the box unticked, the
 * settings window's own water box is unticked too.
 */
#include "calendar/setup/frmAdvWater.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FilePick.h"
#include "calendar/setup/WaterFileSummary.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace calendar {

constexpr const char* kTitle = "Advanced Water Analysis";

// "C:\w\pond.PE1" gives "C:\w\pond.PE2"; the partner must therefore lie in the same folder under
// the same base name.
std::string WaterPartnerName(const std::string& pe1) {
  return files::ReplaceExtension(pe1, "PE2");
}

frmAdvWater::frmAdvWater(AnalysisSetUp& setUp) : ui::Form(setUp.host, "frmAdvWater"), s_(setUp) {
  chkPEWaterRes.Click = [this] { chkPEWaterRes_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdCancel.Click = [this] { Unload(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdShowPRZM.Click = [this] {
    // Works on a copy, because ShowWaterFileSummary may append an extension to the name it is
    // given; the text box keeps what was typed. A blank box does nothing.
    std::string name = txtPRZMFileName.Text();
    if (!strings::Trim(name).empty()) ShowWaterFileSummary(host(), name, s_.report3);
  };
}

void frmAdvWater::Design() {
  SetCaption("Advanced Water Analysis ");
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(6615);
  SetHeight(2925);
  ui::Place(chkPEWaterRes, "Use PRZM-EXAMS Water Residues", 240, 240, 3015, 255);
  ui::Place(lblPRZMFileName, "PRZM-EXAMS File:", 240, 720, 1515, 255);
  lblPRZMFileName.SetVisible(false);
  txtPRZMFileName.Move(1800, 690, 4455, 285);
  ui::Place(cmdShowPRZM, "&Show File Sumary", 1800, 1080, 1695, 375);
  cmdShowPRZM.SetVisible(false);
  ui::Place(cmdExit, "OK / &Exit", 240, 1800, 1575, 435);
  ui::Place(cmdCancel, "&Cancel", 2400, 1800, 1575, 435);
  ui::Place(cmdHelp, "&Help", 4560, 1800, 1575, 435);
}

void frmAdvWater::ShowFileControls(bool shown) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblPRZMFileName, &txtPRZMFileName, &cmdShowPRZM})
    c->SetVisible(shown);
}

// Clearing the box empties both stored names, so ticking it again opens the dialog and another
// file can be chosen. While the run still holds a PE1 name, ticking opens no dialog.
void frmAdvWater::chkPEWaterRes_Click() {
  RunParameters& run = s_.data.run;
  if (chkPEWaterRes.Value() != ui::vbChecked) {
    ShowFileControls(false);
    txtPRZMFileName.SetText("");
    run.g_PE1File.clear();
    run.g_PE2File.clear();
    return;
  }
  if (!run.g_PE1File.empty()) return;
  ShowFileControls(true);
  PickWaterFile();
}

void frmAdvWater::PickWaterFile() {
  // Set once and then kept in the window object, so a later change of the working folder does not
  // move the dialog's start folder.
  if (startFolder_.empty()) startFolder_ = s_.data.setup.g_WorkingFolder;
  // Declared outside the loop so that it carries over from one try to the next.
  std::string previous;
  for (;;) {
    const std::optional<std::string> picked = PickFileOnce(
        s_, CommonDialog2, {"Open PRZM-EXAMS File", "Residue files (*.PE1)|*.PE1", ".PE1", startFolder_}, previous);
    // Cancelling the dialog gives up the water file altogether: the box is unticked and the window
    // closes.
    if (!picked) {
      chkPEWaterRes.SetValue(ui::vbUnchecked);
      Unload();
      return;
    }
    const std::string& name = *picked;
    // OK in this message opens the dialog again; Cancel ends the picking and leaves the window
    // open.
    if (!files::FileExists(name)) {
      if (MsgBox(MissingPickedFileMessage(name), ui::vbExclamation | ui::vbOKCancel, "Path error") == ui::vbCancel)
        return;
      continue;
    }
    const std::string partner = WaterPartnerName(name);
    // The chosen name goes no further than the text box here; cmdExit_Click moves it to the run
    // parameters. Without the partner the box is unticked and the window stays open for another
    // choice.
    if (files::FileExists(partner)) {
      txtPRZMFileName.SetText(name);
    } else {
      MsgBox("Can't use PRZM-EXAMS file " + name + " because the partner file " + partner + " is not available.",
             ui::vbInformation, "PRZM-EXAMS file specification");
      chkPEWaterRes.SetValue(ui::vbUnchecked);
    }
    return;
  }
}

// Both files are looked for again, since the path is taken from the text box and not from the
// dialog's result. The window unloads when both exist; otherwise a message names the file that is
// absent, the box is unticked and given the focus, and the window stays open.
void frmAdvWater::cmdExit_Click() {
  RunParameters& run = s_.data.run;
  if (chkPEWaterRes.Value() != ui::vbChecked) {
    run.g_PE1File.clear();
    run.g_PE2File.clear();
    // Keeps the settings window in step: no water file, no tick.
    s_.zaziForm.chkAdvancedWater.SetValue(ui::vbUnchecked);
    Unload();
    return;
  }
  run.g_PE1File = txtPRZMFileName.Text();
  const bool header = !run.g_PE1File.empty() && files::FileExists(run.g_PE1File);
  if (header) {
    run.g_PE2File = WaterPartnerName(run.g_PE1File);
    if (files::FileExists(run.g_PE2File)) {
      Unload();
      return;
    }
    MsgBox("Can't use PRZM-EXAMS file " + run.g_PE1File + " because the partner file " + run.g_PE2File +
               " is not available. The pathname may be incorrect. ",
           ui::vbInformation, kTitle);
  } else {
    MsgBox("Can't find file " + run.g_PE1File + ". The pathname may be incorrect. ", ui::vbExclamation, kTitle);
  }
  chkPEWaterRes.SetValue(ui::vbUnchecked);
  chkPEWaterRes.SetFocus();
}

void frmAdvWater::cmdHelp_Click() {
  MsgBox("To include a PRZM-EXAMS residue data file for water analysis, click on the box labeled 'Use PRZM-EXAMS Water "
         "Residues'. This will open a dialog box showing files in the current path having the extension 'PE1'; you "
         "can import these files from any folder.\r\n\r\n"
         "To use a different PRZM-EXAMS file than the file currently shown on this form, click the 'Use PRZM-EXAMS' "
         "box twice, once to clear it, then again to make it active; a diaglog box with available PR1 files will "
         "reappear. \r\n\r\n"
         "PR1 files are generated using the PRZM-EXAMS file conversion utility with specially formated residue data "
         "files.\r\n\r\n"
         "PRZM-EXAMS residue data will only be applied to Direct Water and Indirect Water (except bottled water) if "
         "they are specifically included in the current PELQ-VIVU residue file. The residue amounts for all water "
         "types with non-zero residues in the current PELQ-VIVU residue file will be replaced by the PRZM-EXAMS "
         "residues (except for bottled water).\r\n\r\n"
         "Click on 'Ok/Exit' to return to the analysis set-up screen.",
         ui::vbInformation, kTitle);
}

}  // namespace calendar
