// The grid control: rows and columns of text cells, the first FixedRows
// rows and FixedCols columns fixed (headings that do not scroll), a current
// cell (Row, Col) and a selection that runs from it to (RowSel, ColSel).
// The grid does not edit its cells itself: the program lays a floating text
// box over the current cell (CellLeft, CellTop, CellWidth, CellHeight) and
// commits it from the grid's GotFocus and LeaveCell.
//
// Rules reproduced here:
//  - a change of the current cell, by the program (Row, Col) or the person,
//    runs LeaveCell before, EnterCell and RowColChange after it; the
//    selection collapses to the new cell (also when the cell stays);
//  - a left click on a cell: the grid takes the focus (the LostFocus of the
//    control that had it and the grid's GotFocus run first), MouseDown, the
//    current cell moves, MouseUp, Click; a click on a fixed cell moves
//    nothing; a drag ends with RowSel/ColSel at the far corner;
//  - a double click is a click, DblClick, then a second Click on the
//    release (the grid counts every click);
//  - a right click runs MouseDown and MouseUp only: the focus and the current
//    cell stay;
//  - the arrow keys, Page Up/Down, Home and End move the current cell inside
//    the scrolling area after the KeyDown handlers (KeyCode 0 keeps it);
//    Tab and Shift+Tab reach the grid as KeyDown and KeyPress (9) and move
//    nothing by themselves.
// Row and column numbers count from 0; a cell outside the grid is refused
// (Host::ProgramError), never read or written.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class FlexGrid : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::FlexGrid; }
  bool TakesFocus() const override { return true; }

  /// A column's width and a row's height until the program sets them.
  static constexpr int32_t kDefaultColWidth = 960;
  static constexpr int32_t kDefaultRowHeight = 240;
  /// The most a host's border of the grid takes on each side, in twips: a
  /// grid whose columns sum to its Width less twice this shows them all
  /// without a horizontal scroll bar.
  static constexpr int32_t kBorderWidth = 30;

  // ------------------------------------------------ layout

  int32_t Rows() const;
  /// Cells of rows kept keep their text; new rows start blank.  At least
  /// FixedRows rows and at least 1.
  void SetRows(int32_t rows);
  int32_t Cols() const;
  void SetCols(int32_t cols);
  int32_t FixedRows() const;
  /// At most Rows.  A grid showing its first scrolling row shows the new
  /// first one; one scrolled further keeps its TopRow unless that is now a
  /// fixed row.
  void SetFixedRows(int32_t rows);
  int32_t FixedCols() const;
  /// At most Cols; LeftCol follows as TopRow does for SetFixedRows.
  void SetFixedCols(int32_t cols);
  int32_t ColWidth(int32_t col) const;
  void SetColWidth(int32_t col, int32_t width);
  int32_t RowHeight(int32_t row) const;
  void SetRowHeight(int32_t row, int32_t height);
  /// Alignment of a column's scrolling cells (flexAlign..., default general).
  int16_t ColAlignment(int32_t col) const;
  void SetColAlignment(int32_t col, int16_t alignment);
  /// Alignment of a column's fixed cells.
  int16_t FixedAlignment(int32_t col) const;
  void SetFixedAlignment(int32_t col, int16_t alignment);

  // ------------------------------------------------ cells

  /// The text of a cell; "" (and a ProgramError) outside the grid.
  std::string TextMatrix(int32_t row, int32_t col) const;
  void SetTextMatrix(int32_t row, int32_t col, std::string_view text);
  /// The current cell's text.
  std::string Text() const;
  void SetText(std::string_view text);
  /// The current cell's colours and alignment; reading a cell that has none
  /// of its own gives the grid's (BackColor or BackColorFixed...).  Setting
  /// colour 0 drops the cell's own colour: it shows the grid's again.
  Color CellBackColor() const;
  void SetCellBackColor(Color color);
  Color CellForeColor() const;
  void SetCellForeColor(Color color);
  int16_t CellAlignment() const;
  void SetCellAlignment(int16_t alignment);
  /// Colours of the fixed cells (BackColor and ForeColor are the others').
  Color BackColorFixed() const;
  void SetBackColorFixed(Color color);
  Color ForeColorFixed() const;
  void SetForeColorFixed(Color color);
  /// Empties every cell and drops their own colours and alignments.
  void Clear();

  /// A cell's colours and alignment as shown (for hosts).  Outside the
  /// grid: the grid's own.
  Color BackColorAt(int32_t row, int32_t col) const;
  Color ForeColorAt(int32_t row, int32_t col) const;
  int16_t AlignmentAt(int32_t row, int32_t col) const;

  // ------------------------------------------------ current cell, selection, scrolling

  int32_t Row() const;
  /// 0 .. Rows - 1 (a fixed row too); see the cell rules above.
  void SetRow(int32_t row);
  int32_t Col() const;
  void SetCol(int32_t col);
  int32_t RowSel() const;
  void SetRowSel(int32_t row);
  int32_t ColSel() const;
  void SetColSel(int32_t col);
  /// The first scrolling row shown: FixedRows .. Rows - 1.
  int32_t TopRow() const;
  void SetTopRow(int32_t row);
  /// The first scrolling column shown: FixedCols .. Cols - 1.
  int32_t LeftCol() const;
  void SetLeftCol(int32_t col);
  /// The current cell's place and size inside the grid, in twips.  Reading
  /// one scrolls the cell into view first, as the grid did.
  int32_t CellLeft();
  int32_t CellTop();
  int32_t CellWidth();
  int32_t CellHeight();
  /// False while the program fills many cells: the grid is not repainted.
  bool Redraw() const;
  void SetRedraw(bool redraw);

  // ------------------------------------------------ events

  std::function<void()> EnterCell;
  std::function<void()> LeaveCell;
  std::function<void()> RowColChange;

  // ------------------------------------------------ the person's actions

  /// A mouse button pressed over cell (row, col); NotFound outside the grid.
  UserResult UserCellMouseDown(int32_t row, int32_t col, int16_t Button, int16_t Shift);
  /// Released over cell (row, col): the left button extends the selection
  /// there when it differs from the current cell, then MouseUp and Click.
  UserResult UserCellMouseUp(int32_t row, int32_t col, int16_t Button, int16_t Shift);
  /// The second press of a double click on cell (row, col).
  UserResult UserCellDblPress(int32_t row, int32_t col);
  UserResult UserCellClick(int32_t row, int32_t col);
  UserResult UserCellDblClick(int32_t row, int32_t col);
  UserResult UserCellRightClick(int32_t row, int32_t col);
  /// Pressed on (row1, col1), released on (row2, col2).
  UserResult UserCellDrag(int32_t row1, int32_t col1, int32_t row2, int32_t col2);
  /// The scroll bars moved (clamped to the grid).
  UserResult UserScroll(int32_t topRow, int32_t leftCol);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;
  void PressAt(float X, float Y) override;
  bool CountsEveryClick() const override { return true; }
  bool HandlesTab() const override { return true; }
  void NativeKeyDown(int16_t KeyCode, int16_t Shift) override;

 private:
  static constexpr Color kNoColor = 0xFFFFFFFF;

  struct Cell {
    std::string text;
    Color back = kNoColor;
    Color fore = kNoColor;
    int16_t alignment = -1;
  };
  struct Props {
    int32_t rows = 2;
    int32_t cols = 2;
    int32_t fixedRows = 1;
    int32_t fixedCols = 1;
    int32_t row = 1;
    int32_t col = 1;
    int32_t rowSel = 1;
    int32_t colSel = 1;
    int32_t topRow = 1;
    int32_t leftCol = 1;
    std::vector<Cell> cells = std::vector<Cell>(4);
    std::vector<int32_t> colWidth = std::vector<int32_t>(2, kDefaultColWidth);
    std::vector<int32_t> rowHeight = std::vector<int32_t>(2, kDefaultRowHeight);
    std::vector<int16_t> colAlignment = std::vector<int16_t>(2, flexAlignGeneral);
    std::vector<int16_t> fixedAlignment = std::vector<int16_t>(2, flexAlignGeneral);
    Color backColorFixed = vbButtonFace;
    Color foreColorFixed = vbButtonText;
    bool redraw = true;
  };

  bool InGrid(int32_t row, int32_t col) const;
  bool IsFixed(int32_t row, int32_t col) const;
  /// The cell, or nullptr (after a ProgramError naming `what`) outside.
  Cell* CellOrRefuse(int32_t row, int32_t col, std::string_view what);
  const Cell* CellOrRefuse(int32_t row, int32_t col, std::string_view what) const;
  void Resize(int32_t rows, int32_t cols);
  /// Moves the current cell (see the cell rules).
  void MoveTo(int32_t row, int32_t col);
  int32_t VisibleRows() const;
  int32_t VisibleCols() const;
  void ScrollIntoView(int32_t row, int32_t col);
  /// The centre of a cell in the grid's coordinates (twips).
  float CellX(int32_t col) const;
  float CellY(int32_t row) const;
  int32_t OffsetOfCol(int32_t col) const;
  int32_t OffsetOfRow(int32_t row) const;

  Props p_;
  int32_t pressRow_ = -1;  // the cell of the press in progress
  int32_t pressCol_ = -1;
};

}  // namespace ui
