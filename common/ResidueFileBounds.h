// The bounds a residue file's values keep: what the residue grid and the
// residue distribution list window let a person store, held by every
// program that reads the file, before it computes or shows anything.
//
// One table (ResidueFileBounds) names each field, its bound and the words
// that say it; the check reads the whole file once, in the layout of
// ResidueFileLayout.h, and gives the first bound that a line breaks:
//  - residues of commodity and food-form rows: 0 to 1000;
//  - adjustment factors #1 and #2: 0 to 1000;
//  - on every row but one without residue whose pairs are all 0 (as the
//    grid writes such a row; the engines draw on any other row's pairs):
//    RDL pointers 0 to 500, never the temporary -1, each non-zero one
//    naming a slot of the list that holds a distribution; ratios 0 to 1;
//    when a pointer is not 0, or the file has more than one pointer column
//    and a ratio is not 0, the row's ratios add to 1 within 0.999999 to
//    1.000001 (a lone pointer with ratio 0 stands for 1, as the grid
//    stores it);
//  - list entries (slots 1 to 500, as the layout has them): type -1 (a
//    constant), 0 (an empty slot, as older files list them) or 1 to 7;
//    parameter #1 not below 0 and parameter #2 above 0 where the type has
//    them; uniform bounds not falling, triangular parameters above 0 and in
//    increasing order, the cap of a Pareto, normal or lognormal entry 0 (or
//    below) or at least parameter #1, a distribution file entry naming its
//    file;
//  - numbers used once: a commodity, a food form within its commodity, a
//    list slot; the fault names both lines;
//  - no double quote inside a quoted text.
// A file that leaves the layout is not judged here: its reader refuses it in
// its own words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/FieldBound.h"
#include "common/ResidueFileLayout.h"
#include "platform/files/ItemReader.h"

namespace common {

/// The fields and rules of the table.
enum class ResidueBound : int8_t {
  kResidue,
  kAdjustmentFactor,
  kPointerTemporary,
  kPointerRange,
  kPointerEmptySlot,
  kRatioRange,
  kRatioSum,
  kEntryType,
  kEntryParameter1,
  kEntryParameter2,
  kUniformOrder,
  kTriangularParameter3,
  kTriangularOrder,
  kUpperBound,
  kEntryFileName,
  kCommodityTwice,
  kFoodformTwice,
  kSlotTwice,
  kQuoteInText,
};

/// One row of the table: the field, its bound (low and high, inclusive,
/// where the bound is a range) and the rule in the words of the refusal.
using ResidueFileBound = FieldBound<ResidueBound>;

/// The row of `bound`.
const ResidueFileBound& BoundOf(ResidueBound bound);

/// The first bound broken by the residue file that `in` holds (read from
/// its start, on a copy), as every reader puts it into its own refusal:
/// "line 13, commodity 27: adjustment factor #1 is -1; adjustment factors
/// must be between 0 and 1000"; for a number used twice "lines 7 and 25
/// both hold commodity 2; ...".  Empty when every bound holds, and when the
/// file leaves the layout before a bound breaks.  `noel` as the reader
/// takes line 4.
std::string ResidueFileBoundsFault(files::ItemReader in, NoelLine noel = NoelLine::kWhenNamed);

/// The pointer column (1 to `columns`) that a draw at or above a food
/// form's last cumulative ratio takes: ratios that add to 1 within the
/// file's tolerance (from 0.999999) can leave a draw just above their sum,
/// which the last column with a share takes; 0 when the ratios add to less
/// (no column is chosen).  `cumulative(c)` is the cumulative ratio of
/// columns 1 to c.
template <typename Cumulative>
int LastSharedColumn(Cumulative cumulative, int columns) {
  const float least = static_cast<float>(BoundOf(ResidueBound::kRatioSum).low);
  if (columns < 1 || !(cumulative(columns) >= least)) return 0;
  int column = columns;
  while (column > 1 && !(cumulative(column) > cumulative(column - 1))) --column;
  return column;
}

/// What is wrong with one list entry by the table, "" when nothing; `line`
/// is the line of the entry (for messages).
std::string RdlEntryFault(const RdlEntry& entry, int32_t line);

}  // namespace common
