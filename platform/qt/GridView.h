// The grid control on the screen: a view that paints the model's cells as
// they are now (no copy of them), fixed rows and columns that do not
// scroll, the scrolling area from TopRow and LeftCol, column widths and row
// heights, alignments, cell colours, the selection and the current cell.
// Headings (the fixed rows) wrap at blanks inside their row's height.
//
// The view reads the grid while it paints; the window that owns it calls
// Detach before the grid's form unloads, after which it paints nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QAbstractScrollArea>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/ui/FlexGrid.h"

namespace qtui {

class GridView : public QAbstractScrollArea {
 public:
  GridView(ui::FlexGrid& grid, QWidget* parent);

  /// The grid is going away: nothing is read or painted from now on.
  void Detach();
  /// Scroll bars and painting in step with the grid's layout, scrolling
  /// and cells.
  void Sync();

  /// The cell under a point of the viewport.  With `nearest`, a point past
  /// the cells gives the nearest cell shown.  False when there is none.
  bool CellAt(QPoint point, bool nearest, int32_t& row, int32_t& col) const;
  /// A cell's rectangle in the viewport; empty when it is not shown.
  QRect CellRect(int32_t row, int32_t col) const;

  /// A cell's text as the view draws it: the font, the drawText flags and
  /// the text.  Cells of the fixed rows (the headings) wrap at blanks.
  struct CellText {
    QFont font;
    int flags = 0;
    QString text;
  };
  /// The text of a cell shown now (see CellRect).
  CellText TextOf(int32_t row, int32_t col) const;
  /// Where a cell's text is drawn inside the cell's rectangle.
  static QRect TextRect(const QRect& cell);

  /// The person moved a scroll bar: the first scrolling row and column it
  /// asks for.  The grid's own TopRow and LeftCol follow through the model.
  std::function<void(int32_t topRow, int32_t leftCol)> Scrolled;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  /// Scrolling is painting from another TopRow or LeftCol: nothing moves.
  void scrollContentsBy(int, int) override {}

 private:
  /// A row or column shown: its number, where it starts and its size, in
  /// pixels of the viewport.
  struct Span {
    int32_t index;
    int start;
    int size;
  };
  std::vector<Span> ShownRows() const;
  std::vector<Span> ShownCols() const;
  bool Attached() const;
  CellText TextOf(int32_t row, int32_t col, const QRect& cell) const;

  ui::FlexGrid* grid_;
  bool syncing_ = false;  // the scroll bars are being set from the grid
};

}  // namespace qtui
