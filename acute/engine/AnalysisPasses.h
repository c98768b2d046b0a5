// The passes of one acute analysis (one residue file, or one batch entry)
// over the whole survey: a calibration pass with one iteration and mean
// residues, whose mean exposure per user-day scales each population's
// exposure bins, then the main pass that fills the statistics the reports
// read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/EngineOutcome.h"
#include "acute/engine/FoodResidue.h"
#include "acute/engine/PassStatistics.h"
#include "acute/engine/PersonDayExposure.h"
#include "acute/engine/PopulationCodeTable.h"
#include "acute/engine/PopulationMembership.h"
#include "acute/engine/RdfValueStore.h"
#include "acute/engine/RunDistributionList.h"
#include "acute/engine/RunResidueTables.h"
#include "acute/engine/SurveyWalk.h"
#include "acute/engine/UniformDraws.h"

namespace acute {

using common::EngineOutcome;

class CecCapture;

/// What the passes of one analysis take, and what they leave.  The run
/// driver fills the first part from the pass file, the residue file and the
/// support and set-up settings, prepares `residues` (PrepareResidueTables)
/// and loads `values`; the passes own the rest.
struct AcuteAnalysis {
  SurveyWalkSettings walk;  ///< g_WaterResidues is set from the food factors
  PersonDaySettings personDay;
  PopulationCodeTable populations;
  std::vector<CustomPopulation> customs;  ///< custom population c at c - 1
  RunResidueTables residueTables;
  MasterListTables master;
  RunDistributionList distributions;
  RdfValueStore values;
  FoodResidueTables residues;
  int16_t g_SecondAdjFactor = 0;
  int16_t g_McListCount = 0;  ///< 0: no distributions, nothing is seeded or drawn
  int32_t McIterations = 1;   ///< iterations of the main pass
  int16_t g_UseMT = 0;
  int32_t g_Seed = 0;         ///< 0: seeded from the clock
  float timerSeconds = 0;     ///< seconds since midnight at the run's start
  CecCapture* cec = nullptr;  ///< the capture of the next pass, when a CEC analysis asks

  // Left by the passes.
  int32_t g_IterationsThisPass = 1;
  bool CalibrationPass = false;
  std::vector<float> BinScale;  ///< [1..P], from the calibration pass
  PassStatistics stats;         ///< the last pass's statistics
  SurveyWalkTotals walkTotals;
  UniformDraws draws;
  Membership membership;
  PersonDayScratch scratch;

  /// Report populations: the selected standard ones, then the custom ones.
  int populationCount() const {
    return populations.g_NSelectedStdPopulations + static_cast<int>(customs.size());
  }
};

/// What the passes tell the progress window, and ask it.
struct PassProgress {
  std::string ProgressHeadText;
  /// Lets pending window events run, then says whether the user confirmed
  /// "Cancel Run"; called once per household.
  std::function<bool()> cancelRequested;
  /// A new label text for the progress window.
  std::function<void(const std::string&)> showProgress;
};

/// The label and the cancel check of a task that reports through
/// `progress` (either may be absent).
inline void ShowProgress(const PassProgress& progress, const std::string& text) {
  if (progress.showProgress) progress.showProgress(text);
}
inline bool CancelRequested(const PassProgress& progress) {
  return progress.cancelRequested && progress.cancelRequested();
}

/// One pass over the survey with `analysis.g_IterationsThisPass`
/// iterations: seeds the generator (not in the calibration pass, nor
/// without distributions), sizes and clears the statistics, sets the bin
/// bounds from the bin scales (not in the calibration pass), opens the
/// distribution values left in their file, walks the survey, and computes
/// the means per user-day.
EngineOutcome RunSurveyPass(AcuteAnalysis& analysis, const std::string& stepText, const PassProgress& progress);

/// The food factors, the calibration pass and the bin scales.
EngineOutcome RunCalibrationPass(AcuteAnalysis& analysis, const PassProgress& progress);
/// The main pass with the run's iterations; its statistics are left in
/// `analysis.stats` for the reports.  Ends with the label "Compiling all
/// reports".
EngineOutcome RunMainPass(AcuteAnalysis& analysis, const PassProgress& progress);
/// Both, for an analysis without critical exposure contributions.
EngineOutcome RunAnalysisPasses(AcuteAnalysis& analysis, const PassProgress& progress);

}  // namespace acute
