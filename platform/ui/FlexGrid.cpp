/*
 * Keeps a grid's cells, headings, current cell, selection and scroll position in one Props value,
 * p_, and turns both program calls and a person's mouse and key actions into changes of it. Cells
 * lie row by row in a single vector, at row * cols + col. Setters check their range and refuse a
 * bad value before touching p_, so the current cell can be indexed without a further check. Moves
 * by program, click or key all pass through MoveTo, which raises the cell events. Resizing and
 * changing the fixed rows or columns adjust the current cell directly, without those events.
 */
#include "platform/ui/FlexGrid.h"

#include <algorithm>

namespace ui {

namespace {

std::string CellName(int32_t row, int32_t col) {
  return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

// The conversion comes before the multiplication, so row * cols is worked out in size_t and not in
// int32_t. The argument must not be negative: -1 would become the largest size_t.
size_t At(int32_t i) { return static_cast<size_t>(i); }

// The first row (or column) shown once the fixed ones change: a grid that
// showed its first scrolling row shows the new first one, so a window that
// lowers the fixed rows opens on its top; one scrolled further keeps its
// place unless that is now fixed.
int32_t FirstShownAfterFixedChange(int32_t shown, int32_t oldFirst, int32_t newFirst) {
  // With one fixed row raised to three, a grid showing row 1 goes to 3, one showing row 2 is
  // pushed to 3, and one showing row 5 stays. Lowered from three to one, row 3 goes back to 1 and
  // row 5 stays.
  return shown == oldFirst ? newFirst : std::max(shown, newFirst);
}

}  // namespace

// ------------------------------------------------------------ layout

int32_t FlexGrid::Rows() const {
  EnsureLoaded();
  return p_.rows;
}

void FlexGrid::SetRows(int32_t rows) {
  EnsureLoaded();
  // A count equal to the fixed rows is allowed and leaves no scrolling row. With two fixed rows, 1
  // is refused and 2 accepted.
  if (rows < 1 || rows < p_.fixedRows) {
    Refuse(".Rows: invalid row count " + std::to_string(rows));
    return;
  }
  if (rows == p_.rows) return;
  Resize(rows, p_.cols);
}

int32_t FlexGrid::Cols() const {
  EnsureLoaded();
  return p_.cols;
}

void FlexGrid::SetCols(int32_t cols) {
  EnsureLoaded();
  if (cols < 1 || cols < p_.fixedCols) {
    Refuse(".Cols: invalid column count " + std::to_string(cols));
    return;
  }
  if (cols == p_.cols) return;
  Resize(p_.rows, cols);
}

// Rebuilds the cell vector, because a new column count changes the index of each cell below the
// first row. Callers must have checked that both counts are at least 1 and not below the fixed
// counts.
void FlexGrid::Resize(int32_t rows, int32_t cols) {
  std::vector<Cell> cells(At(rows) * At(cols));
  for (int32_t r = 0; r < std::min(rows, p_.rows); ++r) {
    for (int32_t c = 0; c < std::min(cols, p_.cols); ++c) {
      // The target index uses the new column count and the source index the old one, so p_.rows
      // and p_.cols may be updated only after this loop. Going from 2 to 3 columns, cell (1, 0)
      // moves from index 2 to index 3.
      cells[At(r) * At(cols) + At(c)] = std::move(p_.cells[At(r) * At(p_.cols) + At(c)]);
    }
  }
  p_.cells = std::move(cells);
  // The fill values reach only the added rows and columns; those kept retain their sizes and
  // alignments.
  p_.rowHeight.resize(At(rows), kDefaultRowHeight);
  p_.colWidth.resize(At(cols), kDefaultColWidth);
  p_.colAlignment.resize(At(cols), flexAlignGeneral);
  p_.fixedAlignment.resize(At(cols), flexAlignGeneral);
  p_.rows = rows;
  p_.cols = cols;
  // A current cell or scroll position in a dropped row or column moves to
  // the last one left, without cell events.
  p_.row = std::min(p_.row, rows - 1);
  p_.col = std::min(p_.col, cols - 1);
  p_.rowSel = std::min(p_.rowSel, rows - 1);
  p_.colSel = std::min(p_.colSel, cols - 1);
  // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
  // With 3 rows, all fixed, both bounds are 2.
  p_.topRow = std::clamp(p_.topRow, std::min(p_.fixedRows, rows - 1), rows - 1);
  p_.leftCol = std::clamp(p_.leftCol, std::min(p_.fixedCols, cols - 1), cols - 1);
  Changed(Property::GridLayout);
}

int32_t FlexGrid::FixedRows() const {
  EnsureLoaded();
  return p_.fixedRows;
}

// Moves the scroll position and the current cell out of the rows that become fixed. If all rows
// are fixed, the last row stands in as the first scrolling one, so the indexes stay inside the
// grid.
void FlexGrid::SetFixedRows(int32_t rows) {
  EnsureLoaded();
  if (rows < 0 || rows > p_.rows) {
    Refuse(".FixedRows: invalid value " + std::to_string(rows));
    return;
  }
  if (rows == p_.fixedRows) return;
  // Must be read before fixedRows is overwritten, since it tells whether the grid was showing its
  // first scrolling row.
  const int32_t oldFirst = std::min(p_.fixedRows, p_.rows - 1);
  p_.fixedRows = rows;
  int32_t first = std::min(rows, p_.rows - 1);
  p_.topRow = FirstShownAfterFixedChange(p_.topRow, oldFirst, first);
  // The current cell and the selection's row move down together, without LeaveCell or EnterCell. A
  // current row already at or below the new first row keeps its selection.
  if (p_.row < first) p_.row = p_.rowSel = first;
  Changed(Property::GridLayout);
}

int32_t FlexGrid::FixedCols() const {
  EnsureLoaded();
  return p_.fixedCols;
}

void FlexGrid::SetFixedCols(int32_t cols) {
  EnsureLoaded();
  if (cols < 0 || cols > p_.cols) {
    Refuse(".FixedCols: invalid value " + std::to_string(cols));
    return;
  }
  if (cols == p_.fixedCols) return;
  // The same steps as in SetFixedRows, with the old first column taken before fixedCols changes.
  const int32_t oldFirst = std::min(p_.fixedCols, p_.cols - 1);
  p_.fixedCols = cols;
  int32_t first = std::min(cols, p_.cols - 1);
  p_.leftCol = FirstShownAfterFixedChange(p_.leftCol, oldFirst, first);
  if (p_.col < first) p_.col = p_.colSel = first;
  Changed(Property::GridLayout);
}

int32_t FlexGrid::ColWidth(int32_t col) const {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".ColWidth(" + std::to_string(col) + "): no such column");
    return 0;
  }
  return p_.colWidth[At(col)];
}

void FlexGrid::SetColWidth(int32_t col, int32_t width) {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".ColWidth(" + std::to_string(col) + "): no such column");
    return;
  }
  // A negative width is stored as 0. Such a column takes no room but keeps its number and its
  // cells.
  Assign(p_.colWidth[At(col)], std::max(width, 0), Property::GridLayout);
}

int32_t FlexGrid::RowHeight(int32_t row) const {
  EnsureLoaded();
  if (row < 0 || row >= p_.rows) {
    Refuse(".RowHeight(" + std::to_string(row) + "): no such row");
    return 0;
  }
  return p_.rowHeight[At(row)];
}

void FlexGrid::SetRowHeight(int32_t row, int32_t height) {
  EnsureLoaded();
  if (row < 0 || row >= p_.rows) {
    Refuse(".RowHeight(" + std::to_string(row) + "): no such row");
    return;
  }
  Assign(p_.rowHeight[At(row)], std::max(height, 0), Property::GridLayout);
}

int16_t FlexGrid::ColAlignment(int32_t col) const {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".ColAlignment(" + std::to_string(col) + "): no such column");
    return flexAlignGeneral;
  }
  return p_.colAlignment[At(col)];
}

void FlexGrid::SetColAlignment(int32_t col, int16_t alignment) {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".ColAlignment(" + std::to_string(col) + "): no such column");
    return;
  }
  Assign(p_.colAlignment[At(col)], alignment, Property::GridLayout);
}

int16_t FlexGrid::FixedAlignment(int32_t col) const {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".FixedAlignment(" + std::to_string(col) + "): no such column");
    return flexAlignGeneral;
  }
  return p_.fixedAlignment[At(col)];
}

void FlexGrid::SetFixedAlignment(int32_t col, int16_t alignment) {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".FixedAlignment(" + std::to_string(col) + "): no such column");
    return;
  }
  Assign(p_.fixedAlignment[At(col)], alignment, Property::GridLayout);
}

// ------------------------------------------------------------ cells

bool FlexGrid::InGrid(int32_t row, int32_t col) const {
  return row >= 0 && row < p_.rows && col >= 0 && col < p_.cols;
}

// Tests only the upper limits, so a negative row or column counts as fixed too. Callers that index
// by the result check InGrid themselves.
bool FlexGrid::IsFixed(int32_t row, int32_t col) const {
  return row < p_.fixedRows || col < p_.fixedCols;
}

// Callers must test the result for nullptr. The pointer goes into p_.cells, so it is valid only
// until Resize replaces that vector.
FlexGrid::Cell* FlexGrid::CellOrRefuse(int32_t row, int32_t col, std::string_view what) {
  if (!InGrid(row, col)) {
    Refuse("." + std::string(what) + CellName(row, col) + ": subscript out of range");
    return nullptr;
  }
  return &p_.cells[At(row) * At(p_.cols) + At(col)];
}

const FlexGrid::Cell* FlexGrid::CellOrRefuse(int32_t row, int32_t col, std::string_view what) const {
  // The cast lets both overloads share one check; the called version changes nothing in the grid,
  // and the result is const again.
  return const_cast<FlexGrid*>(this)->CellOrRefuse(row, col, what);
}

std::string FlexGrid::TextMatrix(int32_t row, int32_t col) const {
  EnsureLoaded();
  const Cell* cell = CellOrRefuse(row, col, "TextMatrix");
  return cell ? cell->text : std::string();
}

void FlexGrid::SetTextMatrix(int32_t row, int32_t col, std::string_view text) {
  EnsureLoaded();
  Cell* cell = CellOrRefuse(row, col, "TextMatrix");
  // Writing the text a cell already has raises no change notice.
  if (!cell || cell->text == text) return;
  cell->text = std::string(text);
  Changed(Property::CellText, row, col);
}

std::string FlexGrid::Text() const {
  EnsureLoaded();
  // Needs no range check, because the current cell is kept inside the grid and there is at least
  // one row and one column.
  return p_.cells[At(p_.row) * At(p_.cols) + At(p_.col)].text;
}

void FlexGrid::SetText(std::string_view text) {
  EnsureLoaded();
  SetTextMatrix(p_.row, p_.col, text);
}

// The cell's own colour wins; without one, the heading colour or the control's BackColor applies.
// Outside the grid the cell vector is not touched, and a negative index gets the heading colour.
Color FlexGrid::BackColorAt(int32_t row, int32_t col) const {
  bool fixed = IsFixed(row, col);
  Color grid = fixed ? p_.backColorFixed : common_.backColor;
  if (!InGrid(row, col)) return grid;
  Color own = p_.cells[At(row) * At(p_.cols) + At(col)].back;
  return own == kNoColor ? grid : own;
}

Color FlexGrid::ForeColorAt(int32_t row, int32_t col) const {
  bool fixed = IsFixed(row, col);
  Color grid = fixed ? p_.foreColorFixed : common_.foreColor;
  if (!InGrid(row, col)) return grid;
  Color own = p_.cells[At(row) * At(p_.cols) + At(col)].fore;
  return own == kNoColor ? grid : own;
}

int16_t FlexGrid::AlignmentAt(int32_t row, int32_t col) const {
  if (!InGrid(row, col)) return flexAlignGeneral;
  int16_t own = p_.cells[At(row) * At(p_.cols) + At(col)].alignment;
  // A cell starts with alignment -1, meaning none of its own, so 0 and above override the column.
  // Setting a negative alignment therefore hands the cell back to its column's setting.
  if (own >= 0) return own;
  return IsFixed(row, col) ? p_.fixedAlignment[At(col)] : p_.colAlignment[At(col)];
}

Color FlexGrid::CellBackColor() const {
  EnsureLoaded();
  return BackColorAt(p_.row, p_.col);
}

void FlexGrid::SetCellBackColor(Color color) {
  EnsureLoaded();
  if (color == 0) color = kNoColor;  // the grid's way back to its own colour
  Cell& cell = p_.cells[At(p_.row) * At(p_.cols) + At(p_.col)];
  // The comparison follows the conversion of 0, so setting 0 on a cell without its own colour
  // raises no notice.
  if (cell.back == color) return;
  cell.back = color;
  Changed(Property::CellFormat, p_.row, p_.col);
}

Color FlexGrid::CellForeColor() const {
  EnsureLoaded();
  return ForeColorAt(p_.row, p_.col);
}

void FlexGrid::SetCellForeColor(Color color) {
  EnsureLoaded();
  Cell& cell = p_.cells[At(p_.row) * At(p_.cols) + At(p_.col)];
  if (cell.fore == color) return;
  cell.fore = color;
  Changed(Property::CellFormat, p_.row, p_.col);
}

int16_t FlexGrid::CellAlignment() const {
  EnsureLoaded();
  return AlignmentAt(p_.row, p_.col);
}

void FlexGrid::SetCellAlignment(int16_t alignment) {
  EnsureLoaded();
  Cell& cell = p_.cells[At(p_.row) * At(p_.cols) + At(p_.col)];
  if (cell.alignment == alignment) return;
  cell.alignment = alignment;
  Changed(Property::CellFormat, p_.row, p_.col);
}

Color FlexGrid::BackColorFixed() const {
  EnsureLoaded();
  return p_.backColorFixed;
}

void FlexGrid::SetBackColorFixed(Color color) { Assign(p_.backColorFixed, color, Property::Colors); }

Color FlexGrid::ForeColorFixed() const {
  EnsureLoaded();
  return p_.foreColorFixed;
}

void FlexGrid::SetForeColorFixed(Color color) { Assign(p_.foreColorFixed, color, Property::Colors); }

// Heading cells are emptied too. The row and column counts, sizes, column alignments, current cell
// and scroll position stay.
void FlexGrid::Clear() {
  EnsureLoaded();
  for (Cell& cell : p_.cells) cell = Cell{};
  Changed(Property::CellText);
  Changed(Property::CellFormat);
}

// ------------------------------------------------------------ current cell

int32_t FlexGrid::Row() const {
  EnsureLoaded();
  return p_.row;
}

// Setting Row and then Col makes two moves, each with its own events: from (1, 1) to (3, 2) the
// grid passes through (3, 1).
void FlexGrid::SetRow(int32_t row) {
  EnsureLoaded();
  if (row < 0 || row >= p_.rows) {
    Refuse(".Row: invalid row " + std::to_string(row));
    return;
  }
  MoveTo(row, p_.col);
}

int32_t FlexGrid::Col() const {
  EnsureLoaded();
  return p_.col;
}

void FlexGrid::SetCol(int32_t col) {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".Col: invalid column " + std::to_string(col));
    return;
  }
  MoveTo(p_.row, col);
}

void FlexGrid::MoveTo(int32_t row, int32_t col) {
  if (row != p_.row || col != p_.col) {
    // LeaveCell runs while Row and Col still name the old cell, so a handler can commit text
    // there. EnterCell and RowColChange run once the new cell and the collapsed selection are in
    // place.
    Raise(LeaveCell);
    p_.row = row;
    p_.col = col;
    p_.rowSel = row;
    p_.colSel = col;
    Changed(Property::CurrentCell);
    Raise(EnterCell);
    Raise(RowColChange);
    return;
  }
  // Reached when the current cell stays: a wider selection still collapses to it, but no cell
  // events run.
  if (p_.rowSel != row || p_.colSel != col) {
    p_.rowSel = row;
    p_.colSel = col;
    Changed(Property::CurrentCell);
  }
}

int32_t FlexGrid::RowSel() const {
  EnsureLoaded();
  return p_.rowSel;
}

// Moves only the far end of the selection. It has to be set after Row and Col, as a move through
// MoveTo resets it.
void FlexGrid::SetRowSel(int32_t row) {
  EnsureLoaded();
  if (row < 0 || row >= p_.rows) {
    Refuse(".RowSel: invalid row " + std::to_string(row));
    return;
  }
  Assign(p_.rowSel, row, Property::CurrentCell);
}

int32_t FlexGrid::ColSel() const {
  EnsureLoaded();
  return p_.colSel;
}

void FlexGrid::SetColSel(int32_t col) {
  EnsureLoaded();
  if (col < 0 || col >= p_.cols) {
    Refuse(".ColSel: invalid column " + std::to_string(col));
    return;
  }
  Assign(p_.colSel, col, Property::CurrentCell);
}

int32_t FlexGrid::TopRow() const {
  EnsureLoaded();
  return p_.topRow;
}

void FlexGrid::SetTopRow(int32_t row) {
  EnsureLoaded();
  // With 5 rows and 1 fixed, rows 1 to 4 are accepted. When all rows are fixed, only the last one
  // is.
  if (row < std::min(p_.fixedRows, p_.rows - 1) || row >= p_.rows) {
    Refuse(".TopRow: invalid row " + std::to_string(row));
    return;
  }
  Assign(p_.topRow, row, Property::Scroll);
}

int32_t FlexGrid::LeftCol() const {
  EnsureLoaded();
  return p_.leftCol;
}

void FlexGrid::SetLeftCol(int32_t col) {
  EnsureLoaded();
  if (col < std::min(p_.fixedCols, p_.cols - 1) || col >= p_.cols) {
    Refuse(".LeftCol: invalid column " + std::to_string(col));
    return;
  }
  Assign(p_.leftCol, col, Property::Scroll);
}

bool FlexGrid::Redraw() const {
  EnsureLoaded();
  return p_.redraw;
}

void FlexGrid::SetRedraw(bool redraw) { Assign(p_.redraw, redraw, Property::Redraw); }

// ------------------------------------------------------------ geometry

int32_t FlexGrid::VisibleRows() const {
  int32_t room = common_.height;
  for (int32_t r = 0; r < std::min(p_.fixedRows, p_.rows); ++r) room -= p_.rowHeight[At(r)];
  int32_t n = 0;
  for (int32_t r = p_.topRow; r < p_.rows; ++r) {
    room -= p_.rowHeight[At(r)];
    if (room < 0) break;
    ++n;
  }
  // At least 1 even when nothing fits, so that Page Up and Page Down still move and the loops in
  // ScrollIntoView end.
  return std::max(n, 1);
}

int32_t FlexGrid::VisibleCols() const {
  int32_t room = common_.width;
  for (int32_t c = 0; c < std::min(p_.fixedCols, p_.cols); ++c) room -= p_.colWidth[At(c)];
  int32_t n = 0;
  for (int32_t c = p_.leftCol; c < p_.cols; ++c) {
    room -= p_.colWidth[At(c)];
    if (room < 0) break;
    ++n;
  }
  return std::max(n, 1);
}

// Fixed rows and columns need no scrolling. The count of visible rows is taken again at each step,
// since heights differ. With 11 rows visible from row 1, showing row 15 moves TopRow to 5. No
// change notice is raised here; callers compare the position before and after.
void FlexGrid::ScrollIntoView(int32_t row, int32_t col) {
  if (row >= p_.fixedRows) {
    if (row < p_.topRow) p_.topRow = row;
    while (row >= p_.topRow + VisibleRows()) ++p_.topRow;
  }
  if (col >= p_.fixedCols) {
    if (col < p_.leftCol) p_.leftCol = col;
    while (col >= p_.leftCol + VisibleCols()) ++p_.leftCol;
  }
}

// Distance from the grid's left edge to the column's, negative for a column scrolled far out. With
// one fixed column, widths of 960 and LeftCol 3, column 3 is at 960, column 4 at 1920, column 2 at
// 0 and column 1 at -960.
int32_t FlexGrid::OffsetOfCol(int32_t col) const {
  int32_t x = 0;
  if (col < p_.fixedCols) {
    for (int32_t c = 0; c < col; ++c) x += p_.colWidth[At(c)];
    return x;
  }
  for (int32_t c = 0; c < p_.fixedCols; ++c) x += p_.colWidth[At(c)];
  if (col >= p_.leftCol) {
    for (int32_t c = p_.leftCol; c < col; ++c) x += p_.colWidth[At(c)];
  } else {
    for (int32_t c = col; c < p_.leftCol; ++c) x -= p_.colWidth[At(c)];
  }
  return x;
}

int32_t FlexGrid::OffsetOfRow(int32_t row) const {
  int32_t y = 0;
  if (row < p_.fixedRows) {
    for (int32_t r = 0; r < row; ++r) y += p_.rowHeight[At(r)];
    return y;
  }
  for (int32_t r = 0; r < p_.fixedRows; ++r) y += p_.rowHeight[At(r)];
  if (row >= p_.topRow) {
    for (int32_t r = p_.topRow; r < row; ++r) y += p_.rowHeight[At(r)];
  } else {
    for (int32_t r = row; r < p_.topRow; ++r) y -= p_.rowHeight[At(r)];
  }
  return y;
}

// Reading this may scroll the grid. The old position is kept so that a notice goes out only if it
// changed.
int32_t FlexGrid::CellLeft() {
  EnsureLoaded();
  int32_t top = p_.topRow;
  int32_t left = p_.leftCol;
  ScrollIntoView(p_.row, p_.col);
  if (top != p_.topRow || left != p_.leftCol) Changed(Property::Scroll);
  return OffsetOfCol(p_.col);
}

int32_t FlexGrid::CellTop() {
  EnsureLoaded();
  int32_t top = p_.topRow;
  int32_t left = p_.leftCol;
  ScrollIntoView(p_.row, p_.col);
  if (top != p_.topRow || left != p_.leftCol) Changed(Property::Scroll);
  return OffsetOfRow(p_.row);
}

// The width does not depend on the scroll position, so nothing is scrolled here.
int32_t FlexGrid::CellWidth() {
  EnsureLoaded();
  return p_.colWidth[At(p_.col)];
}

int32_t FlexGrid::CellHeight() {
  EnsureLoaded();
  return p_.rowHeight[At(p_.row)];
}

// Indexes the widths unchecked; callers test InGrid first.
float FlexGrid::CellX(int32_t col) const {
  return static_cast<float>(OffsetOfCol(col)) + static_cast<float>(p_.colWidth[At(col)]) / 2;
}

float FlexGrid::CellY(int32_t row) const {
  return static_cast<float>(OffsetOfRow(row)) + static_cast<float>(p_.rowHeight[At(row)]) / 2;
}

// ------------------------------------------------------------ the person

UserResult FlexGrid::UserCellMouseDown(int32_t row, int32_t col, int16_t Button, int16_t Shift) {
  if (!CanReceiveInput()) return UserResult::Refused;
  if (!InGrid(row, col)) return UserResult::NotFound;
  // Leaves the cell for PressAt, which takes it from here and ignores its coordinates. Both fields
  // go back to -1 afterwards, so a press that names no cell moves nothing.
  pressRow_ = row;
  pressCol_ = col;
  UserResult r = UserMouseDown(Button, Shift, CellX(col), CellY(row));
  pressRow_ = pressCol_ = -1;
  return r;
}

void FlexGrid::PressAt(float /*X*/, float /*Y*/) {
  if (pressRow_ < 0 || IsFixed(pressRow_, pressCol_)) return;
  MoveTo(pressRow_, pressCol_);
}

UserResult FlexGrid::UserCellMouseUp(int32_t row, int32_t col, int16_t Button, int16_t Shift) {
  if (!InGrid(row, col)) return UserResult::NotFound;
  // Runs before UserMouseUp, so MouseUp and Click handlers find the final selection. Pressed on
  // (2, 1) and released on (4, 3), Row and Col stay 2 and 1 while RowSel and ColSel become 4 and
  // 3. A release on a heading leaves the selection as it was.
  if (Button == vbLeftButton && !PressLost() && CanReceiveInput() && !IsFixed(row, col) &&
      (row != p_.row || col != p_.col)) {
    // A drag: the selection runs from the pressed cell to this one.
    p_.rowSel = row;
    p_.colSel = col;
    Changed(Property::CurrentCell);
  }
  return UserMouseUp(Button, Shift, CellX(col), CellY(row));
}

UserResult FlexGrid::UserCellDblPress(int32_t row, int32_t col) {
  if (!InGrid(row, col)) return UserResult::NotFound;
  return UserDblPress(vbLeftButton, 0, CellX(col), CellY(row));
}

UserResult FlexGrid::UserCellClick(int32_t row, int32_t col) {
  UserResult r = UserCellMouseDown(row, col, vbLeftButton, 0);
  if (r != UserResult::Done) return r;
  return UserCellMouseUp(row, col, vbLeftButton, 0);
}

UserResult FlexGrid::UserCellDblClick(int32_t row, int32_t col) {
  UserResult r = UserCellClick(row, col);
  // A click reported as lost ends the sequence here, before the second press, and its result is
  // still Done.
  if (r != UserResult::Done || LastClickLost()) return r;
  r = UserCellDblPress(row, col);
  if (r != UserResult::Done) return r;
  return UserCellMouseUp(row, col, vbLeftButton, 0);
}

UserResult FlexGrid::UserCellRightClick(int32_t row, int32_t col) {
  UserResult r = UserCellMouseDown(row, col, vbRightButton, 0);
  if (r != UserResult::Done) return r;
  return UserCellMouseUp(row, col, vbRightButton, 0);
}

UserResult FlexGrid::UserCellDrag(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  // The end cell is checked before the press, so a drag to a cell outside the grid does not leave
  // a button pressed.
  if (!InGrid(row2, col2)) return UserResult::NotFound;
  UserResult r = UserCellMouseDown(row1, col1, vbLeftButton, 0);
  if (r != UserResult::Done) return r;
  return UserCellMouseUp(row2, col2, vbLeftButton, 0);
}

// Unlike SetTopRow and SetLeftCol, positions out of range are moved to the nearest valid one, and
// both directions share one notice.
UserResult FlexGrid::UserScroll(int32_t topRow, int32_t leftCol) {
  if (!CanReceiveInput()) return UserResult::Refused;
  int32_t top = std::clamp(topRow, std::min(p_.fixedRows, p_.rows - 1), p_.rows - 1);
  int32_t left = std::clamp(leftCol, std::min(p_.fixedCols, p_.cols - 1), p_.cols - 1);
  if (top != p_.topRow || left != p_.leftCol) {
    p_.topRow = top;
    p_.leftCol = left;
    Changed(Property::Scroll);
  }
  return UserResult::Done;
}

// Works out a target, limits it to the grid, then moves and scrolls. Home and End change only the
// column, and other keys return before the selection can collapse.
void FlexGrid::NativeKeyDown(int16_t KeyCode, int16_t /*Shift*/) {
  int32_t firstRow = std::min(p_.fixedRows, p_.rows - 1);
  int32_t firstCol = std::min(p_.fixedCols, p_.cols - 1);
  int32_t row = p_.row;
  int32_t col = p_.col;
  switch (KeyCode) {
    case vbKeyUp: row = row - 1; break;
    case vbKeyDown: row = row + 1; break;
    case vbKeyLeft: col = col - 1; break;
    case vbKeyRight: col = col + 1; break;
    case vbKeyPageUp: row = row - VisibleRows(); break;
    case vbKeyPageDown: row = row + VisibleRows(); break;
    case vbKeyHome: col = firstCol; break;
    case vbKeyEnd: col = p_.cols - 1; break;
    default: return;
  }
  // The keys move inside the scrolling area; a current cell that the
  // program put on a heading does not move further up or left.
  row = std::clamp(row, std::min(firstRow, p_.row), p_.rows - 1);
  // With one fixed column, Left from column 1 gives 0 and is brought back to 1. From column 0,
  // Left stays at 0 and Right goes to 1.
  col = std::clamp(col, std::min(firstCol, p_.col), p_.cols - 1);
  int32_t top = p_.topRow;
  int32_t left = p_.leftCol;
  MoveTo(row, col);
  // Uses the stored cell and not the local target, because an event handler run by MoveTo may have
  // moved the current cell again.
  ScrollIntoView(p_.row, p_.col);
  if (top != p_.topRow || left != p_.leftCol) Changed(Property::Scroll);
}

// ------------------------------------------------------------ reset

void FlexGrid::ResetProperties() {
  // Back to a blank 2 by 2 grid with one fixed row and column and the current cell at (1, 1),
  // without cell events.
  p_ = Props{};
  common_.width = 4815;
  common_.height = 3015;
  common_.foreColor = vbWindowText;
  common_.backColor = vbWindowBackground;
}

// The other control must be a FlexGrid, as the cast is not checked. Cell contents, selection and
// scroll position are copied along with the layout; a press in progress is not part of p_ and
// stays out.
void FlexGrid::CopyProperties(const Control& other) { p_ = static_cast<const FlexGrid&>(other).p_; }

}  // namespace ui
