/*
 * Reduces a person-iteration's day values to its period values and hands them to the tallies.
 * PersonExposureHeld has to come first, as it reads sums that ComputePeriodExposure later divides
 * in place. For types 8 and 9, FindPeriodMaximum must precede ComputePeriodExposure, which takes
 * its values from the day or window found there. CountAggregateMOE comes last and reads the
 * finished PersonPeriodExposure. The steps pass their results on through run.it, so a changed
 * order would silently use stale values.
 */
#include "calendar/run/PeriodValues.h"

#include <cmath>
#include <string>
#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "common/Distributions.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// For type 9 this parameter is the number of days in the window, used both to slide it and to
// divide its sum.
int16_t WindowLength(const RunState& run) { return run.data.run.g_LastDayWeek; }

/// The first and last day index of the maximum (one day for type 8).
void MaximumDays(const RunState& run, int& from, int& to) {
  // Valid only after FindPeriodMaximum has set the index. A window of 7 days ending on day 10
  // gives days 4 to 10.
  if (run.Type() == 8) {
    from = to = run.it.MaxDayIndex;
  } else {
    to = run.it.MaxWindowEnd;
    from = to - WindowLength(run) + 1;
  }
}

/// A day series over the maximum: the value of the day (type 8) or the
/// window's sum divided by X (type 9).
float OverMaximum(const RunState& run, const std::vector<float>& daily) {
  int from = 0, to = 0;
  MaximumDays(run, from, to);
  if (run.Type() == 8) return daily[static_cast<size_t>(from)];
  float sum = 0;
  for (int d = from; d <= to; ++d) sum += daily[static_cast<size_t>(d)];
  return sum / static_cast<float>(WindowLength(run));
}

// The counterpart of OverMaximum for the residential day values of group g and route k. The result
// is not yet per body weight.
float ResidentialOverMaximum(const RunState& run, int g, int k) {
  int from = 0, to = 0;
  MaximumDays(run, from, to);
  if (run.Type() == 8) return run.it.Residential(g, k, from);
  float sum = 0;
  for (int d = from; d <= to; ++d) sum += run.it.Residential(g, k, d);
  return sum / static_cast<float>(WindowLength(run));
}

// The value by which days are ranked for the maximum: included routes only, both residential
// groups together. Dietary and water exposure count as oral and are scaled by the potency, while
// the residential values are added as they stand. Nothing is divided by body weight here;
// ComputePeriodExposure does that afterwards.
float DayTotal(const RunState& run, int d) {
  const RunSettings& s = run.settings;
  const PersonIteration& it = run.it;
  const float P = run.data.run.g_DietaryPotency;
  float total = 0;
  if (run.IsResidential()) {
    if (s.IncludeInhalation != 0) total += it.Residential(0, 1, d) + it.Residential(1, 1, d);
    if (s.IncludeDermal != 0) total += it.Residential(0, 2, d) + it.Residential(1, 2, d);
    if (s.IncludeOral != 0) total += it.Residential(0, 3, d) + it.Residential(1, 3, d);
  }
  if (run.IsDietary() && s.IncludeOral != 0) total += P * it.DailyDietary[static_cast<size_t>(d)];
  if (run.data.run.g_NWaterYears != 0 && s.IncludeOral != 0) total += P * it.DailyWater[static_cast<size_t>(d)];
  return total;
}

void AddMaximumContributions(RunState& run) {
  // The contributions are needed only while CEC records are being collected.
  if (!run.IsResidential() || run.CECRecordsOpen == 0) return;
  const AGMTables& agm = run.data.agm;
  int from = 0, to = 0;
  MaximumDays(run, from, to);
  for (int16_t t = 1; t <= agm.g_NAGXFiles; ++t) {
    for (int r = 1; r <= 3; ++r) {
      const int16_t n = agm.g_RUDRoutes(t, r);
      // Row number 0 marks a file and route without a row, so there is nothing to add.
      if (n == 0) continue;
      for (int c = 1; c <= 6; ++c) {
        float& v = run.it.Source(n, c);
        // The days are added to what Source already holds, so it must be zero for this
        // person-iteration beforehand, or the divisions below would also scale the old amount.
        for (int d = from; d <= to; ++d) v += run.it.DailySource(n, c, d);
        if (run.Type() == 9) v /= static_cast<float>(WindowLength(run));
        if (run.data.run.g_PerBodyWeight != 0) v /= run.Engine().g_BodyWeight;
      }
    }
  }
}

/// A total of the exposure, per body weight when the run's values are (a
/// body weight that is no weight is the survey's fault, not the total's).
float AsReported(const RunState& run, float total) {
  const float BW = run.engine.g_BodyWeight;
  return run.data.run.g_PerBodyWeight != 0 && BW > 0 ? total / BW : total;
}

/// Day d's total over every route of both groups, dietary and drinking
/// water included.
float AllRoutesOfDay(const RunState& run, int d) {
  const PersonIteration& it = run.it;
  // Absolute values keep a large negative part from cancelling a large positive one, so a part
  // that is too large still shows in the total.
  float total = std::fabs(run.data.run.g_DietaryPotency) *
                (std::fabs(it.DailyDietary[static_cast<size_t>(d)]) + std::fabs(it.DailyWater[static_cast<size_t>(d)]));
  if (run.IsResidential()) {
    for (int g = 0; g <= 1; ++g) {
      for (int k = 1; k <= 3; ++k) total += std::fabs(it.Residential(g, k, d));
    }
  }
  return AsReported(run, total);
}

/// The period's total over every route of both groups: the residential
/// sums of types 1 to 7, or the days' of the others.
float AllRoutesOfPeriod(const RunState& run) {
  const PersonIteration& it = run.it;
  float total =
      std::fabs(run.data.run.g_DietaryPotency) * (std::fabs(it.PeriodDietarySum) + std::fabs(it.PeriodWaterSum));
  if (run.IsResidential()) {
    for (int g = 0; g <= 1; ++g) {
      for (int k = 1; k <= 3; ++k) {
        // Up to type 7, PersonPeriodExposure still holds the plain sums over the days at this
        // point. For the later types the sum is formed from the day values instead.
        if (run.Type() < 8) {
          total += std::fabs(it.PersonPeriodExposure[static_cast<size_t>(g)][static_cast<size_t>(k)]);
        } else {
          for (int d = 1; d <= run.period.PeriodDays; ++d) total += std::fabs(it.Residential(g, k, d));
        }
      }
    }
  }
  return AsReported(run, total);
}

/// What the user should look at for the run's kinds of exposure.
std::string InputsToCheck(const RunState& run) {
  std::vector<std::string> inputs;
  if (run.IsDietary()) inputs.emplace_back("the residues and adjustment factors of the residue file");
  if (run.HasWater()) inputs.emplace_back("the drinking-water series");
  if (run.IsResidential()) inputs.emplace_back("the records of the treatment files' libraries");
  std::string text;
  for (size_t i = 0; i < inputs.size(); ++i) {
    // Two inputs read "a and b", three read "a, b and c".
    text += (i == 0 ? "" : i + 1 == inputs.size() ? " and " : ", ") + inputs[i];
  }
  return text;
}

// `when` completes the sentence, as in "on day 93 of the year", and the result is passed straight
// back as that of PersonExposureHeld.
bool NotHeld(RunState& run, const std::string& when) {
  const std::string whose = "The exposure of person " + std::to_string(run.person.PersonPID) + " (iteration " +
                            std::to_string(run.person.Iteration) + ") " + when;
  return run.Fail(common::ExposureNotHeldMessage(whose, "Please check " + InputsToCheck(run) + "."),
                  ui::vbOKOnly | ui::vbCritical, kProgramTitle);
}

}  // namespace

bool PersonExposureHeld(RunState& run) {
  // The period's total alone decides the outcome; the loop below only looks for the day to name in
  // the message.
  if (common::ExposureIsHeld(AllRoutesOfPeriod(run))) return true;
  const int first = run.period.PeriodFirstDay;
  if (run.KeepsDays()) {
    for (int d = 1; d <= run.period.PeriodDays; ++d) {
      if (!common::ExposureIsHeld(AllRoutesOfDay(run, d))) {
        // Day indexes count from 1 within the period: with a first day of 91, d = 3 is day 93 of
        // the year.
        return NotHeld(run, "on day " + std::to_string(first + d - 1) + " of the year");
      }
    }
  }
  return NotHeld(run, "over the days " + std::to_string(first) + " to " +
                          std::to_string(first + run.period.PeriodDays - 1) + " of the year");
}

// Each call adds the person's weight again, so it belongs once in a person-iteration. The count is
// unweighted, the sum weighted.
bool CountPeriodUser(RunState& run) {
  if (run.it.DietaryUser == 0 && run.it.ResidentialEvent == 0) return false;
  run.period.UserWeightSum += run.person.PersonWeight;
  run.period.UserCount += 1;
  return true;
}

// Type 8 compares single days; type 9 slides a window of X days, adding the new day and removing
// the one that leaves. The period must have at least X days, because the search starts from the
// window ending on day X. The comparisons are strict, so the earliest of equal maxima is kept.
// WindowSum serves only to choose the window: OverMaximum adds the days up again for the reported
// value.
void FindPeriodMaximum(RunState& run) {
  PersonIteration& it = run.it;
  const int N = run.period.PeriodDays;
  const int X = WindowLength(run);
  std::fill(it.DailyTotal.begin(), it.DailyTotal.end(), 0.0f);
  it.MaxDayIndex = 1;
  if (run.Type() == 9) {
    std::fill(it.WindowSum.begin(), it.WindowSum.end(), 0.0f);
    it.MaxWindowEnd = static_cast<int16_t>(X);
  }
  for (int d = 1; d <= N; ++d) {
    it.DailyTotal[static_cast<size_t>(d)] = DayTotal(run, d);
    if (run.Type() == 8) {
      if (it.DailyTotal[static_cast<size_t>(d)] > it.DailyTotal[static_cast<size_t>(it.MaxDayIndex)]) {
        it.MaxDayIndex = static_cast<int16_t>(d);
      }
    } else if (d <= X) {
      // The first X days build up the first full window in slot X; no shorter window is ever a
      // candidate.
      it.WindowSum[static_cast<size_t>(X)] += it.DailyTotal[static_cast<size_t>(d)];
    } else {
      // With X = 7, day 8 takes the sum of days 1 to 7, adds day 8 and removes day 1, leaving days
      // 2 to 8.
      it.WindowSum[static_cast<size_t>(d)] = it.WindowSum[static_cast<size_t>(d) - 1] +
                                             it.DailyTotal[static_cast<size_t>(d)] -
                                             it.DailyTotal[static_cast<size_t>(d - X)];
      if (it.WindowSum[static_cast<size_t>(d)] > it.WindowSum[static_cast<size_t>(it.MaxWindowEnd)]) {
        it.MaxWindowEnd = static_cast<int16_t>(d);
      }
    }
  }
  // This has to wait for the loop's end, when the maximum day or window is final.
  AddMaximumContributions(run);
}

// Fills the table column by column and tallies each value once it is averaged and, where asked,
// divided by body weight. Types 8 and 9 use the maximum day or the window's mean; the others use
// the mean over the period's N days. Group 0 also carries the dietary and water columns, and group
// 2 is the sum of groups 0 and 1.
void ComputePeriodExposure(RunState& run) {
  PersonIteration& it = run.it;
  SeriesTable<float>& E = it.PersonPeriodExposure;
  const RunSettings& s = run.settings;
  const int16_t type = run.Type();
  const float P = run.data.run.g_DietaryPotency;
  const float N = static_cast<float>(run.period.PeriodDays);
  const float BW = run.Engine().g_BodyWeight;
  const bool perKg = run.data.run.g_PerBodyWeight != 0;
  const bool maxType = type == 8 || type == 9;
  const int32_t w = run.person.PersonWeight;
  auto tally = [&](int g, int c) { TallyValue(run.tallies, g, c, E[g][c], w); };
  auto perBody = [&](float v) { return perKg ? v / BW : v; };
  auto average = [&](float v) { return N >= 2 ? v / N : v; };

  if (run.IsDietary()) {
    float v = maxType ? P * OverMaximum(run, it.DailyDietary) : average(P * it.PeriodDietarySum);
    // Kept before the division by body weight, since the group total below adds it first and is
    // divided as a whole later.
    if (maxType) it.MaxDietary = v;
    E[0][4] = perBody(v);
    tally(0, 4);
  }
  if (run.data.run.g_NWaterYears != 0) {
    float v = maxType ? P * OverMaximum(run, it.DailyWater) : average(P * it.PeriodWaterSum);
    if (maxType) it.MaxWater = v;
    E[0][5] = perBody(v);
    tally(0, 5);
  }
  // The combined column is formed from the undivided sums or days, not from columns 4 and 5, and
  // is then averaged and divided once.
  if (run.IsDietary() && run.data.run.g_NWaterYears != 0) {
    float v = 0;
    if (!maxType) {
      v = average(P * (it.PeriodDietarySum + it.PeriodWaterSum));
    } else if (type == 8) {
      v = P * (it.DailyDietary[static_cast<size_t>(it.MaxDayIndex)] + it.DailyWater[static_cast<size_t>(it.MaxDayIndex)]);
    } else {
      float sum = 0;
      for (int d = it.MaxWindowEnd - run.data.run.g_LastDayWeek + 1; d <= it.MaxWindowEnd; ++d) {
        sum += it.DailyDietary[static_cast<size_t>(d)] + it.DailyWater[static_cast<size_t>(d)];
      }
      v = P * sum / static_cast<float>(run.data.run.g_LastDayWeek);
    }
    E[0][6] = perBody(v);
    tally(0, 6);
  }
  // Without residential exposure group 2 stays unfilled; TotalSeries accordingly points to group 0
  // for such runs.
  if (!run.IsResidential()) return;
  // For the other types these columns already hold the period's sums and are only averaged below.
  if (maxType) {
    for (int g = 0; g <= 1; ++g) {
      for (int k = 1; k <= 3; ++k) E[g][k] = ResidentialOverMaximum(run, g, k);
    }
  }
  if (s.NIncludedRoutes > 0) {
    for (int g = 0; g <= 1; ++g) {
      float total = 0;
      if (s.IncludeInhalation != 0) total += E[g][1];
      if (s.IncludeDermal != 0) total += E[g][2];
      if (s.IncludeOral != 0) total += E[g][3];
      if (g == 0 && s.IncludeOral != 0) {
        // The undivided period sum is added here because the whole total is divided by N further
        // down. A residential sum of 60 and a dietary one of 30 over 30 days make 90, then 3 a
        // day.
        if (run.IsDietary()) total += maxType ? it.MaxDietary : P * it.PeriodDietarySum;
        if (run.data.run.g_NWaterYears != 0) total += maxType ? it.MaxWater : P * it.PeriodWaterSum;
      }
      E[g][0] = total;
    }
  }
  for (int g = 0; g <= 1; ++g) {
    // The loop has to include column 0 whenever totals were formed above, since E[2][0] later adds
    // both of them as finished values.
    for (int c = run.columns.SeriesFirstColumn[static_cast<size_t>(g)]; c <= 3; ++c) {
      if (!maxType && N >= 2) E[g][c] /= N;
      E[g][c] = perBody(E[g][c]);
      tally(g, c);
    }
  }
  for (int c = 1; c <= 3; ++c) {
    // Both terms are already averaged and per body weight, so the sum must not be divided again.
    E[2][c] = E[0][c] + E[1][c];
    tally(2, c);
  }
  // All oral exposure together. Nothing here sets columns 4 and 5 of group 0 for a run without
  // diet or water, so they must be zero beforehand.
  E[2][4] = E[2][3] + E[0][4] + E[0][5];
  tally(2, 4);
  if (s.NIncludedRoutes > 0) {
    E[2][0] = E[0][0] + E[1][0];
    tally(2, 0);
  }
}

// Class 1 has steps of 0.1, and each later class has steps ten times coarser than the one before,
// starting from 1 in class 2. So 4.5 gives class 1, step 45, and 250 gives class 3, step 25.
// Exactly 1,000,000 gives class 6, step 100, which is why there are 101 steps.
void MOEClass(float M, int& decade, int& step) {
  if (M < 10) {
    decade = 1, step = static_cast<int>(std::floor(M * 10.0f));
  } else if (M < 100) {
    decade = 2, step = static_cast<int>(std::floor(M));
  } else if (M < 1000) {
    decade = 3, step = static_cast<int>(std::floor(M / 10.0f));
  } else if (M < 10000) {
    decade = 4, step = static_cast<int>(std::floor(M / 100.0f));
  } else if (M < 100000) {
    decade = 5, step = static_cast<int>(std::floor(M / 1000.0f));
  } else {
    decade = 6, step = static_cast<int>(std::floor(M / 10000.0f));
  }
  // A step outside 0 to 100 would count into a neighbouring class's row of the histogram.
  if (step < 0) step = 0;
  if (step > 100) step = 100;
}

void CountAggregateMOE(RunState& run) {
  PersonIteration& it = run.it;
  // The flag and the indexes are reset before the test, so a run that forms no index does not keep
  // the previous person's.
  it.riskIndexFormed = false;
  it.AggregateRiskIndex.fill(0);
  const RunSettings& s = run.settings;
  const RunParameters& r = run.data.run;
  if (!run.IsResidential() || s.CECPass >= 2 || s.NIncludedRoutes < 2 || r.g_ToxBasis != "N") return;
  it.riskIndexFormed = true;
  const SeriesTable<float>& E = it.PersonPeriodExposure;
  for (int g = 0; g <= 2; ++g) {
    float& index = it.AggregateRiskIndex[static_cast<size_t>(g)];
    // Skipping a zero exposure also avoids dividing by the route's NOEL, where 0 / 0 would make
    // the whole index NaN.
    if (s.IncludeInhalation != 0 && E[g][1] != 0) index += E[g][1] / r.g_NOELInhalation;
    if (s.IncludeDermal != 0 && E[g][2] != 0) index += E[g][2] / r.g_NOELDermal;
    if (s.IncludeOral != 0) {
      float oral = E[g][3];
      if (run.IsDietary() || r.g_NWaterYears != 0) {
        // Dietary and water exposure belong to groups 0 and 2; group 1 keeps its residential oral
        // value alone.
        if (g == 0) oral = E[0][3] + E[0][4] + E[0][5];
        if (g == 2) oral = E[2][3] + E[0][4] + E[0][5];
      }
      if (oral != 0) index += oral / r.g_NOELOral;
    }
  }
  for (int g = 0; g <= 2; ++g) {
    const float index = it.AggregateRiskIndex[static_cast<size_t>(g)];
    // A group without exposure has no margin, so its weight goes into neither the total nor the
    // histogram.
    if (index == 0) continue;
    // The margin is the reciprocal of the index: two routes at a quarter of their NOEL each give
    // 0.5, a margin of 2, and so class 1, step 20. Tiny indexes take the cap of 1,000,000
    // directly, and the next line catches a reciprocal that rounds above it.
    float M = index <= 0.000001f ? 1000000.0f : 1.0f / index;
    if (M > 1000000.0f) M = 1000000.0f;
    run.tallies.TotalMOEWeight[static_cast<size_t>(g)] += run.person.PersonWeight;
    int decade = 0, step = 0;
    MOEClass(M, decade, step);
    run.tallies.MOECount(g, decade, step) += run.person.PersonWeight;
  }
}

}  // namespace calendar
