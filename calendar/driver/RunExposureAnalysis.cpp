/*
 * Runs one calendar call on a RunState built from the caller's arguments, then hands the mode and
 * status back. RunMode picks the path: a population count, which walks the intake data without
 * computing exposures, or an analysis, which loads its inputs and goes on to RunPasses. Both paths
 * read the pass file first, and each step that fails ends the path early.
 */
#include "calendar/driver/RunExposureAnalysis.h"

#include "calendar/reports/ReportHeader.h"
#include "calendar/run/AnalysisPassFile.h"
#include "calendar/driver/PersonLoop.h"
#include "calendar/driver/RunStart.h"
#include "calendar/driver/RunSteps.h"
#include "calendar/run/ShowMessage.h"
#include "platform/files/PrintWriter.h"

namespace calendar {
namespace {

void StartOfCall(RunState& run) {
  // A cancel request left from an earlier call would stop this run at the first poll in Cancelled.
  run.data.program.g_CancelRequested = 0;
  EngineState& e = run.Engine();
  e.MTSeededThisRun = 0;
  e.random.g_RNGOption = run.data.run.g_RNGOption;
  if (run.SinglePerson()) run.windows.UnloadProgress();
  FillCensusDivisionNames(run.population);
}

// On failure the message is already shown and RunStatus is 1, so the callers just return.
bool ReadPass(RunState& run, PassFileForm form, AnalysisPass& pass) {
  const PassFileFailure failure =
      ReadAnalysisPassFile(kAnalysisPassFileName, form, run.data.support.g_TitleSuffix, pass);
  if (!failure.failed()) return true;
  ShowMessage(run.host, failure.message);
  run.RunStatus = 1;
  return false;
}

void AnalysisRun(RunState& run) {
  AnalysisPass pass;
  if (!ReadPass(run, PassFileForm::kFull, pass)) return;
  ApplyAnalysisPass(pass, run);
  if (!LoadRunInputs(run)) return;
  if (!CheckIntakeData(run)) return;
  if (!PrepareTreatmentsAndStores(run)) return;
  RunPasses(run);
}

/// The count of the selected population into "PopSize.tmp".
void PopulationCount(RunState& run) {
  AnalysisPass pass;
  if (!ReadPass(run, PassFileForm::kShort, pass)) return;
  RunParameters& r = run.data.run;
  ApplyPassPopulation(pass.population, run.settings);
  r.g_PopulationCode = pass.population.g_PopulationCode;
  r.g_Iterations = 1;
  r.g_AnalysisType = 1;
  r.g_NonDietaryYN = "N";
  run.data.library.g_ContactTimeMode = 0;
  // With DMFInUse at 0, OpenIntakeSets skips the match file.
  run.settings.DMFInUse = 0;
  run.settings.UnweightedPopulation = 0;
  run.settings.WeightedPopulation = 0;
  // CheckIntakeData takes the intake file names and the number of sets from the support settings,
  // so this read comes before it.
  if (!ShowOutcome(run.host, ReadCalendarSupportFile(common::kSorvSupportFileName, run.data.support,
                                                     run.data.setup.g_ConsumptionFolder))) {
    run.RunStatus = 1;
    return;
  }
  if (!CheckIntakeData(run)) return;
  BuildPopulationSelection(r, run.settings, run.population);
  run.windows.ShowProgress("Computing Subpopulation Size");
  run.windows.SetPopSizeEnabled(false);
  run.period.ProgressLabel = "Computing Exposures";
  // ProgressStep divides this by 27638: 13819 households show as 50 percent, and a leftover count
  // would start the display too high.
  run.period.HouseholdsRead = 0;
  // The true makes TakePerson return after the set-up, before any iterations.
  const bool walked = WalkIntakeData(run, true);
  // A count that stopped on a damaged or short intake file leaves the
  // window as a cancelled one does: no count, the button there to try again.
  if (walked && run.windows.progress != nullptr) run.windows.progress->SetCaption("Sorvane Analysis Progress Report");
  run.windows.UnloadProgress();
  run.windows.SetPopSizeEnabled(true);
  if (!walked) return;
  files::PrintWriter out;
  (void)out.Open(kPopulationSizeFileName);
  int16_t lineCount = 0;
  PrintPopulationParameters(out, lineCount, run.settings.PopulationText, run.population.g_PopulationSelection,
                            run.population.CensusDivisionNames, run.settings.AgeUnitLow);
  out.EndLine();
  out.Text("Unweighted population size = ").Number(run.settings.UnweightedPopulation).EndLine();
  out.Text("Weighted population size  = ").Number(run.settings.WeightedPopulation).EndLine();
  // Cleared before the commit is tested, so a failed write does not leave the mode at 1.
  run.RunMode = 0;
  if (!run.Written(kPopulationSizeFileName, out.Commit())) return;
  if (run.windows.ScreenDisplay) run.windows.ScreenDisplay("Population Size Calculation", kPopulationSizeFileName);
}

}  // namespace

void RunExposureAnalysis(ui::Host& host, SorvData& data, const RunWindows& windows,
                         int32_t& PersonId, int16_t& TargetIteration, int16_t& RunMode, int16_t& RunStatus) {
  RunState run(host, data);
  run.windows = windows;
  run.PersonId = PersonId;
  run.TargetIteration = TargetIteration;
  run.RunMode = RunMode;
  run.RunStatus = RunStatus;
  // The windows must be in place by now, because StartOfCall may unload the progress window
  // through them.
  StartOfCall(run);
  if (RunMode == 1) {
    PopulationCount(run);
  } else {
    AnalysisRun(run);
  }
  // PersonId and TargetIteration are not copied back, so the caller's values stay as they were.
  RunMode = run.RunMode;
  RunStatus = run.RunStatus;
}

}  // namespace calendar
