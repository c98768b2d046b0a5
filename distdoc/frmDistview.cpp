/*
 * Runs the tool's window: the options record what kind of file to document, dialogs designate the
 * source and report files, and the generate buttons hand both to the reporting code. Handlers
 * share state through the context's settings and source, while the designated and report file
 * names live in label captions. Choosing an option clears the designated file and hides the
 * generate buttons, so a file must be picked again through OpenSourceDialog before a report. The
 * destination is settled before a report's names are collected, and the handlers that open file
 * dialogs or start a report do nothing while g_Busy is set.
 */
#include "distdoc/frmDistview.h"

#include <array>

#include "common/MissingFilePrompt.h"
#include "common/ProgramFolder.h"
#include "common/SetupFile.h"
#include "common/SetupFileText.h"
#include "common/SorvSetupFile.h"
#include "distdoc/DistributionFileNames.h"
#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentFiles.h"
#include "distdoc/GeneratedDistribution.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace distdoc {
namespace {

/// What differs between the source kinds: the option's caption and file
/// type, its open-file dialog (title, filter, the ending a remembered name
/// must have to be offered again, the not-found box's title), and the
/// boxes of Generate Report for a mismatched option and an empty list.
struct SourceKindInfo {
  const char* caption;
  const char* fileType;
  const char* dialogTitle;
  const char* filter;
  const char* ending;
  const char* notFoundTitle;
  const char* invalidText;
  const char* noFilesText;
  const char* noFilesTitle;
};

// Indexed by the kind number itself, so a row's place is part of its meaning: moving a row or
// renumbering a kind constant would give an option another kind's caption and filter. Row 0 is an
// empty filler whose pointers are null, matching the 0 that SelectedKind returns for no selection.
constexpr std::array<SourceKindInfo, 10> kKinds = {{
    {},
    {"RDF (Residue Values)", "RDF", "Open RDF file", "Residue files (*.RDF)|*.RDF", ".RDF", "Path Error",
     "Invalid file selected for documentation of single RDF files.", "", ""},
    {"CDF (Contact Values)", "CDF", "Open CDF file", "Residue files (*.CDF)|*.CDF", ".CDF", "Path Error",
     "Invalid file selected for documentation of single CDF files.", "", ""},
    {"EDF (Exposure Values)", "EDF", "Open EDF file", "Residue files (*.EDF)|*.EDF", ".EDF", "Path Error",
     "Invalid file selected for documentation of single EDF files.", "", ""},
    {"RDF files in an R08 residue file", "RDF", "Open r08 file", "Residue files (*.r08)|*.r08", ".R08",
     "Distview Error", "Invalid file selected for documentation of RDF files in an R08 file.",
     "There are no RDF files in this r08 file ", "Distview"},
    {"RDF files in an RUD file", "RDF", "Open Sorvane Residue Library File", "Residue files (*.RUD)|*.RUD", ".RUD",
     "Path Error", "Invalid file selected for documentation of RDF files in an RUD file.",
     "There are no RDF files in RUD file ", "Sorry!"},
    {"CDF files in an RUD file", "CDF", "Open RUD file", "Residue files (*.RUD)|*.RUD", ".RUD", "Path Error",
     "Invalid file selected for documentation of CDF files in an RUD file.", "There are no CDF files in RUD file ",
     "Sorry!"},
    {"EDF files in an RUD file", "EDF", "Open RUD file", "Residue files (*.RUD)|*.RUD", ".RUD", "Path Error",
     "Invalid file selected for documentation of EDF files in an RUD file.", "There are no EDF files in RUD file ",
     "Sorry!"},
    {"RDF files in an RS7 residue file", "RDF", "Open RS7 file", "Residue files (*.RS7)|*.RS7", ".RS7",
     "Distview Error", "Invalid file selected for documentation of RDF files in an RS7 file.",
     "There are no RDF files in this RS7 file ", "Distview"},
    {"RDF files in an R98 residue file", "RDF", "Open R98 file", "Residue files (*.R98)|*.R98", ".R98",
     "Distview Error", "Invalid file selected for documentation of RDF files in an R98 file.",
     "There are no RDF files in this R98 file ", "Distview"},
}};

/// The order in which Select File and Generate Report look for the
/// selected option.
constexpr std::array<int16_t, 9> kOptionOrder = {kSingleRDF, kSingleCDF, kSingleEDF, kRDFinRS7, kRDFinR08,
                                                 kRDFinR98,  kRDFinRUD,  kCDFinRUD,  kEDFinRUD};

// Does no range check: the kind must have a filled row, 1 to 9. Row 0 would hand null pointers to
// code that builds strings from them, which is why cmdGenReport_Click stops on kind 0 before
// calling CollectFileList.
const SourceKindInfo& Info(int16_t kind) { return kKinds[static_cast<size_t>(kind)]; }

// Paragraphs of the help boxes.
constexpr const char* kParagraph = "\n\r\n\r";

}  // namespace

frmDistview::frmDistview(DistviewContext& context) : ui::Form(context.host, "frmDistview"), cx_(context) {
  // Counts through the kinds, so kSingleRDF to kRDFinR98 must stay consecutive, each one known to
  // OptionOf. The lambda takes kind by value because the loop variable is gone by the time a click
  // arrives.
  for (int16_t kind = kSingleRDF; kind <= kRDFinR98; ++kind) {
    OptionOf(kind).Click = [this, kind] { SourceOption_Click(kind); };
  }
  optScreen.Click = [this] { Destination_Click(); };
  optPrinter.Click = [this] { Destination_Click(); };
  optFile.Click = [this] { Destination_Click(); };
  cmdSelectFile.Click = [this] { cmdSelectFile_Click(); };
  cmdSaveFile.Click = [this] { cmdSaveFile_Click(); };
  cmdGenReport.Click = [this] { cmdGenReport_Click(); };
  cmdDistribution.Click = [this] { cmdDistribution_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
}

// A kind without a case falls to optSingleRDF, as kSingleRDF itself does. A new kind within the
// constructor's loop needs its own case here; otherwise the loop would overwrite the click handler
// of optSingleRDF, and SelectedKind would read the wrong option.
ui::OptionButton& frmDistview::OptionOf(int16_t kind) {
  switch (kind) {
    case kSingleCDF: return optSingleCDF;
    case kSingleEDF: return optSingleEDF;
    case kRDFinR08: return optRDFinR08;
    case kRDFinRUD: return optRDFinRUD;
    case kCDFinRUD: return optCDFinRUD;
    case kEDFinRUD: return optEDFinRUD;
    case kRDFinRS7: return optRDFinRS7;
    case kRDFinR98: return optRDFinR98;
    default: return optSingleRDF;
  }
}

void frmDistview::Design() {
  SetBackColor(ui::RGB(192, 192, 192));
  SetWidth(9900);
  SetHeight(6645);
  SetStartUpPosition(ui::vbStartUpScreen);
  ui::Place(Frame1, "Select File Type for Documentation:", 240, 240, 3255, 3015);
  Label4.SetCaption("Individual Files:");
  Label4.SetAutoSize(true);
  Label4.SetLeft(120);
  Label4.SetTop(240);
  ui::Place(Label3, "Multiple Files from PELQ or Sorvane", 120, 1320, 2775, 255);
  const struct {
    int16_t kind;
    int32_t top, width, height;
  } kPlaces[] = {{kSingleRDF, 480, 2895, 255}, {kSingleCDF, 720, 2535, 255}, {kSingleEDF, 960, 2415, 255},
                 {kRDFinR08, 1560, 2655, 255}, {kRDFinRS7, 1800, 2895, 255}, {kRDFinR98, 2040, 2895, 195},
                 {kRDFinRUD, 2280, 2175, 255}, {kCDFinRUD, 2520, 2175, 255}, {kEDFinRUD, 2760, 2175, 195}};
  for (const auto& p : kPlaces) {
    ui::OptionButton& option = OptionOf(p.kind);
    ui::Place(option, Info(p.kind).caption, 240, p.top, p.width, p.height);
  }
  // Form_Load runs SourceOption_Click for this same kind. Change both together, or the recorded
  // kind will differ from the selected option and CollectFileList will refuse the first report.
  optSingleRDF.SetValue(true);
  // Exposure distribution files of a treatment scenario file are named by
  // no current file: the option stays hidden.
  optEDFinRUD.SetVisible(false);
  ui::Place(frmOutput, "Send report to", 3720, 360, 2535, 1095);
  ui::Place(optScreen, "&Screen", 240, 240, 1095, 255);
  optScreen.SetValue(true);
  ui::Place(optFile, "&Disk file", 240, 480, 975, 255);
  ui::Place(optPrinter, "&Printer", 240, 720, 975, 255);
  ui::Place(cmdSaveFile, "Specify Report Filename", 6600, 840, 2175, 375);
  cmdSaveFile.SetVisible(false);
  ui::Place(lblFileName, "Report File Name:", 3720, 1680, 1320, 195);
  lblFileName.SetVisible(false);
  lblSaveFile.SetBorderStyle(1);
  lblSaveFile.Move(5040, 1680, 4695, 255);
  lblSaveFile.SetVisible(false);
  lblprogress.SetBorderStyle(1);
  lblprogress.Move(3600, 2640, 6255, 615);
  lblprogress.SetVisible(false);
  lblPath.SetCaption("Default path:");
  lblPath.SetAutoSize(true);
  lblPath.SetLeft(240);
  lblPath.SetTop(3360);
  lblDefaultPath.SetBorderStyle(1);
  lblDefaultPath.Move(1320, 3360, 5175, 255);
  ui::Place(cmdSelectFile, "Select &File", 240, 3840, 1455, 615);
  lblCurrent.SetCaption("Current file:");
  lblCurrent.SetAutoSize(true);
  lblCurrent.SetLeft(1800);
  lblCurrent.SetTop(3960);
  lblCurrent.SetVisible(false);
  lblFiletoDocument.SetBorderStyle(1);
  lblFiletoDocument.Move(2640, 3960, 7245, 255);
  lblFiletoDocument.SetVisible(false);
  ui::Place(cmdGenReport, "Generate &Report", 240, 4560, 1455, 615);
  cmdGenReport.SetVisible(false);
  ui::Place(cmdDistribution, "Generate &Distribution", 240, 5280, 1455, 615);
  ui::Place(cmdHelp, "&Help", 5400, 5280, 1335, 615);
  ui::Place(cmdExit, "E&xit", 6840, 5280, 1335, 615);
}

// ------------------------------------------------------------ start-up

namespace {

// The working folder on the set-up file's first line, read as that file's
// own writer wrote it: the dietary file holds it bare, a comma and all; the
// calendar file holds it as an item, quoted when it has a comma.
std::string SetupFolder(const std::string& setupFile) {
  // The name decides the format, so the caller must pass the constant's own spelling. A bare first
  // line such as "Data, old" comes back whole with its comma, only the outer blanks trimmed. A
  // file that does not open gives an empty folder, which Form_Load replaces.
  if (setupFile == common::kSetupFileName) {
    files::ItemReader in;
    return in.Open(setupFile).ok() ? strings::Trim(in.ReadLine()) : std::string();
  }
  common::SorvSetupValues calendar;
  common::ReadSorvSetupFile(calendar, setupFile, 1);
  return calendar.g_WorkingFolder;
}

}  // namespace

void frmDistview::Form_Load() {
  DistviewSettings& s = cx_.settings;
  const ui::ProgramVersion v = host().Version();
  // Only one dot is written: major 3, minor 1, revision 4 gives 3.14.
  s.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  SetCaption("Distview  Residue Distribution File Documentation Utility, Version " + s.g_VersionText);
  cx_.source.g_ProgramFolder = common::CurrentProgramFolder(host());
  std::string setupFile = common::kSetupFileName;
  if (!files::FileExists(setupFile)) setupFile = common::kSorvSetupFileName;
  if (!files::FileExists(setupFile)) {
    MsgBox("Can't find either SetUpSorv.txt(with Sorvane) or SetUpPelqNH.txt (with PELQ-VIVU). Can't continue.",
           ui::vbInformation, "Sorry!");
    End();
  }
  // A set-up file whose first line cannot be read is named; it leaves the
  // program folder as the default folder, as a blank item does.
  s.g_DefaultPath.clear();
  // This spelling serves only the check and its message. SetupFolder gets setupFile instead, since
  // it compares the name with kSetupFileName, and a different letter case would send the dietary
  // file to the calendar reader.
  const std::string named = files::FindExisting(setupFile).value_or(setupFile);  // as the folder spells it
  if (files::Status checked = common::CheckSetupFile(named, {1, {1}}); !checked.ok()) {
    MsgBox("The set-up file " + named + " cannot be read: " + checked.message() +
               ". The default folder is the program folder.",
           ui::vbExclamation, "Sorry!");
  } else {
    s.g_DefaultPath = SetupFolder(setupFile);
  }
  // Covers both a set-up file that failed its check and one whose folder item is blank, so the
  // dialogs and lblDefaultPath have a folder to start from.
  if (s.g_DefaultPath.empty()) s.g_DefaultPath = cx_.source.g_ProgramFolder;
  // Called directly to bring g_SourceKind, g_FileType and the buttons into line with the options
  // that Design selected, without relying on SetValue to raise a click.
  SourceOption_Click(kSingleRDF);
  Destination_Click();
  lblDefaultPath.SetCaption(s.g_DefaultPath);
  files::SetCurrentFolder(cx_.source.g_ProgramFolder);
}

// ------------------------------------------------------------ the source

void frmDistview::SourceOption_Click(int16_t kind) {
  // Withdraws the designated file, since it was picked for the kind chosen before. Clearing the
  // caption matters as much as hiding the buttons: cmdGenReport_Click judges by the caption
  // whether a file is designated.
  cmdGenReport.SetVisible(false);
  cmdDistribution.SetVisible(false);
  lblFiletoDocument.SetVisible(false);
  lblFiletoDocument.SetCaption("");
  cx_.settings.g_SourceKind = kind;
  cx_.source.g_FileType = Info(kind).fileType;
  if (kind == kCDFinRUD) lblCurrent.SetVisible(false);
}

int16_t frmDistview::SelectedKind() {
  for (int16_t kind : kOptionOrder) {
    if (OptionOf(kind).Value()) return kind;
  }
  return 0;
}

void frmDistview::cmdSelectFile_Click() {
  if (cx_.settings.g_Busy != 0) return;
  cmdDistribution.SetVisible(false);
  switch (SelectedKind()) {
    case kSingleRDF: SingleRDF(); break;
    case kSingleCDF: SingleCDF(); break;
    case kSingleEDF: SingleEDF(); break;
    case kRDFinRS7: RDFinRS7(); break;
    case kRDFinR08: RDFinR08(); break;
    case kRDFinR98: RDFinR98(); break;
    case kRDFinRUD: RDFinRUD(); break;
    case kCDFinRUD: CDFinRUD(); break;
    case kEDFinRUD: EDFinRUD(); break;
    default: break;
  }
}

void frmDistview::OpenSourceDialog(int16_t kind) {
  const SourceKindInfo& info = Info(kind);
  const bool single = IsSingleFileKind(kind);
  // A reference, so the name picked below is stored in the shared source at once. Single files and
  // files that list others are remembered apart, so picking an RUD file does not overwrite the
  // name of the last RDF file.
  std::string& remembered = single ? cx_.source.g_LastSingleFile : cx_.source.g_SourceFile;
  const std::string& programFolder = cx_.source.g_ProgramFolder;
  if (single) cmdGenReport.SetVisible(false);
  for (;;) {
    // Tested again on each pass. After an RDF file was picked, choosing the CDF option finds a
    // name ending in .RDF, not .CDF, and opens the dialog with no name. A missing file whose
    // ending fits is offered again for correction.
    if (!files::HasExtension(remembered, info.ending)) remembered.clear();
    CommonDialog1.SetDialogTitle(info.dialogTitle);
    CommonDialog1.SetFilter(info.filter);
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetFileName(remembered);
    CommonDialog1.SetInitDir(cx_.settings.g_DefaultPath);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    // Runs before the cancel test, so the program folder is the current folder again on either
    // outcome, wherever the dialog went.
    files::SetCurrentFolder(programFolder);
    // Cancelling drops a single file's designation, caption included, but leaves a residue or
    // treatment file designated earlier in force, with its report button.
    if (!chosen) {
      if (single) {
        lblFiletoDocument.SetVisible(false);
        lblCurrent.SetVisible(false);
        lblFiletoDocument.SetCaption("");
      }
      return;
    }
    remembered = CommonDialog1.FileName();
    if (files::FileExists(remembered)) break;
    if (MsgBox(common::MissingFilePrompt(remembered), ui::vbOKCancel | ui::vbCritical, info.notFoundTitle) == ui::vbCancel) return;
  }
  lblFiletoDocument.SetCaption(remembered);
  lblFiletoDocument.SetVisible(true);
  lblCurrent.SetVisible(true);
  std::string folder, base, extension;
  SplitPathName(remembered, folder, base, extension);
  lblDefaultPath.SetCaption(folder);
  cx_.settings.g_DefaultPath = folder;
  if (single) cmdDistribution.SetVisible(true);
  cmdGenReport.SetVisible(true);
  cmdGenReport.SetFocus();
}

// ------------------------------------------------------------ the destination

void frmDistview::Destination_Click() {
  const bool toFile = optFile.Value();
  lblFileName.SetVisible(toFile);
  cmdSaveFile.SetVisible(toFile);
  lblSaveFile.SetVisible(toFile);
  if (toFile) cmdSaveFile.SetFocus();
}

void frmDistview::cmdSaveFile_Click() {
  if (cx_.settings.g_Busy != 0) return;
  for (;;) {
    CommonDialog1.SetDialogTitle("Specify Report Filename (extension = .TXT)");
    CommonDialog1.SetFilter("Report files (*.TXT)|*.TXT");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetFileName(lblSaveFile.Caption());
    CommonDialog1.SetInitDir(cx_.settings.g_DefaultPath);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    files::SetCurrentFolder(cx_.source.g_ProgramFolder);
    if (!chosen) return;
    const std::string name = CommonDialog1.FileName();
    // Stored before the question about writing over, so a No brings the dialog back with this name
    // filled in. The question here is early notice; SetReportDestination asks again when a report
    // is generated.
    lblSaveFile.SetCaption(name);
    if (!files::FileExists(name)) return;
    if (MsgBox("Report file " + name + " already exists. Write over?", ui::vbQuestion | ui::vbYesNoCancel,
               "Report filename specification") != ui::vbNo) {
      return;
    }
  }
}

int16_t frmDistview::SetReportDestination() {
  DistviewSettings& s = cx_.settings;
  if (optScreen.Value() || optPrinter.Value()) {
    // Screen and printer reports share one temporary file name and differ only in
    // g_ReportDestination.
    s.g_ReportFile = kTempReportFile;
    s.g_ReportDestination = optScreen.Value() ? kToScreen : kToPrinter;
    return 0;
  }
  if (!optFile.Value()) return 0;
  const std::string name = lblSaveFile.Caption();
  if (strings::Trim(name).empty()) {
    MsgBox("You must enter a valid filename for saving this file.", ui::vbExclamation, "Warning");
    cmdSaveFile.SetFocus();
    return 1;
  }
  std::string file = name;
  // A name given as "report" becomes "report.TXT", while "report.out" is kept. This comes before
  // the checks below, so the folder test and the question about writing over see the name that
  // will be used.
  if (!files::HasExtension(file)) file += ".TXT";
  else if (files::HasExtension(file, "")) file += "TXT";
  // The name must lie in a folder that exists and must not name a folder.
  const std::string folder = files::FolderPart(file);
  // An empty folder part means a bare name and passes. When a folder is given it must exist
  // already, as nothing here creates it.
  if (!(folder.empty() || files::FolderExists(folder)) || files::FolderExists(file)) {
    MsgBox("Path is unavailable or " + name +
               " is an invalid filename. Please check path. If this is ok then use a different filename.",
           ui::vbInformation, "Distview ");
    cmdSaveFile.SetFocus();
    return 1;
  }
  s.g_ReportFile = file;
  if (files::FileExists(file) &&
      MsgBox("File " + file + " already exists. Write over?", ui::vbInformation | ui::vbYesNo, "Warning") ==
          ui::vbNo) {
    return 1;
  }
  s.g_ReportDestination = kToDiskFile;
  return 0;
}

// ------------------------------------------------------------ generating

void frmDistview::cmdGenReport_Click() {
  if (cx_.settings.g_Busy != 0) return;
  if (strings::Trim(lblFiletoDocument.Caption()).empty()) {
    MsgBox("You have not designated a file to document.", ui::vbCritical, kProgramTitle);
    cmdSelectFile.SetFocus();
    return;
  }
  // Settled before the list is read, so a refused destination costs no reading of the source file.
  // CollectFileList must then succeed too, because it fills the count and names that the call
  // takes over.
  if (SetReportDestination() != 0) return;
  const int16_t kind = SelectedKind();
  if (kind == 0 || !CollectFileList(kind)) return;
  const DocumentSource& src = cx_.source;
  DocumentationCall call;
  call.mode = kDocumentMode;
  call.fileCount = src.g_FileCount;
  call.names = src.g_FileList;
  call.sourceFile = src.g_SourceFile;
  call.kindWord = src.g_FileType;
  DocumentedValues documented;
  DocumentResidueFile(cx_, call, documented);
}

bool frmDistview::CollectFileList(int16_t kind) {
  DocumentSource& src = cx_.source;
  const int16_t chosen = cx_.settings.g_SourceKind;
  // Compares the option now selected with the kind recorded by the last option click. A treatment
  // kind asks only for a recorded number above kRDFinR08, so the numbering of the kinds matters
  // here too; the other kinds need an exact match.
  const bool matches = IsTreatmentFileKind(kind) ? chosen > kRDFinR08 : chosen == kind;
  if (!matches) {
    MsgBox(Info(kind).invalidText, ui::vbCritical, kProgramTitle);
    return false;
  }
  if (IsSingleFileKind(kind)) {
    src.g_SourceFile.clear();
    src.g_FileCount = 1;
    // Names are counted from 1: entry 0 is a filler, so one file means a count of 1 and a list of
    // two entries. The list readers below are handed the same filler with a count of 0.
    src.g_FileList = {"", lblFiletoDocument.Caption()};
    return true;
  }
  src.g_FileCount = 0;
  src.g_FileList = {""};
  const int16_t status = IsResidueFileKind(kind)
                             ? ReadResidueFileRDFList(host(), lblFiletoDocument.Caption(), src)
                             : ReadRUDFileNames(host(), cx_.settings, lblFiletoDocument.Caption(), src);
  if (status != 0) return false;
  if (src.g_FileCount == 0) {
    MsgBox(Info(kind).noFilesText + src.g_SourceFile, ui::vbExclamation, Info(kind).noFilesTitle);
    return false;
  }
  return true;
}

void frmDistview::cmdDistribution_Click() {
  if (cx_.settings.g_Busy != 0) return;
  // Takes the caption without checking it, because the button shows only after OpenSourceDialog
  // has accepted a single file. ReportDistribution gets its input through the context, so both the
  // list and the destination must be set before it runs.
  cx_.source.g_FileCount = 1;
  cx_.source.g_FileList = {"", lblFiletoDocument.Caption()};
  if (SetReportDestination() != 0) return;
  ReportDistribution(cx_);
}

// ------------------------------------------------------------ help and exit

void frmDistview::cmdHelp_Click() {
  // Wrapping the first piece in std::string lets + join the rest, since two plain character
  // pointers cannot be added. The help runs over two boxes, the second shown once the first is
  // closed.
  const std::string first =
      std::string("At startup the default path is the path in the PELQ or Sorvane setup file. The default path is "
                  "changed in the dialog box used to select file for documentation.") +
      kParagraph +
      "Use the radio buttons to select the type of residue distribution file (and optional source) to be "
      "documented." +
      kParagraph + "Use 'Select File' to display a dialog box with the available files of the type designated." +
      kParagraph +
      "If a single RDF/CDF/EDF file has been designated, both the 'Generate Report' and 'Generate Distribution' "
      "buttons will be displayed." +
      kParagraph + "If an RS7/R08/R98/RUD file has been designated, only the 'Generate Report' button will be displayed." +
      kParagraph +
      "Use the radio buttons under 'Send Report to' to specify report destination. If you select 'Disk File' a "
      "dialog box will appear in which you can specify the report file name." +
      kParagraph + "More help follows...";
  MsgBox(first, ui::vbInformation, "Distview Help");
  const std::string second =
      std::string("Click on 'Generate Report' to parse and report the residue values in a single RDF/CDF/EDF file or "
                  "multiple files listed in an RS7/R08/R98/RUD file. (This button is available only when a source "
                  "file has been designated.)") +
      kParagraph +
      "Click on 'Generate Distribution' to display the residue values that will be derived from a single "
      "RDF/CDF/EDF file given random sampling values from 0 to 1 in .01 increments. (This button is available "
      "only when a single RDF/CDF/EDF file has been designated.)";
  MsgBox(second, ui::vbInformation, "Distview Help");
}

void frmDistview::cmdExit_Click() {
  // There is no busy test here, so this button can also end the program while a run is under way.
  cx_.report.Unload();
  Unload();
  End();
}

void frmDistview::Form_Unload(int16_t& /*Cancel*/) {
  cx_.report.Unload();
  // A run goes on inside the event it let through; ending here keeps it
  // from reloading the window it reports to.
  if (cx_.settings.g_Busy != 0) End();
}

void frmDistview::Form_Terminate() { cx_.report.Unload(); }

}  // namespace distdoc
