// The loaders of the contact and residue subset libraries that a run row's
// treatment file names for its analysed route (record layout:
// common/LibraryRecordLayout.h; only subset libraries, "CONTACTSUBSET" and
// "RESIDUESUBSET", are loaded).  The kind line is matched in upper case and
// without trimming; the lines before it are the library's documentation.
//
// After the kind line the library is judged whole (common/LibraryCheck.h)
// before a record is counted or stored; record numbers run 1 to 1000, a -1
// with nothing after it ends the records, and a residue record number that
// is no number ends them only where nothing but blank lines follows.
//
// Two modes: scan (mode not 0) checks the library and raises the table
// maxima (record numbers, parameter counts, pair counts, distribution-file
// counts) and collects the constant-library references; fill (mode 0)
// stores the records into the library tables, which are dimensioned from
// the maxima by then.
//
// The library L is g_RUDResidueLibPath(row) or g_RUDContactLibPath(row).
// A full path is opened as it is and its folder is the library folder F;
// a bare name lies in the folder of the row's treatment file
// (g_RunRUDNames(row)), or in the master list's folder g_AGMFolder when
// that name is bare too.  F, upper-cased, is put in front of the bare file
// names inside the library.
#pragma once

#include <cstdint>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

/// The row's residue library.  fileCount counts on from the caller's value
/// (callers pass 0) through the distinct type-6 files; highestTable comes
/// back with the highest type-7 table number (scan mode; 0 in fill mode);
/// fill mode numbers the tables after tableOffset.  Status is left as
/// passed on success, else 2, or 1 when fill mode finds another number of
/// distribution files than the scan did; a load that stops fails with its
/// message.  Types 15 and 16 are refused.  Scan mode refuses a cumulative
/// table numbered outside 1..500 or of more than 20 pairs, the most the
/// library manager holds.
[[nodiscard]] EngineOutcome LoadResidueLibrary(SorvData& data, int16_t row, int16_t mode, int16_t& fileCount,
                                               int16_t& highestTable, int16_t tableOffset, int16_t& status);

/// The row's contact library.  fileCount is set to 0 first; highestTable is
/// raised in both modes and not reset (callers pass 0).  In fill mode a
/// record whose description holds "TIME@IN" (or else "TIME@OUT") is tagged
/// 1 (2) in g_ContactTimeKind when timeFlag is -1, and otherwise switches
/// g_ContactTimeMode to -1; the run driver passes g_ContactTimeMode itself,
/// so that the first such record switches the mode and the later ones are
/// tagged.  Status as for the residue library.
[[nodiscard]] EngineOutcome LoadContactLibrary(SorvData& data, int16_t row, int16_t mode, int16_t& fileCount,
                                               int16_t& highestTable, int16_t& status, int16_t& timeFlag);

}  // namespace calendar
