#include "treatment/TreatmentModel.h"

#include <memory>
#include <utility>

namespace treatment {

void LibraryTable::Size(int rows, int cumTables) {
  const size_t n = static_cast<size_t>(rows < 0 ? 0 : rows) + 1;
  RecNo.assign(n, 0);
  Type.assign(n, 0);
  Param.assign(n, {});
  Desc.assign(n, "");
  FileName.assign(n, "");
  RowOfRec.fill(0);
  if (cumTables > 0) {
    CumPct.assign(static_cast<size_t>(cumTables) + 1, {});
    CumAmt.assign(static_cast<size_t>(cumTables) + 1, {});
  }
}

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
  fresh.g_TreatmentSavedDateTime = std::move(m.g_TreatmentSavedDateTime);
  fresh.g_TreatmentFileVersion = m.g_TreatmentFileVersion;
  fresh.g_NumPopulationsDim = numPopulations;
  m = std::move(fresh);
}

int16_t SchedulesInUse(const ApplicationSchedules& s) {
  int16_t n = 0;
  for (int d = 1; d <= kMaxSchedules; ++d)
    if (s.AppsN[d] != 0) ++n;
  return n;
}

}  // namespace treatment
