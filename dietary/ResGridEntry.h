// The check of one entry of the residue grid's edit box, made when the box
// loses the focus and before anything is committed to its cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dietary {

/// Why an entry is refused: the message and the title of its box.
struct EntryRefusal {
  std::string message;
  std::string title;
};

/// Checks `text` typed into the grid column `column` (5 residue, 6 and 7
/// adjustment factors, 8/10/.. pointers, 9/11/.. ratios) given the comment
/// column (9 with one pointer pair shown, which makes column 9 a comment).
/// Blanks around the text are ignored, except for the comment's length.
/// nullopt: accepted.
std::optional<EntryRefusal> CheckCellEntry(int column, int commentColumn, std::string_view text);

}  // namespace dietary
