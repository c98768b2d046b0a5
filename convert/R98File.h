// Conversion of a residue file of the older survey's commodity list
// (".R98") onto the newer lists that ReadCommodityTables has just loaded.
//
// A commodity keeps its index, but for seven indices that the newer list
// no longer has (their rows are dropped with a note).  A food-form line is
// matched by its code among the commodity's newer food forms; a line
// without a match is dropped with a note, and a newer food form that no
// line matched is added, with a note, taking the values of the food form
// before it, or for the commodity's first food form those of the
// commodity's template line: its first line with a residue above 0, else
// its first line, matched or dropped.  A commodity without a residue takes
// its template's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ResidueVersion.h"
#include "convert/ConverterData.h"
#include "platform/files/ItemReader.h"
#include "platform/ui/Host.h"

namespace convert {

/// The status of ConvertR98File.
inline constexpr int16_t kConverted = 0;
inline constexpr int16_t kNotAnR98File = 1;  ///< the caller says so
inline constexpr int16_t kNotWritten = 2;    ///< a file could not be written; said already

struct R98ReadOutcome {
  int16_t status = kConverted;  ///< kConverted or kNotAnR98File
  /// The boxes to show, in order: the notice on a file not yet reviewed,
  /// the refusal of a token that is not the older list's.
  std::vector<common::ResidueFileNotice> notices;
  /// A refused file's damage, as common::ResidueFileBoundsFault words it
  /// (a bound of the format broken); else empty.
  std::string fault;
};

/// Reads an old residue file from `in` into the tables of `data` (loaded
/// by ReadCommodityTables) and appends the note lines of every dropped or
/// added commodity and food form to `notes`.  Refused: a version token that
/// is not "VIVU1" or "VIVUMC1" (after "VIVU" and "VIVUMC" are taken as
/// those; the refusal of another survey's token says so), and content that does not fit the layout or the tables (text
/// where a number is due, a file that ends inside a row, a list count
/// outside 0..500 or a slot outside 1..500, pointer columns outside 0..5,
/// a commodity index that is not whole or names no commodity of the newer
/// list, a negative food-form count) and a bound of the format broken
/// (common/ResidueFileBounds.h).
R98ReadOutcome ReadR98(files::ItemReader& in, ConverterData& data, std::vector<std::string>& notes);

/// The whole conversion of data.g_LastPath, in the case it was chosen in:
/// the notes file beside it (the old name with ".txt" for its extension,
/// the new residue file's with ".R08"), ReadR98, the summary box, then WriteR08File.
/// A refused file (kNotAnR98File) leaves the notes file with its first
/// line only and writes no residue file; a path that does not end in
/// ".R98" is refused before anything is written.  kNotWritten after its own
/// message when the notes file or the residue file cannot be written; a
/// residue file that cannot be written leaves the notes file as it was.
/// data.readFault holds the refused file's damage (empty otherwise).
int16_t ConvertR98File(ui::Host& host, ConverterData& data);

}  // namespace convert
