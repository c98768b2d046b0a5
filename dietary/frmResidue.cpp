/*
 * Builds the residue editor window and runs its file commands: creating, opening, saving, closing
 * and leaving a residue file. The commands work on one shared data set held by the context, where
 * g_FileOpen decides which commands may run and g_FileSaved whether to ask before leaving. New and
 * Open first settle a name, then empty the data set, and mark the file open only once the earlier
 * steps have succeeded. Saving passes MaySave and then goes either straight to SaveResidueFile or
 * through SaveAs, which settles the name and calls it. Menu commands that touch the data set are
 * wrapped at construction, so they stop while the grid window is loaded.
 */
#include "dietary/frmResidue.h"

#include <algorithm>

#include "common/DataSet.h"
#include "common/MissingFilePrompt.h"
#include "common/WaterCommodities.h"
#include "dietary/PelqContext.h"
#include "dietary/ResidueFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

// The caption while no file is open: set at design time and put back by Close and Exit.
const char* const kNoFileCaption = "PELQ Residue File Editor";
constexpr ui::Color kPaleYellow = ui::RGB(255, 255, 192);

/// The data set's position in the tables of filters below.
int DataSetSlot(int16_t flag) { return static_cast<int>(common::DataSetOf(flag)); }

/// The residue file extension of a data set with its point: ".R98", ".R1D", ".R08".
std::string ResidueExtension(int16_t flag) { return std::string(".") + common::FactsOf(flag).residueExtension; }

/// Mode 1 of AskSaveFileName, Open and Save As file type 1, by data set.
const char* const kNewFilter[] = {"Residue files (*.R98)|*.R98", "Residue files (*.R1D)|*.r1d",
                                  "Residue files (*.R08)|*.r08"};
// Indexed by DataSetSlot like the other filter tables, so the order of the entries must follow the
// data sets: slot 0 is R98, slot 1 is R1D, slot 2 is R08.
const char* const kOpenFilter[] = {"Residue files (*.R98)|*.R98;*.r98", "Residue files (*.R1D)|*.R1D;*.r1d",
                                   "Residue files (*.R08)|*.R08;*.r08"};
const char* const kSaveAsFilter[] = {"Residue files (*.R98)|*.R98;r98", "Residue files (*.R1D)|*.R1D;r1d",
                                     "Residue files (*.R08)|*.R08;r08"};
const char* const kReportFilter = "Report files (*.TXT)|*.TXT;*.txt";

const char* const kDirectWaterWarning =
    "Do not include 'WATER, DIRECT, ALL SOURCES' (86010000) with 'WATER, DIRECT, TAP' (86011000), "
    "'...BOTTLED' (86012000), '...OTHER' (86013000), ...SOURCE-NS' (86014000) in a single residue analysis "
    "file. File cannot be saved until this is corrected.";
const char* const kIndirectWaterWarning =
    "Do not include 'WATER, INDIRECT, ALL SOURCES' (86020000) with 'WATER, INDIRECT, TAP' (86021000), "
    "'...BOTTLED' (86022000), '...OTHER' (86023000), ...SOURCE-NS' (86024000) in a single residue analysis "
    "file. File cannot be saved until this is corrected.";

/// Shows the file dialog in the residue folder with `name` proposed and the
/// first filter selected, then makes the program folder current again (also
/// when cancelled). True with `name` the chosen file, false when cancelled.
bool ShowFileDialog(PelqContext& context, ui::CommonDialog& dialog, bool save, std::string& name) {
  dialog.SetInitDir(context.setup.g_ResidueFolder);
  dialog.SetFileName(name);
  dialog.SetFilterIndex(1);
  const bool chosen = save ? dialog.ShowSave() : dialog.ShowOpen();
  // Runs before the result is looked at, so that names without a folder, such as the listing
  // file's, resolve against the program folder whatever folder the dialog left current.
  context.RestoreProgramFolder();
  if (chosen) name = dialog.FileName();
  return chosen;
}

SaveTime SaveTimeOf(const ui::DateTime& now) {
  return SaveTime{now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second};
}

}  // namespace

// The CSFII variant gets all its boxes here, 0 to 38, which makes 39. The NHANES variant starts
// with box 0 alone, and BuildNhanesBoxes adds the rest at load.
frmResidue::frmResidue(PelqContext& context, bool nhanes, std::string_view name)
    : ui::Form(context.host, name),
      chkCG(frameCGChoice, "chkCG", nhanes ? 1 : 39),
      context_(context),
      nhanes_(nhanes) {
  mnuNew.Click = [this] { mnuNew_Click(); };
  mnuOpen.Click = [this] { mnuOpen_Click(); };
  mnuSave.Click = [this] { mnuSave_Click(); };
  mnuSaveAS.Click = [this] { mnuSaveAS_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit2.Click = [this] { mnuExit2_Click(); };
  mnuHeader.Click = [this] { mnuHeader_Click(); };
  mnuFoodSelTAS.Click = [this] { ShowView(0, 0); };
  mnuFoodSelAlph.Click = [this] { ShowView(0, 1); };
  mnuFoodSelCrop.Click = [this] { OpenChooser(false); };
  mnuFoodIncTAS.Click = [this] { mnuFoodIncTAS_Click(); };
  mnuFoodIncAlph.Click = [this] { ShowView(1, 1); };
  mnuFoodIncCG.Click = [this] { OpenChooser(true); };
  mnuCGAdd.Click = [this] { mnuCGAdd_Click(); };
  mnuCGDrop.Click = [this] { mnuCGDrop_Click(); };
  mnuPrintAllTAS.Click = [this] { StartPrint(kPrintAllByCode); };
  mnuPrintAllAlph.Click = [this] { StartPrint(kPrintAllAlphabetic); };
  mnuPrintallCG.Click = [this] { StartPrint(kPrintAllByCropGroup); };
  mnuPrintIncRAC.Click = [this] { StartPrint(kPrintIncludedByCode); };
  mnuPrintIncAlpha.Click = [this] { StartPrint(kPrintIncludedAlphabetic); };
  mnuPrintIncCG.Click = [this] { StartPrint(kPrintIncludedByCropGroup); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  // One handler serves the whole array and reads the index from the box that was clicked.
  chkCG.SetHandlers([this](ui::CheckBox& box) { box.Click = [this, &box] { chkCG_Click(box.Index()); }; });
  cmdDisplay.Click = [this] { cmdDisplay_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdClearAll.Click = [this] { ClearCropGroupBoxes(); };
  btnPrinter.Click = [this] { fraPrintOptions.SetVisible(true); };
  cmdCancelPrint.Click = [this] { fraPrintOptions.SetVisible(false); };
  // The grid window holds rows the data set does not have until it closes:
  // the commands that save, replace, list or re-show the data set wait.
  for (ui::Menu* menu : {&mnuNew, &mnuOpen, &mnuSave, &mnuSaveAS, &mnuClose, &mnuExit2, &mnuHeader, &mnuFoodSelTAS,
                         &mnuFoodSelAlph, &mnuFoodSelCrop, &mnuFoodIncTAS, &mnuFoodIncAlph, &mnuFoodIncCG, &mnuCGAdd,
                         &mnuCGDrop, &mnuPrintAllTAS, &mnuPrintAllAlph, &mnuPrintallCG, &mnuPrintIncRAC,
                         &mnuPrintIncAlpha, &mnuPrintIncCG}) {
    // Wraps the handler assigned above: the old one moves into the capture before the new one
    // takes its place. This loop must therefore stay after the assignments, since a Click set
    // later would replace the guard. Help is left out of the list and works while the grid is
    // open.
    menu->Click = [this, command = std::move(menu->Click)] {
      if (!RefuseWhileGridOpen()) command();
    };
  }
  // The Print button needs its own guard, because the grid can be opened after the option frame
  // was shown by a print command.
  cmdprint.Click = [this] {
    if (!RefuseWhileGridOpen()) cmdprint_Click();
  };
}

// ------------------------------------------------------------ the window

void frmResidue::Design() {
  SetCaption(kNoFileCaption);
  SetWidth(nhanes_ ? 13890 : 11880);
  SetHeight(nhanes_ ? 9885 : 8310);
  SetBackColor(ui::vbWhite);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);
  // Goes together with Form_QueryUnload, which refuses closing that does not come from code; the
  // user leaves through the Exit command.
  SetControlBox(false);
  DesignMenus();
  DesignChooser();
  DesignPrintOptions();
}

void frmResidue::DesignMenus() {
  // An ampersand marks the access key of a caption, so it should be unique among the entries of
  // one menu.
  const std::pair<ui::Menu*, const char*> captions[] = {
      {&mnuFile, "&File  "},
      {&mnuNew, "&New..."},
      {&mnuOpen, "&Open..."},
      {&mnuSave, "&Save..."},
      {&mnuSaveAS, "Save &As..."},
      {&mnuPrintAll, "Print File with all co&mmodities..."},
      {&mnuPrintAllTAS, "&Commodity Code order"},
      {&mnuPrintAllAlph, "&Alphabetic order"},
      {&mnuPrintallCG, "Crop &Group Order"},
      {&mnuPrintInc, "Print File with &included commodities only..."},
      {&mnuPrintIncRAC, "&Commodity Code order"},
      {&mnuPrintIncAlpha, "&Alphabetic order"},
      {&mnuPrintIncCG, "Crop &Group order "},
      {&mnuClose, "&Close"},
      {&mnuExit2, "E&xit to Main Menu"},
      {&mnuHdr, "Add/Edit &Header  "},
      {&mnuHeader, "&Open Header"},
      {&mnuFood, "Add/Edit C&ommodities/Foodforms  "},
      {&mnuFoodViewAll, "View/Select &All..."},
      {&mnuFoodSelTAS, "&Food Code order"},
      {&mnuFoodSelAlph, "&Alphabetic order"},
      {&mnuFoodSelCrop, "for selected &Crop Groups only"},
      {&mnuFoodViewInc, "View &Included Only..."},
      {&mnuFoodIncTAS, "&Commodity Code order"},
      {&mnuFoodIncAlph, "&Alphabetic order"},
      {&mnuFoodIncCG, "for selected &Crop Groups only"},
      {&mnuCropGroupActions, "&Crop Group Actions"},
      {&mnuCGAdd, "&Add Crop Group..."},
      {&mnuCGDrop, "&Drop Crop Group..."},
      {&mnuHlp, "&Help  "},
      {&mnuHelp, "&Residue Editor Help"},
  };
  for (const auto& [menu, caption] : captions) menu->SetCaption(caption);
}

void frmResidue::DesignChooser() {
  cmdDisplay.SetCaption("&Display ");
  cmdCancel.SetCaption("&Cancel");
  cmdClearAll.SetCaption("Clear &All");
  lblCGCheck.SetCaption(
      "       Check the Crop Group(s) to be viewed/selected:               (Press Display button to display "
      "residue data grid)");
  cmdDisplay.Move(240, 120, 1215, 375);
  cmdCancel.Move(1560, 120, 1215, 375);
  cmdClearAll.Move(2880, 120, 1215, 375);
  lblCGCheck.Move(240, 540, nhanes_ ? 13200 : 11280, 255);
  frameCGChoice.SetCaption("Crop Groups:");
  frameCGChoice.SetBackColor(kPaleYellow);
  frameCGChoice.Move(120, 840, nhanes_ ? 13560 : 11520, nhanes_ ? 8100 : 6600);
  chkCG(0).SetBackColor(kPaleYellow);
  if (nhanes_) {
    chkCG(0).Move(120, 240, 3500, 255);  // boxes 1 to 72 are placed from it at load
    return;
  }
  // Two columns: "All crop groups" and groups 1 to 18 left, 19 to 38 right.
  for (int16_t i = 0; i <= common::kCsfiiCropGroups; ++i) {
    // The right column restarts at the top. Box 18 lands at 240 + 300 * 18 = 5640 on the left, box
    // 19 at 240 on the right, and box 38 at 240 + 300 * 19 = 5940, inside the frame height of
    // 6600.
    const bool left = i <= 18;
    chkCG(i).SetBackColor(kPaleYellow);
    chkCG(i).Move(left ? 120 : 5760, 240 + 300 * (left ? i : i - 19), 5520, 255);
  }
}

void frmResidue::DesignPrintOptions() {
  ui::Place(fraPrintOptions, "Select print option and press 'Print'", nhanes_ ? 4800 : 3840, 1800, 4215, 2415);
  btnPrinter.SetCaption("Send to &printer");
  btnTextFile.SetCaption("Save to &text file ");
  btnScreen.SetCaption("Display to &screen (view only)");
  cmdprint.SetCaption("P&rint");
  cmdCancelPrint.SetCaption("&Cancel");
  btnPrinter.Move(240, 360, 3735, 255);
  btnTextFile.Move(240, 720, 3735, 255);
  btnScreen.Move(240, 1080, 3735, 255);
  cmdprint.Move(600, 1680, 1215, 375);
  cmdCancelPrint.Move(2280, 1680, 1215, 375);
}

void frmResidue::Form_Load() {
  SetChooserShown(false);
  fraPrintOptions.SetVisible(false);
  // The other variant may be loaded by a stray property access; the state
  // belongs to the variant of the installation's data set.
  if (IsCurrentVariant()) {
    ResidueDataSet& data = context_.data;
    data.g_NewFile = 0;
    data.g_FileOpen = 0;
    // With no file open there is nothing to lose. Exit tests g_FileSaved without looking at
    // g_FileOpen, so a 0 here would make it ask about saving a file that does not exist.
    data.g_FileSaved = 1;
  }
  host().printer().SetFontName("Courier New");
  host().printer().SetFontSize(8);
  if (nhanes_) BuildNhanesBoxes();
}

// Lays the boxes out in three columns measured from box 0, which DesignChooser must have placed
// already: box 0 with 1 to 25, then 26 to 50, then 51 to 72. Changing the position or size of box
// 0 moves the whole chooser.
void frmResidue::BuildNhanesBoxes() {
  ui::CheckBox& first = chkCG(0);
  const int32_t L = first.Left(), T = first.Top(), W = first.Width(), H = first.Height();
  first.SetVisible(true);
  for (int16_t i = 1; i <= common::kNhanesCropGroups; ++i) {
    // Loads a box only when its index is still absent, so running this again just repositions the
    // boxes.
    if (!chkCG.Exists(i)) chkCG.Load(i);
    ui::CheckBox& box = chkCG(i);
    box.SetHeight(H);
    box.SetVisible(true);
    if (i <= 25) {
      box.Move(L, T + 300 * i, W, H);
    } else if (i <= 50) {
      // The second column restarts one row below the top of box 0: box 26 is at T + 300, level
      // with box 1. With L = 120 and W = 3500 its left edge is 3720 and its width 4500.
      box.Move(L + W + 100, T + 300 * (i - 25), W + 1000, H);
    } else {
      // Reads the width of box 26, so that box must be placed before box 51, which the ascending
      // loop ensures. With the numbers above the left edge is 120 + 3500 + 4500 + 100 = 8220,
      // exactly where the second column ends.
      box.Move(L + W + chkCG(26).Width() + 100, T + 300 * (i - 50), W - 2000, H);
    }
  }
}

void frmResidue::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  // Any close other than the program's own Unload is cancelled, so the window and its editor state
  // survive it.
  if (UnloadMode != ui::vbFormCode) Cancel = 1;
}

// Compares addresses: the context's Editor gives the variant that fits the installation's data
// set, and only that object may reset the shared state.
bool frmResidue::IsCurrentVariant() const { return &context_.Editor() == this; }

std::string frmResidue::Extension() const { return ResidueExtension(context_.support.g_DataSetFlag); }

bool frmResidue::RefuseWhileGridOpen() {
  frmResGrid& grid = context_.gridForm;
  // Asks whether the grid is loaded, not whether it is visible, so a grid that is merely hidden
  // blocks the commands as well.
  if (!grid.Loaded()) return false;
  grid.Show();
  MsgBox(
      "The residue assignment grid is still open, and what it shows is not yet in the residue file. Close it with "
      "'Close (Exit)', or save from it with 'Quick Save', before you use this command of the residue file editor.",
      ui::vbExclamation, "Residue grid is still open");
  return true;
}

bool frmResidue::RequireOpenFile(const char* prompt) {
  if (context_.data.g_FileOpen == 1) return true;
  MsgBox(prompt, ui::vbInformation, "Warning");
  return false;
}

// ------------------------------------------------------------ File commands

void frmResidue::TakeFolderOfFileName() {
  ResidueDataSet& data = context_.data;
  const std::string folder = files::FolderPart(data.g_ResidueFileName);
  // A name without a folder falls back to the configured residue folder, so g_ResidueFileFolder
  // does not keep the folder of the previous file.
  data.g_ResidueFileFolder = folder.empty() ? context_.setup.g_ResidueFolder : folder;
}

// Must come before a file is marked open. When it fails, both callers return with g_FileOpen still
// 0, so the half-prepared data set cannot be edited or saved.
bool frmResidue::EmptyDataSet() {
  const files::Status status = InitResidueArrays(context_.support, context_.data);
  if (status.ok()) return true;
  MsgBox("The master lists of this installation are damaged (" + status.message() +
             "). No residue file can be created or opened until it is repaired.",
         ui::vbInformation, "Damaged master list");
  return false;
}

// Only prepares an empty data set under the chosen name. Nothing is written to disk here, even
// when the user agreed to write over an existing file; that waits for a save.
void frmResidue::mnuNew_Click() {
  ResidueDataSet& data = context_.data;
  if (data.g_FileOpen == 1) {
    MsgBox("Can't open new file until current file is closed. (Use 'File/Close'", ui::vbInformation, "Warning!");
    return;
  }
  std::string name;
  int16_t cancelled = 0;
  AskSaveFileName(context_, name, 1, cancelled);
  if (cancelled) return;
  data.g_ResidueFileName = name;
  data.g_NPointerColumns = 1;
  data.g_NPointerColumnsShown = 1;
  if (!EmptyDataSet()) return;
  // An emptied data set has no commodity with residues, so there is nothing for the included-only
  // views to show.
  mnuFoodViewInc.SetEnabled(false);
  SetCaption("Creating new file: " + name);
  TakeFolderOfFileName();
  // A new file counts as unsaved from the start, so Close and Exit offer to save it even if
  // nothing has been entered.
  data.g_FileSaved = 0;
  data.g_FileOpen = 1;
  data.g_NewFile = 1;
}

void frmResidue::mnuOpen_Click() {
  ResidueDataSet& data = context_.data;
  if (data.g_FileOpen == 1) {
    MsgBox("Can't open file until current file is closed. (Use 'File/Close')", ui::vbInformation, "Warning!");
    return;
  }
  data.g_FileOpen = 0;
  for (;;) {
    CommonDialog1.SetFilter(kOpenFilter[DataSetSlot(context_.support.g_DataSetFlag)]);
    // Drops a proposal that belongs to another kind of file. For example, a name ending in .R08 is
    // not offered when the data set uses .R98.
    if (!files::HasExtension(data.g_ResidueFileName, Extension())) data.g_ResidueFileName.clear();
    CommonDialog1.SetDialogTitle("Open residue file");
    // The dialog writes the choice straight into the data set's file name, so a missing file that
    // was picked is proposed again on the next pass of the loop.
    if (!ShowFileDialog(context_, CommonDialog1, false, data.g_ResidueFileName)) return;
    if (files::FileExists(data.g_ResidueFileName)) break;
    const ui::MsgBoxResult answer =
        MsgBox(common::MissingFilePrompt(data.g_ResidueFileName), ui::vbInformation | ui::vbOKCancel, "Path Error");
    if (answer == ui::vbCancel) return;
  }
  // Clears what the previous file left behind, so values the reader does not set cannot carry
  // over. It waits until an existing file is chosen, so cancelling the dialog does not empty the
  // data set.
  if (!EmptyDataSet()) return;
  data.g_NewFile = 0;
  const ResidueFileReadOutcome outcome = ReadResidueFile(context_.support, context_.catalogue, data);
  // Notices are shown before the result is tested, so the user sees them even when the file is
  // then rejected.
  for (const ResidueFileNotice& notice : outcome.notices)
    MsgBox(notice.text, notice.exclamation ? ui::vbExclamation : ui::vbInformation, notice.title);
  // A rejected file leaves g_FileOpen at 0, so the editor treats whatever was read as no file and
  // the user can choose another.
  if (outcome.result != 0) {
    const std::string fault = outcome.fault.empty() ? std::string() : ": " + outcome.fault;
    MsgBox("File " + data.g_ResidueFileName + " is not a valid residue file" + fault + ". Try another file name." +
               outcome.otherSurvey,
           ui::vbInformation, "Warning");
    return;
  }
  mnuFoodViewInc.SetEnabled(data.g_NIncludedCommodities != 0);
  SetCaption("Editing existing file: " + data.g_ResidueFileName);
  TakeFolderOfFileName();
  data.g_FileOpen = 1;
  data.g_FileSaved = 1;
}

// Every path that saves the residue file from this window comes through here first, because SaveAs
// and SaveResidueFile do not repeat these checks.
bool frmResidue::MaySave() {
  // Trimmed first, so a name made of blanks counts as missing.
  if (strings::Trim(context_.data.g_ChemicalName).empty()) {
    MsgBox("You can't save this file until you have entered at least the chemical name in the 'header' form.",
           ui::vbInformation, "Warning");
    return false;
  }
  // For data sets 1 and 2 the chemical name is enough; only data set 0 goes on to the water check.
  if (context_.support.g_DataSetFlag != 0) return true;
  int16_t Bu = 0;
  CheckWater(Bu);
  return Bu == 0;
}

bool frmResidue::SaveAsResidueFile() {
  // SaveAs works on a copy, because it clears and rewrites its name while asking; a cancelled
  // dialog then leaves the data set's own name alone.
  std::string name = context_.data.g_ResidueFileName;
  int16_t Bu = 0;
  SaveAs(name, kSaveResidueFile, Bu);
  if (Bu != 0) return false;
  context_.data.g_ResidueFileName = name;
  return true;
}

void frmResidue::mnuSave_Click() {
  if (context_.data.g_FileOpen == 0) {
    MsgBox("No file is currently open", ui::vbInformation, "Error");
    return;
  }
  if (!MaySave()) return;
  const ui::MsgBoxResult answer = MsgBox("Overwrite existing file? (" + context_.data.g_ResidueFileName + ")",
                                         ui::vbQuestion | ui::vbYesNoCancel, "Warning!");
  // Yes writes to the present name without a dialog, No asks for another name, and Cancel falls
  // through both tests and saves nothing.
  if (answer == ui::vbYes) {
    SaveResidueFile();
  } else if (answer == ui::vbNo) {
    SaveAsResidueFile();
  }
}

void frmResidue::mnuSaveAS_Click() {
  if (context_.data.g_FileOpen == 0) {
    MsgBox("No file is currently open", ui::vbInformation, "Error");
    return;
  }
  if (MaySave()) SaveAsResidueFile();
}

void frmResidue::mnuClose_Click() {
  ResidueDataSet& data = context_.data;
  if (data.g_FileOpen == 0) {
    MsgBox("No residue file is currently open.", ui::vbInformation, "Attention!");
    return;
  }
  if (data.g_FileSaved == 0) {
    const ui::MsgBoxResult answer = MsgBox("Do you want to save this file before closing it?",
                                           ui::vbQuestion | ui::vbYesNoCancel, "Hold on a minute!");
    if (answer == ui::vbCancel) return;
    // Discarding the changes also marks the data set as saved, otherwise a later Exit would ask
    // again about a file that is already closed.
    if (answer == ui::vbNo) data.g_FileSaved = 1;
    // A failed check, a cancelled dialog or a failed write keeps the file open, so unsaved work is
    // not dropped by the close.
    if (answer == ui::vbYes && (!MaySave() || !SaveAsResidueFile())) return;
  }
  data.g_NewFile = 0;
  data.g_FileOpen = 0;
  SetCaption(kNoFileCaption);
  data.g_ResidueFileFolder = context_.setup.g_ResidueFolder;
  ClearCropGroupBoxes();
}

// Unlike Close, this asks on g_FileSaved alone and only hides the window, which keeps its controls
// for the next time the main menu shows it.
void frmResidue::mnuExit2_Click() {
  ResidueDataSet& data = context_.data;
  if (data.g_FileSaved == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Save changes to this file?", ui::vbQuestion | ui::vbYesNoCancel, "Exiting Residue File Editor");
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes && (!MaySave() || !SaveAsResidueFile())) return;
  }
  data.g_FileOpen = 0;
  SetCaption(kNoFileCaption);
  Hide();
  context_.startUpForm.Show();
}

void frmResidue::mnuHeader_Click() {
  if (!RequireOpenFile("Can't start residue file until file is opened,")) return;
  ResidueDataSet& data = context_.data;
  // Set on opening the form, before any edit, so Close asks about saving even if the header was
  // only looked at.
  data.g_FileSaved = 0;
  frmHeader& header = context_.headerForm;
  // The fields are filled from the data set before Show, because a modal form does not return
  // control here until it is closed.
  header.txtChemName.SetText(data.g_ChemicalName);
  header.ShowNumber(header.txtRDC, data.g_RfDChronic, "###.#####0");
  header.ShowNumber(header.txtRDA, data.g_RfDAcute, "###.#####0");
  header.ShowNumber(header.txtNoelC, data.g_NOELChronic, "###.#####0");
  header.ShowNumber(header.txtNoelA, data.g_NOELAcute, "###.#####0");
  header.ShowNumber(header.txtQStar, data.g_QStar, "##.###0");
  header.txtComment.SetText(data.g_ResidueComment);
  header.Show(ui::vbModal);
}

// ------------------------------------------------------------ saving

int16_t frmResidue::SaveResidueFile() {
  ResidueDataSet& data = context_.data;
  // The target is taken from g_ResidueFileName inside the data set, so a caller that wants another
  // file must change that name first, as SaveAs does.
  const files::Status written =
      WriteResidueFile(context_.support, context_.catalogue, data, SaveTimeOf(host().Now()));
  if (!written.ok()) {
    MsgBox("Residue file " + data.g_ResidueFileName +
               " could not be written. Nothing was saved: check that the folder exists and that the file may be "
               "written, then save again.",
           ui::vbExclamation, "File not saved");
    return 1;
  }
  SetCaption("Editing existing file: " + data.g_ResidueFileName);
  MsgBox("Residue file saved as " + data.g_ResidueFileName, ui::vbInformation, "File saved");
  // Reached only after a successful write; a failure returns earlier and the data set still counts
  // as unsaved.
  data.g_FileSaved = 1;
  return 0;
}

void frmResidue::SaveAs(std::string& FileName, int16_t FileType, int16_t& Bu) {
  const bool residueFile = FileType == kSaveResidueFile;
  // Extension begins with a point, so ".R98" becomes "R98" here and the point is added back where
  // a name is completed.
  const std::string wanted = residueFile ? Extension().substr(1) : "TXT";
  static const char* const prefixes[] = {"Residue file already exists with the file name ",
                                         "Report file listing already exists with the file name ",
                                         "Distribution file listing already exists with the file name "};
  static const char* const titles[] = {"Save residue file as", "Save residue file report as",
                                       "Save distribution listing as"};
  // Turns file types 1 to 3 into table positions 0 to 2. A value outside the range is clamped, so
  // 0 uses the first entry and 5 the third, and the tables are not read out of bounds.
  const int type = std::clamp<int>(FileType, 1, 3) - 1;
  for (;;) {
    Bu = 0;
    CommonDialog1.SetFilter(residueFile ? kSaveAsFilter[DataSetSlot(context_.support.g_DataSetFlag)] : kReportFilter);
    // Runs on each pass, so a name refused for its extension is cleared before the dialog returns,
    // while a name with the right extension stays as the proposal after the user answers No to
    // overwriting.
    if (!files::HasExtension(FileName, wanted)) FileName.clear();
    CommonDialog1.SetDialogTitle(titles[type]);
    if (!ShowFileDialog(context_, CommonDialog1, true, FileName)) {
      Bu = 1;
      return;
    }
    if (!files::HasExtension(FileName)) {
      // Completes a name typed without an extension: "APPLE" becomes "APPLE.R98" for data set 0,
      // or "APPLE.TXT" for a report. A distribution listing keeps the name as typed. This precedes
      // the existence test, so the question concerns the file that would really be written.
      if (FileType != kSaveDistributionListing) FileName += "." + wanted;
    } else if (!files::HasExtension(FileName, wanted)) {
      MsgBox("File name extension must be ." + wanted, ui::vbOKOnly, "Warning");
      continue;
    }
    if (files::FileExists(FileName)) {
      const ui::MsgBoxResult answer = MsgBox(prefixes[type] + FileName + ". Do you want to write over this file?",
                                             ui::vbQuestion | ui::vbYesNoCancel, "Warning");
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbCancel) {
        Bu = 1;
        return;
      }
    }
    break;
  }
  // For the two listing types the work ends with a name and Bu 0; the caller writes the file.
  if (!residueFile) return;
  ResidueDataSet& data = context_.data;
  const std::string previous = data.g_ResidueFileName;
  // SaveResidueFile reads its target from the data set, so the new name goes in first and the
  // previous one is put back if the write fails.
  data.g_ResidueFileName = FileName;
  if (SaveResidueFile() != 0) {
    data.g_ResidueFileName = previous;
    Bu = 1;
  }
}

void frmResidue::CheckWater(int16_t& Bu) {
  Bu = 0;
  const ResidueDataSet& data = context_.data;
  // A commodity counts when it has a residue or a food form. An index past the end of either list
  // counts as having no data, so short lists are not overrun.
  auto carriesData = [&data](int c) {
    const size_t at = static_cast<size_t>(c);
    return at < data.g_CommodityResidue.size() && at < data.g_CommodityNFF.size() &&
           (data.g_CommodityResidue[c] > 0 || data.g_CommodityNFF[c] > 0);
  };
  // Looks at four consecutive commodities starting at the given one: tap, bottled, other and
  // unspecified source.
  auto anySource = [&carriesData](int first) {
    for (int c = first; c < first + 4; ++c)
      if (carriesData(c)) return true;
    return false;
  };
  // The total may not stand beside one of its own sources, though several sources together are
  // accepted. This test and the next are independent, so one call can show both warnings.
  if (carriesData(common::kDirectWater) && anySource(common::kFirstDirectWaterSource)) {
    MsgBox(kDirectWaterWarning, ui::vbInformation, "Warning!");
    Bu = 1;
  }
  if (!nhanes_ && carriesData(common::kIndirectWater) && anySource(common::kFirstIndirectWaterSource)) {
    MsgBox(kIndirectWaterWarning, ui::vbInformation, "Warning!");
    Bu = 1;
  }
}

// ------------------------------------------------------------ AskSaveFileName

void AskSaveFileName(PelqContext& context, std::string& name, int16_t mode, int16_t& cancelled) {
  cancelled = 0;
  frmResidue& editor = context.Editor();
  ui::CommonDialog& dialog = editor.CommonDialog1;
  // Any mode other than 2 is handled as a new residue file.
  if (mode == 2) {
    dialog.SetDialogTitle("Residue distribution list (RDL) file name");
    dialog.SetFilter("RDL files (*.RDL)|*.RDL");
    if (!files::HasExtension(name, "RDL")) name.clear();
  } else {
    const int16_t flag = context.support.g_DataSetFlag;
    dialog.SetDialogTitle("New residue file name");
    dialog.SetFilter(kNewFilter[DataSetSlot(flag)]);
    if (!files::HasExtension(name, ResidueExtension(flag))) name.clear();
  }
  for (;;) {
    if (!ShowFileDialog(context, dialog, true, name)) {
      cancelled = 1;
      return;
    }
    // Shortens the first double point to one before the existence test: "APPLE..R98" is cut after
    // its first point, giving "APPLE." plus "R98", which is "APPLE.R98".
    if (const size_t pair = name.find(".."); pair != std::string::npos)
      name = name.substr(0, pair + 1) + name.substr(pair + 2);
    if (!files::FileExists(name)) return;
    const ui::MsgBoxResult answer = editor.MsgBox("File " + name + " already exists. Write over?",
                                                  ui::vbQuestion | ui::vbYesNoCancel, "Warning!");
    // Yes accepts the existing name and Cancel gives up. No matches neither test, so the loop
    // shows the dialog again with the same name proposed.
    if (answer == ui::vbYes) return;
    if (answer == ui::vbCancel) {
      cancelled = 1;
      return;
    }
  }
}

}  // namespace dietary
