// The treatment files of a run as the calendar program reads them: the run
// checker's scan and fill passes over the run rows, then the run driver's
// load of every row into tables dimensioned from the maxima.  For tests of
// the parsers and of the exposure engine on real files.
#pragma once

#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/LibraryTables.h"
#include "calendar/inputs/ScenarioTables.h"
#include "calendar/loading/TreatmentScenarioFile.h"
#include "calendar/run/ShowMessage.h"
#include "platform/ui/Host.h"

namespace calendar::testing {

/// One run row: a treatment file (full path) and its analysed route.
struct RunRow {
  std::string file;
  int16_t route = 0;
};

/// The run list of `rows` in `data` (g_RunRUDNames, g_RunRUDRoute,
/// g_NAGMEntries); link codes and percents blank.
inline void SetRunRows(SorvData& data, const std::vector<RunRow>& rows) {
  data.agm.g_NAGMEntries = static_cast<int16_t>(rows.size());
  data.agm.g_RunRUDNames.assign(1, "");
  data.agm.g_AGMLinkCode.assign(rows.size() + 1, "");
  data.agm.g_AGMLinkPercent.assign(rows.size() + 1, 0.0f);
  for (const RunRow& r : rows) data.agm.g_RunRUDNames.push_back(r.file);
}

/// The check's scan pass and fill pass over the rows; the first non-zero
/// status.
inline int16_t CheckRows(ui::Host& host, SorvData& data, const std::vector<RunRow>& rows) {
  SetRunRows(data, rows);
  const int16_t n = static_cast<int16_t>(rows.size());
  DimensionRowTables(data.scenario, n);
  DimensionLibraryCounts(data.library, n);
  SizeConstRefList(data.library, kMaxConstRefs);
  data.sizes.ResetToStartValues();
  for (int16_t mode : {int16_t{1}, int16_t{0}}) {
    if (mode == 0) {
      DimensionScenarioTables(data.scenario, data.sizes, n, true);
      DimensionLibraryTables(data.library, data.sizes, n, false);
      SizeConstRefList(data.library, data.library.g_NConstRefs);
    }
    for (int16_t t = 1; t <= n; ++t) {
      data.scenario.g_RouteCompleted.Dim({{0, 3}});
      int16_t version = 0;
      int16_t status = 0;
      ShowOutcome(host, ScanTreatmentScenarioFile(data, rows[static_cast<size_t>(t - 1)].file, t, mode,
                                                  rows[static_cast<size_t>(t - 1)].route, version, status));
      if (status != 0) return status;
    }
  }
  return 0;
}

/// The run driver's load of the rows after a check: tables dimensioned
/// from the maxima, every row filled; the first non-zero status.
inline int16_t LoadRows(ui::Host& host, SorvData& data, const std::vector<RunRow>& rows) {
  SetRunRows(data, rows);
  const int16_t n = static_cast<int16_t>(rows.size());
  DimensionScenarioTables(data.scenario, data.sizes, n, false);
  DimensionLibraryTables(data.library, data.sizes, n, true);
  data.agm.g_RunRUDRoute.assign(1, 0);
  data.agm.g_RunRUDVersion7.assign(1, 0);
  for (int16_t t = 1; t <= n; ++t) {
    data.scenario.g_RouteCompleted.Dim({{0, 3}});
    data.agm.g_RunRUDRoute.push_back(rows[static_cast<size_t>(t - 1)].route);
    data.agm.g_RunRUDVersion7.push_back(1);
    int16_t status = 0;
    ShowOutcome(host, LoadTreatmentScenarioFile(data, rows[static_cast<size_t>(t - 1)].file, t,
                                                rows[static_cast<size_t>(t - 1)].route, status));
    if (status != 0) return status;
  }
  return 0;
}

/// Check, then load.
inline int16_t CheckAndLoad(ui::Host& host, SorvData& data, const std::vector<RunRow>& rows) {
  const int16_t status = CheckRows(host, data, rows);
  return status != 0 ? status : LoadRows(host, data, rows);
}

}  // namespace calendar::testing
