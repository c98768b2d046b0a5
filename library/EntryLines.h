// The rules that the entries of a library file keep line by line and that
// the item reads cannot see: the item reader passes over whatever follows a
// closing quote up to the next comma, reads a quoted item across line ends
// and takes an entry's items from the next line when its own line runs
// short.  A file broken so would be read into records it does not hold.
//
// Both readers of library files (the open and append read, and the
// pre-check of an append) ask the same rules through EntryLines.
#pragma once

#include <span>
#include <string>

#include "platform/files/ItemReader.h"

namespace library {

/// A broken rule: the file line it stands on (0 for none) and what is wrong.
struct LineFault {
  int line = 0;
  std::string what;
  bool found() const { return line != 0; }
};

/// The lines after a library file's kind line and the entry being read.
class EntryLines {
 public:
  /// Looks, once, over every line from where `in` stands to the end of the
  /// file (on a copy: `in` does not move) for the first line that holds a
  /// control character other than a tab, a quoted item not closed on its
  /// line or followed by anything but blanks and a comma or the line's end,
  /// or a double quote inside an unquoted item.
  explicit EntryLines(const files::ItemReader& in);

  /// Reads one entry with `read` (true when it read the entry whole) from
  /// where `in` stands, and gives the broken line among those it read, or
  /// none: a broken line is what a message names, whatever the item reads
  /// made of it.  `whole` is what `read` gave.
  template <typename Read>
  LineFault ReadEntry(const files::ItemReader& in, Read&& read, bool& whole) {
    first_ = in.LineNumber();
    whole = read();
    return FaultInEntry(in, !whole);
  }

  /// Whether the entry's items made its first line exactly: its last item
  /// began on that line (`lastItemLine`, where `in` stood before it was
  /// read) and ended it.  So its type's items were all there and no more.
  bool FirstLineEnded(int lastItemLine, const files::ItemReader& in) const;

  /// The fault of the current entry when its items do not fit its type.
  LineFault Misfit() const { return {first_, "the items of the record do not fit its distribution type"}; }
  /// The fault of a cumulative table whose probabilities (as the file
  /// stores them, 0 to 1) leave 0 to 1 or fall; none when they hold.
  LineFault CumulativeFault(std::span<const float> fractions) const;

 private:
  // The broken line among those the entry has read: through the line `in`
  // stands on when the entry's read `stopped`, else through its last line.
  LineFault FaultInEntry(const files::ItemReader& in, bool stopped) const;

  LineFault fault_;
  int first_ = 0;
};

/// Whether a cumulative entry's pair count is one a table holds: a whole
/// number from 0 to 20.
bool PairCountFits(float pairs);

/// " is invalid at line L, record n: what." for the readers' messages
/// (record 0: the record number was not read).
std::string FaultText(const LineFault& fault, int record);

}  // namespace library
