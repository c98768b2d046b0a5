// The rules that the lines of a library file keep and that the item reads
// cannot see: the item reader passes over whatever follows a closing quote
// up to the next comma, reads a quoted item across line ends and takes an
// entry's items from the next line when its own line runs short.  A file
// broken so would be read into records it does not hold.
//
// Two kinds of line: the lines that hold an entry's items (record number to
// documentation count, one line or several), and the documentation lines
// that follow, each read whole as one text.  The readers of library files
// and of cumulative distribution libraries ask these rules through
// EntryLines (common/LibraryCheck.h for the libraries).
#pragma once

#include <string>
#include <vector>

#include "platform/files/ItemReader.h"

namespace common {

/// A broken rule: the file line it stands on (0 for none) and what is wrong.
struct LineFault {
  int line = 0;
  std::string what;
  bool found() const { return line != 0; }
};

/// What is wrong with a line of items, "" when nothing: a control
/// character other than a tab, a quoted item not closed on its line or
/// followed by anything but blanks and a comma or the line's end, or a
/// double quote inside an unquoted item.
std::string ItemLineFault(const std::string& line);

/// What is wrong with a documentation line, "" when nothing.  Read whole
/// (trimmed, one quote removed at each end) it may hold any text, a double
/// quote inside included; read as an item it must still be one item, or a
/// reader that takes its documentation item by item would lose its place:
/// no comma outside its quotes, and a quote at its start closed on its
/// line.  A record line read as documentation breaks this rule, so a
/// documentation count one too high is caught here.
std::string DocumentationLineFault(const std::string& line);

/// The lines of a file from where a reader stands, for the rules above.
class EntryLines {
 public:
  /// Takes every line from where `in` stands to the end (on a copy: `in`
  /// does not move).
  explicit EntryLines(const files::ItemReader& in);

  /// The text of file line `line`; "" outside the lines taken.
  const std::string& Line(int line) const;

  /// The first line from `first` to `last` that breaks the item line rules.
  LineFault ItemLinesFault(int first, int last) const;
  /// Line `line` when it breaks the documentation line rule.
  LineFault DocumentationFault(int line) const;

 private:
  int firstLine_ = 1;
  std::vector<std::string> lines_;
};

}  // namespace common
