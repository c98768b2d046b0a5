/*
 * Derives the residue grid's column positions from the number of pairs shown and reads codes and
 * numbers from cell texts.
 */
#include "dietary/ResGridLayout.h"

#include <algorithm>
#include <limits>

#include "common/MasterLists.h"
#include "platform/text/NumberText.h"
#include "platform/ui/FlexGrid.h"

namespace dietary {

// Eight fixed columns, two per pair and the comment: three pairs give 15. A single pair shows no
// ratio, hence 10.
int GridColumnCount(int pairs) { return pairs <= 1 ? 10 : 2 * pairs + 9; }

int CommentColumnFor(int pairs) { return pairs <= 1 ? 9 : 2 * pairs + 8; }

std::string GridCodeText(std::string_view code) { return common::NormalCommodityCode(code); }

double CellValue(std::string_view text) { return numtext::LeadingNumber(text); }

int16_t CellWholeNumber(std::string_view text) {
  const double rounded = numtext::RoundHalfEven(CellValue(text));
  constexpr double low = std::numeric_limits<int16_t>::min();
  constexpr double high = std::numeric_limits<int16_t>::max();
  // Clamped before the cast, because converting a double outside the 16-bit range is undefined;
  // 40000 becomes 32767.
  return static_cast<int16_t>(std::clamp(rounded, low, high));
}

void CollapseSelection(ui::FlexGrid& grid) {
  grid.SetRowSel(grid.Row());
  grid.SetColSel(grid.Col());
}

}  // namespace dietary
