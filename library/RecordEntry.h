// The checks and the store of one library record typed into the entry
// frame.  The frame's texts come in as they stand; the checks name the
// first rule that fails, the store writes the record tables.  The window
// (EnterRecord) shows the message, moves the focus and writes the grid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "library/LibraryTables.h"

namespace library {

/// The entry frame's texts.
struct RecordEntry {
  std::string typeText;                  ///< the type box text ("9 - Additive")
  std::array<std::string, 4> param;      ///< 1..3
  std::string desc, group, source, doc;
  /// Pair grid rows 1..20: column 1 (percent) and column 2 (amount).
  std::array<std::array<std::string, 3>, kMaxPairs + 1> pairs{};
};

/// The field a refusal sends the focus to.
enum class EntryField { Description, Param1, Param2, Param3, PairCell };

struct EntryRefusal {
  std::string message;
  std::string title;
  int style = 0;
  EntryField field = EntryField::Param1;
  int row = 0;  ///< PairCell: the pair grid cell
  int col = 0;
};

/// What the checks read from the texts.
struct CheckedRecord {
  int16_t type = 0;
  std::array<float, kMaxParams + 1> p{};
  int pairs = 0;
  std::array<float, kMaxPairs + 1> pct{};
  std::array<float, kMaxPairs + 1> amt{};
};

/// The type number of a type box text: its first two characters.
int16_t TypeOfText(const std::string& typeText);

/// The checks of record r in order; nullopt when every check passed (the
/// values read are then in `out`).
std::optional<EntryRefusal> CheckRecord(const LibraryTables& t, int r, const RecordEntry& e, CheckedRecord& out);

/// Writes checked record r into the tables (a new cumulative table for a
/// record not stored as type 7 before) and raises g_HighestRecord.
void StoreRecord(LibraryTables& t, int r, const RecordEntry& e, const CheckedRecord& c);

/// Whether a type-13 record's library name names the open library itself
/// (its file name compared without regard to case, the folder aside).
bool NamesThisLibrary(const LibraryTables& t, const std::string& libraryName);

/// Whether a type-13 record's library name is the open library's own file:
/// a bare name that NamesThisLibrary takes, or a path that resolves (a
/// relative one in the project folder) to g_LibraryFileName, as the file
/// layer finds names.  A record that names another folder's library of the
/// same name is not this file.
bool NamesThisFile(const LibraryTables& t, const std::string& libraryName);

/// For types 6 and 13: the warning when the named file is not there, ""
/// when it is (or for other types).
std::string MissingFileWarning(const LibraryTables& t, const RecordEntry& e, int16_t type);

}  // namespace library
