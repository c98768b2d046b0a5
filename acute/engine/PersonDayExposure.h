// The exposure of a survey participant's person-days: for each survey day
// (or the average of the two), once per iteration, the sum of the counted
// food items' exposures (or, in a reversal analysis, the peak of the
// decayed exposure over the day's eating events), halved for the two-day
// average and divided by body weight when the run asks; each user-day (a
// day with at least one food that carries residue) adds to the sums of
// every population the participant belongs to and, outside the
// calibration pass, to their exposure bins.
#pragma once

#include <cstdint>
#include <vector>

#include "common/EngineOutcome.h"
#include "acute/engine/FoodResidue.h"
#include "acute/engine/PassStatistics.h"
#include "acute/engine/PopulationMembership.h"
#include "acute/engine/SurveyWalk.h"
#include "acute/engine/UniformDraws.h"

namespace acute {

using common::EngineOutcome;

class CecCapture;

struct PersonDaySettings {
  int16_t g_TwoDayAverage = 0;
  int16_t g_DivideByBodyWeight = 0;
  int16_t g_EatingOccasion = 0;
  int16_t g_Reversal = 0;      ///< residue reversal by half-life (not in the calibration pass)
  float g_HalfLifeHours = 0;   ///< above 0, at most 48
};

/// Survey days per person: 1 with the two-day average, else 2.
inline int16_t DaysPerPerson(const PersonDaySettings& s) { return s.g_TwoDayAverage != 0 ? 1 : 2; }

/// A counted food item of a day pass.
struct PersonDayItem {
  int16_t foodform = 0;
  int16_t eatingTime = 0;  ///< reversal analysis only
  float grams = 0;
};

/// What one pass gives the person-day computation.
struct PersonDayPass {
  const FoodResidueTables& residues;
  UniformDraws& draws;
  PassStatistics& stats;
  const std::vector<float>& binScale;  ///< [1..P]
  int32_t g_IterationsThisPass = 1;
  bool CalibrationPass = false;
  CecCapture* cec = nullptr;  ///< the critical exposure contribution capture of the pass, if any
};

/// Storage reused from one participant to the next, so that the day
/// passes allocate nothing once it has grown to the longest day.
struct PersonDayScratch {
  std::vector<PersonDayItem> items;
  std::vector<float> eventTime;
  std::vector<double> decay;  ///< reversal weights of event pairs
  std::vector<float> eventExposure;
  IterationResidues iteration;
  int16_t lastUsableTime = 0;
};

/// Processes a participant that belongs to at least one population: reads
/// its food items from the intake file and runs its day passes.  Stops with
/// a message naming the intake file for an item whose food form lies
/// outside the master list, as an internal error for a body weight of 0,
/// with "Error selecting ii" (the program then ends) for a draw beyond a
/// food form's last cumulative ratio, and naming the participant and day
/// for a day's exposure beyond the single range.
EngineOutcome ProcessParticipant(const SurveyParticipant& participant, const Membership& membership,
                                 const PersonDaySettings& settings, PersonDayPass& pass, PersonDayScratch& scratch);

}  // namespace acute
