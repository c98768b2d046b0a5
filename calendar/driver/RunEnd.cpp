/*
 * Decides what follows a finished pass and hands the results to the user. EndOfPass either asks
 * for another pass, after a calibration or for the second CEC pass, or ends the run with the CEC
 * report, the messages and the settings window enabled again. DeliverReports notes in
 * run.delivered which copies succeeded, and SavedFilesMessage and Completion read those notes, so
 * it must run before them. Since a CEC run can take two passes, the notes have to last from the
 * first to the second.
 */
#include "calendar/inputs/InputPaths.h"
#include "calendar/reports/CECReport.h"
#include "calendar/reports/PlotFile.h"
#include "calendar/driver/RecordFiles.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/driver/RunSteps.h"
#include "calendar/run/ShowMessage.h"
#include "common/ReportCopies.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

constexpr const char* kCrLf = "\r\n";

ReportContext ContextOf(RunState& run) {
  return {run.data, run.population.g_PopulationSelection, run.host.Now()};
}

// The two sets do not overlap, and type 10 is in neither, which is why DeliverReports tests for it
// separately.
bool SeriesType(int16_t type) { return type == 3 || type == 5 || type == 6 || type == 7; }
bool PlotType(int16_t type) { return type == 1 || type == 2 || type == 4 || type == 8 || type == 9; }

/// A copy to a user's file that fails is told; the run goes on.  True when
/// the copy was made.
bool CopyTold(RunState& run, const std::string& from, const std::string& to) {
  // The result goes into run.delivered, so that a failed copy is not named as saved later on.
  if (common::CopyReportFile(from, to).ok()) return true;
  run.host.MsgBox("Can't save " + from + " as " + to + ".", ui::vbOKOnly | ui::vbExclamation,
                  "Sorvane" + run.data.support.g_TitleSuffix);
  return false;
}

bool WriteRunPlotFile(RunState& run) {
  const RunParameters& r = run.data.run;
  PlotTables t;
  t.columns = &run.columns;
  t.SeriesMeans = &run.SeriesMeans;
  t.SeriesLabels = &run.SeriesLabels;
  t.tallies = &run.tallies;
  t.DermalBase = static_cast<double>(r.g_MaxExpDermal) / 1000000.0;
  t.OralBase = static_cast<double>(r.g_MaxExpOral) / 1000000.0;
  t.InhalationBase = static_cast<double>(r.g_MaxExpInhalation) / 1000000.0;
  t.WeightedPopulation = run.settings.WeightedPopulation;
  t.UnweightedPopulation = run.settings.UnweightedPopulation;
  t.UserWeightSum = run.period.UserWeightSum;
  t.UserCount = run.period.UserCount;
  t.populationText = &run.settings.PopulationText;
  t.divisionNames = &run.population.CensusDivisionNames;
  t.ageMode = run.settings.AgeUnitLow;
  files::PrintWriter out;
  (void)out.Open(kPlotFileName);
  int16_t lineCount = 0;
  WritePlotFile(ContextOf(run), lineCount, t, out);
  // The result of the commit decides: false here makes DeliverReports fail, and the run ends.
  return run.Written(kPlotFileName, out.Commit());
}

/// The report to its output, the plot file, the maximum file.
/// False when the plot file could not be written (the run stops).
bool DeliverReports(RunState& run) {
  const RunSettings& s = run.settings;
  const std::string& folder = run.data.setup.g_WorkingFolder;
  RunState::DeliveredFiles& done = run.delivered;
  // "D" copies the report to the user's file and "P" prints it. With other values nothing is done
  // here, and Completion offers the report on the screen. A failed copy or print does not stop the
  // run.
  if (s.OutputDevice == "D") {
    done.report = CopyTold(run, kMainReportFileName, InFolder(folder, s.ReportFileName));
  } else if (s.OutputDevice == "P") {
    run.host.printer().SetDocName("Sorvane analysis report");
    if (!common::PrintReportFile(run.host.printer(), kMainReportFileName, 8)) {
      run.host.printer().Tell("The report could not be printed: the printer did not take it.",
                              ui::vbOKOnly | ui::vbExclamation, "Sorvane" + run.data.support.g_TitleSuffix);
    }
  }
  const int16_t type = run.Type();
  // The plot file must be written before it is copied below. For type 10 it is not written here,
  // only copied.
  if (PlotType(type) && !WriteRunPlotFile(run)) return false;
  if ((PlotType(type) || type == 10) && !s.PlotFileName.empty()) {
    done.plot = CopyTold(run, kPlotFileName, InFolder(folder, s.PlotFileName));
  }
  // MaxFilePath is used as it stands, whereas the report and plot names are combined with the
  // working folder.
  if ((type == 8 || type == 9) && s.MaxFileOn == 1) done.maximum = CopyTold(run, kMaximumFileName, s.MaxFilePath);
  return true;
}

/// The saved-files message names only the files that were saved.  False
/// when "TranMax.tmp" could not be written (the run stops).
bool SavedFilesMessage(RunState& run, bool cecReportWritten) {
  const RunSettings& s = run.settings;
  const RunState::DeliveredFiles& done = run.delivered;
  std::string text;
  if (cecReportWritten) text = "CEC File saved as " + run.data.setup.g_WorkingFolder + s.CECFileName;
  // The CSV summary of the series types is written straight to its file.
  const bool plotSaved = SeriesType(run.Type()) || done.plot;
  if (!s.PlotFileName.empty() && plotSaved) {
    text += std::string(kCrLf) + (SeriesType(run.Type()) ? "CSV Summary File saved as " : "Plot File saved as ") +
            s.PlotFileName;
  }
  // The path of the saved maximum file is also left in kTranMaxFileName, as a single line, and
  // only when the copy was made.
  if (s.MaxFileOn == 1 && done.maximum) {
    text += std::string(kCrLf) + "Max File saved as " + s.MaxFilePath;
    files::PrintWriter tran;
    (void)tran.Open(kTranMaxFileName);
    tran.Text(s.MaxFilePath).EndLine();
    if (!run.Written(kTranMaxFileName, tran.Commit())) return false;
  }
  if (!text.empty()) run.host.MsgBox(text, ui::vbOKOnly | ui::vbInformation, "Sorvane Analysis Completed");
  return true;
}

void Completion(RunState& run) {
  const bool copied = run.delivered.report;
  std::string text = "Analysis Completed. Click on 'Show Last Analysis' to view results.";
  // Both a file name and a successful copy are needed, so a report that was printed or shown on
  // the screen is not called saved.
  if (!run.settings.ReportFileName.empty() && copied) {
    text += "  Exposure Report saved as " + run.settings.ReportFileName + ".";
  }
  if (run.settings.OutputDevice == "D") {
    run.host.MsgBox(text, ui::vbOKOnly | ui::vbInformation, "Sorvane" + run.data.support.g_TitleSuffix);
    // This hook and ScreenDisplay may be unset, so each is tested before it is called.
    if (run.windows.FocusReportButton) run.windows.FocusReportButton();
  } else if (run.windows.ScreenDisplay) {
    run.windows.ScreenDisplay("Last exposure report generated", kMainReportFileName);
  }
}

}  // namespace

PassEnd EndOfPass(RunState& run) {
  RunSettings& s = run.settings;
  if (run.calibrating) {
    // The calibration uses the daily maxima that AnalyseQuarters gathered during this pass. After
    // that the saved iteration count and CEC pass are put back, so that the pass that follows runs
    // with the user's own settings.
    CalibrateMaxExposures(run.data, s, run.tallies, run.period.CalibrationDailyMax);
    run.data.run.g_Iterations = run.SavedIterations;
    s.CECPass = run.SavedCECPass;
    return PassEnd::kAgain;
  }
  if (run.SinglePerson()) {
    run.CloseOutput(run.trace);
    // The settings window the checker disabled takes the person's input
    // again; it stays behind the individual window that asked for the run.
    run.windows.EnableSettings(true);
    return PassEnd::kDone;
  }
  // The second CEC pass has no new report to deliver. On failure the return comes before RunStatus
  // is cleared, so a status set on the way remains for the caller.
  if (s.CECPass < 2 && !DeliverReports(run)) return PassEnd::kDone;
  run.RunStatus = 0;
  // With bound kind 2 the exposure bounds are known only from the tallies of the first pass, so
  // the persons are run a second time to pick out the records that lie within them. If the bounds
  // cannot be computed, the message is shown and status 1 keeps the CEC report below from being
  // written.
  if (s.CECPass == 1 && s.CECBoundKind == 2) {
    s.CECPass = 2;
    InputMessage message;
    if (ComputeCECBounds(run.data.run, s, run.tallies, s.WeightedPopulation, run.period.UserWeightSum, message)) {
      return PassEnd::kSecondCECPass;
    }
    ShowMessage(run.host, message);
    run.RunStatus = 1;
  }
  bool cecWritten = false;
  // The CEC report waits for the pass that collects the records: the second for bound kind 2, the
  // only one for kind 1.
  if (run.RunStatus == 0 && (s.CECPass == 2 || s.CECBoundKind == 1)) {
    CECReportInput in;
    in.populationText = &s.PopulationText;
    in.divisionNames = &run.population.CensusDivisionNames;
    in.ageMode = s.AgeUnitLow;
    in.NGroup0Columns = s.NGroup0Columns;
    in.CECBoundKind = s.CECBoundKind;
    in.CECFileName = s.CECFileName;
    in.NIncludedRoutes = s.NIncludedRoutes;
    in.IncludeInhalation = s.IncludeInhalation, in.IncludeDermal = s.IncludeDermal, in.IncludeOral = s.IncludeOral;
    int16_t status = 0;
    cecWritten = WriteCECReport(run.host, ContextOf(run), run.data, in, status);
    // A status other than 0 ends the run here, before the windows are changed and the completion
    // messages are shown.
    if (status != 0) {
      run.RunStatus = status;
      return PassEnd::kDone;
    }
  }
  // The progress window goes and the settings window returns before the messages appear. Settings
  // are enabled before Completion, which may move the focus to the report button.
  run.windows.UnloadProgress();
  run.windows.ShowSettings();
  if (!SavedFilesMessage(run, cecWritten)) return PassEnd::kDone;
  run.windows.EnableSettings(true);
  run.RunStatus = 0;
  Completion(run);
  return PassEnd::kDone;
}

}  // namespace calendar
