// The table of a distribution computation: the residue value at each
// random sampling value (RSV) 0.00, 0.01, ... 0.99 and at 0.9999999 (the
// row labelled 1.00), in single precision, and the report text of
// "dist.tmp" that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/RdfFile.h"
#include "common/RdfTable.h"

namespace dietary {

inline constexpr const char* kDistReportFileName = "dist.tmp";

// The table itself and the type-6 rule are shared with the documentation
// tool (common/RdfTable.h).
using common::DistRsv;
using common::DistTable;
using common::kDistTableRows;
using common::RdfTable;

/// Types 1 (uniform: low, high), 2 (Pareto: location, shape, cap),
/// 3 (triangular: low, most likely, high), 4 (normal: mean, sd, cap) and
/// 5 (lognormal: mean, sd, cap), with the parameters as the list row gives
/// them. A negative normal value is 0 in rows 0..99; the last row is the
/// sampler's value as it comes. False when a value is not finite (the
/// parameters overflow the single range); the table is then not to be used.
bool ParametricTable(int16_t type, float p1, float p2, float p3, DistTable& table);

/// Heading lines of a parametric table computed from list row `row`.
std::vector<std::string> ParametricHeading(int16_t type, int row, float p1, float p2, float p3);
/// Heading lines of a table from the distribution file `name` (upper case,
/// without its folder) of list row `row`.
std::vector<std::string> RdfHeading(const std::string& name, int row, const common::RdfCounts& counts);

/// The text of "dist.tmp": the heading, the table, the warning when a value
/// is above 1000 ppm, and the note on the last RSV; lines end in CR LF.
std::string ComposeDistReport(const std::vector<std::string>& heading, const DistTable& table);

}  // namespace dietary
