/*
 * Runs the dietary suite's main menu: it brings the program to a usable state, starts the analysis
 * programs, edits the set-up values and controls how the program ends. Form_Load fills the shared
 * context in a fixed order (folder, support settings, labels, menus, catalogue), since each later
 * step reads what an earlier one stored. The set-up panel copies context_.setup into its boxes,
 * and OK checks the boxes before storing and writing them. The two availability flags found at
 * start-up decide again, whenever the panel closes, which analysis commands are usable. Exits from
 * the menu, the window's close and termination all meet in ExitProgram, where exiting_ stops a
 * second pass.
 */
#include "dietary/frmStartUp.h"

#include <vector>

#include "common/ProgramFolder.h"
#include "dietary/PelqContext.h"
#include "dietary/SelectAllOnFocus.h"
#include "platform/files/Paths.h"
#include "platform/process/Process.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

const char* const kCrLf = "\r\n";

// Puts the separator before each line except the first, so {"a", "b"} with CR LF gives "a", one
// line break, "b" and nothing after it. An empty list gives an empty text.
std::string Join(const std::vector<std::string>& lines, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? separator : "") + lines[i];
  return text;
}

const char* const kTranslationParagraph =
    "Translation factors used to convert foods-as-eaten to commodities, and direct and indirect water "
    "consumption into source components, were provided by ORV. ";
// Ends in "in its " with a trailing blank, because mnuAboutPelq_Click appends the survey name
// directly to it.
const char* const kAboutStart =
    "The PELQ-VIVU program is designed to perform chronic and acute exposure analyses for the U.S. "
    "population and a wide range of subpopulations related to chemical residues in commodities "
    "(ingredients) derived from individual food consumption records collected by USDA in its ";

// The extension must be passed with its dot, such as ".R98", because it goes between the quotes
// exactly as given.
std::string CreateFileParagraph(const char* extension) {
  return std::string("You must create a residue file (extension = '") + extension +
         "') for commodities and chemical(s) of interest using the PELQ residue file editor utility (see "
         "'Help') before you can perform a chronic or acute exposure analysis. ";
}

}  // namespace

// Binds the menu, button and text box events. The handlers capture this, and the controls are
// members of the form, so they do not outlive it. Cancel goes straight to CloseSetUpPanel, which
// drops whatever was typed in the boxes without reading it.
frmStartUp::frmStartUp(PelqContext& context) : ui::Form(context.host, "frmStartUp"), context_(context) {
  mnudefaultdir.Click = [this] { mnudefaultdir_Click(); };
  mnuEditor.Click = [this] { mnuEditor_Click(); };
  mnuExit.Click = [this] { ExitProgram(); };
  mnuExp1.Click = [this] { mnuExp1_Click(); };
  mnuExp4.Click = [this] { mnuExp4_Click(); };
  mnuRunDistview.Click = [this] { mnuRunDistview_Click(); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  mnuAboutPelq.Click = [this] { mnuAboutPelq_Click(); };
  cmdChangeResPath.Click = [this] { cmdChangeResPath_Click(); };
  cmdChangeFCFpath.Click = [this] { cmdChangeFCFpath_Click(); };
  cmdOkay.Click = [this] { cmdOkay_Click(); };
  cmdCancel.Click = [this] { CloseSetUpPanel(); };
  // These three boxes hold a single letter; KeepLetter checks them on each change, so a wrong
  // entry disappears while the user is still typing.
  txtPgBrk.Change = [this] { KeepLetter(txtPgBrk, 'N', 'Y'); };
  txtSourceYN.Change = [this] { KeepLetter(txtSourceYN, 'N', 'Y'); };
  txtPercOrder.Change = [this] { KeepLetter(txtPercOrder, 'D', 'A'); };
  for (ui::TextBox* box : {&txtConsumptionFiles, &txtNLines, &txtPgBrk, &txtSourceYN, &txtPercOrder})
    BindSelectAllOnFocus(*box);
}

void frmStartUp::Design() {
  SetCaption("PELQ-VIVU Main Menu");
  SetWidth(12900);
  SetHeight(8310);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);
  SetStartUpPosition(ui::vbStartUpScreen);

  Label3.SetCaption("PELQ-VIVU");
  Label3.SetFontName("Arial");
  Label3.SetFontSize(50.25f);
  Label3.SetFontBold(true);
  Label3.SetAlignment(2);
  Label3.Move(600, 360, 11400, 1335);
  // ShowVersionAndDataSet replaces this caption and that of Label16 once the data set is known, so
  // a change of wording has to be made there too.
  Label11.SetCaption("Based on CSFII food consumption data for 1994-96, 1998");
  Label11.SetFontSize(13.5f);
  Label11.SetFontBold(true);
  Label11.SetAlignment(2);
  Label11.Move(600, 1920, 11400, 375);
  Label16.SetCaption("Food translations based on ORV/USDA VIVU recipe set as of February 2012");
  Label16.SetAlignment(2);
  Label16.Move(600, 2400, 11400, 285);
  Label12.SetAlignment(2);
  Label12.Move(600, 2760, 11400, 285);
  Label1.SetCaption("  Use the menu bar at top to run this program.");
  Label1.SetAlignment(2);
  Label1.Move(600, 6960, 11400, 285);

  fraSetUp.SetCaption("Setup variables:");
  // The panel stays hidden until the Set Up command fills and shows it.
  fraSetUp.SetVisible(false);
  fraSetUp.Move(1560, 3120, 9735, 3735);
  ui::Place(lblHint, "(Use full path name, e.g. c:\\pelq96\\)", 240, 240, 4000, 255);
  // One table drives captions and positions together, so the order of the rows is the order on the
  // screen. Inserting or moving one of the first two rows also means moving the Change buttons,
  // which are placed by fixed numbers.
  const struct {
    ui::Label* label;
    const char* caption;
    ui::TextBox* box;
  } rows[] = {
      {&lblResPath, "Residue file path:", &txtresfiles},
      {&lblFCFPath, "Food Consumption File path:", &txtConsumptionFiles},
      {&lblCompanyName, "Company Name for Report Headers:", &txtCompanyName},
      {&lblPgBrk, "Include pg numbers and pg breaks in reports (Y/N)?", &txtPgBrk},
      {&lblNLines, "Lines per page for reports (50-70):", &txtNLines},
      {&lblSourceYN, "Print comments in residue listing  (Y/N)?", &txtSourceYN},
      {&lblPercOrder, "Acute Percentiles: Ascending or Descending (A/D)?", &txtPercOrder},
  };
  // Row n (from 0) has its label at 600 + 390 * n and its box 30 higher. Row 1 therefore has its
  // box at 960, and the seventh row has its box at 2910, ending at 3225, just above the OK and
  // Cancel buttons at 3300.
  int32_t top = 600;
  for (const auto& row : rows) {
    row.label->SetCaption(row.caption);
    row.label->Move(240, top, 4200, 255);
    row.box->Move(5400, top - 30, 4080, 315);
    top += 390;
  }
  // The tops 570 and 960 are the box tops of rows 0 and 1. At 4500 to 5280 the buttons fit between
  // the labels, which end at 4440, and the boxes, which start at 5400.
  ui::Place(cmdChangeResPath, "Change", 4500, 570, 780, 315);
  ui::Place(cmdChangeFCFpath, "Change", 4500, 960, 780, 315);
  ui::Place(cmdOkay, "&OK", 3000, 3300, 1335, 315);
  ui::Place(cmdCancel, "Cancel", 5400, 3300, 1335, 315);

  mnuFiles.SetCaption("&File");
  mnudefaultdir.SetCaption("&Set Up ...");
  mnuEditor.SetCaption("&Residue File Editor...");
  mnuExit.SetCaption("E&xit");
  mnuAnalysis.SetCaption("&Analysis");
  mnuExp1.SetCaption("Run &Chronic...");
  mnuExp4.SetCaption("Run &Acute...");
  mnuDistview.SetCaption("&Distview");
  mnuRunDistview.SetCaption("&Run Distview...");
  mnuHlp.SetCaption("&Help");
  mnuHelp.SetCaption("&Pelq Help");
  mnuAboutPelq.SetCaption("&About PELQ");
}

// ------------------------------------------------------------ start-up

void frmStartUp::Form_Load() {
  // The folder has to be settled first: the support and set-up files are opened by bare name, and
  // g_ProgramFolder is the place where the suite's programs are looked for.
  LocateProgramFolder();
  context_.startUp.g_ProgramFolder = common::CurrentProgramFolder(host());
  ReadSupportFile();
  ShowVersionAndDataSet();
  DecideProgramMenus();
  ReadInstallationData();
}

void frmStartUp::LocateProgramFolder() {
  // The common:: qualifier is needed, because the unqualified name would find this member function
  // and not the shared helper. The form and its own wording for the prompt are handed over.
  common::LocateProgramFolder(
      *this, {std::string("File ") + common::kSupportFileName +
                  " is not in the PELQ-VIVU directory (folder). Enter directory location of PELQ and its supporting "
                  "files or press cancel to end.",
              "c:\\pelq", "Please include drive with PELQ directory path (e.g.,\\PELQ)", ui::vbInformation});
}

// Declared [[noreturn]], so callers carry on below the call as if their check had passed. End must
// therefore not come back here.
void frmStartUp::FatalError(const std::string& text) {
  MsgBox(text, ui::vbCritical, "Fatal error!");
  End();
}

// Problems are graded: a missing or unreadable support file, or a missing data file, ends the
// program, while a missing or unreadable set-up file only gives a message, since the user can
// write that one from the set-up panel.
void frmStartUp::ReadSupportFile() {
  common::SupportFileSettings& support = context_.support;
  // Tested apart from reading, so that an absent file gets its own message and not a read error.
  if (!files::FileExists(common::kSupportFileName)) {
    MsgBox(std::string("File ") + common::kSupportFileName +
               " is not located in the current directory, can't proceed without this file.",
           ui::vbInformation, "Starting PELQ-VIVU");
    End();
  }
  if (files::Status read = common::ReadSupportSettings(common::kSupportFileName, support); !read.ok())
    FatalError(std::string("The support file ") + common::kSupportFileName + " cannot be used: " + read.message() +
               ".   Can't continue.");
  // Can be asked only after the support settings are read, because they are what the check works
  // from. All missing names are gathered into one message, so the user sees them together.
  const std::vector<std::string> missing = common::MissingDataFiles(support);
  if (!missing.empty()) {
    std::string list;
    for (const std::string& name : missing) list += " " + name;
    FatalError("The following support file(s) are missing from the PELQ directory: " + list +
               ".   Can't continue.");
  }
  if (common::SetupFileExists()) {
    if (files::Status read = common::ReadSetupFile(context_.setup); !read.ok()) {
      MsgBox(std::string("The set-up file ") + common::kSetupFileName + " cannot be read: " + read.message() +
                 ". Use the 'File|Setup' tab in the main menu to write it anew.",
             ui::vbExclamation, "PELQ VIVU");
    }
  } else {
    MsgBox("There is no setup file (SetupNH.fil) available in the current PELQ-VIVU folder. The first thing "
           "you should do is create this file by using the 'File|Setup' tab in the main menu.",
           ui::vbInformation, "PELQ VIVU");
  }
}

// Needs the support settings already read: both the data base version and the data set flag come
// from them.
void frmStartUp::ShowVersionAndDataSet() {
  const ui::ProgramVersion v = host().Version();
  // Minor and revision are joined without a dot: major 3, minor 1, revision 4 gives "3.14".
  context_.startUp.g_VersionText =
      std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  Label12.SetCaption(" Ver. " + context_.startUp.g_VersionText + ", " + context_.support.g_DataBaseVersionId);
  // The flag selects the survey and recipe wording: 0 for CSFII, 1 for one-day and 2 for two-day
  // NHANES data. Another value leaves both labels as they were.
  switch (context_.support.g_DataSetFlag) {
    case 0:
      Label11.SetCaption("Based on CSFII food consumption data for 1994-96, 1998");
      Label16.SetCaption("Food translations based on ORV/USDA VIVU recipe set as of August, 2002");
      break;
    case 1:
      Label11.SetCaption("Based on NHANES 1-day food consumption data for 1999-2008");
      Label16.SetCaption("Food translations based on ORV/USDA VIVU recipe set as of February 2012");
      break;
    case 2:
      Label11.SetCaption("Based on NHANES 2-day food consumption data for 2003-2008");
      Label16.SetCaption("Food translations based on ORV/USDA VIVU recipe set as of February 2012");
      break;
    default:
      break;
  }
}

// Enables a command only if its program file is in the program folder. The chronic and acute
// results are also kept as 1 or 0, so that CloseSetUpPanel can restore those two commands without
// looking at the disk again.
void frmStartUp::DecideProgramMenus() {
  const std::string& folder = context_.startUp.g_ProgramFolder;
  // This acts on the whole Distview menu, not on the command inside it. The set-up panel does not
  // touch it, so no flag is kept.
  mnuDistview.SetEnabled(process::ProgramFileExists(folder, "distview3.exe"));
  // The chronic and acute programs of every data set are the suite's
  // tarro31 and kavrin31.
  context_.startUp.g_ChronicAvailable = process::ProgramFileExists(folder, "TARRO31.EXE") ? 1 : 0;
  context_.startUp.g_AcuteAvailable = process::ProgramFileExists(folder, "KAVRIN31.EXE") ? 1 : 0;
  mnuExp1.SetEnabled(context_.startUp.g_ChronicAvailable == 1);
  mnuExp4.SetEnabled(context_.startUp.g_AcuteAvailable == 1);
}

// The catalogue is loaded before the residue tables are sized, because the sizing takes it as
// input. After a failed load FatalError ends the program, so the sizing is not reached with
// incomplete data.
void frmStartUp::ReadInstallationData() {
  const files::Status status = common::LoadCatalogue(context_.support, context_.catalogue);
  if (!status.ok()) FatalError("The installation data are damaged: " + status.message() + ".   Can't continue.");
  SizeResidueTables(context_.support, context_.catalogue, context_.data);
}

// ------------------------------------------------------------ menu

void frmStartUp::mnuEditor_Click() {
  // When no file is open, g_FileSaved is set to 1 below. ExitProgram asks about saving only when
  // g_FileOpen is 1 and g_FileSaved is 0.
  context_.Editor().Show();
  // With a file open the command only brings the editor forward: the file's
  // changes stay to be asked about.
  if (context_.data.g_FileOpen == 0) context_.data.g_FileSaved = 1;
}

// Takes the program name without its extension. The title is used only for the message shown when
// the start does not succeed.
void frmStartUp::StartSuiteProgram(const std::string& name, const std::string& title) {
  const process::StartResult started = host().StartProgram(context_.startUp.g_ProgramFolder, name);
  if (!started.started) {
    std::string shown = name;
    // Capitalises the name for display, so "tarro31" is shown as "Tarro31.exe". The cast to
    // unsigned char matters because toupper is undefined for negative character values, and the
    // test above protects the access to the first character.
    if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
    MsgBox(shown + ".exe is not available in the PELQ-VIVU folder.", ui::vbInformation, title);
  }
}

void frmStartUp::mnuExp1_Click() { StartSuiteProgram("tarro31", "Chronic Launch Command"); }

void frmStartUp::mnuExp4_Click() { StartSuiteProgram("kavrin31", "Acute Launch Command"); }

void frmStartUp::mnuRunDistview_Click() {
  // Looks again at the moment of the click, since the menu state reflects only what was in the
  // folder at start-up.
  if (!process::ProgramFileExists(context_.startUp.g_ProgramFolder, "distview3.exe")) {
    MsgBox("Distview3.exe is not available in the PELQ-VIVU folder.", ui::vbInformation,
           "Distview Launch Command");
    return;
  }
  StartSuiteProgram("distview3", "Distview Launch Command");
}

void frmStartUp::mnuHelp_Click() {
  MsgBox(Join({"Main menu features:",
               "Use 'File-Set Up' to designate the directory to save and retrieve residue files and to set "
               "other report parameters.",
               "Use 'File-Residue File Editor' to build and/or edit a residue analysis file for a particular "
               "chemical/substance with acute and chronic tolerance data and expected residue values for each "
               "commodity or foodform on which it is expected to appear. ",
               "Use 'Analysis-Run Chronic' to access the Chronic Exposure Assessment Module.",
               "Use 'Analysis-Run Acute' to access the Acute Exposure Assessment Module.",
               "Use 'Distview' to launch the Distview program (if installed in PELQ-VIVU folder).",
               "Use 'About PELQ' to read general information and disclaimers related to this program.",
               "Use 'File-Exit' to Quit."},
              kCrLf),
         ui::vbInformation, "Help for Main Menu");
}

// Builds the text by data set: flag 0 has its own survey paragraphs and ".R98", while 1 and 2
// share a layout with the survey label from the support settings and differ in the extension,
// ".R1D" or ".R08". For another flag no box is shown.
void frmStartUp::mnuAboutPelq_Click() {
  const int16_t flag = context_.support.g_DataSetFlag;
  std::vector<std::string> paragraphs;
  if (flag == 0) {
    // The conversion to std::string is needed because two plain character pointers cannot be
    // added.
    paragraphs = {std::string(kAboutStart) +
                      "Continuing Survey of Food Intakes by Individuals (CSFII) surveys for 1994-96 and 1998.",
                  kTranslationParagraph,
                  "In the 1994-96 CSFII there are 15,303 participants, each having two complete days of intake "
                  "records.",
                  "The 1998 CSFII adds 5,304 children ages 0-9 to the 1994-96 CSFII, each having two complete "
                  "days of intake records.",
                  CreateFileParagraph(".R98")};
  } else if (flag == 1 || flag == 2) {
    paragraphs = {kAboutStart + context_.support.g_SurveyLabel, kTranslationParagraph,
                  CreateFileParagraph(flag == 1 ? ".R1D" : ".R08")};
  } else {
    return;
  }
  // Two line breaks as separator leave an empty line between paragraphs.
  MsgBox(Join(paragraphs, std::string(kCrLf) + kCrLf), ui::vbInformation, "About PELQ-VIVU");
}

// ------------------------------------------------------------ exit

void frmStartUp::ExitProgram() {
  // Unloading this form raises its own close events, which lead back here; the flag makes that
  // second call return at once.
  if (exiting_) return;
  PelqContext& c = context_;
  ResidueDataSet& data = c.data;
  // The distribution list goes at once, without its check; with its flag
  // cleared the grid's close guard asks its own question, and a No there
  // keeps the program running with the grid and its edits.
  data.g_RdlFormOpen = 0;
  // The list is unloaded before the grid, so the grid's question is asked with the list already
  // gone. Both come ahead of the save question, which concerns the residue file.
  c.rdlForm.Unload();
  c.gridForm.Unload();
  // A grid that is still loaded means its close was refused, so the exit stops before exiting_ is
  // set and can be tried again later.
  if (c.gridForm.Loaded()) return;
  // An open file with unsaved changes is offered for saving, through Save
  // As as the editor's own Exit does; Cancel, a refused or a cancelled save
  // keep the program running.
  if (data.g_FileOpen == 1 && data.g_FileSaved == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Save changes to this file?", ui::vbYesNoCancel | ui::vbQuestion, "Exiting PELQ-VIVU");
    if (answer == ui::vbCancel) return;
    // The order of the tests counts: MaySave is asked first, and Save As runs only if it agrees.
    // An answer of No passes both tests and the exit goes on without saving.
    if (answer == ui::vbYes && (!c.Editor().MaySave() || !c.Editor().SaveAsResidueFile())) return;
  }
  // From here the exit cannot be stopped. The flag is set before the windows are unloaded, so an
  // event that leads back to ExitProgram during the loop does not ask the questions again.
  exiting_ = true;
  // Every other window of the program, in the program's order; a window
  // that is not loaded is skipped.
  for (ui::Form* form : std::initializer_list<ui::Form*>{
           &c.cropGroupORV, &c.cropGroupNH, &c.headerForm, &c.rdlForm, &c.distHelpForm, &c.distTypeForm,
           &c.reportForm, &c.gridForm, &c.resHelpForm, &c.residueORV, &c.residueNH, &c.printOptionForm})
    form->Unload();
  // This form goes last. Its Form_QueryUnload sees exiting_ and leaves Cancel alone, so the unload
  // is not held up.
  Unload();
  End();
}

// Closing the window takes the same path as the Exit command, with the same questions. A completed
// exit ends the process inside ExitProgram; coming back from it means the user stopped it, and the
// window must stay.
void frmStartUp::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  if (exiting_) return;
  ExitProgram();
  Cancel = 1;  // reached only when the exit was stopped
}

void frmStartUp::Form_Terminate() { ExitProgram(); }

// ------------------------------------------------------------ set-up panel

void frmStartUp::mnudefaultdir_Click() {
  // Reads the stored settings again each time, so the panel opens with what is on disk and not
  // with values left from an earlier attempt.
  if (common::SetupFileExists()) common::ReadSetupFile(context_.setup);
  FillSetUpPanel();
  // The editor, the exit and both analyses are blocked while the settings are being edited.
  // CloseSetUpPanel must give back each item disabled here, so the two lists have to be kept in
  // step.
  for (ui::Menu* item : {&mnuEditor, &mnuExit, &mnuExp1, &mnuExp4}) item->SetEnabled(false);
  cmdOkay.SetFocus();
}

// Copies the settings to the boxes without changing them. The three letter settings are shown in
// upper case, the form in which TakeSetUpPanel stores them.
void frmStartUp::FillSetUpPanel() {
  const common::SetupFileSettings& s = context_.setup;
  fraSetUp.SetVisible(true);
  txtresfiles.SetText(s.g_ResidueFolder);
  txtConsumptionFiles.SetText(s.g_ConsumptionFolder);
  txtNLines.SetText(numtext::ShortText(s.g_LinesPerPage));
  txtPgBrk.SetText(strings::UpperCase(s.g_PageNumbersYN));
  txtSourceYN.SetText(strings::UpperCase(s.g_PrintCommentsYN));
  txtPercOrder.SetText(strings::UpperCase(s.g_PercentileOrder));
  txtCompanyName.SetText(s.g_CompanyName);
}

// Serves both Cancel and a successful OK. The analysis commands return to their start-up state and
// are not simply enabled; otherwise a program absent from the folder would become selectable after
// one visit to the panel.
void frmStartUp::CloseSetUpPanel() {
  fraSetUp.SetVisible(false);
  mnuEditor.SetEnabled(true);
  mnuExit.SetEnabled(true);
  mnuExp1.SetEnabled(context_.startUp.g_ChronicAvailable == 1);
  mnuExp4.SetEnabled(context_.startUp.g_AcuteAvailable == 1);
}

// Empties the box unless it holds exactly one of the two letters, in either case. With N and Y,
// "y" stays as typed, while "x", "yes" and " Y" are cleared. An empty box is not reported here;
// TakeSetUpPanel refuses it when OK is pressed.
void frmStartUp::KeepLetter(ui::TextBox& box, char first, char second) {
  const std::string text = strings::UpperCase(box.Text());
  if (text != std::string(1, first) && text != std::string(1, second)) box.SetText("");
}

// Picks a folder with a file dialog: the user opens any file in it, and only the folder part of
// the chosen name is kept, with a final separator. On cancel the box keeps its text.
void frmStartUp::ChooseFolderInto(ui::TextBox& box, const std::string& filter, const std::string& title) {
  CommonDialog1.SetFilter(filter);
  CommonDialog1.SetDialogTitle(title);
  // A ready-made text in the name field lets the user press Open without choosing a real file; the
  // name itself is dropped afterwards.
  CommonDialog1.SetFileName("Click 'Open' to select this path");
  CommonDialog1.SetInitDir(box.Text());
  CommonDialog1.SetFilterIndex(1);
  CommonDialog1.SetCancelError(true);
  const bool chosen = CommonDialog1.ShowOpen();
  // A file dialog can move the current directory, and the support and set-up files are opened by
  // bare name. The folder is therefore restored before the result is looked at, which covers the
  // cancelled case too.
  context_.RestoreProgramFolder();
  if (!chosen) return;
  box.SetText(files::WithFinalSeparator(files::FolderPart(CommonDialog1.FileName())));
}

void frmStartUp::cmdChangeResPath_Click() {
  static const char* const filters[] = {"Residue file path (*.R98)|*.R98;*.r98",
                                        "Residue file path (*.R1D)|*.R1D;*.r1d",
                                        "Residue file path (*.R08)|*.R08;*.r08"};
  const int16_t flag = context_.support.g_DataSetFlag;
  // Flag 0 takes the first filter, 1 the second and any other value the third, so the index stays
  // within the three entries.
  ChooseFolderInto(txtresfiles, filters[flag == 0 ? 0 : flag == 1 ? 1 : 2], "Select path for Residue Files ");
}

void frmStartUp::cmdChangeFCFpath_Click() {
  ChooseFolderInto(txtConsumptionFiles, "Food Consumption File path (Acut*.1)|ACut*.1",
                   "Select path for Food Consumption files");
}

// The message box comes first, so that the focus lands on the faulty box after the user has
// dismissed it.
void frmStartUp::Refuse(const std::string& message, const std::string& title, ui::TextBox& box) {
  MsgBox(message, ui::vbInformation, title);
  box.SetFocus();
}

// The panel's checks in order: the first that fails shows its message, puts
// the focus on its box and ends the command without writing anything.
bool frmStartUp::TakeSetUpPanel() {
  common::SetupFileSettings& s = context_.setup;
  const std::string residueFolder = strings::Trim(txtresfiles.Text());
  const std::string consumptionFolder = strings::Trim(txtConsumptionFiles.Text());
  // Takes the number at the start of the text, rounds halves to the even neighbour and yields no
  // value if the result does not fit in 16 bits. So "60 lines" counts as 60, and "70.5" becomes 70
  // and is accepted, while "71" is refused below.
  const std::optional<int16_t> lines = numtext::ToInt16(numtext::RoundHalfEven(numtext::LeadingNumber(txtNLines.Text())));

  // An empty folder is accepted without a look at the disk; only a folder that was typed in has to
  // exist.
  const bool residueOk = residueFolder.empty() || files::FolderExists(residueFolder);
  const bool consumptionOk = consumptionFolder.empty() || files::FolderExists(consumptionFolder);
  // Placed after both folder checks and before the first return, so the program folder is current
  // again whichever way the function ends.
  context_.RestoreProgramFolder();
  if (!residueOk) {
    Refuse(residueFolder + " is not a valid path for residue files. ", "Warning", txtresfiles);
    return false;
  }
  if (!consumptionOk) {
    Refuse(consumptionFolder + " is not a valid path for food consumption files. ", "Warning", txtConsumptionFiles);
    return false;
  }
  // The test for a missing value stands first, so the comparisons never read an empty optional.
  // Both 50 and 70 are allowed.
  if (!lines || *lines < 50 || *lines > 70) {
    Refuse("Lines per page for reports must be between 50 and 70.", "Warning", txtNLines);
    return false;
  }
  s.g_LinesPerPage = *lines;
  s.g_PrintCommentsYN = strings::UpperCase(strings::Trim(txtSourceYN.Text()));
  // KeepLetter lets a box be empty, so this is where a blank answer is caught. The same holds for
  // the percentile order and page number checks below.
  if (s.g_PrintCommentsYN != "N" && s.g_PrintCommentsYN != "Y") {
    Refuse("Print Comments...  must be either Y(es) or N(o).", "Setup Warning", txtSourceYN);
    return false;
  }
  s.g_PercentileOrder = strings::UpperCase(strings::Trim(txtPercOrder.Text()));
  if (s.g_PercentileOrder != "D" && s.g_PercentileOrder != "A") {
    Refuse("Percentile order must be either D(escending) or A(scending).", "Setup Warning", txtPercOrder);
    return false;
  }
  s.g_CompanyName = strings::Trim(txtCompanyName.Text());
  // The folders are stored as they were checked: trimmed, so a blank around
  // a valid folder does not end up inside every path built from it.
  s.g_ResidueFolder = files::WithFinalSeparator(residueFolder);
  s.g_ConsumptionFolder = files::WithFinalSeparator(consumptionFolder);
  s.g_PageNumbersYN = strings::UpperCase(strings::Trim(txtPgBrk.Text()));
  if (s.g_PageNumbersYN != "N" && s.g_PageNumbersYN != "Y") {
    Refuse("Include page numbers and page breaks... must be either Y(es) or N(o).", "Setup Warning", txtPgBrk);
    return false;
  }
  return true;
}

// The panel closes only after the settings have been both accepted and written. After a refused
// entry or a failed write it stays open with the user's text, so the entry can be corrected or
// tried again.
void frmStartUp::cmdOkay_Click() {
  if (!TakeSetUpPanel()) return;
  if (files::Status written = common::WriteSetupFile(context_.setup); !written.ok()) {
    MsgBox(std::string("The set-up file ") + common::kSetupFileName + " could not be written (" + written.message() +
               "). The previous settings file is kept.",
           ui::vbExclamation, "Warning");
    return;
  }
  CloseSetUpPanel();
}

}  // namespace dietary
