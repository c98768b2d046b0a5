// What the route scenario window shows of the library record behind an
// index: the record found in the route's library grid through the table's
// record-to-row map, and the display text of its description, type and
// parameters, with the references of the recursive types.  Nothing is
// read but the grid's cells as they are shown.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/FlexGrid.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

/// The grid row of record `index` of the table shown in `grid`; 0 when the
/// library does not hold it (also 0, negative and beyond 1000, or an empty
/// grid).
int32_t LibraryRowOf(const ui::FlexGrid& grid, const LibraryTable& table, double index);

/// The display text of the record in `row` of `grid`, shown as `index`;
/// `contact` for the contact library.  Lines end in LF CR, the description
/// line in CR LF.
std::string DistributionText(const ui::FlexGrid& grid, const LibraryTable& table, int32_t row, int64_t index,
                             bool contact);

}  // namespace treatment
