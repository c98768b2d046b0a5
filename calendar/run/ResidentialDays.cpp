/*
 * Runs the residential engine over the treatment files, days and routes of one person-iteration
 * and sums what it returns. ComputeResidentialDays makes the person's draws, sets the arguments
 * that hold for the whole person and hands the files in turn to ComputeTreatmentFile, which sets
 * the arguments of each call and passes results to AddCallResults. They share the single argument
 * block run.call, so what a call leaves there reaches the next one unless it is reset here.
 * StartEngineCarryState must have sized its lists before the first person. A false return comes
 * with RunStatus 1.
 */
#include "calendar/run/ResidentialDays.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calendar/residential/Sampling.h"
#include "calendar/run/RandomStreams.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/run/TraceRecords.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

void ResetPersonIterationTables(RunState& run) {
  EngineState& e = run.Engine();
  e.g_EOGroupDraw.fill(0);
  e.g_EOGroupCode.fill(0);
  e.g_NEOGroups = 0;
}

/// What the engine keeps per treatment file, made anew for each.
void ResetFileCarry(AppexposArgs& call) {
  call.RouteGroup.fill(0);
  call.EndedApplications.fill(0);
  call.QuietUntil.fill(0);
  call.AppResidueCache = {};
  call.AppResidueDrawn = {};
  call.AppResidueRecord = {};
}

// Called at the start of a day, before its routes, so a sample cleared here can serve the routes
// of that day but not the next day. A share flag of 0 leaves the sample as it is.
void ResetSharedSamples(RunState& run, int16_t t) {
  EngineState& e = run.Engine();
  if (e.g_ContactLibShare[static_cast<size_t>(t)] != 0) e.g_ContactSample.Clear();
  if (e.g_ResidueLibShare[static_cast<size_t>(t)] != 0) e.g_ResidueSample.Clear();
}

/// Adds one call's results, weighted by the row's potency per route.
void AddCallResults(RunState& run, const AppexposArgs& call) {
  PersonIteration& it = run.it;
  const int16_t type = run.Type();
  const int16_t n = call.t;
  const int16_t d = call.DayIndex;
  // Potency weights the exposure before it is added: 0.4 at potency 0.5 adds 0.2. The period sums
  // are not cleared in this part, so they must start at 0 for the person-iteration.
  for (int k = 1; k <= 3; ++k) {
    const float p = run.data.agm.g_RunRUDPotency(n, k);
    const float a = call.ResExposure[static_cast<size_t>(k)] * p;
    const float b = call.ApplicatorExposure[static_cast<size_t>(k)] * p;
    if (type < 8) {
      it.PersonPeriodExposure[0][k] += a;
      it.PersonPeriodExposure[1][k] += b;
      if (run.CECRecordsOpen != 0) {
        // Source columns 1 to 3 take the values of ResExposure and 4 to 6 those of the applicator,
        // so route 2 fills columns 2 and 5.
        it.Source(n, k) += a;
        it.Source(n, k + 3) += b;
      }
    }
    if (run.KeepsDays()) {
      it.Residential(0, k, d) += a;
      it.Residential(1, k, d) += b;
      if ((type == 8 || type == 9) && run.CECRecordsOpen != 0) {
        it.DailySource(n, k, d) += a;
        it.DailySource(n, k + 3, d) += b;
      }
    }
  }
}

/// A file's contributions as daily averages in the run's unit.
void AverageFileContributions(RunState& run, int16_t t) {
  // Types 8 and 9 hold their contributions by day in DailySource, so there is no period sum to
  // average.
  if (run.CECRecordsOpen == 0 || run.Type() == 8 || run.Type() == 9) return;
  const AGMTables& agm = run.data.agm;
  for (int r = 1; r <= 3; ++r) {
    const int16_t n = agm.g_RUDRoutes(t, r);
    if (n == 0) continue;
    for (int c = 1; c <= 6; ++c) {
      float& v = run.it.Source(n, c);
      if (v == 0) continue;
      // A sum of 60 over 30 days becomes 2, and with a body weight of 50 it becomes 0.04. The
      // division is done in place, so a run row must belong to one file and route only.
      v /= static_cast<float>(run.period.PeriodDays);
      if (run.data.run.g_PerBodyWeight != 0) v /= run.Engine().g_BodyWeight;
    }
  }
}

/// Whether run row n's link code is a number: the class the run start gave
/// it, so that the days test no text.
bool NumericLinkCode(RunState& run, int16_t n) {
  // Rows beyond the classified links fall back to testing the link text itself.
  const std::vector<RowLink>& links = run.Engine().links;
  if (static_cast<size_t>(n) < links.size()) return links[static_cast<size_t>(n)].kind == RowLink::kNumber;
  return numtext::IsNumeric(run.data.agm.g_AGMLinkCode[static_cast<size_t>(n)]);
}

/// The days and routes of treatment file t.  False when the engine ended
/// the run.
bool ComputeTreatmentFile(RunState& run, int16_t t) {
  const AGMTables& agm = run.data.agm;
  AppexposArgs& call = run.call;
  const bool tracing = run.trace.open;
  if (tracing) TraceFileLine(run, t);
  ResetFileCarry(call);
  // The file's run row of each route, and whether a call that exposes no
  // one adds nothing to the row's sums: its zero results times a finite
  // potency are zeros.
  std::array<int16_t, 4> rows{};
  std::array<bool, 4> zeroAddsNothing{};
  for (int16_t r = 1; r <= 3; ++r) {
    const int16_t n = agm.g_RUDRoutes(t, r);
    rows[static_cast<size_t>(r)] = n;
    bool finite = true;
    for (int k = 1; k <= 3 && n != 0; ++k) {
      // Zero times an infinite or NaN potency is NaN, not zero, so a row with such a potency, or
      // with one absent from the table, must still go through AddCallResults on unexposed days.
      finite = finite && agm.g_RunRUDPotency.Contains(n, k) && std::isfinite(agm.g_RunRUDPotency.Value(n, k));
    }
    zeroAddsNothing[static_cast<size_t>(r)] = finite;
  }
  for (int16_t d = 1; d <= run.period.PeriodDays; ++d) {
    if (tracing) TraceDayLine(run, d);
    ResetSharedSamples(run, t);
    int16_t firstCallOfDay = 1;
    for (int16_t r = 1; r <= 3; ++r) {
      const int16_t n = rows[static_cast<size_t>(r)];
      if (tracing) TraceRouteLines(run, n, r);
      if (n == 0) continue;
      // The saved day lists are cleared once per file, at its first used route on day 1, and only
      // when the link code is not a number. A file whose code is a number starts with the lists as
      // earlier calls left them.
      if (d == 1 && firstCallOfDay == 1 && !NumericLinkCode(run, n)) {
        std::fill(call.SavedAppDays.begin(), call.SavedAppDays.end(), 0);
        std::fill(call.SavedAppDays2.begin(), call.SavedAppDays2.end(), 0);
      }
      call.RunEntry = t;
      call.FirstRouteCall = firstCallOfDay;
      call.Route = r;
      call.t = n;
      call.DayIndex = d;
      // The argument block is reused, so the outputs are zeroed before the call; otherwise a
      // result of the previous route could be added again.
      call.ResExposure.fill(0);
      call.ApplicatorExposure.fill(0);
      call.ExposedToday = 0;
      call.Abort = 0;
      if (const common::EngineOutcome& called = Appexpos(run.data, run.Engine(), call); !called.ok()) {
        ShowOutcome(run.host, called);
        run.RunStatus = 1;
        return false;
      }
      // Only the first call of a day is tested. Returning true moves on to the next treatment file
      // instead of ending the run.
      if (firstCallOfDay == 1 && call.TreatKind == 0) return true;  // the treatment does not apply
      firstCallOfDay = 0;
      if (call.ExposedToday == 1) {
        run.it.ResidentialEvent = 1;
        const int y = run.period.PeriodFirstDay + d - 1;
        // First day 91 and d = 1 give y = 91. A day number outside 1 to 365 flags no quarter, as
        // with first day 360 and d = 10, which give 369.
        if (run.Type() == 10 && y >= 1 && y <= 365) run.it.QuarterResidentialFlag[run.period.QuarterOfDay[y]] = 1;
      } else if (zeroAddsNothing[static_cast<size_t>(r)]) {
        continue;  // no application covers the day: every result is 0
      }
      AddCallResults(run, call);
    }
  }
  AverageFileContributions(run, t);
  return true;
}

}  // namespace

void StartEngineCarryState(const ScenarioTableSizes& sizes, AppexposArgs& call) {
  // The extra entry makes the larger maximum a valid index: maxima of 4 and 6 give 7 entries.
  // Negative maxima count as 0 and still give one entry.
  const size_t length = static_cast<size_t>(std::max<int16_t>(std::max(sizes.g_MaxSAFollowOn, sizes.g_MaxPAFollowOn), 0)) + 1;
  call = AppexposArgs();
  call.SavedAppDays.assign(length, 0);
  call.SavedAppDays2.assign(length, 0);
}

bool ComputeResidentialDays(RunState& run) {
  PersonIteration& it = run.it;
  EngineState& e = run.Engine();
  if (run.KeepsDays()) std::fill(it.DailyResidential.begin(), it.DailyResidential.end(), 0.0f);
  it.PersonIsApplicator = 0;
  if (run.person.PersonAge >= run.data.run.g_MinApplicatorAge) {
    // A person below the minimum age takes no draw here. Moving the draw outside the age test
    // would shift the random stream for everything drawn afterwards.
    if (DrawRunUniform(e.random) <= 0.5f) it.PersonIsApplicator = 1;
  }
  if (run.CECRecordsOpen != 0) {
    std::fill(it.AgmSourceExposure.begin(), it.AgmSourceExposure.end(), 0.0f);
    if (run.Type() == 8 || run.Type() == 9) std::fill(it.DailySourceExposure.begin(), it.DailySourceExposure.end(), 0.0f);
  }
  ResetPersonIterationTables(run);
  const LibraryTables& lib = run.data.library;
  if (lib.g_NConstRefs > 0) {
    // Values are zeroed before sampling, so a reference that gets no new value cannot keep that of
    // the previous person-iteration.
    std::fill(e.g_ConstRefValue.begin(), e.g_ConstRefValue.end(), 0.0f);
    int16_t status = 0;
    SampleDistributionSet(run.data, e, status);
    if (status != 0) {
      run.RunStatus = 1;
      return false;
    }
  }
  TraceTreatmentFiles(run);
  AppexposArgs& call = run.call;
  call.TraceFile = run.trace.open ? &run.trace.out : nullptr;
  call.TraceOn = run.trace.open ? 1 : 0;
  // These arguments stay fixed for the person, so they are set once before the file loop;
  // ComputeTreatmentFile changes only those that vary by call.
  call.PopGroup = run.person.RudAgeGroup;
  call.IsApplicator = it.PersonIsApplicator;
  call.PeriodDays = run.period.PeriodDays;
  call.FirstDay = run.period.PeriodFirstDay;
  call.PersonRecord = run.person.PersonKeys;
  call.StatWeight = run.person.PersonWeight;
  call.TimePass = run.person.ContactTimeSecondPass;
  call.PersonNumber = run.person.PersonPID;
  for (int16_t t = 1; t <= run.data.agm.g_NAGXFiles; ++t) {
    if (!ComputeTreatmentFile(run, t)) return false;
  }
  return true;
}

}  // namespace calendar
