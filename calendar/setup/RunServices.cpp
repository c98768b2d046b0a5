/*
 * Binds the set-up's windows, host and data to the run driver and the report writer, whose results
 * come back through the by-reference arguments. The callables capture the set-up and its settings
 * window by reference, so both must outlive the run.
 */
#include "calendar/setup/RunServices.h"

#include "calendar/reports/IndividualReport.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/setup/AnalysisSetUp.h"

namespace calendar {

void RunFromSettings(AnalysisSetUp& setUp, int32_t& participantId, int16_t& targetIteration, int16_t& mode,
                     int16_t& status) {
  frmZaZi& settings = setUp.zaziForm;
  RunWindows windows;
  windows.settings = &settings;
  windows.progress = &setUp.progressForm;
  windows.EnablePopSize = [&settings](bool enabled) { settings.cmdPopSize.SetEnabled(enabled); };
  windows.FocusReportButton = [&settings] { settings.cmdreport.SetFocus(); };
  windows.ScreenDisplay = [&setUp](const std::string& caption, const std::string& file) {
    // The viewer gets its caption before the settings window displays the file.
    setUp.report3.SetCaption(caption);
    setUp.zaziForm.screendisplay(file);
  };
  RunExposureAnalysis(setUp.host, setUp.data, windows, participantId, targetIteration, mode, status);
}

void IndividualReportFromSettings(AnalysisSetUp& setUp, int16_t& status) {
  WriteIndividualRecordReport(setUp.host, setUp.data, status);
}

}  // namespace calendar
