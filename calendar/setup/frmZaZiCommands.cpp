// The settings window's commands: start a run, count the population, the
// check list, the run parameter files, Tolbrin, the individual records
// window and the six buttons that show, print or copy the last reports.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/CalendarChooser.h"
#include "calendar/setup/FileNameRules.h"
#include "calendar/setup/RunChecker.h"
#include "calendar/setup/RunParameterCheckList.h"
#include "calendar/setup/RunParameterFile.h"
#include "calendar/setup/frmZaZi.h"
#include "common/ReportCopies.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/process/Process.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

/// A show-last button: its temporary report and texts.
struct LastReport {
  // A bare name without a folder, so the report is looked for in the current folder.
  const char* file;
  const char* noFile;
  const char* noFileTitle;
  const char* notCompleted;  ///< nullptr: any length is offered
  const char* notCompletedTitle;
  const char* prompt;
  const char* chooserCaption;
  // Given with its dot. ShowLast puts it in place of the extension of the remembered report name
  // before the chooser opens.
  const char* extension;
  // Serves twice: as the caption of the screen viewer and as the document name given to the
  // printer.
  const char* viewerCaption;
  const char* printed;
  // Ends in a space because ShowLast appends the file name directly to it.
  const char* saved;
};

// WireCommands picks a row by its position, so the order of the rows is tied to the numbers passed
// there and to kTolbrinReport. A row inserted anywhere but at the end makes the later buttons show
// the wrong report. The values in a row are matched to the fields by position too.
constexpr LastReport kLastReports[6] = {
    {"sorvrept.tmp", "No file available to show.", "Sorry",
     "The last Sorvane analysis was not completed. There is no report.", "Last Sorvane Analysis",
     "Enter Sorvane report filename (*.TXT); then press Enter or double click to continue.",
     "Send last Sorvane analysis to:", ".TXT", "Last Sorvane Exposure Analysis generated",
     "Sorvane Report sent to Printer", "Sorvane Report saved as file "},
    {"PlotFile.tmp", "No plot file available to show.", "Sorry",
     "The last Sorvane analysis was not completed. There is no Plot File to display.", "Display Last Plot File",
     "Enter Plot File filename (*.PLT); then press Enter or double click to continue.", "Send last Plot File to:",
     ".PLT", "Last plot file generated", "Plot File sent to Printer", "Plot File saved as file "},
    {"RDFSum.tmp", "No RDF summary file available to show.", "Sorry",
     "The last RDF summary was not completed. There is no report to display.", "Last RDF Summary",
     "Enter RDF Summary filename (*.RFS); then press Enter or double click to continue.",
     "Send last RDF Summary File to:", ".RFS", "Last RDF summary file generated", "RDF Summary File sent to Printer",
     "RDF Summary File saved as file "},
    {"CECRept.tmp", "No file available to show.", "Last CEC Report",
     "The last CEC analysis was not completed. There is no CEC report to display.", "Display Last CEC Report",
     "Enter CEC report filename (*.TXT); then press Enter or double click to continue.", "Send last CEC report to:",
     ".TXT", "Last CEC Report generated", "CEC Report sent to Printer", "CEC Report saved as file "},
    {"PIDRec2.tmp", "No CEC records file available to show.", "Sorry", nullptr, nullptr,
     "Enter CEC Records filename (*.CRC); then press Enter or double click to continue.",
     "Send last CEC Records File to:", ".CRC", "Last CEC Records File generated", "CEC Records File sent to Printer",
     "CEC Records File saved as file "},
    {"Tolbrin.tmp", "No last Tolbrin report is available to display.", "Last Tolbrin Report",
     "The last Tolbrin report was not completed. There is no report to display.", "Last Tolbrin Report",
     "Enter Last Tolbrin report filename (*.TXT); then press Enter or double click to continue.",
     "Send last Tolbrin report to:", ".TXT", "Last Tolbrin Report", "Last Tolbrin Report sent to Printer",
     "Last Tolbrin Report saved as file "},
};

// The row of the Tolbrin report in kLastReports. ShowLast also compares against it to choose the
// message icon.
constexpr int kTolbrinReport = 5;

/// A report file under 100 bytes is the trace of a run that stopped.
constexpr uintmax_t kShortestReport = 100;

}  // namespace

// Each handler captures the window by pointer, so the window must stay at its address for as long
// as its controls can raise events.
void frmZaZi::WireCommands() {
  cmdRun.Click = [this] { cmdRun_Click(); };
  cmdPopSize.Click = [this] { cmdPopSize_Click(); };
  cmdCheck.Click = [this] { cmdCheck_Click(); };
  cmdSaveRun.Click = [this] { cmdSaveRun_Click(); };
  cmdRecallRun.Click = [this] { cmdRecallRun_Click(); };
  // The six report buttons share one handler, and the number is the row of kLastReports that it
  // works from.
  cmdreport.Click = [this] { ShowLast(0); };
  cmdLastPlot.Click = [this] { ShowLast(1); };
  cmdRDFsum.Click = [this] { ShowLast(2); };
  cmdShowCEC.Click = [this] { ShowLast(3); };
  cmdShowCECRecs.Click = [this] { ShowLast(4); };
  cmdLastMax.Click = [this] { ShowLast(kTolbrinReport); };
  cmdTolbrin.Click = [this] { cmdTolbrin_Click(); };
  cmdSingleInd.Click = [this] { cmdSingleInd_Click(); };
}

// Runs the analysis only if the settings pass the check. RestoreAfterRun follows a failed check as
// well as a run that ends with a nonzero status.
void frmZaZi::cmdRun_Click() {
  RunParameters& run = s_.data.run;
  // Type 10 with non-dietary exposure needs all three routes in the total. If oral and dermal are
  // ticked but inhalation is not, the user is told and all three boxes are set. This comes before
  // the settings check, so the check and the run both start with the boxes ticked.
  if (run.g_AnalysisType == 10 && chkNonDietary.Value() == ui::vbChecked &&
      (chkIncludeOral.Value() != ui::vbChecked || chkIncludeDermal.Value() != ui::vbChecked ||
       chkIncludeInhal.Value() != ui::vbChecked)) {
    MsgBox("'Include in total exposure calc' check boxes' will all be checked for type 10 analysis", ui::vbInformation,
           "Sorvane Analysis");
    for (ui::CheckBox* c : {&chkIncludeOral, &chkIncludeDermal, &chkIncludeInhal}) c->SetValue(ui::vbChecked);
  }
  if (CheckWindowSettings(s_, 0, kCheckForRun, 0) != 0) {
    RestoreAfterRun();
    return;
  }
  int32_t person = 0;
  int16_t iteration = 0;
  int16_t runMode = 0;
  int16_t status = 0;
  s_.runExposureAnalysis(s_, person, iteration, runMode, status);
  // Status 0 leaves at once, without RestoreAfterRun. Status 3 restores the window but shows no
  // message here, and any other value is reported as an incomplete analysis and then restored.
  if (status == 0) return;
  if (status != 3) MsgBox("Exposure analysis was not completed.", ui::vbExclamation, "Sorvane");
  RestoreAfterRun();
}

// Counts the population through the same callback as a full run, told apart by run mode 1. The
// settings check also gets 1 as its last argument, where cmdRun_Click passes 0.
void frmZaZi::cmdPopSize_Click() {
  if (CheckWindowSettings(s_, 0, kCheckForRun, 1) != 0) return;
  int32_t person = 0;
  int16_t iteration = 0;
  int16_t runMode = 1;
  int16_t status = 0;
  s_.runExposureAnalysis(s_, person, iteration, runMode, status);
}

void frmZaZi::cmdCheck_Click() {
  if (CheckWindowSettings(s_, 0, kCheckForCheckList, 0) != 0) return;
  const RunParameters& run = s_.data.run;
  int16_t error = 0;
  // The weeks are taken from the run parameters after the settings check has passed, so a rejected
  // window writes no list.
  WriteRunParameterCheckList(s_, run.g_FirstDayWeek, run.g_LastDayWeek, run.g_WeeksCombined, error);
  if (error != 0) return;  // told; an earlier check list is not shown for this one
  if (!files::FileExists(kCheckListFile)) {
    MsgBox("No file available to show.", ui::vbOKOnly, "Sorry");
    return;
  }
  // The second button, No, is the default, so pressing Enter shows the list on the screen instead
  // of printing it.
  const ui::MsgBoxResult answer =
      MsgBox("Send this check list to printer? If no, it will be displayed to the screen.",
             ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Generate Check List");
  if (answer == ui::vbYes) {
    lblprintermsg.SetVisible(true);
    // Lets the window paint the printing label before the print call occupies the thread;
    // otherwise the label might not appear until the work is over.
    DoEvents();
    host().printer().SetDocName("Check list");
    if (common::PrintReportFile(host().printer(), kCheckListFile, 8)) {
      host().printer().Tell("Check list sent to printer.", ui::vbInformation, "Sorvane");
    } else {
      host().printer().Tell("The check list could not be printed: the printer did not take it.", ui::vbExclamation,
                            "Sorvane");
    }
    lblprintermsg.SetVisible(false);
    return;
  }
  // Looked for again because the file may have gone while the question was waiting for an answer.
  if (files::FileExists(kCheckListFile)) {
    s_.report3.SetCaption("Analysis check list");
    screendisplay(kCheckListFile);
  } else {
    MsgBox("There is no analysis check list to display.", ui::vbInformation, "Analysis check list");
  }
}

void frmZaZi::cmdSaveRun_Click() {
  // Settings that fail the check are never written to a parameter file.
  if (CheckWindowSettings(s_, 0, kCheckForSave, 0) != 0) return;
  int16_t status = 0;
  SaveRunParameterFile(s_, status);
  if (status != 0)
    MsgBox("The file of current settings from this screen could not be saved.", ui::vbInformation,
           "Save Run Parameters");
}

void frmZaZi::cmdRecallRun_Click() {
  // Asked first because loading replaces the current parameters. Only the answer No stops it.
  const ui::MsgBoxResult answer =
      MsgBox("Are you sure you want to replace the current set of run parameters with the run parameters from a "
             "previous run?",
             ui::vbYesNo | ui::vbQuestion, "Read Run Parameter File and Set up Run Parameters");
  if (answer == ui::vbNo) return;
  int16_t status = 0;
  LoadRunParameterFile(s_, status);
}

// Goes through existence, completeness and destination in that order, so the chooser opens only
// for a report that can be offered. The argument indexes kLastReports without a range check and
// must be 0 to 5.
void frmZaZi::ShowLast(int which) {
  const LastReport& r = kLastReports[which];
  // Only the Tolbrin messages carry the information icon; 0 adds no icon to the others.
  const int icon = which == kTolbrinReport ? ui::vbInformation : 0;
  if (!files::FileExists(r.file)) {
    MsgBox(r.noFile, ui::vbOKOnly | icon, r.noFileTitle);
    return;
  }
  if (r.notCompleted != nullptr) {
    std::string bytes;
    // A file that cannot be read is treated like one that is too short. With the limit at 100, a
    // report of 99 bytes is refused and one of 100 is offered.
    if (!files::ReadWholeFile(r.file, bytes).ok() || bytes.size() < kShortestReport) {
      MsgBox(r.notCompleted, ui::vbOKOnly | icon, r.notCompletedTitle);
      return;
    }
  }
  // A reference into the shared output state, so the name left here is the starting point for the
  // next report button. After "week1.TXT", the plot button proposes "week1.PLT". A name without an
  // extension is passed on unchanged.
  std::string& remembered = s_.output.g_ReportFileName;
  if (files::HasExtension(remembered)) remembered = files::ReplaceExtension(remembered, r.extension);
  ShowCalendarChooser(s_, r.chooserCaption, r.prompt, remembered);
  // The user's choice is read from the shared output state once the chooser has returned.
  switch (s_.output.g_ReportDestination) {
    case common::kDestinationScreen:
      s_.report3.SetCaption(r.viewerCaption);
      screendisplay(r.file);
      break;
    case common::kDestinationPrinter:
      lblprintermsg.SetVisible(true);
      DoEvents();
      host().printer().SetDocName(r.viewerCaption);
      if (common::PrintReportFile(host().printer(), r.file, 8)) {
        host().printer().Tell(r.printed, ui::vbInformation, "Sorvane");
      } else {
        host().printer().Tell("The report could not be printed: the printer did not take it.", ui::vbExclamation,
                              "Sorvane");
      }
      lblprintermsg.SetVisible(false);
      break;
    // The braces give the copy status its own scope; without them the jump to the default label
    // would cross its initialisation, which C++ does not allow.
    case common::kDestinationDiskFile: {
      const files::Status copied = common::CopyReportFile(r.file, remembered);
      if (copied.ok()) {
        MsgBox(r.saved + remembered, ui::vbInformation, "Action completed");
      } else {
        MsgBox("The report could not be saved as file " + remembered + ".", ui::vbExclamation, "Sorvane");
      }
      // Shortened only after the messages, which quote the name exactly as it was used for the
      // copy. This happens whether or not the copy succeeded.
      remembered = BareFileName(remembered);
      break;
    }
    // A destination that is none of the three above, such as a cancelled choice, does nothing.
    default:
      break;
  }
}

void frmZaZi::cmdTolbrin_Click() {
  // The program is both looked for and started in the current folder, and the message appears only
  // when it is not found there.
  if (process::ProgramFileExists(files::CurrentFolder(), "tolbrin")) {
    (void)host().StartProgram(files::CurrentFolder(), "Tolbrin");
    return;
  }
  MsgBox("Program Tolbrin.exe is not available in the Sorvane Folder", ui::vbInformation, "Run Tolbrin");
}

void frmZaZi::cmdSingleInd_Click() {
  // One of the two names is enough, and a name made only of spaces counts as empty. Only the text
  // is tested here, not whether the files exist.
  if (strings::Trim(txtResFile.Text()).empty() && strings::Trim(txtAGM.Text()).empty()) {
    MsgBox("You must specify a dietary residue file and/or an AGM file (list of RUD files to be evaluated) before you "
           "can examine individual exposure calculations.",
           ui::vbInformation, "Sorvane Individual Exposure Calculations");
    return;
  }
  // Owned by this window, the individual window stays above it through a
  // run, which brings this window forward when it ends; shown again, it
  // comes to the front.
  s_.individualForm.Show(ui::vbModeless, this);
}

}  // namespace calendar
