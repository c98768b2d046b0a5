#include "calendar/inputs/ScenarioTables.h"

namespace calendar {

void ScenarioTableSizes::ResetToStartValues() {
  const int16_t periods = g_MaxContactPeriodsFound;
  const int16_t apexRows = g_MaxApexRows;
  *this = ScenarioTableSizes();
  g_MaxContactPeriodsFound = periods;
  g_MaxApexRows = apexRows;
}

void DimensionRowTables(ScenarioTables& tables, int16_t rows) {
  tables.g_RUDContactLibPath.Dim({{1, rows}});
  tables.g_RUDResidueLibPath.Dim({{1, rows}});
  tables.g_NSASchedules.Dim({{1, rows}});
  tables.g_NPASchedules.Dim({{1, rows}});
}

}  // namespace calendar
