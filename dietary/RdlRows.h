// The rows of the residue distribution list as the list window's grid holds
// them: the texts of a stored slot, the check of a row against the rules of
// its distribution type (ReadRDL's check, one row at a time), and the store
// of checked rows into the residue data set.
//
// Grid columns: 0 "Index" (slot number), 1 "Dist.Type", 2 "Parameter #1"
// (the distribution file name for type 6), 3 "Param #2", 4 "Param #3",
// 5 "Comment (Documentation)". Types as entered: blank (empty slot), 0
// constant (stored -1), 1 uniform, 2 Pareto, 3 triangular, 4 normal,
// 5 lognormal, 6 values from a residue distribution file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dietary/ResidueDataSet.h"

namespace dietary {

inline constexpr int kRdlColIndex = 0;
inline constexpr int kRdlColType = 1;
inline constexpr int kRdlColParam1 = 2;
inline constexpr int kRdlColParam2 = 3;
inline constexpr int kRdlColParam3 = 4;
inline constexpr int kRdlColComment = 5;
inline constexpr int kRdlCols = 6;

/// The cells of one grid row, columns 0..5.
using RdlRowCells = std::array<std::string, kRdlCols>;

/// One slot as the data set stores it.
struct RdlSlot {
  int16_t type = 0;                        ///< 0 empty, -1 constant, 1..7
  std::array<float, 4> param{0, 0, 0, 0};  ///< parameters 1..3
  std::string fileName;
  std::string comment;
};

/// A row that failed its check: the message box to show and the cell to
/// make current. status 2: a value missing or invalid; 1: values out of
/// order, or a bad parameter #3 of type 2, 4 or 5.
struct RdlRowFailure {
  int16_t status = 0;
  int col = 0;
  std::string text;
  std::string title;
  bool failed() const { return status != 0; }
};

/// Checks grid row n (1..500). `cells` are changed as the grid keeps them:
/// the cells checked are trimmed, a type-6 name gets ".RDF" appended, and
/// on success the cells the type does not use are cleared (all of columns 2
/// to 5 for a blank type). On success `slot` is what the row stores; a type
/// that rounds to 0 (other than 0 itself) stores an empty slot. A type-6
/// file must exist: a name that is not a full path is looked for in
/// `residueFileFolder`.
RdlRowFailure CheckRdlRow(int n, RdlRowCells& cells, const std::string& residueFileFolder, RdlSlot& slot);

/// The grid texts of stored slot i (columns 1..5; column 0 left empty).
RdlRowCells RdlSlotCells(const ResidueDataSet& data, int i);

/// Stores slots 1..500 (slots[0] unused; missing slots count as empty) and
/// sets g_NRdlEntries to the number of slots with a type.
void StoreRdl(const std::vector<RdlSlot>& slots, ResidueDataSet& data);

/// The text of a parameter: the platform's short form, with a zero before a
/// leading point in grid cells (leadingZero), and with the further digits
/// that a single needs to read back exactly where seven are not enough.
std::string RdlNumberText(float v, bool leadingZero);

/// The single a text spells wholly (blanks around it allowed); nullopt when
/// it spells none or one beyond the single's range.
std::optional<float> RdlSingle(std::string_view text);

}  // namespace dietary
