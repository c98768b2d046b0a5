/*
 * Takes one survey participant through a run. SetUpPerson turns the intake record into the
 * person's age, keys, weight and height and decides whether the person is computed;
 * RunPersonIterations then repeats the exposure calculation, drawing a census division, computing
 * the days and tallying the result each time. Everything passes through RunState, so a person's
 * keys and the tables of SizePersonIterationTables must be in place before the first iteration. A
 * false return ends the person's iterations at once.
 */
#include "calendar/driver/PersonLoop.h"

#include <algorithm>

#include "calendar/run/BodyHeight.h"
#include "calendar/run/ContactTimeLimit.h"
#include "calendar/run/DietaryDays.h"
#include "calendar/run/PeriodValues.h"
#include "calendar/run/RandomStreams.h"
#include "calendar/driver/RecordFiles.h"
#include "calendar/run/ResidentialDays.h"
#include "calendar/run/TraceRecords.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// Ages below one year are coded as months with a minus sign, so -7 (seven months) falls in group
// 1. The upper limits are inclusive: age 3 is group 2, age 4 is group 3.
int16_t AgeGroupOf(int16_t age) {
  if (age <= 0) return 1;
  if (age <= 3) return 2;
  if (age <= 6) return 3;
  if (age <= 12) return 4;
  if (age <= 17) return 5;
  return 6;
}

bool InPassAgeRange(const RunSettings& s, int16_t age) {
  // A low limit of 0 means no lower limit, because infants have negative ages: comparing 0 <= -7
  // would shut out a child of seven months.
  if (s.SelectAgeLow == 0) return age <= s.SelectAgeHigh;
  return s.SelectAgeLow <= age && age <= s.SelectAgeHigh;
}

/// The single-person check that every treatment file serves the person's
/// age group.
bool AgeServedByTreatmentFiles(RunState& run) {
  const AGMTables& agm = run.data.agm;
  std::string list;
  for (int k = 1; k <= agm.g_NAGMEntries; ++k) {
    // Contains comes first because reading an element outside the table throws. An entry without
    // an element for this group is not listed, so it does not stop the person.
    if (agm.g_RUDPopulation.Contains(k, run.person.RudAgeGroup) && agm.g_RUDPopulation(k, run.person.RudAgeGroup) == 0) {
      list += "  " + agm.g_RunRUDNames[static_cast<size_t>(k)];
    }
  }
  if (list.empty()) return true;
  const int16_t age = run.person.PersonAge;
  const std::string ageText = age >= 1 ? numtext::LeadingBlankText(age) + " years"
                                       : numtext::LeadingBlankText(static_cast<int16_t>(-age)) + " months";
  return run.Fail("The age of this individual (" + ageText + ") is not included in RUD file(s) " + list +
                      ".   Can't proccess this PID&.",
                  ui::vbOKOnly | ui::vbExclamation, "Sorvane Individual Record");
}

int16_t TimekeeperAgeGroup(const TimekeeperTables& tk, int16_t age) {
  if (tk.g_TKNAgeGroups == 1) return 1;
  for (int16_t k = 1; k <= tk.g_TKNAgeGroups - 1; ++k) {
    // The limits are exclusive, and the last group has none that is tested: with three groups and
    // limits 5 and 18, age 4 gives group 1, age 5 group 2 and age 18 group 3.
    if (age < tk.g_TKAgeGroupHigh[static_cast<size_t>(k)]) return k;
  }
  return tk.g_TKNAgeGroups;
}

/// The schedule row of group k, season s and day type w that a draw takes;
/// 0 when none.
int SchedulePick(const TimekeeperTables& tk, int k, int s, int w, float u) {
  const DimArray<int16_t, 2>& rows = w == 1 ? tk.g_TKNWeekday : tk.g_TKNWeekend;
  if (!rows.Contains(k, s)) return 0;
  for (int r = 1; r <= rows(k, s); ++r) {
    // The probabilities are cumulative, so the first row that reaches the draw is the one taken:
    // with 0.2, 0.7 and 1.0, a draw of 0.5 gives row 2. A draw above the last row's value gives 0,
    // which the caller reports as an error.
    if (tk.g_TKCumProb.Contains(k, s, w, r) && u <= tk.g_TKCumProb(k, s, w, r)) return r;
  }
  return 0;
}

bool DrawTimeAllocation(RunState& run) {
  const TimekeeperTables& tk = run.data.timekeeper;
  EngineState& e = run.Engine();
  e.g_PersonHoursInside.Dim({{1, tk.g_TKNSeasons}, {0, 1}});
  e.g_PersonHoursOutside.Dim({{1, tk.g_TKNSeasons}, {0, 1}});
  const int k = run.person.TKAgeGroup;
  for (int s = 1; s <= tk.g_TKNSeasons; ++s) {
    // Weekday (1) is drawn before weekend (0), one random number each. Changing this order would
    // give the same seed other schedules.
    for (int w : {1, 0}) {
      const int r = SchedulePick(tk, k, s, w, DrawRunUniform(e.random));
      if (r == 0) return run.Fail(w == 1 ? "Error @ 20" : "Error @ 21");
      e.g_PersonHoursInside(s, w) = tk.g_TKHoursInside(k, s, w, r);
      e.g_PersonHoursOutside(s, w) = tk.g_TKHoursOutside(k, s, w, r);
    }
  }
  e.g_InsideTimeSum.Dim({{0, 3}, {0, run.period.PeriodDays}});
  e.g_OutsideTimeSum.Dim({{0, 3}, {0, run.period.PeriodDays}});
  return true;
}

/// Type 1: the calendar day of the person-iteration from the first season
/// selected.
void DrawSingleDay(RunState& run) {
  const std::array<int16_t, 5>& season = run.settings.SelectSeason;
  const float u = DrawRunUniform(run.Engine().random);
  int16_t& day = run.period.PeriodFirstDay;
  if (season[0] != 0) {
    day = static_cast<int16_t>(DrawIndex(365, u));
  } else if (season[1] != 0) {
    day = static_cast<int16_t>(DrawIndex(91, u) + 79);
  } else if (season[2] != 0) {
    day = static_cast<int16_t>(DrawIndex(91, u) + 171);
  } else if (season[3] != 0) {
    day = static_cast<int16_t>(DrawIndex(91, u) + 263);
  } else if (season[4] != 0) {
    int32_t d = DrawIndex(92, u) + 354;
    // Winter runs over the end of the year: an index of 20 gives 374, which wraps to day 9.
    if (d > 365) d -= 365;
    day = static_cast<int16_t>(d);
  }
}

/// One pass of a person-iteration from its seeding on (step 3 to the end
/// of the residential part).
bool ComputePass(RunState& run) {
  PersonIteration& it = run.it;
  EngineState& e = run.Engine();
  RunParameters& r = run.data.run;
  // This stands before every draw of the pass, so that they follow from the new seeding. The water
  // year, the time allocation and the single day are drawn only when the run needs them, and each
  // one drawn moves the numbers that later steps receive.
  ReseedPersonIteration(e.random, e.MTSeededThisRun, r.g_Seed, run.settings.CECPass, run.period.PeriodFirstDay,
                        run.person.Iteration, run.person.PersonPID, run.host.Timer());
  if (r.g_NWaterYears > 0) run.person.WaterYearIndex = static_cast<int16_t>(DrawIndex(r.g_NWaterYears, DrawRunUniform(e.random)));
  if (run.data.library.g_ContactTimeMode == -1 && !DrawTimeAllocation(run)) return false;
  std::fill(it.WaterGroupDrawn.begin(), it.WaterGroupDrawn.end(), 0.0f);
  std::fill(it.WaterGroupResidue.begin(), it.WaterGroupResidue.end(), 0.0f);
  // Type 10 keeps the exposures of earlier passes here; the other types start each pass from zero.
  if (run.Type() != 10) {
    for (auto& row : it.PersonPeriodExposure) row.fill(0);
  }
  if (run.Type() == 1) DrawSingleDay(run);
  if (run.SinglePerson()) TraceIteration(run);
  // Cleared on each pass, so that a repeated pass does not inherit the user and event marks of the
  // one it replaces.
  it.DietaryUser = 0;
  it.ResidentialEvent = 0;
  it.QuarterDietaryFlag.fill(0);
  it.QuarterResidentialFlag.fill(0);
  if (run.IsDietary() && !ComputeDietaryDays(run)) return false;
  if (!run.IsResidential()) return true;
  return ComputeResidentialDays(run);
}

/// The period values, tallies and records of a finished person-iteration.
bool FinishPersonIteration(RunState& run) {
  if (!PersonExposureHeld(run)) return false;
  // Written before the user test below, so a person without exposure still gets a record.
  if (run.settings.DataDumpOn != 0 && run.perPerson.open && !run.calibrating && run.settings.CECPass < 2 &&
      (run.Type() == 1 || run.Type() == 2 || run.Type() == 4)) {
    WriteDataDumpRecord(run);
  }
  const bool user = CountPeriodUser(run);
  const int16_t type = run.Type();
  if (type == 10) return AnalyseQuarters(run, user);
  if (!user) {
    // Types 8 and 9 write a record for every person-iteration that gets this far, with false
    // marking one that is not a user.
    if (type == 8 || type == 9) WriteMaximumRecord(run, false);
    return true;
  }
  if (type == 8 || type == 9) FindPeriodMaximum(run);
  ComputePeriodExposure(run);
  TestCECRecord(run);
  if (run.IsResidential()) CountAggregateMOE(run);
  if (type == 8 || type == 9) WriteMaximumRecord(run, true);
  return true;
}

bool RunIteration(RunState& run) {
  // Drawn outside ComputePass, ahead of its reseeding, so that a repeated pass keeps the same
  // division.
  run.person.PersonKeys[2] = DrawCensusDivision(DrawRunUniform(run.Engine().random), run.settings, run.population);
  if (run.person.PersonKeys[2] == 0) return run.Fail("Error @ 19");
  run.person.ContactTimeSecondPass = 0;
  if (!ComputePass(run)) return false;
  if (ContactTimeExceeded(run)) {
    // The whole pass is computed again, seeding included, with this flag set for the steps that
    // read it. The limit is not tested a second time, so there are at most two passes.
    run.person.ContactTimeSecondPass = 1;
    RestartTrace(run);
    if (!ComputePass(run)) return false;
  }
  return FinishPersonIteration(run);
}

}  // namespace

bool SelectsPerson(const RunState& run) {
  const PopulationSelection& S = run.population.g_PopulationSelection;
  const std::array<int16_t, 8>& keys = run.person.PersonKeys;
  const RunSettings& s = run.settings;
  // A race key of 0, left by an unlisted race code, passes only when all races are selected.
  if (!(S[3][0] == 1 || (keys[7] >= 1 && keys[7] <= 4 && S[3][static_cast<size_t>(keys[7])] == 1))) return false;
  const int16_t status = keys[6];
  const bool male = keys[5] == 1 && s.MalesIncluded != 0;
  // Status 3 satisfies both the third and the fourth selection, and 0 and 4 both count as neither.
  // Children under 3 carry 5 or 6 instead, so girls of that age pass only through the first
  // selection, S[4][1].
  const bool female = keys[5] == 2 && s.FemalesIncluded != 0 &&
                      (S[4][1] == 1 || (S[4][2] != 0 && (status == 0 || status == 4)) ||
                       (S[4][3] != 0 && (status == 1 || status == 3)) || (S[4][4] != 0 && (status == 2 || status == 3)));
  if (!male && !female) return false;
  // Infants have 0 in keys[4], so this nursing test covers them as well as ages 1 and 2.
  if (keys[4] < 3 && !(S[5][0] != 0 || (status == 5 && S[5][1] != 0) || (status == 6 && S[5][2] != 0))) return false;
  if (s.AgeUnitLow == 1 && s.AgeUnitHigh == 1) {
    return run.person.PersonAge <= 0 && S[6][1] <= keys[3] && keys[3] <= S[6][3];
  }
  if (s.AgeUnitLow == 2 && s.AgeUnitHigh == 2) return S[6][2] <= keys[4] && keys[4] <= S[6][4];
  if (s.AgeUnitLow == 1 && s.AgeUnitHigh == 2) {
    // The range starts in months and ends in years. Anyone of one year or more counts as 12 months
    // for the lower limit: with 6 months to 2 years, a child of 4 months fails, one of 8 months
    // passes, and age 3 fails on the upper limit.
    const int16_t months = run.person.PersonAge >= 1 ? int16_t{12} : keys[3];
    return months >= S[6][1] && keys[4] <= S[6][4];
  }
  return false;
}

PersonOutcome SetUpPerson(RunState& run, const common::IntakePersonBlock& block, const common::IntakeDayCounts& days) {
  PersonState& p = run.person;
  p.PersonAge = block.AgeCode;
  if (!run.SinglePerson() && !InPassAgeRange(run.settings, p.PersonAge)) return PersonOutcome::kSkipped;
  if (run.IsResidential()) {
    p.RudAgeGroup = AgeGroupOf(p.PersonAge);
    if (run.SinglePerson() && !AgeServedByTreatmentFiles(run)) return PersonOutcome::kStop;
    p.ApplicatorAgeReached = p.PersonAge >= run.data.run.g_MinApplicatorAge ? 1 : 0;
  }
  if (run.settings.WaterResidueGiven == 1 && (days.Day1WaterCode < 0 || days.Day2WaterCode < 0)) {
    // A population run leaves such a person out; a run of this person alone
    // has nothing to report and says why.
    if (!run.SinglePerson()) return PersonOutcome::kSkipped;
    run.Fail("PID " + numtext::ShortText(p.PersonPID) + " cannot be analysed with residue file " +
                 run.data.run.g_ResidueFile +
                 ": no drinking water is reported on the survey days of this participant, while the residue file "
                 "gives drinking water a residue.",
             ui::vbOKOnly | ui::vbExclamation, "Sorvane Individual Record");
    return PersonOutcome::kStop;
  }
  // Several keys below are set only for valid codes, so the previous person's values must go
  // first. The division, key 2, stays 0 until RunIteration draws it.
  p.PersonKeys.fill(0);
  p.PersonKeys[3] = p.PersonAge <= 0 ? static_cast<int16_t>(-p.PersonAge) : int16_t{0};
  p.PersonKeys[4] = p.PersonAge >= 1 ? p.PersonAge : int16_t{0};
  p.PersonKeys[5] = common::CodeValue(block.SexCode);
  const int16_t pregnancy = common::CodeValue(block.PregnancyCode);
  if (pregnancy <= 4) p.PersonKeys[6] = pregnancy;
  // Below age 3 the nursing status replaces the pregnancy code in the same key: 5 breast-fed, 6
  // not.
  if (p.PersonAge < 3) p.PersonKeys[6] = common::CodeValue(block.BreastFedCode) == 1 ? 5 : 6;
  const int16_t race = common::CodeValue(block.RaceCode);
  if (race >= 1 && race <= 4) p.PersonKeys[7] = race;
  EngineState& e = run.Engine();
  e.g_BodyWeight = days.BodyWeightKg;
  // A height under 1 cm counts as not reported and is estimated from the keys and weight set
  // above. The limits of 30 and 220 cm apply to the estimate alone.
  if (days.HeightCm >= 1) {
    e.g_BodyHeight = days.HeightCm;
  } else {
    const int16_t months = p.PersonKeys[4] != 0 ? int16_t{0} : p.PersonKeys[3];
    EstimateBodyHeight(run.data.heights, p.PersonKeys[5], p.PersonKeys[7], p.PersonKeys[4], months, e.g_BodyWeight,
                       e.g_BodyHeight, 0);
    if (e.g_BodyHeight < 30 || e.g_BodyHeight > 220) {
      run.Fail("Error @ 14");
      return PersonOutcome::kStop;
    }
  }
  p.PersonWeight = run.data.run.g_UseStatWeights != 0 ? block.SampleWeight : 1;
  if (run.SinglePerson()) {
    TracePerson(run);
  } else {
    if (!SelectsPerson(run)) return PersonOutcome::kSkipped;
    // Each iteration counts as one person: 1000 iterations at a weight of 2.5 add 1000 here and
    // 2500 to the weighted total. RunMode 1 stops right after this, so it only counts the
    // population.
    run.settings.UnweightedPopulation += run.data.run.g_Iterations;
    run.settings.WeightedPopulation += static_cast<double>(p.PersonWeight) * run.data.run.g_Iterations;
    if (run.RunMode == 1) return PersonOutcome::kSkipped;
  }
  if (run.data.library.g_ContactTimeMode == -1) {
    if (run.data.timekeeper.g_TKNAgeGroups == 0) {
      run.Fail("Error @ 15");
      return PersonOutcome::kStop;
    }
    p.TKAgeGroup = TimekeeperAgeGroup(run.data.timekeeper, p.PersonAge);
  }
  return PersonOutcome::kSelected;
}

bool RunPersonIterations(RunState& run) {
  if ((run.IsDietary() || run.HasWater()) && !ReadPersonSurveyDays(run)) return false;
  int16_t first = 1;
  if (run.SinglePerson()) {
    first = run.TargetIteration;
    // The loop then runs once, for the target iteration. This overwrites the run parameter itself,
    // so later readers see the target number as the iteration count.
    run.data.run.g_Iterations = run.TargetIteration;
  }
  for (int16_t i = first; i <= run.data.run.g_Iterations; ++i) {
    run.person.Iteration = i;
    if (!RunIteration(run)) return false;
  }
  return true;
}

void SizePersonIterationTables(RunState& run) {
  PersonIteration& it = run.it;
  const int N = run.period.PeriodDays;
  const int rows = run.data.agm.g_NAGMEntries;
  it.days = static_cast<int16_t>(N);
  it.rows = static_cast<int16_t>(rows);
  // One element more than the days, so that day N can be used as an index directly; the entry rows
  // get one more for the same reason.
  it.DailyDietary.assign(static_cast<size_t>(N) + 1, 0);
  it.DailyWater.assign(static_cast<size_t>(N) + 1, 0);
  it.DailyResidential.assign(2 * 4 * (static_cast<size_t>(N) + 1), 0);
  it.AgmSourceExposure.assign((static_cast<size_t>(rows) + 1) * kColumns, 0);
  // The table by entry, column and day is sized for types 8 and 9 only, so code for other types
  // must not index it.
  if (run.Type() == 8 || run.Type() == 9) {
    it.DailySourceExposure.assign((static_cast<size_t>(rows) + 1) * kColumns * (static_cast<size_t>(N) + 1), 0);
  }
  it.DailyTotal.assign(static_cast<size_t>(N) + 1, 0);
  it.WindowSum.assign(static_cast<size_t>(N) + 1, 0);
  const size_t groups = static_cast<size_t>(run.residues.WaterGroupCapacity) + 1;
  it.WaterGroupDrawn.assign(groups, 0);
  it.WaterGroupResidue.assign(groups, 0);
}

}  // namespace calendar
