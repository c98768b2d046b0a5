// The layout of the residue grid: which column holds what for a number of
// pointer/ratio pairs shown, and the texts the cells are written in. The
// grid window, its store and the quick finds all rely on these facts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class FlexGrid;
}

namespace dietary {

/// Grid columns that do not move with the pair count.
constexpr int kIndexColumn = 0;    ///< commodity index; blank on food-form rows
constexpr int kCodeColumn = 1;     ///< commodity code; blank on food-form rows
constexpr int kCropGroupColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kNffColumn = 4;
constexpr int kResidueColumn = 5;  ///< the first column that scrolls and is edited
constexpr int kAdj1Column = 6;
constexpr int kAdj2Column = 7;
constexpr int kFirstPointerColumn = 8;
/// Data rows a screen of the grid shows below its heading row.
constexpr int kRowsInView = 23;

/// Columns of the grid with `pairs` pairs shown (1..5): 10, else 2n + 9.
int GridColumnCount(int pairs);
/// The comment column: 9 with one pair, else 2n + 8.
int CommentColumnFor(int pairs);
/// Column of pointer k (1..5): 2k + 6.
inline int PointerColumn(int k) { return 2 * k + 6; }
/// Column of ratio k (1..5): 2k + 7; ratio 1 has a column only with two or
/// more pairs shown.
inline int RatioColumn(int k) { return 2 * k + 7; }

/// A commodity code as the code column shows it: without surrounding
/// blanks, a code of 7 characters with a "0" in front.
std::string GridCodeText(std::string_view code);
/// The value a cell's text stands for: the number at its start, 0 for a
/// blank or a text that does not begin with a number.
double CellValue(std::string_view text);
/// A cell's whole number (a pointer, a commodity index): its value rounded
/// half to even, held within the 16-bit range (anything beyond lies far
/// outside every table the grid indexes).
int16_t CellWholeNumber(std::string_view text);

/// Reduces the grid's selection to its current cell.
void CollapseSelection(ui::FlexGrid& grid);

}  // namespace dietary
