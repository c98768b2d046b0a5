#include "calendar/run/ResidentialDays.h"

#include <algorithm>

#include "calendar/run/TraceRecords.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

constexpr size_t kWeeklySlots = 4 * 53 * 3;  // (route 0..3, week 0..52, kind 0..2)

bool KeepsDays(const RunState& run) { return run.Type() >= 8 || run.settings.DataDumpOn != 0; }

void ResetPersonIterationTables(RunState& run) {
  EngineState& e = run.Engine();
  e.g_EOGroupDraw.assign(27, 0);
  e.g_EOGroupCode.resize(27);
  for (std::string& code : e.g_EOGroupCode) code.clear();
  e.g_NEOGroups = 0;
}

void ResetFileCarry(EngineCarryState& carry) {
  carry.routeEvents.fill(0);
  carry.weeklyValues.assign(kWeeklySlots, 0);
  carry.weeklyCounters.assign(kWeeklySlots, 0);
}

void ResetSharedSamples(RunState& run, int16_t t) {
  EngineState& e = run.Engine();
  const ScenarioTableSizes& sizes = run.data.sizes;
  if (e.g_ContactLibSharing[static_cast<size_t>(t)] != 0) {
    e.g_ContactSample.assign(static_cast<size_t>(std::max<int16_t>(sizes.g_MaxContactIndex, 0)) + 1, 0);
  }
  if (e.g_ResidueLibSharing[static_cast<size_t>(t)] != 0) {
    e.g_ResidueSample.assign(static_cast<size_t>(std::max<int16_t>(sizes.g_MaxResidueIndex, 0)) + 1, 0);
  }
}

/// Adds one call's results, weighted by the row's potency per route.
void AddCallResults(RunState& run, const AppexposCall& call) {
  PersonIteration& it = run.it;
  const int16_t type = run.Type();
  for (int k = 1; k <= 3; ++k) {
    const float p = run.data.agm.g_RunRUDPotency(call.n, k);
    const float a = call.postApplication[static_cast<size_t>(k)] * p;
    const float b = call.applicator[static_cast<size_t>(k)] * p;
    if (type < 8) {
      it.PersonPeriodExposure[0][k] += a;
      it.PersonPeriodExposure[1][k] += b;
      if (run.CECRecordsOpen != 0) {
        it.Source(call.n, k) += a;
        it.Source(call.n, k + 3) += b;
      }
    }
    if (KeepsDays(run)) {
      it.Residential(0, k, call.d) += a;
      it.Residential(1, k, call.d) += b;
      if ((type == 8 || type == 9) && run.CECRecordsOpen != 0) {
        it.DailySource(call.n, k, call.d) += a;
        it.DailySource(call.n, k + 3, call.d) += b;
      }
    }
  }
}

/// Step 9.4: a file's contributions as daily averages in the run's unit.
void AverageFileContributions(RunState& run, int16_t t) {
  if (run.CECRecordsOpen == 0 || run.Type() == 8 || run.Type() == 9) return;
  const AGMTables& agm = run.data.agm;
  for (int r = 1; r <= 3; ++r) {
    const int16_t n = agm.g_RUDRoutes(t, r);
    if (n == 0) continue;
    for (int c = 1; c <= 6; ++c) {
      float& v = run.it.Source(n, c);
      if (v == 0) continue;
      v /= static_cast<float>(run.period.PeriodDays);
      if (run.data.run.g_PerBodyWeight != 0) v /= run.Engine().g_BodyWeight;
    }
  }
}

/// The days and routes of treatment file t.  False when the engine ended
/// the run.
bool ComputeTreatmentFile(RunState& run, int16_t t, AppexposCall& call) {
  const AGMTables& agm = run.data.agm;
  TraceFileLine(run, t);
  ResetFileCarry(run.carry);
  for (int16_t d = 1; d <= run.period.PeriodDays; ++d) {
    TraceDayLine(run, d);
    ResetSharedSamples(run, t);
    int16_t firstCallOfDay = 1;
    for (int16_t r = 1; r <= 3; ++r) {
      const int16_t n = agm.g_RUDRoutes(t, r);
      TraceRouteLines(run, n, r);
      if (n == 0) continue;
      if (!numtext::IsNumeric(agm.g_AGMLinkCode[static_cast<size_t>(n)]) && d == 1 && firstCallOfDay == 1) {
        std::fill(run.carry.followOn1.begin(), run.carry.followOn1.end(), 0);
        std::fill(run.carry.followOn2.begin(), run.carry.followOn2.end(), 0);
      }
      call.t = t;
      call.firstCallOfDay = firstCallOfDay;
      call.r = r;
      call.n = n;
      call.d = d;
      call.postApplication.fill(0);
      call.applicator.fill(0);
      call.eventFlag = 0;
      run.engine.Appexpos(run.data, run.Engine(), call);
      if (run.RunStatus == 1) return false;
      if (firstCallOfDay == 1 && run.TreatmentState == 0) return true;  // the treatment does not apply
      firstCallOfDay = 0;
      if (call.eventFlag == 1) {
        run.it.ResidentialEvent = 1;
        const int y = run.period.PeriodFirstDay + d - 1;
        if (run.Type() == 10 && y >= 1 && y <= 365) run.it.QuarterResidentialFlag[run.period.QuarterOfDay[y]] = 1;
      }
      AddCallResults(run, call);
    }
  }
  AverageFileContributions(run, t);
  return true;
}

}  // namespace

void StartEngineCarryState(const ScenarioTableSizes& sizes, EngineCarryState& carry) {
  const size_t length = static_cast<size_t>(std::max<int16_t>(std::max(sizes.g_MaxSAFollowOn, sizes.g_MaxPAFollowOn), 0)) + 1;
  carry.followOn1.assign(length, 0);
  carry.followOn2.assign(length, 0);
  ResetFileCarry(carry);
}

bool ComputeResidentialDays(RunState& run) {
  PersonIteration& it = run.it;
  EngineState& e = run.Engine();
  if (KeepsDays(run)) std::fill(it.DailyResidential.begin(), it.DailyResidential.end(), 0.0f);
  it.PersonIsApplicator = 0;
  if (run.person.PersonAge >= run.data.run.g_MinApplicatorAge) {
    if (e.random.Draw() <= 0.5f) it.PersonIsApplicator = 1;
  }
  if (run.CECRecordsOpen != 0) {
    std::fill(it.AgmSourceExposure.begin(), it.AgmSourceExposure.end(), 0.0f);
    if (run.Type() == 8 || run.Type() == 9) std::fill(it.DailySourceExposure.begin(), it.DailySourceExposure.end(), 0.0f);
  }
  ResetPersonIterationTables(run);
  const LibraryTables& lib = run.data.library;
  if (lib.g_NConstRefs > 0) {
    e.g_ConstRefValue.assign(static_cast<size_t>(lib.g_NConstRefs) + 1, 0);
    int16_t status = 0;
    run.engine.SampleDistributionSet(run.data, e, status);
    if (status != 0) {
      run.RunStatus = 1;
      return false;
    }
  }
  TraceTreatmentFiles(run);
  AppexposCall call;
  call.trace = run.trace.open ? &run.trace.out : nullptr;
  call.traceFlag = run.trace.open ? 1 : 0;
  call.oralAgeClass = run.person.RudAgeGroup;
  call.isApplicator = it.PersonIsApplicator;
  call.periodDays = run.period.PeriodDays;
  call.periodFirstDay = run.period.PeriodFirstDay;
  call.personKeys = &run.person.PersonKeys;
  call.treatmentState = &run.TreatmentState;
  call.carry = &run.carry;
  call.runStatus = &run.RunStatus;
  call.statWeight = run.person.PersonWeight;
  call.contactTimeSecondPass = run.person.ContactTimeSecondPass;
  call.pid = run.person.PersonPID;
  for (int16_t t = 1; t <= run.data.agm.g_NAGXFiles; ++t) {
    if (!ComputeTreatmentFile(run, t, call)) return false;
  }
  return true;
}

}  // namespace calendar
