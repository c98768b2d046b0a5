// Which records a subset library takes: those chosen by group code or
// extract mark, and the records that the chosen ones use, five levels deep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/LibraryTables.h"

namespace library {

/// Subset modes of the Write Subset menu.
inline constexpr int16_t kByGroupCode = 1;
inline constexpr int16_t kByExtract = 2;
inline constexpr int16_t kByBoth = 3;

/// The group codes of a typed answer, in upper case: the text before each
/// comma, trimmed; the text after the last comma, untrimmed, when there is
/// any.  Every code of a long answer counts.
std::vector<std::string> SplitGroupCodes(const std::string& answer);

struct SubsetChoice {
  /// Per record 0..g_HighestRecord: 0 out, 1 chosen, 2..6 added because a
  /// record of the level below names it.
  std::vector<int16_t> selection;
  int count = 0;       ///< records with a level above 0
  bool added = false;  ///< some record came in by reference
};

/// The records of a subset for the mode.  A record with a group code is
/// chosen when the code, in upper case, contains one of `codes`; a marked
/// record is chosen by its extract mark (a mark on an empty record number
/// chooses nothing).  Then the records that chosen
/// records name are added, level by level: the references of types 8 to 11
/// and also those of types 14 (parameters 2 and 3), 15 and 16 (1 and 2), so
/// that the subset holds every record its records name.  A reference above
/// g_HighestRecord adds nothing.
SubsetChoice ChooseSubset(const LibraryTables& t, int16_t mode, const std::vector<std::string>& codes);

/// The parameters of a record's type that name other records of the same
/// library (first, last); (0, -1) for none.
std::pair<int, int> RecordReferences(int16_t type);

}  // namespace library
