/*
 * Runs the program's start, its main menu and its end. Main finds the program folder, loads the
 * support file, shows the window and then reads the set-up file, in that order because messages
 * and captions depend on the earlier steps. Menu commands open the program's own windows, start
 * companion programs from the current folder, or show a message. The Exit command, the closing of
 * the window and its termination all come to ExitProgram, where exiting_ keeps the closing
 * sequence from running twice.
 */
#include "calendar/shell/frmStartUp.h"

#include <utility>

#include "calendar/SorvContext.h"
#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/LookupFiles.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/shell/AnalysisSide.h"
#include "common/ProgramFolder.h"
#include "common/SorvSupportFile.h"
#include "platform/files/Paths.h"
#include "platform/process/Process.h"

namespace calendar {
namespace {

const char* const kCrLf = "\r\n";

}  // namespace

frmStartUp::frmStartUp(SorvContext& context) : ui::Form(context.host, "frmStartUp"), cx_(context) {
  mnuSetup.Click = [this] { cx_.setUpForm.ShowSetUpForm(); };
  mnuR89.Click = [this] { mnuR89_Click(); };
  mnuRUD.Click = [this] { mnuRUD_Click(); };
  mnuAGM.Click = [this] { mnuAGM_Click(); };
  mnuShelvo.Click = [this] { mnuShelvo_Click(); };
  mnuTier5.Click = [this] { mnuTier5_Click(); };
  mnuMenumatch.Click = [this] { mnuMenumatch_Click(); };
  mnuExit.Click = [this] { ExitProgram(); };
  mnuCompute.Click = [this] { mnuCompute_Click(); };
  mnuHelp.Click = [this] { ShowMainMenuHelp(); };
  mnuAboutSorvane.Click = [this] { mnuAboutSorvane_Click(); };
}

void frmStartUp::Design() {
  SetCaption("Main Sorvane-VIVU Menu");
  SetWidth(9720);
  SetHeight(6480);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);
  SetStartUpPosition(ui::vbStartUpScreen);

  Label1.SetCaption("SORVANE-VIVU");
  Label1.SetFontName("Arial");
  Label1.SetFontSize(48);
  Label1.SetFontBold(true);
  Label1.SetAlignment(ui::vbCenter);
  Label1.Move(240, 480, 9120, 1215);
  const struct {
    ui::Label* label;
    const char* caption;
    int32_t top;
  } lines[] = {
      {&Label3, "Aggregate and Cumulative Exposure Calculation Model", 1800},
      {&Label4, "Using NHANES Intake Data for 2002-2008", 2280},
      {&Label5, "Food translations based on ORV/USDA VIVU recipe set as of  February 2012", 2640},
      {&Label12, "", 3000},
      {&Label6, "  Use the menu bar at top to run this program.", 5160},
  };
  // Label12 is left empty here, since its version and make code are filled in by Main once the
  // support file has been read.
  for (const auto& line : lines) {
    line.label->SetCaption(line.caption);
    line.label->SetAlignment(ui::vbCenter);
    line.label->Move(240, line.top, 9120, 285);
  }
  // The larger type needs a taller label than the 285 the loop gives, so Label3 is moved again, to
  // the same place with a height of 375.
  Label3.SetFontSize(13.5f);
  Label3.Move(240, 1800, 9120, 375);
  Label2.Move(240, 3480, 9120, 285);

  mnuFile.SetCaption("&File");
  mnuSetup.SetCaption("&Set Up ");
  mnuSupportFiles.SetCaption("Create/Edit Support &Files");
  mnuR89.SetCaption("&Dietary Residue Files (*.R08)");
  mnuRUD.SetCaption("&Non-Dietary Residue Files (*.RUD)");
  mnuAGM.SetCaption("&Master List of RUD Files  (*.AGM)");
  mnuShelvo.SetCaption("&Sorvane Library Manager");
  mnuTier5.SetCaption("&PRZM-EXAMS File Conversion");
  mnuMenumatch.SetCaption("Menu&match");
  mnuExit.SetCaption("E&xit");
  mnuAnalysis.SetCaption("&Analysis");
  mnuCompute.SetCaption("&Sorvane Analysis");
  mnuHlp.SetCaption("&Help");
  mnuHelp.SetCaption("Sorvane Help");
  mnuAboutSorvane.SetCaption("&About Sorvane");
}

// ------------------------------------------------------------ start-up

void frmStartUp::Main() {
  Load();
  Label2.SetVisible(false);
  // Set before ReadSupportFile, which names this folder when the support file is missing; the
  // check for shelvo9.exe below relies on it too.
  cx_.program.g_StartFolder = common::CurrentProgramFolder(host());
  // Fills cx_.support, from which the caption below takes g_MakeCode.
  ReadSupportFile();
  const ui::ProgramVersion v = host().Version();
  // Minor and revision are joined without a point: 4, 2 and 15 give "4.215".
  cx_.program.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  Label12.SetCaption(" Ver." + cx_.program.g_VersionText + ", " + cx_.support.g_MakeCode);
  Show();
  // Follows Show, so that a warning about the set-up file appears with the main window already on
  // the screen.
  ReadSetUpFileAtStart();
  if (!process::ProgramFileExists(cx_.program.g_StartFolder, "shelvo9.exe")) mnuShelvo.SetEnabled(false);
  cx_.program.g_PrintFontName = "Courier New";
  PrepareBodyHeightTables(cx_);
}

// The support file names the intake data files, which lie in the
// consumption-data folder of the set-up file: the check at start-up looks
// there.  Without a set-up file that folder is not known yet, and the
// start-up goes on so that the set-up window can name it.
void frmStartUp::ReadSupportFile() {
  const std::string name = common::kSorvSupportFileName;
  if (!files::FileExists(name)) {
    MsgBox("File " + name + " is not in the current directory ( " + cx_.program.g_StartFolder +
               ").  Please make sure that this file is in the Sorvane folder with the Sorv program and that this is "
               "the current directory. Can't continuue.",
           ui::vbInformation, "Initializing Sorvane");
    End();
  }
  // This local copy serves only to find the intake folder. cx_.setup is left for
  // ReadSetUpFileAtStart, which reads the file a second time and gives the warning.
  SetUpSettings setup;
  const files::Status setUp = ReadSetUpFile(setup);
  const EngineOutcome read = ReadCalendarSupportFile(name, cx_.support, setup.g_ConsumptionFolder);
  // A damaged set-up file names no intake folder to look in: the set-up
  // warning that follows says why, and the set-up window names the folder.
  if (!setUp.ok() && setUp.kind() != files::ErrorKind::kNotFound && !read.endProgram) return;
  // The outcome is shown in either case, but a failed one ends the program here only if the set-up
  // file was read; when there is none, the start-up continues.
  if (!ShowOutcome(host(), read) && setUp.ok()) End();
}

void frmStartUp::ReadSetUpFileAtStart() {
  // After a failed read cx_.setup keeps the values it had, and the start-up goes on once the
  // warning is closed.
  const files::Status read = ReadSetUpFile(cx_.setup);
  if (read.ok()) return;
  const std::string tail =
      "  You should immediately go to Files|SetUp and complete the setup form before proceeding to a Sorvane "
      "analysis.";
  if (read.kind() == files::ErrorKind::kNotFound) {
    MsgBox(std::string("File ") + common::kSorvSetupFileName + " is missing." + tail, ui::vbOKOnly,
           "SetUp File needed");
    return;
  }
  MsgBox(std::string("The set-up file ") + common::kSorvSetupFileName + " cannot be read: " + read.message() + "." +
             tail,
         ui::vbOKOnly | ui::vbExclamation, "SetUp File needed");
}

// ------------------------------------------------------------ menu

std::string frmStartUp::ProductTitle() const { return "Sorvane" + cx_.support.g_TitleSuffix; }

// `fileName` is the file looked for and `startName` the name given to the start, which may omit
// the extension, as "Shelvo9" does for "shelvo9.exe". The folder is the current one, so this
// relies on every dialog having put the program folder back. A missing file and a failed start are
// both only reported, and the menu stays usable.
void frmStartUp::StartSuiteProgram(const std::string& fileName, const std::string& startName,
                                   const std::string& missing, const std::string& title) {
  const std::string folder = files::CurrentFolder();
  if (!process::ProgramFileExists(folder, fileName)) {
    MsgBox(missing, ui::vbInformation, title);
    return;
  }
  const process::StartResult started = host().StartProgram(folder, startName);
  if (!started.started) MsgBox(started.message, ui::vbInformation, title);
}

// Starts nothing: the residue files come from a separate program, which the message names.
void frmStartUp::mnuR89_Click() {
  MsgBox("Use the Pelq-VIVU Program to create the residue files needed for dietary analysis in the Sorvane" +
             cx_.support.g_TitleSuffix + " program.",
         ui::vbInformation, "Pelq Dietary Residue Files");
}

void frmStartUp::mnuRUD_Click() {
  StartSuiteProgram("varnel9.exe", "varnel9.exe",
                    "The Sorvane RUD file building program (VARNEL9.EXE) is not installed in the current directory (" +
                        files::CurrentFolder() + ")).",
                    ProductTitle());
}

// Main disables this command when the program is absent at start-up; the check is made again here
// because the file can disappear later.
void frmStartUp::mnuShelvo_Click() {
  StartSuiteProgram("shelvo9.exe", "Shelvo9",
                    "The Sorvane Library Manager (Shelvo9.exe) is not installed in the current directory (" +
                        files::CurrentFolder() + ").",
                    ProductTitle());
}

void frmStartUp::mnuMenumatch_Click() {
  StartSuiteProgram("menumatch2.exe", "menumatch2.exe", "Menumatch2.exe is not available in the Sorvane folder.",
                    "Run Menumatch");
}

void frmStartUp::mnuAGM_Click() { cx_.agmForm.Show(); }

void frmStartUp::mnuTier5_Click() { cx_.tier5WaterForm.Show(); }

void frmStartUp::mnuCompute_Click() {
  // The files are checked again here because the set-up window may have changed the consumption
  // folder since the start.
  if (!ShowOutcome(host(), CheckRequiredFiles(cx_.support, cx_.setup.g_ConsumptionFolder))) return;
  // Cleared before the settings window opens, so that a value left by an earlier analysis does not
  // carry over.
  cx_.program.g_DistFilesReady = 0;
  ShowAnalysisSettings(cx_);
}

void frmStartUp::ShowMainMenuHelp() {
  static const char* const kLines[] = {
      "Use 'File|Set Up' to establish directories for saving and retrieving working files and for accessing the "
      "NHANES data files.",
      "Use 'File|Create/Edit Support Files|Non-Dietary Residue Files' to build and/or edit RUD files for residential "
      "treatments. ",
      "Use 'File|Create/Edit Support Files|AGM File' to build and/or edit AGM files (a collection of RUD filenames)",
      "Use 'File|Create/Edit Support Files|Sorvane Library Manager' to build and/or edit Contact and Residue Library "
      "Files.",
      "Use 'File|Create/Edit Support Files|PRZM-EXAMS File Conversion' to convert PRZM-EXAMS data to the format "
      "required by Sorvane.",
      "Use 'File|Create/Edit Support Files|Menumatch' to run the Menumatch.exe program for generating new dietary "
      "matching files.",
      "Use 'Analysis' to perform an aggregate and cumulative exposure analysis for a specific subpopulation.",
      "Use 'Help|About Sorvane' to read general information and disclaimers related to this program.",
  };
  // Two breaks after each paragraph leave an empty line between it and the next.
  std::string text = std::string("Main menu features:") + kCrLf + kCrLf;
  for (const char* line : kLines) text += std::string(line) + kCrLf + kCrLf;
  MsgBox(text + "Use 'File|Exit' to Quit.", ui::vbInformation, "Sorvane Help for Main Menu");
}

void frmStartUp::mnuAboutSorvane_Click() {
  const std::string& suffix = cx_.support.g_TitleSuffix;
  MsgBox("Notice: The Sorvane" + suffix +
             " program is intended for use in estimating cumulative and aggregate exposure by individuals in the "
             "United States to one or more chemicals used in a variety of treatment procedures, both dietary and "
             "non-dietary (e.g., crack and crevice, turf, pet, termiticide, etc.)",
         ui::vbInformation, ProductTitle());
}

// ------------------------------------------------------------ exit

void frmStartUp::ExitProgram() {
  // Unloading the windows below can lead back here through Form_QueryUnload or Form_Terminate;
  // that second call must do nothing.
  if (exiting_) return;
  // The master list editor refuses to close while a list is open, the
  // conversion window while a series is open.  With list changes not saved
  // yet, or a series open, the program stays, so that the user can finish
  // through that window's own Exit.  They are asked before any window
  // closes, so an exit called off leaves every window as it was.
  const std::pair<ui::Form*, bool> keepers[] = {{&cx_.agmForm, cx_.agmForm.HasUnsavedList()},
                                                {&cx_.tier5WaterForm, cx_.tier5WaterForm.HasOpenFile()}};
  for (const auto& [form, keeps] : keepers) {
    // A window with nothing to keep is passed over here and left to the ExitOrder loop.
    if (!keeps || !form->Loaded()) continue;
    form->Unload();  // says why it stays
    // Still loaded means that the window refused. exiting_ is still false at this point, so Exit
    // can be chosen again later.
    if (form->Loaded()) return;
  }
  // Set before the first Unload; otherwise an unload of this window would start the whole exit
  // again from Form_QueryUnload.
  exiting_ = true;
  for (ui::Form* form : cx_.ExitOrder()) form->Unload();
  End();
}

void frmStartUp::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  // During the exit Cancel is left alone, so the unload goes through.
  if (exiting_) return;
  // Closing the main window by hand is treated as a full exit, with the same questions to the
  // other windows as the Exit command.
  ExitProgram();
  Cancel = 1;  // reached only when the exit was stopped
}

// Covers an end of the form that did not pass through ExitProgram; after a regular exit the guard
// returns at once.
void frmStartUp::Form_Terminate() { ExitProgram(); }

}  // namespace calendar
