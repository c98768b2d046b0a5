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

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace common {

/// Entry layouts by kind line: "START" (no group code, source code or
/// documentation; a type-7 entry holds one number and no table),
/// "CONTACTLIB" (group code and documentation, no source code), and the
/// master and subset layouts (3 and 4).
inline constexpr int16_t kLibraryLayoutStart = 1;
inline constexpr int16_t kLibraryLayoutContactLib = 2;
inline constexpr int16_t kLibraryLayoutMaster = 3;
inline constexpr int16_t kLibraryLayoutSubset = 4;

/// Kind lines, exactly so, alone on their line.
inline constexpr const char* kContactMasterLine = "CONTACTMASTER";
inline constexpr const char* kContactSubsetLine = "CONTACTSUBSET";
inline constexpr const char* kResidueMasterLine = "RESIDUEMASTER";
inline constexpr const char* kResidueSubsetLine = "RESIDUESUBSET";

/// Distribution types with items of their own.
inline constexpr int16_t kLibraryTypeFile = 6;
inline constexpr int16_t kLibraryTypeCumulative = 7;
inline constexpr int16_t kLibraryTypeIndividualConstant = 13;

/// Record numbers run 1 to this; each is used once in a file.
inline constexpr int kLibraryRecords = 1000;

/// The most cumulative tables a library holds (numbered from 1), and the
/// most pairs of one table.
inline constexpr int kLibraryCumTables = 500;
inline constexpr int kLibraryCumPairs = 20;

/// Whether a cumulative entry's pair count is one a table holds: a whole
/// number from 0 to 20.
bool LibraryPairCountFits(float pairs);

/// The plain parameter items of a record of the type: 1 for 0 (a single
/// point value) and 12; 2 for 1, 2, 10, 11, 15 and 16; 3 for 3, 4, 5, 8, 9
/// and 14; 0 for 6, 7, 13 and any type outside 0..16.
int LibraryParamCount(int16_t type);

/// Whether the probabilities of a cumulative table's pairs, as its file
/// stores them (0 to 1), each lie in 0..1 and never fall from one pair to
/// the next.  A table that breaks either rule is damage: a draw from it
/// would take a value no table can mean.
bool CumulativeProbabilitiesHold(std::span<const float> probabilities);

/// The bounds that the library manager's entry form keeps for a record's
/// values, which every reader of a library holds its records to, in the
/// order the form tests them.  The form shows its own message for each
/// (RecordEntry); the readers name it with RecordBoundText.
enum class RecordBound : int16_t {
  kHolds = 0,
  kNegative,             ///< a parameter below 0
  kRecordsRange,         ///< types 8 to 11, 15, 16: records 1 and 2 not both 1 to 1000
  kThirdRecordRange,     ///< types 8, 9: record 3 above 1000
  kSelfReference1,       ///< a record naming itself in parameter 1, 2 or 3
  kSelfReference2,
  kSelfReference3,
  kUniformOrder,         ///< type 1: high below low
  kTriangularHigh,       ///< type 3: high below low
  kTriangularMode,       ///< type 3: most likely value outside low and high
  kCapBelowMean,         ///< types 4, 5: a cap above 0 below the mean
  kProbability,          ///< types 12, 14: parameter 1 not strictly between 0 and 1
  kEitherOrRange,        ///< type 14: records 2 and 3 not both 1 to 1000
  kConstantFile,         ///< type 13: the file named is no .SRS, .SCN, .MRS or .MCN
  kConstantRecordRange,  ///< type 13: the record named above 1000
};

/// The first bound that record `record` of the type breaks, with
/// parameters p[1..3] as the file gives them (p[0] unused; the parameters
/// a type does not use are 0) and, for type 13, the library file it names.
/// Types 6 and 7 have no parameter bounds (a table: CumulativeTableFault).
RecordBound CheckRecordBounds(int16_t type, const std::array<float, 4>& p, int record, const std::string& file);

/// What a broken bound is, in the readers' words; "" for kHolds.
std::string RecordBoundText(RecordBound bound);

/// RecordBoundText of CheckRecordBounds: "" when the record keeps them.
std::string RecordBoundsFault(int16_t type, const std::array<float, 4>& p, int record, const std::string& file);

/// The rules of a cumulative table, its probabilities as the file stores
/// them (0 to 1): "" when they hold, else what is wrong.  A table of no
/// pair is the old layout's record without a table and holds; any other
/// starts at 0, has at least two points, never falls, ends on two
/// different probabilities (beyond its last point a draw follows the line
/// through the last two) and has no amount below 0.  Equal neighbours
/// before the end, and a last probability below 1, hold.
std::string CumulativeTableFault(std::span<const float> probabilities, std::span<const float> amounts);

}  // namespace common
