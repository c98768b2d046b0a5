// The records of a contact or residue library file as every program reads
// them: the kind line that follows the file's documentation, and the items
// of a record after its record number and distribution type.  The library
// manager owns the rest of the format (its record tables, its writer).
//
// A record is one run of comma-delimited items: record number, type, the
// type's own items, description, group code, source code, the number of
// documentation lines (all on one line), then each documentation line on a
// line of its own.  The type's own items: the plain parameters
// (LibraryParamCount); for 6 a distribution file name; for 7 the table
// number, the pair count n and n pairs; for 13 a library file name and a
// record number of that file.
#pragma once

#include <cstdint>
#include <span>

namespace common {

/// Kind lines, exactly so, alone on their line.
inline constexpr const char* kContactMasterLine = "CONTACTMASTER";
inline constexpr const char* kContactSubsetLine = "CONTACTSUBSET";
inline constexpr const char* kResidueMasterLine = "RESIDUEMASTER";
inline constexpr const char* kResidueSubsetLine = "RESIDUESUBSET";

/// Distribution types with items of their own.
inline constexpr int16_t kLibraryTypeFile = 6;
inline constexpr int16_t kLibraryTypeCumulative = 7;
inline constexpr int16_t kLibraryTypeIndividualConstant = 13;

/// The most cumulative tables a library holds (numbered from 1), and the
/// most pairs of one table.
inline constexpr int kLibraryCumTables = 500;
inline constexpr int kLibraryCumPairs = 20;

/// The plain parameter items of a record of the type: 1 for 0 (a single
/// point value) and 12; 2 for 1, 2, 10, 11, 15 and 16; 3 for 3, 4, 5, 8, 9
/// and 14; 0 for 6, 7, 13 and any type outside 0..16.
int LibraryParamCount(int16_t type);

/// Whether the probabilities of a cumulative table's pairs, as its file
/// stores them (0 to 1), each lie in 0..1 and never fall from one pair to
/// the next.  A table that breaks either rule is damage: a draw from it
/// would take a value no table can mean.
bool CumulativeProbabilitiesHold(std::span<const float> probabilities);

}  // namespace common
