// The analysis set-up of the calendar program: the settings window and its
// companion windows, the state they share, and the services of the rest of
// the program they call.  The program keeps one for its whole run; it lives
// beside the program's data and shared windows, which must outlive it.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/setup/RunServices.h"
#include "calendar/setup/frmAdvWater.h"
#include "calendar/setup/frmCEC.h"
#include "calendar/setup/frmIndividualRecs.h"
#include "calendar/setup/frmZaZi.h"
#include "common/ReportOutput.h"
#include "common/frmCalendar.h"
#include "common/frmProgress.h"
#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "platform/ui/Host.h"

namespace calendar {

/// Values of the set-up that live as long as the program.
struct SetUpState {
  /// 1 while a run parameter file is loaded into the windows: the file
  /// pickers of the dietary and non-dietary boxes then open no dialog.
  int16_t g_RecallingRunParameters = 0;
  /// The run parameter file last saved or recalled.
  std::string g_RunParameterFile;
  /// Folder (with its final separator) of the residue file chosen last.
  std::string g_ResidueFileFolder;
};

class AnalysisSetUp {
 public:
  /// `report3` is the program's report viewer (no Escape handling),
  /// `spdForm` its output chooser, whose answer is `output`; `scanner` the
  /// program's parse of treatment files.
  AnalysisSetUp(ui::Host& host, SorvData& data, common::ReportOutput& output, common::frmReport2& report3,
                common::frmSPD& spdForm, common::frmProgress& progressForm, TreatmentScanner& scanner);
  AnalysisSetUp(const AnalysisSetUp&) = delete;
  AnalysisSetUp& operator=(const AnalysisSetUp&) = delete;

  ui::Host& host;
  SorvData& data;
  common::ReportOutput& output;  ///< g_SPDDestination and g_SPDFileName
  common::frmReport2& report3;
  common::frmSPD& spdForm;
  common::frmProgress& progressForm;
  SetUpState state;

  // The services, called through these so that a test can stand in.
  TreatmentScanner& scanTreatmentFile;
  AnalysisRunner runExposureAnalysis = RunFromSettings;
  IndividualReportWriter writeIndividualRecordReport = IndividualReportFromSettings;

  frmZaZi zaziForm;
  frmCEC cecForm;
  frmAdvWater advWaterForm;
  frmIndividualRecs individualForm;
  common::frmCalendar calendarForm;

  /// Makes the program folder current again, as after every file dialog.
  void RestoreProgramFolder() const;
};

/// The main menu's analysis item, after its check of the required files:
/// the settings window shown modeless (loaded first when it is not), then
/// "Percentile Boundaries (2 pass)" of the CEC window selected, which loads
/// that window without showing it.
void ShowAnalysisSettingsWindow(AnalysisSetUp& setUp);

/// The set-up window's OK: the default-folder label gets `caption` and the
/// settings window is hidden (loaded first when it is not).
void RelabelAnalysisSettingsWindow(AnalysisSetUp& setUp, const std::string& caption);

}  // namespace calendar
