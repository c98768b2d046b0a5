/*
 * Sizes a scan's tables by handing the work to DimensionRowTables.
 */
#include "calendar/loading/TreatmentScan.h"

namespace calendar {

void SizeScanTables(ScenarioTables& tables, int16_t files) { DimensionRowTables(tables, files); }

}  // namespace calendar
