/*
 * Gives up the storage of a finished run pass in one sweep, after a single gate has decided
 * whether anything may go. A refused call returns before the first erase, so the tables and both
 * day lists stay whole. The maxima in the sizes are only read here.
 */
#include "calendar/loading/ScenarioRelease.h"

namespace calendar {
namespace {

// Every condition must hold: type 4 with two treatment rows passes for cecPass 0, but with cecPass
// 1 and cecBoundKind 0 it is refused.
bool Releases(const SorvData& data, int16_t cecPass, int16_t cecBoundKind) {
  const int16_t type = data.run.g_AnalysisType;
  if (type == 3 || type == 5 || type == 6 || type == 7) return false;
  if (data.agm.g_NAGMEntries == 0) return false;
  return cecPass == 0 || (cecPass == 1 && cecBoundKind == 1);
}

}  // namespace

void EraseScenarioArrays(SorvData& data, int16_t cecPass, int16_t cecBoundKind, std::vector<int16_t>& SavedAppDays,
                         std::vector<int16_t>& SavedAppDays2) {
  if (!Releases(data, cecPass, cecBoundKind)) return;
  ScenarioTables& s = data.scenario;
  LibraryTables& l = data.library;
  const ScenarioTableSizes& z = data.sizes;
  s.g_NResidueScenarios.Erase();
  s.g_ResidueIndexRows.Erase();
  s.g_ScenarioPostAppMode.Erase();
  s.g_ResidueDegradation.Erase();
  s.g_NAssignSA.Erase();
  s.g_NAssignPA.Erase();
  s.g_CumDistCount.Erase();
  if (z.g_MaxCumDists != 0) {
    l.g_CumDistProb.Erase();
    l.g_CumDistValue.Erase();
    l.g_CumDistNPoints.Erase();
  }
  if (z.g_MaxSASchedules != 0) s.g_SAScheduleN.Erase();
  if (z.g_MaxPASchedules != 0) s.g_PAScheduleN.Erase();
  l.g_ContactDistType.Erase();
  l.g_ResidueDistType.Erase();
  l.g_RUDLibFlag.Erase();
  l.g_ContactTimeKind.Erase();
  if (z.g_MaxResidueParams != 0) l.g_ResidueParams.Erase();
  if (z.g_MaxContactParams != 0) l.g_ContactParams.Erase();
  // These tables need both extents above 0, so schedules without follow-on entries skip the erase.
  if (z.g_MaxSASchedules > 0 && z.g_MaxSAFollowOn > 0) s.g_SAFollowOnTable.Erase();
  if (z.g_MaxPASchedules > 0 && z.g_MaxPAFollowOn > 0) s.g_PAFollowOnTable.Erase();
  // With 3 rows and 0 columns only the index goes, since the values also need a column extent.
  if (z.g_MaxApexRows != 0) {
    s.g_ApexIndex.Erase();
    if (z.g_MaxApexCols != 0) s.g_ApexValues.Erase();
  }
  s.g_WeekProb.Erase();
  if (z.g_MaxOralRows != 0) {
    s.g_OralPopIndex.Erase();
    s.g_OralValues.Erase();
  }
  SavedAppDays2.clear();
  SavedAppDays.clear();
  s.g_RUDContactThruWeek.Erase();
  s.g_NContactPeriods.Erase();
  s.g_RUDContactIndex.Erase();
  if (z.g_ResidueRowsFound != 0) s.g_DegradationParam.Erase();
}

}  // namespace calendar
