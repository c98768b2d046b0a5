/*
 * Drives the check of a run's settings and turns its outcome into a status number. A RunCheck
 * object is built for each call and its stages share it, so what one stage stores in the run
 * parameters or in a member is there for the next. A stage that returns false ends the chain, and
 * the number it left in status_ becomes the result. CheckWindowSettings is the shorter way in, for
 * callers whose period values live in the run parameters.
 */
#include "calendar/setup/RunChecker.h"

#include "calendar/inputs/InputPaths.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {

void CheckRunParameters(AnalysisSetUp& setUp, int32_t& participantId, int16_t& firstDayWeek, int16_t& lastDayWeek,
                        int16_t& weeksCombined, int16_t& mode, int16_t& populationSize, int16_t& status) {
  RunCheck check(setUp, participantId, firstDayWeek, lastDayWeek, weeksCombined, mode, populationSize);
  const int16_t result = check.Run();
  // Written only on failure, so a caller must set status to 0 beforehand, as CheckWindowSettings
  // does.
  if (result != 0) status = result;
}

RunCheck::RunCheck(AnalysisSetUp& setUp, int32_t participantId, int16_t& first, int16_t& last, int16_t& combined,
                   int16_t mode, int16_t populationSize)
    : s_(setUp), d_(setUp.data), run_(setUp.data.run), w_(setUp.zaziForm), participantId_(participantId),
      first_(first), last_(last), combined_(combined), mode_(mode), populationSize_(populationSize) {}

int16_t RunCheck::Run() {
  if (populationSize_ != 0) {
    if (Population() && PopulationPassFile()) return 0;
    return status_;
  }
  const bool cec = ForPopulation() && w_.chkCEC.Value() == ui::vbChecked;
  // The && chain fixes the order and stops at the first refusal. CriticalExposure is passed over
  // unless cec is set.
  const bool passed = AnalysisName() && IndividualSeed() && DataDump() && Inputs() && ReportDestination() &&
                      Period() && ApplicatorAge() && PlotFiles() && Toxicity() && Population() &&
                      (!cec || CriticalExposure()) && ResidueDistributionFiles() && TreatmentScenarios() &&
                      MaxFile();
  if (!passed) return status_;
  // The checks for the list and for saving end here, without value stores or a pass file.
  if (mode_ != kCheckForRun) return 0;
  if (DistributionSetUp() && FullPassFile()) return 0;
  return status_;
}

// Always returns false, so a stage can show its message, set the focus and status, and fail in a
// single return statement.
bool RunCheck::Refuse(const std::string& text, int style, const std::string& title, ui::Control* focus,
                      int16_t status) {
  s_.host.MsgBox(text, style, title);
  if (focus != nullptr) focus->SetFocus();
  status_ = status;
  return false;
}

std::string RunCheck::InWorkingFolder(const std::string& name) const {
  return InFolder(d_.setup.g_WorkingFolder, name);
}

bool RunCheck::AnalysisName() {
  run_.g_AnalysisName = w_.txtAnalysis.Text();
  // A name of blanks is no name, and the files that keep the name (run
  // parameters, pass file) cannot give back one with a double quote.
  if (strings::Trim(run_.g_AnalysisName).empty()) {
    return Refuse("You must name the analysis to be conducted.", ui::vbExclamation, kCheckerTitle, &w_.txtAnalysis);
  }
  if (!files::StorableName(run_.g_AnalysisName)) return RefuseUnstorable(run_.g_AnalysisName, w_.txtAnalysis);
  return true;
}

bool RunCheck::IndividualSeed() {
  if (participantId_ <= 0 || numtext::LeadingNumber(w_.txtSeed.Text()) != 0) return true;
  s_.host.MsgBox("You cannot reproduce individual records (or any Sorvane Analysis) when the Monte Carlo seed is "
                 "set to 0.",
                 ui::vbInformation, kCheckerTitle);
  // The individual window is hidden first, so the focus can go to the seed box on the settings
  // window.
  s_.individualForm.Hide();
  w_.txtSeed.SetFocus();
  status_ = 1;
  return false;
}

int16_t CheckWindowSettings(AnalysisSetUp& setUp, int32_t participantId, int16_t mode, int16_t populationSize) {
  RunParameters& run = setUp.data.run;
  int16_t status = 0;
  CheckRunParameters(setUp, participantId, run.g_FirstDayWeek, run.g_LastDayWeek, run.g_WeeksCombined, mode,
                     populationSize, status);
  return status;
}

}  // namespace calendar
