// The residue distribution list export file (".RDL"): a text file that
// carries a list from one residue file to another.
//
//   line 1   documentation text (may be empty; never START)
//   line 2   START
//   then     one line per defined slot, in slot order:
//              index,0,value,"comment"                 constant
//              index,1,low,high,"comment"              uniform
//              index,type,p1,p2,p3,"comment"           types 2 to 5
//              index,6,"file name","comment"           distribution file
//   last     -1
//
// Numbers are the short form that reads back to the same single (".25",
// "1E-05"); a comment loses one leading and one trailing double quote, its
// other double quotes become "'", and an empty one is written as three
// blanks in quotes. Lines end in CR LF; a reader accepts LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dietary/ResidueDataSet.h"
#include "platform/files/FileStatus.h"

namespace dietary {

/// The whole text of the export of the stored list. The documentation
/// line is trimmed; START (in any case) becomes an empty line.
std::string ComposeRdlFile(const std::string& documentation, const ResidueDataSet& data);

/// Writes ComposeRdlFile to `path`, replacing the file whole or not at all.
files::Status WriteRdlFile(const std::string& path, const std::string& documentation, const ResidueDataSet& data);

/// One entry line as read: the grid texts it gives (type in column 1,
/// parameters or the file name in columns 2 to 4, the comment in column 5).
struct RdlImportRow {
  int16_t index = 0;
  int16_t type = 0;                 ///< as written: 0 for a constant
  std::vector<std::string> params;  ///< for columns 2, 3, 4 in order
  std::string comment;
};

/// How reading ended.
enum class RdlImportEnd {
  kLoaded,         ///< at the -1 line or the end of the file
  kNotOpened,      ///< the file could not be read (no message)
  kNoStart,        ///< no START line
  kIndexZero,      ///< an entry with index 0
  kIndexTooLarge,  ///< an entry with an index above 500
  kTypeRange,      ///< a type below 0 or above 6
  kReadFailure,    ///< text where a number is due, a line cut short, an index below -1
};

struct RdlImport {
  std::vector<RdlImportRow> rows;  ///< the entries read before the end
  RdlImportEnd end = RdlImportEnd::kLoaded;
  int32_t lastIndex = 0;  ///< the last index read (0 before any)
  /// True once the first entry line (or the -1) read well: the file then
  /// replaces the list shown.
  bool replacesList() const { return !rows.empty() || end == RdlImportEnd::kLoaded; }
};

/// Reads the file at `path`. Blank lines after START are passed over.
RdlImport ReadRdlFile(const std::string& path);

/// The message box that reports the import (title and text; the icon is
/// the information icon): the loaded list, or why it stopped. `name` is the
/// file as chosen. Empty for kNotOpened, which shows none.
struct RdlImportMessage {
  std::string title;
  std::string text;
};
RdlImportMessage ImportMessage(const RdlImport& import, const std::string& name);

/// The printed list (ComposeRdlListing) goes through this file in the
/// program folder on its way to the printer.
inline constexpr const char* kRdlPrintFileName = "RDL.tmp";

}  // namespace dietary
