/*
 * Edits a batch file as plain text in two boxes, one for the documentation and one for the entry
 * lines, and turns them into the file's layout only when saving. Opening goes through
 * ReadExisting, which fills the boxes. Saving goes through checkbatchfl, which parses the boxes
 * into the member lists, and then savebatch, which writes those lists and not the boxes, so the
 * check must come first. m_FileOpen decides which menu commands are accepted, and m_Saved decides
 * whether a question is asked before text is dropped. One file is open at a time: New and Open
 * refuse until the current one has been closed.
 */
#include "acute/frmBatchEdit.h"

#include "acute/AcuteContext.h"
#include "acute/AcuteStartUp.h"
#include "acute/inputs/AcuteSupport.h"
#include "common/BatchFileLayout.h"
#include "common/MissingFilePrompt.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace acute {
namespace {

constexpr const char* kCrLf = "\r\n";
// The editor's lists hold this many lines of each box.
constexpr size_t kMaxLines = 100;

const char* const kNoFileOpen = "No batch file is currently open.";

// A drive without a slash counts as a path too: "C:resfile" is caught by its colon.
bool HoldsPath(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

/// The words for two pairs of one report name; "" when each is used once.
std::string RepeatedReportMessage(const std::vector<std::string>& residues, const std::vector<std::string>& reports) {
  // The two lists are matched by index, so reports must be at least as long as residues;
  // checkbatchfl fills them in pairs.
  std::vector<common::BatchEntry> entries;
  for (size_t n = 0; n < residues.size(); ++n) entries.push_back({residues[n], reports[n]});
  const std::optional<common::RepeatedReport> twice = common::FindRepeatedReport(entries);
  return twice ? common::RepeatedReportText(entries, *twice) : "";
}

}  // namespace

// Only the last piece is measured; short or empty lines before it stay in the result. With
// lastAtLeast 7, a last piece of 6 characters is dropped and one of 7 is kept. Text that ends in a
// line break leaves an empty last piece, which goes the same way. Since back() needs an element,
// SplitLines has to return at least one piece even for empty text.
std::vector<std::string> SplitBoxLines(const std::string& text, size_t lastAtLeast) {
  std::vector<std::string> lines = strings::SplitLines(text);
  if (lines.back().size() < lastAtLeast) lines.pop_back();
  return lines;
}

std::string WithBatchExtension(const std::string& name, const std::string& ext) {
  return files::ReplaceExtension(name, ext);
}

frmBatchEdit::frmBatchEdit(AcuteContext& context) : ui::Form(context.host, "frmBatchEdit"), context_(context) {
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  mnuNewFile.Click = [this] { mnuNewFile_Click(); };
  mnuOpenExisting.Click = [this] { mnuOpenExisting_Click(); };
  mnuSave.Click = [this] { mnuSave_Click(); };
  mnuSaveAs.Click = [this] { mnuSaveAs_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
  mnuHelpBatch.Click = [this] { mnuHelpBatch_Click(); };
  for (ui::TextBox* box : {&txtDoc, &txtFileList}) {
    box->GotFocus = [this] { TextBox_GotFocus(); };
    // A key press or a mere mouse click in either box marks the text as unsaved, so the editor may
    // ask about a file that was not really changed, but not because of text the program itself
    // puts in.
    box->KeyPress = [this](int16_t&) { m_Saved = false; };
    box->MouseDown = [this](int16_t, int16_t, float, float) { m_Saved = false; };
  }
}

void frmBatchEdit::Design() {
  SetCaption("PELQ Acute Batch File Editor ");
  SetBackColor(ui::RGB(255, 255, 192));
  // Without the control box the window has no close button, so the person leaves through Exit or
  // Cancel, which ask about unsaved text.
  SetControlBox(false);
  SetWidth(8340);
  SetHeight(5940);
  ui::Place(Label4, "File Name:", 120, 120, 840, 255);
  lblFileName2.Move(960, 120, 7335, 255);
  ui::Place(lblYear, "Residue file type:", 120, 360, 1275, 255);
  ui::Place(lblResFileType, " ", 1440, 360, 4335, 255);
  ui::Place(Label1, "Documentation (optional):", 120, 600, 2415, 255);
  txtDoc.SetMultiLine(true);
  txtDoc.Move(120, 840, 5055, 735);
  ui::Place(cmdCancel, "Cancel", 6840, 1080, 975, 375);
  ui::Place(Label2, "Residue File Name, Report File Name", 120, 1680, 3375, 255);
  txtFileList.SetMultiLine(true);
  txtFileList.Move(120, 1920, 3375, 4575);
  lblInstructions.SetWordWrap(true);
  lblInstructions.Move(3720, 1920, 4335, 3975);
  mnuFile.SetCaption("&File");
  mnuNewFile.SetCaption("Open &New file");
  mnuOpenExisting.SetCaption("Open &Existing File");
  mnuSave.SetCaption("&Save");
  mnuSaveAs.SetCaption("Save &As");
  mnuClose.SetCaption("&Close");
  mnuExit.SetCaption("E&xit");
  mnuHelpBatch.SetCaption("&Help");
}

// Both flags start afresh at each load. m_FileName is left alone, so a name from earlier can still
// be offered by the file dialogs.
void frmBatchEdit::Form_Load() {
  m_Saved = false;
  m_FileOpen = false;
  const std::string& ext = context_.names.g_ResidueExt;
  lblInstructions.SetCaption(
      std::string("Instructions: ") + kCrLf + "Documentation (free form) is optional." + kCrLf +
      "For each residue file to be included in the batch file, include file name with extension, followed by a "
      "comma and the file name (without extention) for the report(s) generated for that residue file. (e.g., "
      "'resfile." +
      ext + ", resfile')" + kCrLf + "Existing reports with the same file name (*.AC8 and *.PLT) will be written over" +
      kCrLf + "Do not include the path name with residue file names or with report file names." + kCrLf +
      "Residue files must be in same path (folder) as the batch file." + kCrLf +
      "RDF files (if any) referenced in residue files must be in the residue file folder unless their path is "
      "specified in the residue file.");
}

// This and RefuseWithoutFile return true when the command must stop, after showing the reason;
// callers return at once on true.
bool frmBatchEdit::RefuseSecondFile() {
  if (!m_FileOpen) return false;
  MsgBox("You cannot open a batch file until you close the current batch file.", ui::vbInformation, "Warning");
  return true;
}

bool frmBatchEdit::RefuseWithoutFile() {
  if (m_FileOpen) return false;
  MsgBox(kNoFileOpen, ui::vbInformation, "Sorry.");
  return true;
}

std::string frmBatchEdit::BatchFilter(bool named) const {
  const std::string pattern = "*." + context_.names.g_BatchExt;
  return std::string(named ? "PELQ-VIVU Batch files (" : "Batch files (") + pattern + ")|" + pattern;
}

// A name with another extension is cleared from m_FileName itself, not only from the suggestion,
// and the dialog then opens with an empty name.
void frmBatchEdit::OfferFileNameOfKind() {
  if (!files::HasExtension(m_FileName, context_.names.g_BatchExt)) m_FileName.clear();
  CommonDialog1.SetFileName(m_FileName);
}

// The loop ends with a name to write to or with an empty string for a cancelled dialog or
// question. Callers treat the empty string as a request to change nothing more.
std::string frmBatchEdit::AskNewName(bool withExtension) {
  OfferFileNameOfKind();
  for (;;) {
    CommonDialog1.SetInitDir(context_.setup.g_ResidueFolder);
    CommonDialog1.SetFilter(BatchFilter(true));
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowSave();
    // A Windows file dialog can change the current folder, so it is put back after every showing,
    // whether or not a name was chosen.
    context_.RestoreProgramFolder();
    if (!chosen || CommonDialog1.FileName().empty()) return "";
    std::string name = CommonDialog1.FileName();
    // The extension is settled before the existence test, so the question concerns the file that
    // will really be written: with the batch extension B08, "jan.txt" becomes "jan.B08" and it is
    // that file which is looked for.
    if (withExtension) name = WithBatchExtension(name, context_.names.g_BatchExt);
    if (!files::FileExists(name)) return name;
    // Yes accepts the name, Cancel gives up, and No falls through to another round of the dialog.
    // No is the default button, so a bare Enter does not overwrite a file.
    const ui::MsgBoxResult answer = MsgBox("File " + name + " already exists. Write over?",
                                           ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "Warning!");
    if (answer == ui::vbYes) return name;
    if (answer == ui::vbCancel) return "";
  }
}

// Only records the name and opens the editor for typing; nothing reaches the disk until a save.
// m_Saved stays false, so closing at once still brings the question.
void frmBatchEdit::mnuNewFile_Click() {
  if (RefuseSecondFile()) return;
  CommonDialog1.SetDialogTitle("New file name");
  const std::string name = AskNewName(false);
  if (name.empty()) return;
  m_FileName = name;
  m_FileOpen = true;
  lblFileName2.SetCaption(name);
  m_Saved = false;
}

void frmBatchEdit::mnuOpenExisting_Click() {
  if (RefuseSecondFile()) return;
  // The folder is needed as the dialog's starting point below, so an empty one is looked up first.
  if (context_.setup.g_ResidueFolder.empty()) LocateSetupFile(context_);
  CommonDialog1.SetFilter(BatchFilter(false));
  CommonDialog1.SetFileName(m_FileName);
  for (;;) {
    CommonDialog1.SetInitDir(context_.setup.g_ResidueFolder);
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    context_.RestoreProgramFolder();
    if (!chosen) return;
    // A name that does not exist brings a prompt: OK shows the dialog again, Cancel leaves the
    // editor as it was.
    if (files::FileExists(CommonDialog1.FileName())) break;
    if (MsgBox(common::MissingFilePrompt(CommonDialog1.FileName(), "Batch Editor"), ui::vbOKCancel, "Path Error") ==
        ui::vbCancel)
      return;
  }
  lblResFileType.SetCaption(context_.names.g_ResidueExt + " Files");
  // The name and the flags are set only after a successful reading, so a refused file does not
  // become the open one.
  if (!ReadExisting(CommonDialog1.FileName())) {
    ClearFile();
    return;
  }
  m_FileName = CommonDialog1.FileName();
  lblFileName2.SetCaption(m_FileName);
  m_FileOpen = true;
  m_Saved = true;
}

// Expects documentation lines, a line START, a count line and then items in turn: residue name,
// report name. The text is collected in local strings and put into the boxes only at the end, so a
// refusal halfway leaves them untouched.
bool frmBatchEdit::ReadExisting(const std::string& name) {
  files::ItemReader in;
  const auto refuse = [&](const std::string& why) {
    MsgBox("Batch file " + name + " " + why + " It cannot be opened.", ui::vbInformation, "Warning");
    return false;
  };
  if (!in.Open(name).ok()) return refuse("cannot be read.");
  std::string doc;
  for (;;) {
    if (in.AtEnd()) return refuse("has no line START.");
    const std::string line = in.ReadLine();
    // The line is turned to upper case before the comparison, so "start" ends the documentation as
    // well.
    if (strings::UpperCase(line) == common::kBatchKeyword) break;
    doc += line + kCrLf;
  }
  in.ReadLine();  // the count: the entries are counted again when saved
  std::string list;
  bool noticeShown = false;
  while (!in.AtEnd()) {
    const std::string residue = in.ReadItem();
    // An empty last line is no entry.
    if (residue.empty() && in.AtEnd()) break;
    std::string report = in.ReadItem();
    // One empty item after the residue name is passed over, and the next item is taken as the
    // report name.
    if (report.empty()) report = in.ReadItem();
    // In the older layout an MCL name stands between the two others: "resfile.ext, resfile.MCL,
    // resfile" is read as the entry "resfile.ext, resfile". The flag is shared with the notice
    // below, so one file brings at most one of the two notices, however many entries it has.
    if (files::HasExtension(report, "MCL")) {
      report = in.ReadItem();
      if (!noticeShown) {
        MsgBox("This is an old-style PELQ batch file with MCL file names. The MCL filenames will be dropped. Use "
               "the 'SaveAs' menu command to change the filename of this new file format unless you want to write "
               "over the old file.",
               ui::vbExclamation, "Warning");
        noticeShown = true;
      }
    } else if (files::HasExtension(report) && !noticeShown) {
      MsgBox("This Batch file is not in proper format. The common output filename appearing after the residue "
             "file name should not have an extension. Please fix this problem before making additional changes to "
             "this file.",
             ui::vbExclamation, "Warning");
      noticeShown = true;
    }
    // Tested after the items of the entry have been read, so an entry cut off by the end of the
    // file refuses the whole file and is not added in part.
    if (!in.ok()) return refuse("ends inside an entry.");
    list += residue + ", " + report + kCrLf;
  }
  txtDoc.SetText(doc);
  txtFileList.SetText(list);
  return true;
}

// Never sets failure to 0, so callers must do so first. The checks stop at the first fault and
// show one message. The residue and report lists are replaced before the last two checks, so after
// a failure they may hold refused entries; savebatch may run only when failure is still 0.
void frmBatchEdit::checkbatchfl(int16_t& failure) {
  const std::string& ext = context_.names.g_ResidueExt;
  const std::vector<std::string> lines = SplitBoxLines(txtFileList.Text(), 7);
  const std::vector<std::string> docLines = SplitBoxLines(txtDoc.Text(), 2);
  if (lines.size() > kMaxLines || docLines.size() > kMaxLines) {
    MsgBox("A batch file holds at most 100 lines of documentation and 100 lines of file names. Please shorten "
           "this batch file before you save it.",
           ui::vbInformation, "Warning");
    failure = 1;
    return;
  }
  std::vector<std::string> residues;
  std::vector<std::string> reports;
  for (const std::string& line : lines) {
    const size_t comma = line.find(',');
    // A line without a comma is no entry. It is passed over here and does not reach the saved
    // file, though it does count towards the limit of 100 lines.
    if (comma == std::string::npos) continue;
    const std::string residue = strings::Trim(line.substr(0, comma));
    // The first comma divides the line and the blanks around both names are dropped: " a.ext , rep
    // " gives "a.ext" and "rep".
    const std::string report = strings::Trim(line.substr(comma + 1));
    // The batch file reader takes the comma as the end of a name, so a
    // second comma would shift the names of the line.
    if (report.find(',') != std::string::npos) {
      MsgBox("File names in a batch file cannot contain a comma: each line holds a residue file name, one comma and "
             "a report file name (" + strings::Trim(line) + ").",
             ui::vbInformation, "Warning");
      failure = 1;
      return;
    }
    if (!files::HasExtension(residue, ext)) {
      MsgBox("All residue filenames in the current batch file must include the extension " + ext + ".",
             ui::vbInformation, "Warning");
      failure = 1;
      return;
    }
    if (files::HasExtension(report)) {
      MsgBox("The common report file name cannot have an extension (or a '.').", ui::vbInformation, "Warning");
      failure = 1;
      return;
    }
    residues.push_back(residue);
    reports.push_back(report);
  }
  if (residues.empty()) {
    MsgBox("Can't save this batch file until at least one residue file name and a corresponding report file name "
           "is specified.",
           ui::vbInformation, "Warning");
    failure = 1;
    return;
  }
  m_ResidueNames = residues;
  m_ReportNames = reports;
  // The cast cannot overflow, since the limit above allows at most 100 pairs.
  m_NPairs = static_cast<int16_t>(residues.size());
  for (size_t n = 0; n < residues.size(); ++n) {
    if (HoldsPath(residues[n]) || HoldsPath(reports[n])) {
      MsgBox("Do not include path with residue file names and report file names.", ui::vbOKOnly,
             "Batch file error");
      txtFileList.SetFocus();
      failure = 1;
      return;
    }
  }
  // Two entries with one report name would write their reports to the same files, the second over
  // the first.
  if (const std::string twice = RepeatedReportMessage(residues, reports); !twice.empty()) {
    MsgBox(twice, ui::vbInformation, "Warning");
    failure = 1;
    return;
  }
  // The documentation lines are stored only once every check has passed.
  m_DocLines = docLines;
  m_NDocLines = static_cast<int16_t>(docLines.size());
}

// Writes what the last checkbatchfl stored, so text typed since then is not included. A failed
// commit returns before m_Saved is set, and the text still counts as unsaved.
void frmBatchEdit::savebatch() {
  std::vector<common::BatchEntry> entries;
  for (size_t n = 0; n < m_ResidueNames.size(); ++n) entries.push_back({m_ResidueNames[n], m_ReportNames[n]});
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(m_FileName));
  out.Text(common::ComposeBatchFile(m_DocLines, entries));
  if (const files::Status written = out.Commit(); !written.ok()) {
    MsgBox("Batch file " + m_FileName + " could not be written (" + written.message() + ").", ui::vbExclamation,
           "Warning");
    return;
  }
  m_Saved = true;
  // This is the one place that clears the flag. mnuClose_Click reads it to learn that a Save As
  // really ended in a written file.
  m_SaveAsCancelled = false;
  MsgBox("Batch file saved as " + m_FileName, ui::vbOKOnly, "Confirmation");
}

void frmBatchEdit::mnuSave_Click() {
  if (RefuseWithoutFile()) return;
  if (m_FileName.empty()) {
    // Every way to an open file records its name; should one ever be
    // missing, Save As asks for it.
    MsgBox("No batch file name is recorded.", ui::vbInformation, "Sorry.");
    return;
  }
  int16_t failure = 0;
  checkbatchfl(failure);
  if (failure == 0) savebatch();
}

void frmBatchEdit::mnuSaveAs_Click() {
  // Set before anything else, so each early return below, and a failed write too, leaves it true.
  m_SaveAsCancelled = true;
  if (RefuseWithoutFile()) return;
  int16_t failure = 0;
  // The boxes are checked before the dialog opens, so no name is asked for a file that could not
  // be saved.
  checkbatchfl(failure);
  if (failure != 0) return;
  const std::string name = AskNewName(true);
  if (name.empty()) return;
  m_FileName = name;
  lblFileName2.SetCaption(name);
  savebatch();
}

// Leaves m_FileName and m_Saved as they are; the name can then serve as the suggestion the next
// time a file is opened.
void frmBatchEdit::ClearFile() {
  m_FileOpen = false;
  txtDoc.SetText("");
  txtFileList.SetText("");
  lblFileName2.SetCaption("");
}

void frmBatchEdit::mnuClose_Click() {
  if (RefuseWithoutFile()) return;
  if (!m_Saved) {
    const ui::MsgBoxResult answer = MsgBox("Do you want to save this Batch file before closing it.",
                                           ui::vbYesNoCancel | ui::vbQuestion, "Confirmation");
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes) {
      // Yes goes through Save As and not Save, so the name is asked again. If the check refuses
      // the text, the dialog is cancelled or the write fails, the file stays open with its text.
      mnuSaveAs_Click();
      if (m_SaveAsCancelled) return;
    }
  }
  ClearFile();
  m_NPairs = 0;
}

void frmBatchEdit::mnuExit_Click() {
  // The question comes only for an open file with unsaved text, and No keeps the editor as it is.
  // In the other cases the window is unloaded directly.
  if (m_FileOpen && !m_Saved) {
    if (MsgBox("Do you want to exit without saving the current file?", ui::vbYesNo | ui::vbQuestion,
               "Confirmation") == ui::vbNo)
      return;
    ClearFile();
    Hide();
  }
  Unload();
}

// Yes drops the text without offering to save it; the file on disk keeps the state of the last
// save.
void frmBatchEdit::cmdCancel_Click() {
  if (!m_Saved &&
      MsgBox("Are you sure you want to cancel? You will loose any changes you have made to the current file since "
             "the last save.",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") == ui::vbNo)
    return;
  ClearFile();
  Unload();
}

void frmBatchEdit::mnuHelpBatch_Click() {
  const std::string gap = std::string(kCrLf) + kCrLf;
  MsgBox("Batch file names have the extension " + context_.names.g_BatchExt + gap +
             "Click on 'File' to open a new batch file or edit an existing batch file and to save and close batch "
             "files." +
             gap + "You must close a currently open batch file before you can open a new batch file." + gap +
             "A comma must separate the residue file name from the report file name" + gap +
             "Report file names must not include an extension. These will be provided by the program ('.AC8' for "
             "Acute Analysis Report, .PLT for plot file.)" +
             gap + "Use 'Exit' to return to main Acute menu;  Cancel will exit without saving work since last save.",
         ui::vbInformation, "Batch File Help");
}

// With no file open the message comes each time either box gets the focus. It only warns: the box
// is not disabled.
void frmBatchEdit::TextBox_GotFocus() {
  if (!m_FileOpen)
    MsgBox("You must open an existing file or start a new file before entering data into this form.",
           ui::vbInformation, "Warning");
}

}  // namespace acute
