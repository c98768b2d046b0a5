// Loading residue distribution files into memory for the distribution
// computation of the list window: every named file is checked and counted
// in a first pass and its values stored in a second, into one value array
// sized once from the first passes' total. While it reads, the list window
// is disabled and the progress window (owned by it) shows which file and
// line is being read; its Cancel is honoured at the next progress update,
// at most once a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/RdfFile.h"

namespace dietary {

class PelqContext;

/// What the loader hands back.
struct RdfLoad {
  /// The listed values of all files in file order (pairs expanded,
  /// cumulative totals), at positions 1..count; position 0 is unused.
  std::vector<float> values = std::vector<float>(1, 0.0f);
  int32_t count = 0;
  /// Per file, in the order of the names: the counts of the file, with
  /// FirstValue its first position in `values`.
  std::vector<common::RdfCounts> files;
  /// NCHEMICALS of the last file read (0: not cumulative).
  int16_t chemicals = 0;
};

/// The name of a distribution file as the list names it, with the folder
/// of the current residue file put in front unless it is a full path.
std::string RdfPathInFolder(const std::string& residueFileFolder, const std::string& name);

/// Loads the named files (an empty name is skipped). Status:
///  0 loaded; the progress window is still shown and the list window still
///    disabled: the caller removes and enables them;
///  1 a check failed (its message shown), the values did not read back as
///    counted (a message), or the person cancelled (no message); windows as
///    for 0, `load` filled as far as the reading went;
///  2 files are missing: one message lists them; no window was touched and
///    `load` is empty.
/// Clear context.g_CancelRun before the call.
int16_t LoadRdfDistribution(PelqContext& context, const std::vector<std::string>& names, RdfLoad& load);

/// Sorts values[low..high] ascending in place (a quicksort with the middle
/// element as pivot, not stable). Positions outside the array are not
/// touched: the range is cut to it.
void QuickSortSingles(std::vector<float>& values, int32_t low, int32_t high);

}  // namespace dietary
