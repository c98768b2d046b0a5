// The one judgement of a library file's records that every program makes
// before it computes, shows or saves anything from the file: the library
// manager's open, append and append pre-check, the treatment editor's
// route library import, the calendar program's loaders and constant
// library, and the documentation tool.  Each reader finds the kind line,
// asks CheckLibraryRecords, and reads on only when no fault was found.
//
// What is judged, entry by entry (layout: common/LibraryRecordLayout.h):
//  - the lines that hold an entry's items keep the item line rules, the
//    documentation lines after it the documentation line rule
//    (common/EntryLines.h); an entry's items may run over several lines;
//  - each record number 1 to 1000 is used once;
//  - the record's values keep RecordBoundsFault, its cumulative table
//    CumulativeTableFault, and its count of documentation lines is not
//    below 0 nor below its lines (a line of one text, no number, where the
//    next record should begin, with more after it).
// What the readers refuse in their own words is left to them: the judgement
// stops, finding nothing, at a record number that is no number or lies
// outside 1 to 1000, a type outside 0 to 16, a pair count outside 0 to 20,
// or an item that cannot be read (the file ending inside an entry), unless
// a broken line among the entry's lines explains it.  A record number -1
// with nothing after it ends the records (the end mark some libraries
// carry); every reader stops there (IsLibraryEndMark).
#pragma once

#include <cstdint>
#include <string>

#include "common/LibraryRecordLayout.h"
#include "platform/files/ItemReader.h"

namespace common {

/// A fault in a library's records.
struct LibraryFault {
  int line = 0;     ///< the file line it stands on; 0 for none
  int record = 0;   ///< the record number as the file gives it
  std::string what;
  /// Without a fault: the line of the entry where the judgement stopped at
  /// what the readers refuse in their own words; 0 when it judged every
  /// record.  A reader that does not read the whole file refuses the file
  /// for it.
  int stoppedAt = 0;
  bool found() const { return line != 0; }
};

/// Judges the records from where `in` stands (the line after the kind
/// line) to the end of the file, on a copy: `in` does not move.  The first
/// fault, or none.
LibraryFault CheckLibraryRecords(const files::ItemReader& in, int16_t layout);

/// " is invalid at line L, record n: what." for the readers' messages,
/// after the file's name.
std::string LibraryFaultText(const LibraryFault& fault);

/// Whether nothing but blanks and line ends remain after where `in` stands.
bool OnlyBlanksRemain(const files::ItemReader& in);

/// Whether the record number just read from `in` is the end mark: -1 with
/// nothing but blanks and line ends after it.
bool IsLibraryEndMark(double number, const files::ItemReader& in);

}  // namespace common
