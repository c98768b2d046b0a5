/*
 * Chooses the columns a run reports and the endpoint of each; BuildColumnEndpoints and
 * SetGroup0Columns must run before StartSeriesColumns, which reads the NIncludedRoutes and
 * NGroup0Columns they leave in the settings.
 */
#include "calendar/run/ReportColumns.h"

namespace calendar {

void BuildColumnEndpoints(const RunParameters& run, RunSettings& s) {
  s.NIncludedRoutes = static_cast<int16_t>(s.IncludeOral + s.IncludeInhalation + s.IncludeDermal);
  s.ColumnRfD.fill(0);
  s.ColumnNOEL.fill(0);
  const bool noel = run.g_ToxBasis == "N";
  std::array<float, kColumns>& E = noel ? s.ColumnNOEL : s.ColumnRfD;
  E[1] = noel ? run.g_NOELInhalation : run.g_RfDInhalation;
  E[2] = noel ? run.g_NOELDermal : run.g_RfDDermal;
  for (int c = 3; c <= 6; ++c) E[c] = noel ? run.g_NOELOral : run.g_RfDOral;
  // With fewer than two routes column 0 keeps its 0. Above that the comparison is exact:
  // inhalation and dermal at 0.5 give 0.5, while 0.5 and 0.25 leave 0.
  if (s.NIncludedRoutes < 2) return;
  const bool i = s.IncludeInhalation != 0, d = s.IncludeDermal != 0, o = s.IncludeOral != 0;
  if (i && d && o) {
    if (E[2] == E[1] && E[3] == E[1]) E[0] = E[1];
  } else if (i && d) {
    if (E[1] == E[2]) E[0] = E[1];
  } else if (i && o) {
    if (E[1] == E[3]) E[0] = E[1];
  } else if (d && o) {
    if (E[2] == E[3]) E[0] = E[2];
  }
}

void SetGroup0Columns(const RunParameters& run, RunSettings& s) {
  if (run.g_DietaryYN == "Y" && run.g_NWaterYears >= 1) {
    s.NGroup0Columns = 6;
  } else if (run.g_NWaterYears != 0) {
    s.NGroup0Columns = 5;
  } else {
    s.NGroup0Columns = 4;
  }
}

SeriesColumns StartSeriesColumns(const RunParameters& run, const RunSettings& s) {
  SeriesColumns columns;
  columns.SeriesLastColumn = {s.NGroup0Columns, 3, 3, 0};
  int16_t first = 0;
  if (run.g_NonDietaryYN == "N" && (run.g_DietaryYN == "Y" || run.g_NWaterYears >= 1)) {
    first = 4;
  } else if (s.NIncludedRoutes == 0) {
    first = 1;
  }
  // A first column of 4 leaves groups 1 and 2, which end at column 3, with an empty range.
  columns.SeriesFirstColumn = {first, first, first, 0};
  return columns;
}

SummaryLevels MakeSummaryLevelIndex() { return {0, 1, 3, 5, 7, 9, 10, 11, 12, 13, 15}; }

}  // namespace calendar
