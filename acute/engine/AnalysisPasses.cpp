/*
 * Runs the survey twice for one analysis, with settings, tables and results all held in one
 * AcuteAnalysis. The calibration pass needs the food factors first, and its means per user-day
 * become BinScale; the main pass turns BinScale into bin bounds before it walks the survey. Both
 * go through RunSurveyPass, which clears the same statistics at its start, so the calibration
 * figures do not outlast the start of the main pass. A failed outcome ends the sequence and goes
 * back to the caller.
 */
#include "acute/engine/AnalysisPasses.h"

#include "acute/engine/ExposureBins.h"

namespace acute {
namespace {

/// The values a pass draws from; the calibration pass draws none.
EngineOutcome PrepareValues(AcuteAnalysis& a) {
  // Cleared first, so that a pass that draws nothing, or whose opening fails, keeps no view of an
  // earlier pass's values.
  a.residues.RdfValues = {};
  if (a.g_McListCount == 0 || a.CalibrationPass) return EngineOutcome::Done();
  EngineOutcome opened = OpenRdfValuesForPass(a.values);
  return opened.ok() ? BindRdfValues(a.values, a.distributions, a.residues) : opened;
}

}  // namespace

EngineOutcome RunSurveyPass(AcuteAnalysis& a, const std::string& stepText, const PassProgress& progress) {
  if (!a.CalibrationPass && a.g_McListCount != 0) a.draws.Seed(a.g_UseMT == 1, a.g_Seed, a.timerSeconds);
  ResetPassStatistics(a.populationCount(), a.stats);
  // SetBinBounds indexes BinScale by population 1..P, so a calibration pass must have filled it
  // before.
  if (!a.CalibrationPass) SetBinBounds(a.BinScale, a.stats);
  EngineOutcome outcome = PrepareValues(a);
  if (!outcome.ok()) return outcome;
  ShowProgress(progress, progress.ProgressHeadText + "\r\n" + stepText + "\r\n" + "Progress:    0%");

  // ComputeFoodFactors decides this flag, so it has to run before the walk settings are filled.
  a.walk.g_WaterResidues = a.residues.g_WaterResidues;
  a.walk.ProgressHeadText = progress.ProgressHeadText;
  a.walk.ProgressStepText = stepText;
  PersonDayPass pass{a.residues, a.draws, a.stats, a.BinScale, a.g_IterationsThisPass, a.CalibrationPass, a.cec};
  const int16_t days = DaysPerPerson(a.personDay);
  SurveyWalkHandlers handlers;
  handlers.beginFile = [&] { BeginIntakeFile(a.stats); };
  handlers.endFile = [&] { EndIntakeFile(a.stats); };
  handlers.participant = [&](const SurveyParticipant& participant) {
    // Fills the membership that ProcessParticipant takes next, so the order matters.
    DecideMembership(a.populations, a.customs, participant.codes, participant.Weight, days, a.g_IterationsThisPass,
                     a.membership, a.stats);
    return ProcessParticipant(participant, a.membership, a.personDay, pass, a.scratch);
  };
  handlers.cancelRequested = progress.cancelRequested;
  handlers.showProgress = progress.showProgress;
  outcome = RunSurveyWalk(a.walk, handlers, a.walkTotals);
  // Closed before the outcome is looked at, so a failed walk releases the values too.
  CloseRdfValues(a.values);
  if (outcome.ok()) ComputeMeansPerUser(a.stats);
  return outcome;
}

EngineOutcome RunCalibrationPass(AcuteAnalysis& a, const PassProgress& progress) {
  ComputeFoodFactors(a.residueTables, a.master, a.g_SecondAdjFactor, a.residues);
  const std::string calibrating = "Calibrating Bins";
  ShowProgress(progress, progress.ProgressHeadText + "\r\n" + calibrating);
  a.CalibrationPass = true;
  a.g_IterationsThisPass = 1;
  EngineOutcome outcome = RunSurveyPass(a, calibrating, progress);
  if (!outcome.ok()) return outcome;
  // Taken before the main pass resets the means. A mean of 0.02 becomes the scale 0.02; a mean of
  // 0 becomes 1.0E-6, so that ExposureBin does not divide by 0.
  a.BinScale = BinScalesFromCalibration(a.stats);
  a.CalibrationPass = false;
  return EngineOutcome::Done();
}

EngineOutcome RunMainPass(AcuteAnalysis& a, const PassProgress& progress) {
  a.CalibrationPass = false;
  a.g_IterationsThisPass = a.McIterations;
  EngineOutcome outcome = RunSurveyPass(a, "Computing Exposure", progress);
  if (!outcome.ok()) return outcome;
  ShowProgress(progress, progress.ProgressHeadText + "\r\n" + "Compiling all reports");
  return EngineOutcome::Done();
}

EngineOutcome RunAnalysisPasses(AcuteAnalysis& a, const PassProgress& progress) {
  EngineOutcome outcome = RunCalibrationPass(a, progress);
  return outcome.ok() ? RunMainPass(a, progress) : outcome;
}

}  // namespace acute
