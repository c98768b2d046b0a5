/*
 * Shows a grid model in a scrolling viewport and maps points back to its cells. The view holds no
 * cell data: painting, hit testing and cell rectangles each lay out the visible rows and columns
 * afresh from the model, through the same two functions, so they agree on where a cell lies.
 * Scrolling runs both ways: Sync copies the model's top row and left column into the scroll bars,
 * and a bar the person moves reports through the Scrolled callback. Sync has to run after a model
 * change for the bars and the picture to follow.
 */
#include "platform/qt/GridView.h"

#include <algorithm>

#include <QPainter>
#include <QScrollBar>

#include "platform/qt/Convert.h"
#include "platform/qt/TextFit.h"
#include "platform/ui/Form.h"

namespace qtui {

namespace {

// The grid's own colours: the area past the last cell, and the lines
// between scrolling and fixed cells.
const QColor kBackColorBkg(128, 128, 128);
const QColor kGridColor(192, 192, 192);
const QColor kGridColorFixed(0, 0, 0);

}  // namespace

// Each bar passes its own new value and takes the other axis from the model. Changes made while
// syncing_ is set came from the model and are not reported back to it.
GridView::GridView(ui::FlexGrid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(&grid) {
  setFrameShape(QFrame::StyledPanel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!syncing_ && Attached() && Scrolled) Scrolled(value, grid_->LeftCol());
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!syncing_ && Attached() && Scrolled) Scrolled(grid_->TopRow(), value);
  });
}

// The widget may outlive its control; once the pointer is cleared, painting stops after the
// background and hit tests find nothing.
void GridView::Detach() {
  grid_ = nullptr;
  Scrolled = nullptr;
}

// A grid whose form is not loaded counts as detached too, although the pointer is still set.
bool GridView::Attached() const { return grid_ && grid_->form().Loaded(); }

namespace {

/// The fixed rows (or columns), then the scrolling ones from `first`, as
/// far as `room` pixels reach.
template <typename Span, typename Size>
std::vector<Span> Shown(int room, int32_t count, int32_t fixed, int32_t first, Size size) {
  // With 100 pixels of room, rows of 20, one fixed row and first = 5, this gives rows 0, 5, 6, 7,
  // 8 at 0, 20, 40, 60, 80. The last span may reach past the room, and spans of size zero are
  // kept.
  std::vector<Span> out;
  fixed = std::min(fixed, count);
  int at = 0;
  auto add = [&](int32_t i) {
    int extent = Pixels(size(i));
    out.push_back({i, at, extent});
    at += extent;
  };
  for (int32_t i = 0; i < fixed && at < room; ++i) add(i);
  // Starting no lower than `fixed` keeps a fixed row from being listed twice.
  for (int32_t i = std::max(first, fixed); i < count && at < room; ++i) add(i);
  return out;
}

}  // namespace

// Reads the grid without a check, so callers test Attached first.
std::vector<GridView::Span> GridView::ShownRows() const {
  return Shown<Span>(viewport()->height(), grid_->Rows(), grid_->FixedRows(), grid_->TopRow(),
                     [this](int32_t r) { return grid_->RowHeight(r); });
}

std::vector<GridView::Span> GridView::ShownCols() const {
  return Shown<Span>(viewport()->width(), grid_->Cols(), grid_->FixedCols(), grid_->LeftCol(),
                     [this](int32_t c) { return grid_->ColWidth(c); });
}

namespace {

/// The first scrolling index that still fills the room when scrolled to
/// the end: the scroll bar's maximum.
int32_t LastStart(int32_t first, int32_t count, int room, const std::function<int(int32_t)>& size) {
  // Adds sizes from the end backwards. With 10 rows of 20 pixels and 65 of room, rows 9, 8 and 7
  // take 60 and row 6 overflows, so the result is 7. A last row taller than the room is still
  // returned itself; if everything fits, the result is `first` and there is nothing to scroll.
  int used = 0;
  for (int32_t i = count - 1; i >= first; --i) {
    used += size(i);
    if (used > room) return std::min(i + 1, count - 1);
  }
  return first;
}

}  // namespace

void GridView::Sync() {
  if (!Attached()) return;
  // setRange and setValue can emit valueChanged, which would otherwise go back to the model as the
  // person's scrolling.
  syncing_ = true;
  const int32_t rows = grid_->Rows();
  const int32_t cols = grid_->Cols();
  // When all rows are fixed, the last one stands in: 3 rows, all fixed, give 2.
  const int32_t firstRow = std::min(grid_->FixedRows(), rows - 1);
  const int32_t firstCol = std::min(grid_->FixedCols(), cols - 1);
  int fixedHeight = 0;
  for (int32_t r = 0; r < std::min(grid_->FixedRows(), rows); ++r) fixedHeight += Pixels(grid_->RowHeight(r));
  int fixedWidth = 0;
  for (int32_t c = 0; c < std::min(grid_->FixedCols(), cols); ++c) fixedWidth += Pixels(grid_->ColWidth(c));
  int32_t lastTop = LastStart(firstRow, rows, viewport()->height() - fixedHeight,
                              [this](int32_t r) { return Pixels(grid_->RowHeight(r)); });
  int32_t lastLeft = LastStart(firstCol, cols, viewport()->width() - fixedWidth,
                               [this](int32_t c) { return Pixels(grid_->ColWidth(c)); });
  QScrollBar* v = verticalScrollBar();
  // The model's top row may lie beyond the last full page; without widening the range, setValue
  // would clamp it and the bar would disagree with the grid.
  v->setRange(firstRow, std::max(lastTop, grid_->TopRow()));
  // Five rows shown with one fixed make a page of 4. In a small viewport the fixed rows can
  // outnumber those shown, hence the minimum of 1.
  v->setPageStep(std::max(1, static_cast<int>(ShownRows().size()) - static_cast<int>(grid_->FixedRows())));
  v->setValue(grid_->TopRow());
  QScrollBar* h = horizontalScrollBar();
  h->setRange(firstCol, std::max(lastLeft, grid_->LeftCol()));
  h->setPageStep(std::max(1, static_cast<int>(ShownCols().size()) - static_cast<int>(grid_->FixedCols())));
  h->setValue(grid_->LeftCol());
  syncing_ = false;
  viewport()->update();
}

// The bars' ranges and page steps depend on the viewport's size.
void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Sync();
}

// Use `row` and `col` only on true: the row may already be set when the column is not found.
bool GridView::CellAt(QPoint point, bool nearest, int32_t& row, int32_t& col) const {
  if (!Attached()) return false;
  std::vector<Span> rows = ShownRows();
  std::vector<Span> cols = ShownCols();
  auto find = [nearest](const std::vector<Span>& spans, int at, int32_t& index) {
    for (const Span& s : spans) {
      if (s.size > 0 && at >= s.start && at < s.start + s.size) {
        index = s.index;
        return true;
      }
    }
    if (!nearest || spans.empty()) return false;
    // A point before the first span takes the first one, which is a fixed row or column if there
    // are any; a point beyond takes the last one shown.
    index = at < spans.front().start ? spans.front().index : spans.back().index;
    return true;
  };
  return find(rows, point.y(), row) && find(cols, point.x(), col);
}

// In viewport pixels; empty for a cell scrolled out of view, and possibly reaching past the
// viewport's edge.
QRect GridView::CellRect(int32_t row, int32_t col) const {
  if (!Attached()) return {};
  QRect rect;
  for (const Span& r : ShownRows()) {
    if (r.index != row) continue;
    for (const Span& c : ShownCols()) {
      if (c.index == col) rect = QRect(c.start, r.start, c.size, r.size);
    }
  }
  return rect;
}

QRect GridView::TextRect(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }

GridView::CellText GridView::TextOf(int32_t row, int32_t col, const QRect& cell) const {
  CellText shown;
  shown.font = font();
  if (!Attached()) return shown;
  const std::string text = grid_->TextMatrix(row, col);
  shown.text = FromModel(text);
  shown.flags = static_cast<int>(CellAlignment(grid_->AlignmentAt(row, col), text));
  // Only fixed rows wrap; a fixed column's cell in a scrolling row stays on one line.
  if (row >= grid_->FixedRows()) {
    // One line a cell, its row's lines on one baseline: in a row taller than
    // the text the top and bottom alignments would set figures off-line.
    shown.flags = (shown.flags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine;
    return shown;
  }
  // A heading that does not fit its cell on one line wraps at blanks
  // within the row's height, in a smaller size where even that is too
  // little, rather than being cut.
  shown.flags |= Qt::TextWordWrap;
  shown.font = FittedFont(shown.font, TextRect(cell).size(), shown.flags, shown.text);
  return shown;
}

// A cell out of view gets an empty rectangle, which affects only headings, as other cells ignore
// the size.
GridView::CellText GridView::TextOf(int32_t row, int32_t col) const { return TextOf(row, col, CellRect(row, col)); }

void GridView::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), kBackColorBkg);
  if (!Attached()) return;
  const QPalette& pal = palette();
  const int32_t fixedRows = grid_->FixedRows();
  const int32_t fixedCols = grid_->FixedCols();
  const int32_t row = grid_->Row();
  const int32_t col = grid_->Col();
  // The selection may extend either way from the current cell: Row 5 with RowSel 2 gives 2 to 5.
  const int32_t top = std::min(row, grid_->RowSel());
  const int32_t bottom = std::max(row, grid_->RowSel());
  const int32_t left = std::min(col, grid_->ColSel());
  const int32_t right = std::max(col, grid_->ColSel());
  const bool range = top != bottom || left != right;
  const std::vector<Span> cols = ShownCols();
  for (const Span& r : ShownRows()) {
    // A row of no height would still draw its lines, over its neighbour's last pixels.
    if (r.size <= 0) continue;
    for (const Span& c : cols) {
      if (c.size <= 0) continue;
      QRect cell(c.start, r.start, c.size, r.size);
      bool fixed = r.index < fixedRows || c.index < fixedCols;
      bool current = r.index == row && c.index == col;
      // The current cell keeps its own colours within a range, and a single selected cell is not
      // highlighted at all.
      bool selected = range && !fixed && !current && r.index >= top && r.index <= bottom &&
                      c.index >= left && c.index <= right;
      QColor back = selected ? pal.color(QPalette::Highlight) : ToQColor(grid_->BackColorAt(r.index, c.index), pal);
      QColor fore = selected ? pal.color(QPalette::HighlightedText)
                             : ToQColor(grid_->ForeColorAt(r.index, c.index), pal);
      p.fillRect(cell, back);
      std::string text = grid_->TextMatrix(r.index, c.index);
      if (!text.empty()) {
        CellText shown = TextOf(r.index, c.index, cell);
        p.setPen(fore);
        p.setFont(shown.font);
        p.drawText(TextRect(cell), shown.flags, shown.text);
      }
      p.setPen(fixed ? kGridColorFixed : kGridColor);
      // The lines take the cell's own last pixel column and row, after the text, so neither the
      // fill nor the text covers them.
      p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
      p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
      if (current && !fixed && grid_->HasFocus()) {
        QPen dotted(pal.color(QPalette::Text));
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        // drawRect's outline reaches one pixel beyond the rectangle's width: in a cell covering
        // pixels 0 to 59 it runs from 1 to 58, clear of the grid line at 59.
        p.drawRect(cell.adjusted(1, 1, -2, -2));
      }
    }
  }
}

}  // namespace qtui
