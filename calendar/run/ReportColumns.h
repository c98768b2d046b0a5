// The report columns of a calendar run: which route columns each exposure
// group reports, the toxicity endpoint (reference dose or NOEL) of each
// column, and the percent levels that the summary and quarterly tables
// print.  Groups: 0 occupant with dietary and drinking water, 1 applicator,
// 2 both.  Columns: 0 the total of the included routes, 1 inhalation,
// 2 dermal, 3 non-dietary oral, 4 dietary (group 2: all oral), 5 drinking
// water, 6 dietary plus drinking water.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/SorvData.h"
#include "calendar/run/RunSettings.h"

namespace calendar {

/// First and last reported column per group (entries 0..2 used).
struct SeriesColumns {
  std::array<int16_t, 4> SeriesFirstColumn{};
  std::array<int16_t, 4> SeriesLastColumn{};
};

/// The entries of the percent levels that the summary tables print, 1..10.
using SummaryLevels = std::array<int16_t, kNSummaryLevels + 1>;

/// NIncludedRoutes, ColumnRfD and ColumnNOEL from the include flags and the
/// endpoints: column 0 takes the common endpoint of the included routes
/// when there are at least two and they all agree (by the first rule that
/// matches the include flags), else 0.
void BuildColumnEndpoints(const RunParameters& run, RunSettings& settings);

/// NGroup0Columns: 6 with dietary and water, 5 with water, else 4.
void SetGroup0Columns(const RunParameters& run, RunSettings& settings);

/// The reported columns of the groups at run start.
SeriesColumns StartSeriesColumns(const RunParameters& run, const RunSettings& settings);

/// 1, 3, 5, 7, 9, 10, 11, 12, 13, 15.
SummaryLevels MakeSummaryLevelIndex();

}  // namespace calendar
