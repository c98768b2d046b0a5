// The settings window's dietary, drinking-water and non-dietary inputs:
// each file is checked as it is chosen, and the dependent controls follow
// the boxes that include each part.
#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/setup/DietaryResidueView.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/setup/AGMListing.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FilePick.h"
#include "calendar/setup/frmZaZi.h"
#include "calendar/run/ShowMessage.h"
#include "common/ReportCopies.h"
#include "common/ReportOutput.h"
#include "common/WaterCommodities.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// Only vbChecked counts as ticked; any other value, such as a greyed box, counts as not ticked.
bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

/// The drinking-water commodities of the commodity master list.

}  // namespace

// Connects the input controls to their handlers. The AGM box also keeps agmChanged_, which tells
// an edited name from one the user merely tabbed through.
void frmZaZi::WireInputs() {
  chkDietary.Click = [this] { chkDietary_Click(); };
  chkAdvancedWater.Click = [this] { chkAdvancedWater_Click(); };
  cmdAdvancedWater.Click = [this] { cmdAdvancedWater_Click(); };
  chkDMF.Click = [this] { chkDMF_Click(); };
  txtDMF.LostFocus = [this] { txtDMF_LostFocus(); };
  cmdShowDietaryFile.Click = [this] { cmdShowDietaryFile_Click(); };
  chkNonDietary.Click = [this] { chkNonDietary_Click(); };
  txtAGM.Change = [this] { agmChanged_ = true; };
  // Entering the box clears the flag, so leaving it without typing does not load the list again.
  txtAGM.GotFocus = [this] { agmChanged_ = false; };
  txtAGM.KeyPress = [this](int16_t& KeyAscii) {
    // 13 is the carriage return, so Enter checks and loads the typed name just as leaving the box
    // does.
    if (KeyAscii == 13) txtAGM_LostFocus();
  };
  txtAGM.LostFocus = [this] { txtAGM_LostFocus(); };
  cmdShowAGM.Click = [this] { cmdShowAGM_Click(); };
}

// CEC needs either dietary and drinking water together, or non-dietary alone. Dietary ticked
// without water leaves the box disabled unless non-dietary is ticked. Only its availability
// changes here, never its value.
void frmZaZi::UpdateCECAvailability() {
  const bool dietaryWater = Ticked(chkDietary) && Ticked(chkAdvancedWater);
  chkCEC.SetEnabled(dietaryWater || Ticked(chkNonDietary));
}

// ------------------------------------------------------------ dietary

void frmZaZi::chkDietary_Click() {
  // Cleared on ticking and unticking alike, as it is for the non-dietary box and for a newly typed
  // AGM list.
  s_.data.program.g_DistFilesReady = 0;
  if (!Ticked(chkDietary)) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&chkUseSecond, &lblResFile, &lblResFile2, &txtResFile,
                                                              &cmdShowDietaryFile})
      c->SetVisible(false);
    // The potency controls serve both dietary and drinking water, so they stay while water is
    // still ticked.
    if (!Ticked(chkAdvancedWater)) {
      lblPotency.SetVisible(false);
      txtPotency.SetVisible(false);
    }
    if (!Ticked(chkNonDietary)) chkCEC.SetEnabled(false);
    // These three depend on the dietary part, so they are unticked as well as disabled; otherwise
    // a ticked box could stay in force where the user cannot reach it.
    for (ui::CheckBox* c : {&chkAdvancedWater, &chkDMF, &chkDrinkingWaterShared}) {
      c->SetValue(ui::vbUnchecked);
      c->SetEnabled(false);
    }
    return;
  }
  chkAdvancedWater.SetEnabled(true);
  chkDMF.SetEnabled(true);
  // Sharing drinking water depends on the dietary matching file as well, so ticking dietary alone
  // does not offer it.
  if (Ticked(chkDMF)) chkDrinkingWaterShared.SetEnabled(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&chkUseSecond, &lblResFile, &lblResFile2, &txtResFile,
                                                            &lblPotency, &txtPotency})
    c->SetVisible(true);
  // Ticking the box replaces whatever potency was entered before.
  txtPotency.SetText("1.0");
  cmdShowDietaryFile.SetVisible(true);
  if (Ticked(chkAdvancedWater)) chkCEC.SetEnabled(true);
  // No file dialog may open while stored run parameters are being recalled.
  if (s_.state.g_RecallingRunParameters != 0) return;
  PickResidueFile();
}

// Repeats the dialog until a file is found or the user gives up. A file that is found ends the
// loop even if its version is refused, because ResidueVersionAccepted then clears the name and
// unticks the box itself.
void frmZaZi::PickResidueFile() {
  // A reference into the shared state, so the folder used last is where the next dialog opens.
  std::string& folder = s_.state.g_ResidueFileFolder;
  const std::string& working = s_.data.setup.g_WorkingFolder;
  // Kept outside the loop so that each pass hands PickFileOnce the same string.
  std::string previous;
  for (;;) {
    if (folder.empty()) folder = working;
    const std::optional<std::string> picked = PickFileOnce(
        s_, CommonDialog2, {"Open Residue File", "Residue files (*.R08)|*.R08;*.r08", ".R08", folder}, previous);
    if (!picked) {
      // Dietary exposure cannot stay chosen without a residue file, so cancelling the dialog takes
      // the tick back.
      chkDietary.SetValue(ui::vbUnchecked);
      return;
    }
    const std::string& name = *picked;
    if (!files::FileExists(name)) {
      if (MsgBox(MissingPickedFileMessage(name), ui::vbExclamation | ui::vbOKCancel, "Path error") == ui::vbCancel)
        return;
      continue;
    }
    std::string bare;
    SplitAtLastSeparator(name, working, folder, bare);
    // The name is tested again after being split and rejoined, because this joined form is what
    // goes into the text box.
    if (!files::FileExists(folder + bare)) {
      const std::string text = "Can't find file " + folder + bare +
                               ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make "
                               "sure that the path name and file name are correctly matched, or press 'Cancel' to "
                               "return to main menu.";
      if (MsgBox(text, ui::vbOKCancel, "Path Error") == ui::vbCancel) return;
      continue;
    }
    if (ResidueVersionAccepted(name)) txtResFile.SetText(folder + bare);
    return;
  }
}

// Reads the head of the residue file in a fixed order: chemical name, a number that is skipped,
// then the version token. Both refusals explain themselves, empty the file name and untick
// dietary, so the caller has nothing to undo.
bool frmZaZi::ResidueVersionAccepted(const std::string& name) {
  files::ItemReader in;
  (void)in.Open(name);
  s_.data.residue.g_ChemicalName = in.ReadItem();
  (void)in.ReadNumber();
  const std::string token = in.ReadItem();
  const std::string version = CalendarVersionText(token);
  // The reader is tested once after the three reads, before the version text is relied on.
  if (!in.ok()) {
    MsgBox("The header of residue file " + name + " cannot be read. Can't use this file.", ui::vbInformation,
           "Reading Residue File");
    txtResFile.SetText("");
    chkDietary.SetValue(ui::vbUnchecked);
    return false;
  }
  // The current make code only has to occur somewhere within the version text; the two need not be
  // equal.
  if (version.find(s_.data.support.g_MakeCode) == std::string::npos) {
    MsgBox("This residue file was saved with the set of RAC and Foodforms at version " + version +
               ". Please load this file into the PELQ residue file editor and resave it before you use it to "
               "perform a dietary exposure assessment.  Review RAC/FF additions since that version. Can't use "
               "this file until this is done." + OtherSurveySentence(token),
           ui::vbInformation, "Reading Residue File");
    txtResFile.SetText("");
    chkDietary.SetValue(ui::vbUnchecked);
    return false;
  }
  return true;
}

// Ticking only reveals the water button and the potency controls. The water file itself is chosen
// later, through cmdAdvancedWater_Click.
void frmZaZi::chkAdvancedWater_Click() {
  if (Ticked(chkAdvancedWater)) {
    cmdAdvancedWater.SetVisible(true);
    lblPotency.SetVisible(true);
    txtPotency.SetVisible(true);
    if (Ticked(chkDietary)) chkCEC.SetEnabled(true);
    return;
  }
  cmdAdvancedWater.SetVisible(false);
  // The potency controls are still needed while dietary is ticked.
  if (!Ticked(chkDietary)) {
    lblPotency.SetVisible(false);
    txtPotency.SetVisible(false);
  }
  // Keeps a count of water years from an earlier choice from remaining in the run parameters.
  s_.data.run.g_NWaterYears = 0;
  if (!Ticked(chkNonDietary)) chkCEC.SetEnabled(false);
}

// Fills in the water window before showing it. The residue box there is ticked and then read back:
// the window opens only if it is loaded and the box is still ticked, and otherwise the water
// choice on this window is withdrawn.
void frmZaZi::cmdAdvancedWater_Click() {
  frmAdvWater& water = s_.advWaterForm;
  water.txtPRZMFileName.SetText(s_.data.run.g_PE1File);
  water.chkPEWaterRes.SetValue(ui::vbChecked);
  if (water.Loaded() && Ticked(water.chkPEWaterRes)) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&water.lblPRZMFileName, &water.txtPRZMFileName,
                                                              &water.cmdShowPRZM})
      c->SetVisible(true);
    // Modal, so the settings window cannot be changed until the water window closes.
    water.Show(ui::vbModal, this);
  } else {
    chkAdvancedWater.SetValue(ui::vbUnchecked);
  }
}

void frmZaZi::chkDMF_Click() {
  if (!Ticked(chkDMF)) {
    lblDMFMessage.SetVisible(false);
    txtDMF.SetVisible(false);
    chkDrinkingWaterShared.SetValue(ui::vbUnchecked);
    chkDrinkingWaterShared.SetEnabled(false);
    return;
  }
  lblDMFMessage.SetVisible(true);
  txtDMF.SetVisible(true);
  // The default name is offered only when the run has no matching file yet, so a name already
  // chosen is kept.
  if (strings::Trim(s_.data.run.g_DMFFile).empty()) txtDMF.SetText(s_.data.setup.g_DefaultDMF);
  RunParameters& run = s_.data.run;
  run.g_ResidueFile = txtResFile.Text();
  // The residue file has to be known first, because its commodities decide whether drinking water
  // can be shared.
  if (strings::Trim(run.g_ResidueFile).empty()) {
    MsgBox("Choose the dietary residue file before the dietary matching file.", ui::vbInformation,
           "Dietary Matching File Specification");
    return;
  }
  DietaryResidueTables tables;
  // The tables are sized from the support data before the reader fills them. They are local to
  // this handler and serve only the search for water below.
  DimensionDietaryResidueTables(s_.data.support, tables);
  int16_t rows = 0;
  if (!ShowOutcome(host(), ReadDietaryResidueFile(s_.data.support, s_.data.lookup, run.g_ResidueFile,
                                                  txtResFile.Text(), s_.data.residue, tables, 0, rows))) {
    return;
  }
  // Rows count from 1 and element 0 is passed over. The second limit guards the table: with 5 rows
  // reported and a table of 4 elements, only rows 1 to 3 are examined. One direct water commodity
  // is enough to enable sharing, so the search stops at the first.
  for (int16_t r = 1; r <= rows && r < static_cast<int16_t>(tables.commodityIndex.size()); ++r) {
    if (common::IsDirectWater(tables.commodityIndex[r])) {
      chkDrinkingWaterShared.SetEnabled(true);
      return;
    }
  }
}

void frmZaZi::txtDMF_LostFocus() {
  // The name is shown and looked for as it was typed; only its extension
  // compares without case.
  const std::string name = strings::Trim(txtDMF.Text());
  const bool dmfn = files::HasExtension(name, "DMFN");
  // An emptied name withdraws the matching file and the water sharing that depends on it.
  if (name.empty()) {
    chkDMF.SetValue(ui::vbUnchecked);
    chkDrinkingWaterShared.SetValue(ui::vbUnchecked);
    return;
  }
  // A name typed without an extension is completed, so "match" becomes "match.DMFN". This pass
  // ends there, without looking for the file.
  if (!files::HasExtension(name)) {
    txtDMF.SetText(txtDMF.Text() + ".DMFN");
    return;
  }
  if (dmfn && files::FileExists(name)) return;
  // A wrong extension is reported as such even if the file exists; the message about a missing
  // file is kept for names that do end in DMFN.
  const std::string text = dmfn
                               ? "Can't find Dietary Matching File (" + name + ")."
                               : std::string("Dietary Matching File must have extension 'DMFN'");
  MsgBox(text, ui::vbInformation, "Dietary Matching File Specification");
  txtDMF.SetFocus();
}

void frmZaZi::cmdShowDietaryFile_Click() {
  RunParameters& run = s_.data.run;
  // The run takes the name from the window first, so the summary and the message both refer to
  // what is on screen.
  run.g_ResidueFile = txtResFile.Text();
  if (!run.g_ResidueFile.empty() && files::FileExists(run.g_ResidueFile)) {
    ShowDietaryResidueFileSummary(host(), s_.data, run.g_ResidueFile, s_.report3);
    return;
  }
  MsgBox("File " + run.g_ResidueFile + " is not available. Try another dietary residue file.", ui::vbInformation,
         "Printing Dietary Residue File");
}

// ------------------------------------------------------------ non-dietary

void frmZaZi::chkNonDietary_Click() {
  s_.data.program.g_DistFilesReady = 0;
  // One list serves both branches, so the controls hidden on unticking are the ones shown on
  // ticking. The array behind a named initializer_list lives as long as the list, which makes it
  // usable in both loops.
  const std::initializer_list<ui::Control*> routeControls{
      &lblInhal, &lblIncludeTot, &chkIncludeOral, &chkIncludeInhal, &chkIncludeDermal, &txtMOEInhal,
      &lblDermal, &txtMOEDerm,   &lblApplicator,  &txtApplicatorAge, &cmdShowAGM,      &txtAGM,
      &lblAGM,    &lblAGM2};
  if (!Ticked(chkNonDietary)) {
    txtAGM.SetText("");
    for (ui::Control* c : routeControls) c->SetVisible(false);
    cmbMaxExpInhal.SetVisible(false);
    cmbMaxExpDermal.SetVisible(false);
    // The labels close up when the non-dietary columns are hidden. Both move by 2100 between the
    // two layouts, 3700 to 5800 and 3900 to 6000, so they stay 200 apart.
    lblMoe2.SetLeft(3700);
    lblMaxexp1.SetLeft(3900);
    if (!Ticked(chkDietary) && !Ticked(chkAdvancedWater)) chkCEC.SetEnabled(false);
    // One frame of each pair is visible at a time: the frames ending in 2 when non-dietary is off,
    // for season and region alike.
    fraSeason2.SetVisible(true);
    fraSeason.SetVisible(false);
    fraRegion2.SetVisible(true);
    fraRegion.SetVisible(false);
    return;
  }
  // Type 1 gets the season frame of the non-dietary layout with all seasons ticked. Other types
  // keep the plain season frame and have that tick removed.
  if (s_.data.run.g_AnalysisType == 1) {
    fraSeason2.SetVisible(false);
    fraSeason.SetVisible(true);
    chkSeasonAll.SetValue(ui::vbChecked);
  } else {
    fraSeason2.SetVisible(true);
    fraSeason.SetVisible(false);
    chkSeasonAll.SetValue(ui::vbUnchecked);
  }
  fraRegion2.SetVisible(false);
  fraRegion.SetVisible(true);
  chkRegion(0).SetValue(ui::vbChecked);
  for (ui::Control* c : routeControls) c->SetVisible(true);
  // The two lists are hidden while chkSelfCal is ticked, even though the other route controls are
  // shown.
  const bool estimates = !Ticked(chkSelfCal);
  cmbMaxExpInhal.SetVisible(estimates);
  cmbMaxExpDermal.SetVisible(estimates);
  lblMoe2.SetLeft(5800);
  lblMaxexp1.SetLeft(6000);
  chkCEC.SetEnabled(true);
  // As with dietary, recalling stored parameters must not open a file dialog.
  if (s_.state.g_RecallingRunParameters != 0) return;
  PickMasterList();
}

// Besides returning the bare name, this overwrites the shared AGM folder. The working folder is
// passed with a final separator because callers join folder and name with nothing between them.
void frmZaZi::SplitMasterListName(const std::string& name, std::string& bare) {
  std::string& folder = s_.data.program.g_AGMFolder;
  SplitAtLastSeparator(name, files::WithFinalSeparator(s_.data.setup.g_WorkingFolder), folder, bare);
}

void frmZaZi::PickMasterList() {
  std::string& folder = s_.data.program.g_AGMFolder;
  std::string previous;
  // Ends only when the picker is cancelled or an AGM file is found. A wrong extension or a missing
  // file brings the dialog back.
  for (;;) {
    if (folder.empty()) folder = s_.data.setup.g_WorkingFolder;
    const std::optional<std::string> picked = PickFileOnce(
        s_, CommonDialog2, {"Select AGM File (*.AGM)", "AGM file (*.AGM)|*.AGM", ".AGM", folder}, previous);
    if (!picked) {
      // Without a list there is no non-dietary part, and CEC is unticked and disabled along with
      // it.
      chkNonDietary.SetValue(ui::vbUnchecked);
      chkCEC.SetValue(ui::vbUnchecked);
      chkCEC.SetEnabled(false);
      return;
    }
    const std::string& name = *picked;
    txtAGM.SetText(name);
    if (!files::HasExtension(name, "AGM")) {
      MsgBox("File " + name + " is not an AGM file. Can't use this file.", ui::vbInformation, "Loading AGM file");
      continue;
    }
    std::string bare;
    SplitMasterListName(name, bare);
    if (!files::FileExists(folder + bare)) {
      MsgBox("Can't find file " + folder + bare +
                 ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the "
                 "path name and file name are correctly matched.",
             ui::vbOKCancel, "Path Error");
      continue;
    }
    // LoadMasterList has the last word: it writes the full name into the box or withdraws the
    // choice.
    LoadMasterList(bare);
    return;
  }
}

// Expects the folder to be set already by SplitMasterListName. Callers can tell the result from
// the text box, which holds the full name on success and is empty after a refusal.
void frmZaZi::LoadMasterList(const std::string& bare) {
  const std::string& folder = s_.data.program.g_AGMFolder;
  int16_t status = 0;
  // Lets the loader put its questions to the user through this window's host.
  const AskUser confirm = AskThrough(host());
  ShowOutcome(host(), LoadAGMFileList(folder, bare, confirm, s_.data.agm, status));
  // The status decides, not the result of ShowOutcome. Status 0 accepts the list, 1 adds a message
  // about an invalid file, and any other value clears the choice without a further message here.
  if (status == 0) {
    txtAGM.SetText(folder + bare);
    return;
  }
  if (status == 1)
    MsgBox("File " + bare + " is not a valid AGM file. Try another file name.", ui::vbOKCancel, "Warning");
  txtAGM.SetText("");
  chkNonDietary.SetValue(ui::vbUnchecked);
}

// Also called for Enter. Nothing happens unless the text has changed since the box was entered or
// last handled.
void frmZaZi::txtAGM_LostFocus() {
  if (!agmChanged_) return;
  const std::string name = strings::Trim(txtAGM.Text());
  if (name.empty()) {
    agmChanged_ = false;
    return;
  }
  std::string bare;
  SplitMasterListName(name, bare);
  const std::string& folder = s_.data.program.g_AGMFolder;
  // The changed flag stays set on this path, so the same name is checked again the next time the
  // box is left.
  if (!files::FileExists(folder + bare)) {
    MsgBox("Can't find file " + folder + bare +
               ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the "
               "path name and file name are correctly matched.",
           ui::vbOKCancel, "Path Error");
    return;
  }
  s_.data.program.g_DistFilesReady = 0;
  LoadMasterList(bare);
  // A refused list leaves the box empty, so text that remains means the list was loaded.
  const bool accepted = !txtAGM.Text().empty();
  // Reset after loading, because writing the name into the box can raise Change and set the flag
  // again. It must also come before the focus moves, since leaving the box calls this handler once
  // more and would load the list twice.
  agmChanged_ = false;
  if (accepted) cmdShowAGM.SetFocus();
}

void frmZaZi::cmdShowAGM_Click() {
  RunParameters& run = s_.data.run;
  run.g_AGMFile = strings::Trim(txtAGM.Text());
  if (run.g_AGMFile.empty() || !files::FileExists(run.g_AGMFile)) return;
  common::frmSPD& chooser = s_.spdForm;
  // Set beforehand so that closing the chooser without a choice counts as cancelled.
  s_.output.g_ReportDestination = common::kDestinationCancelled;
  chooser.SetCaption("Print AGM file listing to:");
  // The listing goes only to the printer or the screen. The chooser is shared with other reports,
  // so the button is enabled again at the end.
  chooser.cmdDiskFile.SetEnabled(false);
  chooser.Show(ui::vbModal, this);
  const int16_t destination = s_.output.g_ReportDestination;
  // The order matters: a cancelled choice ends the test before the listing file is written.
  if (destination != common::kDestinationCancelled &&
      OutputWritten(host(), kAGMListingFile, WriteAGMListing(run.g_AGMFile))) {
    if (destination == common::kDestinationPrinter) {
      lblprintermsg.SetVisible(true);
      DoEvents();
      host().printer().SetDocName("AGM listing");
      if (common::PrintReportFile(host().printer(), kAGMListingFile, 8)) {
        host().printer().Tell("AGM Listing sent to Printer", ui::vbInformation, "Sorvane");
      } else {
        host().printer().Tell("The AGM listing could not be printed: the printer did not take it.", ui::vbExclamation,
                              "Sorvane");
      }
      lblprintermsg.SetVisible(false);
    } else if (destination == common::kDestinationScreen) {
      screendisplay(kAGMListingFile);
      s_.report3.SetCaption("Current AGM file listing");
    }
  }
  // The button is touched only if the chooser is still loaded after closing.
  if (chooser.Loaded()) chooser.cmdDiskFile.SetEnabled(true);
}

}  // namespace calendar
