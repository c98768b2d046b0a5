/*
 * Resets, copies and counts parts of the scenario model, and sizes or clears its library tables.
 * InitTreatmentModel builds a fresh model, carries over the few values that outlive a reset and
 * then replaces the old one whole. CopyRoute moves one route's data between two models without
 * touching their shared settings.
 */
#include "treatment/TreatmentModel.h"

#include <memory>
#include <utility>

namespace treatment {

void LibraryTable::Size(int rows, int cumTables) {
  // One extra element, because rows count from 1 and element 0 is unused: 1000 rows need 1001
  // entries. A negative count is taken as 0.
  const size_t n = static_cast<size_t>(rows < 0 ? 0 : rows) + 1;
  RecNo.assign(n, 0);
  Type.assign(n, 0);
  Param.assign(n, {});
  Desc.assign(n, "");
  FileName.assign(n, "");
  RowOfRec.fill(0);
  // With 0 the cumulative tables are not touched, so earlier pairs survive.
  if (cumTables > 0) {
    CumPct.assign(static_cast<size_t>(cumTables) + 1, {});
    CumAmt.assign(static_cast<size_t>(cumTables) + 1, {});
  }
}

// The row vectors keep their size and old contents; a Count of 0 and the emptied record map are
// what mark them as not valid.
void LibraryTable::Forget() {
  Count = 0;
  MaxRec = 0;
  RowOfRec.fill(0);
}

void InitTreatmentModel(TreatmentModel& m, int16_t numPopulations) {
  // What a new scenario does not reset: the pairs the library import sized,
  // its record marks, and what the reader found of the open file.
  // The model is large: the fresh one is built on the heap.
  auto made = std::make_unique<TreatmentModel>();
  TreatmentModel& fresh = *made;
  for (LibraryTable* t : {&fresh.g_ConLib, &fresh.g_ResLib}) {
    const LibraryTable& old = t == &fresh.g_ConLib ? m.g_ConLib : m.g_ResLib;
    t->Size(kMaxLibRecords, 0);
    t->CumPct = old.CumPct;
    t->CumAmt = old.CumAmt;
    t->MaxRec = old.MaxRec;
  }
  fresh.g_LastLibRecordRead = m.g_LastLibRecordRead;
  // Moving out of `m` is harmless here, since the whole of `m` is replaced below.
  fresh.g_TreatmentSavedDateTime = std::move(m.g_TreatmentSavedDateTime);
  fresh.g_TreatmentFileVersion = m.g_TreatmentFileVersion;
  fresh.g_NumPopulationsDim = numPopulations;
  m = std::move(fresh);
}

// Library names are copied but not the loaded library tables. The assigned schedule numbers are
// copied without the schedules, so in `to` they refer to that model's own schedules.
void CopyRoute(const TreatmentModel& from, TreatmentModel& to, int16_t r) {
  if (r < 1 || r > kRoutes) return;
  to.g_RouteDone[r] = from.g_RouteDone[r];
  to.g_ContactNormalized[r] = from.g_ContactNormalized[r];
  to.g_ContactLibFile[r] = from.g_ContactLibFile[r];
  to.g_ResidueLibFile[r] = from.g_ResidueLibFile[r];
  to.g_ContactWeekMode[r] = from.g_ContactWeekMode[r];
  to.g_NumContactPeriods[r] = from.g_NumContactPeriods[r];
  to.g_ContactThruWeek[r] = from.g_ContactThruWeek[r];
  to.g_ContactIndex[r] = from.g_ContactIndex[r];
  to.g_ApplicatorContactIndex[r] = from.g_ApplicatorContactIndex[r];
  to.g_NumResidueScenarios[r] = from.g_NumResidueScenarios[r];
  to.g_PostAppMode[r] = from.g_PostAppMode[r];
  for (int16_t kind : {kSA, kPA}) {
    to.g_NumAssigned[kind][r] = from.g_NumAssigned[kind][r];
    to.g_Assigned[kind][r] = from.g_Assigned[kind][r];
  }
  to.g_MaxPersistDays[r] = from.g_MaxPersistDays[r];
  to.g_ApplicatorResidueIndex[r] = from.g_ApplicatorResidueIndex[r];
  to.g_NumThroughDayRows[r] = from.g_NumThroughDayRows[r];
  to.g_ThroughDay[r] = from.g_ThroughDay[r];
  to.g_ResidueIndex[r] = from.g_ResidueIndex[r];
  to.g_DegradParam[r] = from.g_DegradParam[r];
  // The hand-to-mouth tables have no route index and belong to the dermal route; copying them for
  // another route would overwrite the dermal settings of `to`.
  if (r == kDermal) {
    to.g_HtMPercent = from.g_HtMPercent;
    to.g_HtMIndex = from.g_HtMIndex;
  }
}

// Counts from AppsN and not from NumSchedules. With only schedules 1 and 4 in use the result is 2,
// so it is no upper bound for schedule numbers.
int16_t SchedulesInUse(const ApplicationSchedules& s) {
  int16_t n = 0;
  for (int d = 1; d <= kMaxSchedules; ++d)
    if (s.AppsN[d] != 0) ++n;
  return n;
}

}  // namespace treatment
