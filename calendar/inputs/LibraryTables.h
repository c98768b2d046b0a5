// The contact and residue library records of a run's rows as the residential
// exposure engine reads them, the rows' distribution-file lists, and the
// run's constant-library references.  The library loaders fill them
// (LibraryLoaders.h, ConstantLibrary.h); the run checker and the run driver
// dimension them.
//
// Distribution types in memory: a library's 0 (a single point value) is
// held as -1, types 1 to 16 as in the file, and 0 marks a record number the
// library does not define.  For type 6 parameter 1 holds the number of the
// record's file in the row's list, for type 7 the cumulative table number,
// for type 13 the number of the constant-library reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/inputs/ScenarioTables.h"

namespace calendar {

/// The most constant-library references a run check collects.
inline constexpr int16_t kMaxConstRefs = 100;

struct LibraryTables {
  DimArray<int16_t, 2> g_ResidueDistType;  ///< (row, record 0..g_MaxResidueIndex)
  DimArray<float, 3> g_ResidueParams;      ///< (row, record, parameter 1..g_MaxResidueParams)
  DimArray<int16_t, 2> g_ContactDistType;  ///< (row, record 0..g_MaxContactIndex)
  DimArray<float, 3> g_ContactParams;      ///< (row, record, parameter 1..g_MaxContactParams)
  DimArray<int16_t, 2> g_ContactTimeKind;  ///< (row, record): 1 TIME@IN, 2 TIME@OUT; run driver only
  DimArray<int16_t, 1> g_RUDLibFlag;       ///< (row): 1 when a contact record got a time tag; run driver only

  /// Cumulative tables of a row; its contact and residue tables share the
  /// numbers, the residue tables following the contact tables.
  DimArray<int16_t, 2> g_CumDistNPoints;  ///< (row, table 1..g_MaxCumDists)
  DimArray<float, 3> g_CumDistProb;       ///< (row, table, pair 1..g_MaxCumPoints)
  DimArray<float, 3> g_CumDistValue;

  /// Distinct distribution files of a row's residue (EDF) and contact (CDF)
  /// library: upper-cased full paths in order of first appearance.
  DimArray<int16_t, 1> g_NEDFiles;          ///< (row)
  DimArray<std::string, 2> g_EDFNames;      ///< (row, file 1..g_MaxEDFFiles)
  DimArray<int16_t, 1> g_NCDFiles;
  DimArray<std::string, 2> g_CDFNames;

  /// -1 once a contact record with a time keyword switched the program into
  /// time-allocation mode.
  int16_t g_ContactTimeMode = 0;

  /// Constant-library references 1..g_NConstRefs (entry 0 unused): the
  /// distinct (library file, record) pairs that type-13 records name.
  int16_t g_NConstRefs = 0;
  std::vector<std::string> g_ConstRefFile;  ///< upper-cased full path
  std::vector<int16_t> g_ConstRefRecord;
  /// Resolved by LoadConstantLibrary: the record's type (-1 point value; 0
  /// unresolved), parameters 1..3 and, for type 6, its distribution file.
  std::vector<int16_t> g_ConstRefType;
  DimArray<float, 2> g_ConstRefParams;      ///< (reference, parameter 1..3)
  std::vector<std::string> g_ConstRefDistFile;
};

/// The per-row distribution-file counts for rows 1..rows, cleared.  The scan
/// pass sets them and the fill pass checks against them, so they are
/// dimensioned before the scan pass and kept for the fill pass.
void DimensionLibraryCounts(LibraryTables& tables, int16_t rows);

/// Every other per-row library table for rows 1..rows from the maxima,
/// cleared: the parameter tables only when their record maximum is not 0,
/// the time tags only with `timeTags` (the run driver's dimensioning).
void DimensionLibraryTables(LibraryTables& tables, const ScenarioTableSizes& sizes, int16_t rows, bool timeTags);

/// The reference list sized for references 0..count, cleared, and the count
/// set to 0: before the scan pass with kMaxConstRefs, before the fill pass
/// with the number the scan found.
void SizeConstRefList(LibraryTables& tables, int16_t count);

/// The resolved parts of references 0..g_NConstRefs, cleared, before the
/// references are resolved.
void DimensionConstRefResults(LibraryTables& tables);

/// A record that a row's library lacks, on the way from a record that a
/// treatment file names: `missing` is 0 when every record on the way is
/// defined; `via` is the record that names the missing one, 0 when the
/// missing record is the one named.
struct UndefinedRecord {
  int32_t missing = 0;
  int32_t via = 0;
};

/// The first record that row's contact (`contact`) or residue library does
/// not define, of `record` and of the records that combining and either-or
/// records name (types 8 to 11, 14, 15 and 16), followed to any depth.
/// Record 0, and a parameter of 0, name no record.
UndefinedRecord FindUndefinedRecord(const LibraryTables& tables, int16_t row, bool contact, int32_t record);

}  // namespace calendar
