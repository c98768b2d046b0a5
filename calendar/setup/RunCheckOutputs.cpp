// The checker's output stages: the data-dump file, the report destination,
// the plot and summary files and the maximum file.
#include "calendar/inputs/InputPaths.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// These are the types the period stage treats as sequences of days or weeks. Their output is saved
// as CSV; the other types get a PLT file.
bool SummaryType(int16_t type) { return type == 3 || type == 5 || type == 6 || type == 7; }

}  // namespace

bool RunCheck::DataDump() {
  // Off until all tests pass, so a refusal or a "No" cannot leave the dump switched on.
  run_.g_DataDumpOn = 0;
  if (w_.chkDataDump.Value() != ui::vbChecked) return true;
  const std::string name = strings::Trim(w_.txtDataDump.Text());
  if (name.empty())
    return Refuse("If you want to generate a data dump with this analysis, you must provide a file name",
                  ui::vbInformation, kCheckerTitle, &w_.txtDataDump);
  const std::string path = InWorkingFolder(name);
  if (files::FileExists(path)) {
    const ui::MsgBoxResult answer = s_.host.MsgBox("Data Dump file " + path + "  already exists. Write over?",
                                                   ui::vbInformation | ui::vbYesNo, kCheckerTitle);
    // The user has just made the choice, so the check ends with status 1 and without a further
    // message.
    if (answer == ui::vbNo) {
      status_ = 1;
      return false;
    }
  }
  run_.g_DataDumpOn = 1;
  run_.g_DataDumpPath = path;
  run_.g_DataDumpName = name;
  return true;
}

// Sets a one-letter device code: "D" for disk, "P" for printer and "S" for any other choice. The
// report file name is cleared unless the choice is disk.
bool RunCheck::ReportDestination() {
  const std::string device = w_.cmbSPD.Text();
  if (device != "Disk") {
    run_.g_OutputDevice = device == "Printer" ? "P" : "S";
    run_.g_ReportFile.clear();
    return true;
  }
  run_.g_OutputDevice = "D";
  if (w_.txtSPD.Text().empty())
    return Refuse("No output file is specified for saving your reports to disk. Please specify.", ui::vbExclamation,
                  "Warning.", &w_.txtSPD);
  const std::string name = ApplyExtension(w_.txtSPD.Text(), "TXT");
  // The name goes back into the box so that the user sees the extension that was applied.
  w_.txtSPD.SetText(name);
  const std::string path = InWorkingFolder(name);
  // When ForPopulation() is false the stage ends here, with no question about overwriting and
  // g_ReportFile left as it was.
  if (!ForPopulation()) return true;
  // A check made for saving asks nothing about an existing file, but still stores the path.
  if (mode_ != kCheckForSave && files::FileExists(path)) {
    const ui::MsgBoxResult answer =
        s_.host.MsgBox("Report file already exists under the file name " + path +
                           ".  Do you want to write over this file?",
                       ui::vbQuestion | ui::vbYesNo, kCheckerTitle);
    if (answer == ui::vbNo) {
      w_.txtSPD.SetFocus();
      status_ = 1;
      return false;
    }
  }
  run_.g_ReportFile = path;
  return true;
}

// Sets the plot path, its name and the second CSV path together, or clears all three when no plot
// is to be saved, so that names from an earlier check do not reach the pass file.
bool RunCheck::PlotFiles() {
  if (w_.chkSavePlot.Value() != ui::vbChecked || !ForPopulation()) {
    run_.g_PlotFile.clear();
    run_.g_PlotFileName.clear();
    run_.g_CSVFile.clear();
    return true;
  }
  const bool summary = SummaryType(run_.g_AnalysisType);
  if (w_.txtPlotFN.Text().empty())
    return Refuse(summary ? "You must provide a valid file name for the CSV summary file if you wish to save it."
                          : "You must provide a valid file name for the plot file if you wish to save it.",
                  ui::vbExclamation, kCheckerTitle);
  const std::string extension = summary ? "CSV" : "PLT";
  const std::string name = ApplyExtension(w_.txtPlotFN.Text(), extension);
  run_.g_PlotFileName = name;
  const std::string path = InWorkingFolder(name);
  if (mode_ != kCheckForSave && files::FileExists(path)) {
    const ui::MsgBoxResult answer =
        s_.host.MsgBox(extension + " file already exist under the file name " + path +
                           ".  Do you want to write over this file?",
                       ui::vbQuestion | ui::vbYesNoCancel | ui::vbDefaultButton2, kCheckerTitle);
    // Only "Yes" goes on: Cancel counts as "No". The second button, "No", is the default, so
    // pressing Enter does not agree to overwriting.
    if (answer != ui::vbYes) {
      w_.txtPlotFN.SetFocus();
      status_ = 1;
      return false;
    }
  }
  run_.g_PlotFile = path;
  // A summary has a second file beside the first: RUN.CSV is joined by RUNMOE.CSV. The extension
  // must come off first, or the suffix would follow it. The overwrite question above covers the
  // first file only.
  run_.g_CSVFile = summary ? InWorkingFolder(files::WithoutExtension(name) + "MOE.CSV") : std::string();
  return true;
}

bool RunCheck::MaxFile() {
  const int16_t type = run_.g_AnalysisType;
  // Only types 8 and 9, the ones with a period of combined weeks besides type 4, can have a
  // maximum file.
  if (type != 8 && type != 9) return true;
  if (w_.chkMaxFile.Value() != ui::vbChecked) {
    run_.g_MaxFileOn = 0;
    return true;
  }
  run_.g_MaxFileOn = 1;
  // The trimmed text is put back before it is read, so the box and the stored name agree.
  w_.txtMaxFileName.SetText(strings::Trim(w_.txtMaxFileName.Text()));
  const std::string name = w_.txtMaxFileName.Text();
  if (name.empty())
    return Refuse("You still need a filename for the Max File.", ui::vbInformation, "Sorvane Run Parameters",
                  &w_.txtMaxFileName);
  // Despite its name this holds the file name without the working folder, which is put in front
  // only for the test and the question below.
  run_.g_MaxFilePath = name;
  const std::string& folder = d_.setup.g_WorkingFolder;
  // Folder and name are simply joined, so g_WorkingFolder has to end in a separator.
  if (files::FileExists(folder + name)) {
    const ui::MsgBoxResult answer =
        s_.host.MsgBox("'Max file' " + folder + name + " (for Analysis Type " + numtext::ShortText(type) +
                           ") already exists. Write over?",
                       ui::vbQuestion | ui::vbYesNo, "Sorvane Run Parameters");
    if (answer == ui::vbNo) {
      w_.txtMaxFileName.SetFocus();
      status_ = 1;
      return false;
    }
  }
  return true;
}

}  // namespace calendar
