/*
 * Turns a participant's food records into one exposure per person-day and iteration, and adds the
 * user-days among them to the totals of the populations in the membership list. ProcessParticipant
 * drives each day: ReadDayItems fills the scratch item list, then PersonDay loops over the
 * iterations, where DayExposure either sums the items or takes the decayed peak. The scratch
 * object carries items, weights and residues between these steps and is refilled for each day.
 * Draws come from one shared generator, so the order of participants, days and items decides which
 * numbers an item gets.
 */
#include "acute/engine/PersonDayExposure.h"

#include <cmath>

#include "acute/engine/CecCapture.h"
#include "acute/engine/ExposureBins.h"
#include "common/Distributions.h"

namespace acute {
namespace {

/// Eating events closer than this (hours) add in full.
constexpr float kSameEventHours = 0.166f;

/// The event time in decimal hours of a clock time hhmm.
float EventHours(int16_t time) {
  // The minutes are divided by 0.6 to become a fraction of an hour: 1830 gives 18.3, then 18 + 0.3
  // / 0.6 = 18.5. A full hour such as 1800 returns early.
  const float t = static_cast<float>(time) / 100;
  const float hour = std::floor(t);
  if (!(t > hour)) return hour;
  return static_cast<float>(hour + static_cast<double>(t - hour) / 0.6);
}

/// Reads a day pass's records and keeps the counted ones.
EngineOutcome ReadDayItems(IntakeItemReader& reader, int count, const FoodResidueTables& residues, bool reversal,
                           PersonDayScratch& s, float& countedGrams) {
  s.items.clear();
  countedGrams = 0;
  bool firstCounted = true;
  const int nFoodforms = static_cast<int>(residues.foodforms.size()) - 1;
  for (int j = 0; j < count; ++j) {
    // The record is taken before any test, so that foods that are not counted still advance the
    // reader and day 2 starts where day 1 stopped.
    const common::IntakeFoodItem record = reader.Next();
    const int16_t f = record.FoodformIndex;
    if (f < 0 || f > nFoodforms) {
      return EngineOutcome::Failed("The food consumption file " + reader.fileName() + " names food form " +
                                   std::to_string(f) + ", which is not in the food form master list of " +
                                   std::to_string(nFoodforms) + ". Can't continue.");
    }
    const bool usable = record.EatingTime < common::kNoEatingTime;
    if (residues.foodforms[static_cast<size_t>(f)].factor != 0) {
      int16_t time = 0;
      if (reversal) {
        // A record without a usable time is taken at the last usable time
        // of the day, or at 0:01 for the first counted item.
        time = usable ? record.EatingTime : firstCounted ? int16_t{1} : s.lastUsableTime;
        s.lastUsableTime = time;
      }
      s.items.push_back({f, time, record.AmountGrams});
      countedGrams += record.AmountGrams;
      firstCounted = false;
    } else if (reversal) {
      if (usable) {
        // A food that does not count still moves the clock: after a counted item at 800 and an
        // uncounted one at 1200, a counted item without a time is taken at 1200.
        s.lastUsableTime = record.EatingTime;
      } else if (j == 0) {
        s.lastUsableTime = 1;
      }
    }
  }
  return EngineOutcome::Done();
}

/// The decay weights of every event pair (e, m <= e) of the day's list:
/// 1 for events within 0.166 hours (or earlier by clock), else 0.5 to the
/// power of the hours between them over the half-life.
void PrepareReversal(float halfLifeHours, PersonDayScratch& s) {
  const size_t n = s.items.size();
  s.eventTime.resize(n);
  s.eventExposure.resize(n);
  // One weight for each pair, stored row by row: 3 items need 6 weights. PeakDecayedExposure walks
  // them with the same two loops, so both must keep this order.
  s.decay.resize(n * (n + 1) / 2);
  for (size_t e = 0; e < n; ++e) s.eventTime[e] = EventHours(s.items[e].eatingTime);
  size_t at = 0;
  for (size_t e = 0; e < n; ++e) {
    for (size_t m = 0; m <= e; ++m) {
      const float d = s.eventTime[e] - s.eventTime[m];
      // With a half-life of 6 hours, exposure from 8:00 counts at 14:00 with 0.5 to the power of 6
      // / 6, which is half.
      s.decay[at++] = d > kSameEventHours ? std::pow(0.5, static_cast<double>(d / halfLifeHours)) : 1.0;
    }
  }
}

/// The largest decayed exposure over the day's events in one iteration.
template <typename Draws>
float PeakDecayedExposure(PersonDayPass& pass, PersonDayScratch& s, Draws& draws) {
  float peak = 0;
  size_t at = 0;
  for (size_t e = 0; e < s.items.size(); ++e) {
    // Stored before the inner loop, which reaches m = e and so reads it at once; later events read
    // it again with their own weights. The flag is false because a reversal never runs in the
    // calibration pass.
    s.eventExposure[e] = ItemExposure(pass.residues, s.iteration, draws, false, e, s.items[e].foodform, s.items[e].grams);
    float decayed = 0;
    for (size_t m = 0; m <= e; ++m) {
      decayed = static_cast<float>(decayed + s.decay[at++] * s.eventExposure[m]);
    }
    if (decayed > peak) peak = decayed;
  }
  return peak;
}

// Plain sum in list order, in single precision; a day without counted items gives 0.
template <typename Draws>
float SummedExposure(PersonDayPass& pass, PersonDayScratch& s, Draws& draws) {
  float sum = 0;
  const size_t n = s.items.size();
  const PersonDayItem* items = s.items.data();
  for (size_t k = 0; k < n; ++k) {
    sum += ItemExposure(pass.residues, s.iteration, draws, pass.CalibrationPass, k, items[k].foodform, items[k].grams);
  }
  return sum;
}

/// The day's exposure in one iteration.  The platform generator's state is
/// kept in a local copy while the items draw, so that it stays in a register.
float DayExposure(PersonDayPass& pass, PersonDayScratch& s, bool reversal) {
  if (pass.draws.usesMT()) {
    return reversal ? PeakDecayedExposure(pass, s, pass.draws) : SummedExposure(pass, s, pass.draws);
  }
  rng::PlatformRandom local = pass.draws.platform();
  const float x = reversal ? PeakDecayedExposure(pass, s, local) : SummedExposure(pass, s, local);
  // Without this write-back the next iteration would start from the same generator state and
  // repeat the draws.
  pass.draws.platform() = local;
  return x;
}

/// "participant N (household H, person P)" of the messages.
std::string ParticipantText(const SurveyParticipant& participant) {
  return "participant " + std::to_string(participant.PersonsRead) + " (household " +
         std::to_string(participant.HouseholdId) + ", person " + std::to_string(participant.PersonNumber) + ")";
}

EngineOutcome ExposureNotHeld(const SurveyParticipant& participant, int16_t day) {
  return EngineOutcome::Failed(common::ExposureNotHeldMessage(
      "The exposure of " + ParticipantText(participant) + " on survey day " + std::to_string(day),
      "Please check the residues and adjustment factors of the residue file."));
}

// Adds one iteration of a user-day to each member population: with x = 0.5 and weight 3 the three
// weighted sums grow by 1.5, 0.75 and 3, while UserDayCount grows by 1 whatever the weight.
void AddUserDay(PersonDayPass& pass, const Membership& membership, float x, int32_t w) {
  PassStatistics& stats = pass.stats;
  const double weight = w;
  for (int16_t p : membership.members) {
    const size_t i = static_cast<size_t>(p);
    stats.FileSumExposure[i] += x * weight;
    stats.FileSumSquares[i] += static_cast<double>(x) * x * weight;
    stats.WeightedUserDays[i] += weight;
    stats.UserDayCount[i] += 1;
    if (!pass.CalibrationPass) BinUserDay(stats, p, x, w, pass.binScale[i]);
  }
}

EngineOutcome PersonDay(const SurveyParticipant& participant, int16_t day, const Membership& membership,
                        const PersonDaySettings& settings, PersonDayPass& pass, PersonDayScratch& s,
                        float countedGrams) {
  if (participant.BodyWeightKg == 0) {
    return EngineOutcome::Failed("Internal error: " + ParticipantText(participant) +
                                 " has a body weight of 0. Can't continue.");
  }
  const bool reversal = settings.g_Reversal != 0 && !pass.CalibrationPass;
  const size_t n = s.items.size();
  SizeIterationResidues(pass.residues, n, s.iteration);
  // The weights depend only on eating times and half-life, so one computation serves all
  // iterations of the day.
  if (reversal) PrepareReversal(settings.g_HalfLifeHours, s);
  if (pass.cec != nullptr) pass.cec->BeginPersonDay();
  for (int32_t i = 0; i < pass.g_IterationsThisPass; ++i) {
    BeginIteration(pass.residues, n, s.iteration);
    float x = DayExposure(pass, s, reversal);
    if (s.iteration.errorSelecting) return ErrorSelecting();
    // The items of both days were added together, so half the total is the mean. A total of 6 for
    // a person of 60 kg becomes 3, and then 0.05 if the run divides by body weight.
    if (settings.g_TwoDayAverage != 0) x *= 0.5f;
    if (settings.g_DivideByBodyWeight == 1) x /= participant.BodyWeightKg;
    if (!common::ExposureIsHeld(x)) [[unlikely]] return ExposureNotHeld(participant, day);
    if (pass.cec != nullptr) {
      EngineOutcome captured = pass.cec->Iteration(i + 1, x, participant, day, s, membership);
      if (!captured.ok()) return captured;
    }
    // A day without counted grams is no user-day and leaves these sums alone, although
    // DecideMembership includes it in the population's person-days.
    if (countedGrams > 0) AddUserDay(pass, membership, x, participant.Weight);
  }
  if (pass.cec != nullptr) pass.cec->EndPersonDay();
  return EngineOutcome::Done();
}

}  // namespace

EngineOutcome ProcessParticipant(const SurveyParticipant& participant, const Membership& membership,
                                 const PersonDaySettings& settings, PersonDayPass& pass, PersonDayScratch& s) {
  if (membership.AnyMember == 0) return EngineOutcome::Done();
  const bool reversal = settings.g_Reversal != 0 && !pass.CalibrationPass;
  // A single copy of the reader serves all the days and leaves the participant's own reader
  // unmoved.
  IntakeItemReader reader = participant.items;
  const int16_t days = DaysPerPerson(settings);
  for (int16_t d = 1; d <= days; ++d) {
    const int count = settings.g_TwoDayAverage != 0 ? participant.Day1ItemCount + participant.Day2ItemCount
                      : d == 1                      ? participant.Day1ItemCount
                                                    : participant.Day2ItemCount;
    float countedGrams = 0;
    EngineOutcome outcome = ReadDayItems(reader, count, pass.residues, reversal, s, countedGrams);
    // The two-day average is the person-day of day 1.
    if (outcome.ok()) outcome = PersonDay(participant, d, membership, settings, pass, s, countedGrams);
    if (!outcome.ok()) return outcome;
  }
  return EngineOutcome::Done();
}

}  // namespace acute
