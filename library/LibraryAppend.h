// The checks that come before an append: the pre-check of a library file
// (ReadLibraryForAppend) and the check and load passes of a cumulative
// distribution library (".CDL": notes, a "START-CDL" line, then entries of
// record number, description, pair count and pairs in percent).  They read
// a file's text and store nothing but what the load pass adds.
#pragma once

#include <cstdint>
#include <string>

#include "library/LibraryTables.h"
#include "platform/files/ItemReader.h"

namespace library {

/// What a pre-check or check pass found.
struct AppendCheck {
  int16_t status = 0;   ///< 0 accepted; 1 too many cumulative tables; 2 refused
  int entries = 0;      ///< R: entries read (E of a .CDL file)
  int cumulative = 0;   ///< C: cumulative entries
  int highest = 0;      ///< H: highest valid record number
  std::string message;  ///< the message of a refusal
  std::string title;
  int style = 0;
};

/// The pre-check of a library file to be appended to the open library of
/// `t`'s kind: the whole file is read with the reader's field reads.  A
/// cumulative entry of more than 20 pairs is refused as a failed read, so
/// that the append read itself cannot stop halfway on it.  The records are
/// judged whole first (common/LibraryCheck.h); a -1 with nothing after it
/// ends the file, one with records after it is refused.
AppendCheck ReadLibraryForAppend(const LibraryTables& t, files::ItemReader in, const std::string& name);

/// The check pass of a cumulative distribution library.  An entry's items
/// may run over several lines; beyond the format's own pair rules each
/// table is held to the library's rules for a table
/// (common::CumulativeTableFault), since it becomes a library record: a
/// single pair, two last pairs at 100 and a negative amount are refused.
AppendCheck ReadCumDistLibrary(files::ItemReader in, const std::string& name);

/// The load pass: every entry n becomes record g_HighestRecord + n of type
/// 7 with a new cumulative table; g_HighestRecord is raised.  False on a
/// read failure (the records stored before it stay, above the old highest
/// record, and their tables are counted).
bool LoadCumDistLibrary(LibraryTables& t, files::ItemReader in);

}  // namespace library
