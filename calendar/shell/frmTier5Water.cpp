/*
 * Takes one CSV series through four steps, where a successful Open enables Read, a good Read
 * enables Convert, and Convert enables Summary. Reading and converting are done by
 * ConvertDailyWaterResidues and ConvertWaterResidueFile; both start from the source file, so the
 * conversion does not use figures held by the window. The first and last year pass through the run
 * parameters in the context. g_WaterFileOpen guards the whole course: while it is 1, a second Open
 * and an ordinary closing of the window are refused, and Close or Exit sets it back to 0.
 */
#include "calendar/shell/frmTier5Water.h"

#include "calendar/SorvContext.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/WaterFiles.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/setup/WaterFileSummary.h"
#include "calendar/shell/MissingFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "Tier 5 Water File Conversion";

// The name with its extension replaced by `extension`; "" when it has
// none.
std::string WithExtension(const std::string& name, const char* extension) {
  // For example, "site.csv" with "PE1" gives "site.PE1". ConvertPrzmFile takes the empty result as
  // an error and stops before anything is written.
  return files::HasExtension(name) ? files::ReplaceExtension(name, extension) : "";
}

}  // namespace

frmTier5Water::frmTier5Water(SorvContext& context) : ui::Form(context.host, "frmTier5Water"), cx_(context) {
  mnuOpen.Click = [this] { mnuOpen_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  cmdRead.Click = [this] { cmdRead_Click(); };
  cmdConvert.Click = [this] { cmdConvert_Click(); };
  cmdSummary.Click = [this] { cmdSummary_Click(); };
}

void frmTier5Water::Design() {
  SetCaption("PRZM-EXAMS Water Residue File Conversion Utility");
  SetWidth(8400);
  SetHeight(6240);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetStartUpPosition(ui::vbStartUpScreen);

  ui::Place(LBLFileName, "File Name:", 240, 240, 1095, 255);
  lblFileName2.Move(1440, 240, 6600, 255);
  ui::Place(lblFileDate, "File Date:", 240, 600, 1095, 255);
  lblFileDate2.Move(1440, 600, 3000, 255);
  ui::Place(cmdRead, "Read and Check File", 240, 1080, 2175, 375);
  // There is nothing to read until mnuOpen_Click has found a file, so the button starts disabled.
  cmdRead.SetEnabled(false);
  // Each row pairs a caption with its value label at the same height, 360 units below the row
  // before (1080, 1440, 1800, 2160).
  const struct {
    ui::Label* label;
    const char* caption;
    ui::Label* value;
    int32_t top;
  } results[] = {{&lblStatus, "File Status:", &lblStatus2, 1080},
                 {&lblNYears, "Number of Years", &lblNYears2, 1440},
                 {&lblFirstYear, "First Year:", &lblFirstYear2, 1800},
                 {&lblLastYear, "Last Year:", &lblLastYear2, 2160}};
  for (const auto& r : results) {
    r.label->SetCaption(r.caption);
    r.label->Move(2760, r.top, 1455, 255);
    // Both halves of a pair stay hidden until ShowValue fills them after a read.
    r.label->SetVisible(false);
    r.value->Move(4320, r.top, 1200, 255);
    r.value->SetVisible(false);
  }
  ui::Place(lblLeapYear, "File contains leap year residues which will be dropped.", 2760, 2520, 5160, 255);
  lblLeapYear.SetVisible(false);
  ui::Place(lblDoc, "Optional Documentation", 240, 2940, 2400, 255);
  lblDoc.SetVisible(false);
  txtDoc.Move(240, 3240, 7680, 315);
  txtDoc.SetVisible(false);
  txtDoc.SetEnabled(false);
  ui::Place(cmdConvert, "Convert File for Sorvane", 240, 3840, 2175, 375);
  cmdConvert.SetEnabled(false);
  lblComplete.Move(2640, 3840, 5280, 615);
  lblComplete.SetWordWrap(true);
  lblComplete.SetVisible(false);
  ui::Place(cmdSummary, "Show File Summary", 240, 4680, 2175, 375);
  cmdSummary.SetEnabled(false);

  mnuFile.SetCaption("File");
  mnuOpen.SetCaption("Open ");
  mnuClose.SetCaption("Close");
  mnuExit.SetCaption("Exit to Main Menu");
  mnuHelp.SetCaption("Help");
}

// Clears the file state at load, so a flag or file name from an earlier use of the same form
// object cannot carry over.
void frmTier5Water::Form_Load() {
  g_WaterFileOpen = 0;
  g_WaterSourceFile.clear();
  g_WaterHeaderFile.clear();
  g_WaterDailyFile.clear();
}

// The folder is kept in the program state, not in the window, and both dialogs start from it, so a
// save opens where the series was last chosen.
void frmTier5Water::TakeWaterFolder(const std::string& name) {
  const std::string folder = files::FolderPart(name);
  cx_.program.g_WaterFolder = folder.empty() ? cx_.setup.g_WorkingFolder : folder;
}

// ------------------------------------------------------------ file menu

void frmTier5Water::mnuOpen_Click() {
  // Replacing the source under an open series would leave the shown years and enabled buttons
  // belonging to another file, so Close must come first.
  if (g_WaterFileOpen == 1) {
    MsgBox("Can't open file until current file is closed. (Use 'File/Close')", ui::vbInformation, kTitle);
    return;
  }
  // Holds the last name that was not found, so that the next pass of the loop can offer it again
  // for correction.
  std::string tried;
  while (true) {
    g_WaterFileOpen = 0;
    if (cx_.program.g_WaterFolder.empty()) cx_.program.g_WaterFolder = cx_.setup.g_WorkingFolder;
    CommonDialog1.SetFilter("PRZM-EXAMS Residue File (*.CSV)|*.CSV");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir(cx_.program.g_WaterFolder);
    // The name is offered again only when it fits the CSV filter; otherwise, and on the first
    // pass, the name box starts empty.
    CommonDialog1.SetFileName(files::HasExtension(tried, "CSV") ? tried : "");
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    // Comes before the test for cancel, because the program folder must be made current again
    // whichever way the dialog ended.
    cx_.RestoreProgramFolder();
    if (!chosen) return;
    const std::string name = CommonDialog1.FileName();
    if (name.empty()) return;
    // Done before the existence check, so a repeated dialog opens in the folder just tried.
    TakeWaterFolder(name);
    tried = name;
    if (!files::FileExists(name)) {
      // Asking again repeats the loop with the dialog; otherwise the handler ends with
      // g_WaterFileOpen at 0, so Open can be used again.
      if (AskAgainForMissingFile(*this, name, kTitle)) continue;
      return;
    }
    // The source name and the flag are set together, and only once the file is known to exist.
    g_WaterSourceFile = name;
    g_WaterFileOpen = 1;
    lblFileName2.SetCaption(name);
    lblFileDate2.SetCaption(files::FileGeneralDateTime(name));
    cmdRead.SetEnabled(true);
    return;
  }
}

// Puts the window back to its state before Open. The source, header and daily file names keep
// their values; the disabled buttons are what stop them from being used until a new file has gone
// through the steps.
void frmTier5Water::mnuClose_Click() {
  cmdSummary.SetEnabled(false);
  cmdRead.SetEnabled(false);
  cmdConvert.SetEnabled(false);
  lblFileName2.SetCaption("");
  lblFileDate2.SetCaption("");
  for (ui::Label* label : {&lblNYears, &lblFirstYear, &lblLastYear, &lblStatus}) label->SetVisible(false);
  for (ui::Label* value : {&lblNYears2, &lblFirstYear2, &lblLastYear2, &lblStatus2}) {
    value->SetVisible(false);
    value->SetCaption("");
  }
  lblDoc.SetVisible(false);
  txtDoc.SetVisible(false);  // its text stays for the next file
  txtDoc.SetEnabled(false);
  lblComplete.SetVisible(false);
  lblComplete.SetCaption("");
  lblLeapYear.SetVisible(false);
  g_WaterFileOpen = 0;
}

void frmTier5Water::mnuExit_Click() {
  // Must come before Unload: Form_QueryUnload cancels the unloading while the flag is 1.
  g_WaterFileOpen = 0;
  Unload();
}

// Applies to every way of closing, as the unload mode is ignored. Setting Cancel to 1 keeps the
// window; with no series open it closes without a message.
void frmTier5Water::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  if (g_WaterFileOpen != 1) return;
  MsgBox("When a PRZM-EXAMS file is open you can only exit this form by clicking on 'File|Exit to Main Menu'",
         ui::vbInformation, "PRZM-EXAMS File Conversion");
  Cancel = 1;
}

void frmTier5Water::mnuHelp_Click() {
  const std::string blankLine = "\r\n\r\n";
  MsgBox("Use this utility to convert an ASCII file (*.CSV) of PRZM-EXAMS water residue data to the file format "
         "required for Sorvane" +
             cx_.support.g_TitleSuffix +
             " Analaysis. (A *.CSV file can be directly output from an Excel-type spreadsheet.)" + blankLine +
             "PRZM-EXAMS files may include residue data for any number of years but must include one residue value "
             "for each day in each year (leap year day optional) in the format \"MM/DD/YYYY, amount\" , where amount "
             "is the residue amount on that day in PPM and the delimiters (forward slashs in date and comma between "
             "date and amount) are mandatory." +
             blankLine +
             "Each residue value in the data file must be on a separate line with no spaces between lines. No other "
             "data should be in this file." +
             blankLine +
             "Note: month and day can be represented by single digits but year must include all 4 digits (e.g., "
             "1/1/2000 is acceptable). ",
         ui::vbInformation, "Sorvane PRZM-EXAMS File Conversion Utility");
}

// ------------------------------------------------------------ the steps

void frmTier5Water::ShowValue(ui::Label& label, ui::Label& value, const std::string& text) {
  label.SetVisible(true);
  value.SetVisible(true);
  value.SetCaption(text);
}

void frmTier5Water::cmdRead_Click() {
  g_WaterDailyFile.clear();
  int16_t leapFlag = 0;
  RunParameters& run = cx_.run;
  // On failure ShowOutcome returns false and only the status pair is set, to "Failed"; the year
  // figures are shown after a good read alone.
  if (!ShowOutcome(host(),
                   ConvertDailyWaterResidues(g_WaterSourceFile, "", 1, leapFlag, {run.g_PEFirstYear, run.g_PELastYear}))) {
    ShowValue(lblStatus, lblStatus2, "Failed");
    return;
  }
  cmdConvert.SetEnabled(true);
  // Both end years count, so 1961 to 1990 gives 1990 - 1961 + 1 = 30.
  ShowValue(lblNYears, lblNYears2, numtext::ShortText(run.g_PELastYear - run.g_PEFirstYear + 1));
  ShowValue(lblFirstYear, lblFirstYear2, numtext::ShortText(run.g_PEFirstYear));
  ShowValue(lblLastYear, lblLastYear2, numtext::ShortText(run.g_PELastYear));
  ShowValue(lblStatus, lblStatus2, "OK");
  lblDoc.SetVisible(true);
  txtDoc.SetVisible(true);
  txtDoc.SetEnabled(true);
  txtDoc.SetFocus();
  // Set both ways on each good read, so the notice from an earlier read goes away when the flag
  // comes back 0.
  lblLeapYear.SetVisible(leapFlag != 0);
}

void frmTier5Water::cmdConvert_Click() {
  // Clears the message of an earlier conversion, so a cancelled or failed one does not leave it
  // standing as if it were its own result.
  lblComplete.SetCaption("");
  int16_t status = 0;
  ConvertPrzmFile(status);
  if (status == 0) cmdSummary.SetEnabled(true);
}

// Each pass of the loop shows the save dialog once. Only the answer No to overwriting starts
// another pass; all other outcomes return with `status` set for cmdConvert_Click.
void frmTier5Water::ConvertPrzmFile(int16_t& status) {
  while (true) {
    status = 0;
    if (cx_.program.g_WaterFolder.empty()) cx_.program.g_WaterFolder = cx_.setup.g_WorkingFolder;
    // The proposed name keeps the folder and base name of the source, so "site.csv" is offered as
    // "site.PE1". A source name without an extension cannot be turned into one and ends with
    // status 1.
    const std::string proposed = WithExtension(g_WaterSourceFile, "PE1");
    if (proposed.empty()) {
      MsgBox("Error @ 2", ui::vbOKOnly, kProgramTitle);
      status = 1;
      return;
    }
    CommonDialog1.SetInitDir(cx_.program.g_WaterFolder);
    CommonDialog1.SetCancelError(true);
    CommonDialog1.SetFilter("Tier 5 files (*.PE1)|*.PE1");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetFileName(proposed);
    const bool chosen = CommonDialog1.ShowSave();
    cx_.RestoreProgramFolder();
    if (!chosen) {
      status = 1;
      return;
    }
    const std::string name = CommonDialog1.FileName();
    if (name.empty()) return;
    TakeWaterFolder(name);
    // Yes goes on to write over the file, No returns to the dialog for another name, and Cancel
    // gives up with status 1, before the stored file names are changed.
    if (files::FileExists(name)) {
      const ui::MsgBoxResult answer =
          MsgBox("File " + name + " already exists. Write over?", ui::vbYesNoCancel | ui::vbQuestion, kTitle);
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbCancel) {
        status = 1;
        return;
      }
    }
    g_WaterHeaderFile = name;
    // The daily file always goes beside the header under the same base name: "site.PE1" is paired
    // with "site.PE2". The user chooses only the first, and a name without an extension is refused
    // because the second could not be derived.
    g_WaterDailyFile = WithExtension(name, "PE2");
    if (g_WaterDailyFile.empty()) {
      MsgBox("Error @ 3", ui::vbOKOnly, kProgramTitle);
      status = 1;
      return;
    }
    status = 0;
    RunParameters& run = cx_.run;
    // The documentation line is trimmed and the analysis date is taken from the host's clock at
    // this moment. A false result means status 1, so cmdConvert_Click does not enable the summary
    // and no completion text appears.
    if (!ShowOutcome(host(), ConvertWaterResidueFile(g_WaterSourceFile, g_WaterHeaderFile, g_WaterDailyFile,
                                                     strings::Trim(txtDoc.Text()), AnalysisDateText(host().Now()),
                                                     {run.g_PEFirstYear, run.g_PELastYear}))) {
      status = 1;
      return;
    }
    lblComplete.SetVisible(true);
    lblComplete.SetCaption("File conversion complete. Files saved as " + g_WaterHeaderFile + " and " +
                           g_WaterDailyFile);
    return;
  }
}

// Works from the header name stored by ConvertPrzmFile, so a conversion has to come first; the
// button is disabled until then.
void frmTier5Water::cmdSummary_Click() { ShowWaterFileSummary(host(), g_WaterHeaderFile, cx_.report3); }

}  // namespace calendar
