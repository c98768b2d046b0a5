// The resolution of the run's constant-library references: a type-13
// library record names a record of another library file, whose distribution
// is drawn once per person-day and used as a constant.
#pragma once

#include <cstdint>

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/LibraryTables.h"

namespace calendar {

/// Resolves reference i (1..g_NConstRefs): finds record g_ConstRefRecord(i)
/// in the library g_ConstRefFile(i), whose kind is the first of ".SRS",
/// ".SCN", ".MRS", ".MCN" that its name holds (subset or master, residue or
/// contact; the kind line is matched trimmed and in upper case), and keeps
/// the record's type in g_ConstRefType(i), its parameters in
/// g_ConstRefParams(i, 1..3) and, for type 6, its distribution file
/// (upper-cased, the library's folder in front of a bare name) in
/// g_ConstRefDistFile(i).  Only the first record of that number counts.
/// The library is judged whole first (common/LibraryCheck.h), and a
/// library whose records the judgement could not read to the end is
/// refused after the record is found; record numbers run 1 to 1000.
/// Types other than 0 (held as -1), 1..6 and 12 are refused: the outcome
/// fails with the message, and nothing is stored for the reference.  The
/// caller has dimensioned the resolved parts (DimensionConstRefResults).
[[nodiscard]] EngineOutcome LoadConstantLibrary(LibraryTables& tables, int16_t i);

}  // namespace calendar
