// The documentation file (".DMXN") of a dietary matching file: the user's
// notes, the 42 demographic criteria of the main window, whether
// statistical weights are used and, once generated, the matching file's
// name.  Text, lines ended by CR LF, numbers in the print form (" 2 "):
//     N                      the number of note lines, 1..10
//     N note lines           as typed
//     42 lines               the criteria values 1..42 (box k - 1)
//     flag                   1 when the next line names the matching file
//     [matching file path]   only with flag 1
//     stat-weight value      0 or 1; older files end without it
// Numbers are read as number fields, note lines as whole lines and the
// path as its whole line without its outer blanks (commas included).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "matching/Cohorts.h"

namespace matching {

/// The notes box's text as saved: its lines as the box shows them (each
/// line break, CR LF or a lone CR or LF, ends one), at most 10; the text
/// after the tenth line is not saved.  An empty text gives one empty line.
std::vector<std::string> SplitNoteLines(const std::string& notes);

struct DocumentationContent {
  std::vector<std::string> notes;
  std::array<int16_t, kCriteriaBoxes + 1> values{};  ///< [1..42]
  int16_t flag = 0;
  std::string matchFileName;
  int16_t statWeights = 0;
};

/// The file's text.
std::string ComposeDocumentationFile(const DocumentationContent& content);

/// How far a read got before the file ended early or held an item that is
/// not a number where one is due.
enum class DocumentationRead {
  kNothing,       ///< the note count or a note line is missing
  kNotes,         ///< the notes, not all the values and the flag
  kValues,        ///< the values and the flag, not the path the flag announces
  kWithoutStats,  ///< all but an unreadable stat-weight value
  kComplete,      ///< everything; a file without the last line gives 0
};

/// Reads the text.  `notesText` is the note lines joined by CR LF, as the
/// notes box holds them (SplitNoteLines gives the lines back); `noteCount`
/// the count as read.  Values are not checked against
/// what a check box takes (0, 1, 2).
DocumentationRead ParseDocumentationFile(const std::string& text, DocumentationContent& content,
                                         std::string& notesText, int16_t& noteCount);

}  // namespace matching
