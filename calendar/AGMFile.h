// The master list of treatment files (".AGM"): the treatment scenario files
// that one calendar analysis combines, each with a link code, a link
// percentage and a potency factor per exposure route, and up to ten lines
// of documentation.  The master list editor writes it; the editor and the
// run's loader (inputs/AGMFileList.h) read it.
//
// The file, written item by item (texts quoted, items separated by commas,
// numbers in their short form, lines ended by CR LF):
//   0 to 10 documentation lines, each one quoted text
//   the marker line START7, unquoted
//   0 to 50 entry lines: name, link code, link percentage, potency
//     inhalation, potency dermal, potency oral
// A name with "\" or ":" is a path; a bare name lies in the list's own
// folder.  Link codes: none, "1" to "4" (linked to the entry above), or a
// capital letter (a group of mutually exclusive treatments).
//
// Older lists have another marker, whose whole upper-cased text selects
// the items that follow each name:
//   START67  link code, link percentage, one potency for the three routes
//   START6   link code as an integer, one potency
//   START... link code; every potency 1
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ItemReader.h"

namespace calendar {

inline constexpr int kMaxAGMEntries = 50;
inline constexpr int kMaxAGMDocLines = 10;

enum class AGMLayout { kStart7, kStart67, kStart6, kOldest };

/// True when the text, upper-cased, begins with "START": the marker line.
bool IsAGMMarker(std::string_view text);
/// The layout that a marker's text (trimmed, upper case) selects.
AGMLayout AGMLayoutOf(std::string_view marker);

struct AGMEntry {
  std::string name;
  std::string linkCode;                  ///< "" for none
  float linkPercent = 0;
  std::array<float, 3> potency{1, 1, 1};  ///< inhalation, dermal, oral
};

/// Reads the items that follow an entry's name, in the layout.  The link
/// of a START6 list is an integer, given as its decimal text ("0" for none);
/// the other layouts give the link code's text as it stands.  A failed item
/// leaves the reader's status set.
void ReadAGMEntryItems(files::ItemReader& in, AGMLayout layout, AGMEntry& entry);

/// A list: its documentation lines and its entries in list order.
struct AGMFile {
  std::vector<std::string> docLines;  ///< an empty line is not written
  std::vector<AGMEntry> entries;
};

/// The file's text in `layout` (the program writes START7; the older
/// layouts stand for lists that older programs wrote).
std::string ComposeAGMFile(const AGMFile& list, AGMLayout layout = AGMLayout::kStart7);

/// The master list editor's reading of `path`: every item before the
/// marker (the first unquoted item that begins with START; a quoted line
/// is documentation whatever it says) is a documentation line, upper-cased,
/// and kept when it is not empty; then the entries to the end of the file,
/// an empty name passed over, names as they stand, a link of 0 of the
/// START6 and oldest layouts as no link.  False, with `list` as far as it
/// was read, for a file that cannot be read, has no marker, more than 10
/// documentation lines or 50 entries, or an item that does not read.
bool ReadAGMFile(const std::string& path, AGMFile& list);

}  // namespace calendar
