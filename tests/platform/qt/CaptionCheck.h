// What a person sees of the captions on a window: each button, check box,
// option button, label and frame title that the style cannot draw whole in
// the room its control gives it and its frame or window shows of it, each
// grid heading cut in its cell, each two captions drawn over one another,
// and each control that lies partly outside its window's client area or
// its frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/GridView.h"

namespace qt_test {

/// The part of `room` (in `widget`'s pixels) that its container shows:
/// a frame and the window's client area clip their controls.
inline QRect ShownPart(const QWidget& widget, const QRect& room) {
  const QWidget* parent = widget.parentWidget();
  if (!parent) return room;
  return (room.translated(widget.pos()) & parent->rect()).translated(-widget.pos());
}

/// Whether `text` drawn with `flags` in `font` lies inside `room` and,
/// unless wholly out of sight, inside what `widget`'s container shows of
/// it.
inline bool DrawnWhole(const QWidget& widget, const QFont& font, const QRect& room, int flags, const QString& text) {
  if (text.isEmpty()) return true;
  QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
  // A caption wholly out of sight (a control placed beyond its container on
  // purpose) is not cut.
  const QRect shown = ShownPart(widget, needed);
  return needed.width() <= room.width() && needed.height() <= room.height() && (shown.isEmpty() || shown == needed);
}

/// The room a button-like widget's style draws its caption in.
inline QRect CaptionRoom(QWidget& widget, QStyle::SubElement contents, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = text;
  if (auto* push = qobject_cast<QPushButton*>(&widget); push && push->isDefault()) {
    option.features |= QStyleOptionButton::DefaultButton;
  }
  return widget.style()->subElementRect(contents, &option, &widget);
}

/// Whether `widget`'s caption drawn in `font` would be whole in the room
/// its style gives it and what its container shows of it; true for a
/// widget without one.
inline bool CaptionWhole(QWidget& w, const QFont& font) {
  if (auto* push = qobject_cast<QPushButton*>(&w)) {
    return DrawnWhole(w, font, CaptionRoom(w, QStyle::SE_PushButtonContents, push->text()),
                      Qt::AlignCenter | Qt::TextShowMnemonic, push->text());
  }
  if (auto* box = qobject_cast<QCheckBox*>(&w)) {
    return DrawnWhole(w, font, CaptionRoom(w, QStyle::SE_CheckBoxContents, box->text()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text());
  }
  if (auto* option = qobject_cast<QRadioButton*>(&w)) {
    return DrawnWhole(w, font, CaptionRoom(w, QStyle::SE_RadioButtonContents, option->text()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option->text());
  }
  if (auto* label = qobject_cast<QLabel*>(&w)) {
    int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return DrawnWhole(w, font, label->contentsRect(), flags, label->text());
  }
  if (auto* frame = dynamic_cast<qtui::FrameWidget*>(&w)) {
    QRect title = frame->TitleRect();
    return title.isEmpty() || (title.right() < frame->width() &&
                               DrawnWhole(w, font, title, Qt::TextShowMnemonic, frame->title()));
  }
  return true;
}

/// The caption `widget` shows, empty for one without.
inline QString CaptionText(const QWidget& w) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
  if (auto* frame = dynamic_cast<const qtui::FrameWidget*>(&w)) return frame->title();
  return {};
}

/// "NAME: CAPTION" for each caption of `window` (shown or not; with
/// `shownOnly`, only those not hidden on it) that would be cut.
inline std::vector<std::string> CutCaptions(QWidget& window, bool shownOnly = false) {
  std::vector<std::string> cut;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (shownOnly && !w->isVisibleTo(&window)) continue;
    if (!CaptionWhole(*w, w->font())) cut.push_back((w->objectName() + ": " + CaptionText(*w)).toStdString());
  }
  return cut;
}

/// Where `widget` draws its caption, in `window`'s pixels, as far as its
/// container shows it; empty for a widget without one.
inline QRect DrawnCaption(QWidget& window, QWidget& widget) {
  QRect room;
  int flags = Qt::TextShowMnemonic;
  QString text;
  if (auto* push = qobject_cast<QPushButton*>(&widget)) {
    text = push->text();
    room = CaptionRoom(widget, QStyle::SE_PushButtonContents, text);
    flags |= Qt::AlignCenter;
  } else if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
    text = box->text();
    room = CaptionRoom(widget, QStyle::SE_CheckBoxContents, text);
    flags |= Qt::AlignLeft | Qt::AlignVCenter;
  } else if (auto* option = qobject_cast<QRadioButton*>(&widget)) {
    text = option->text();
    room = CaptionRoom(widget, QStyle::SE_RadioButtonContents, text);
    flags |= Qt::AlignLeft | Qt::AlignVCenter;
  } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
    text = label->text();
    room = label->contentsRect();
    flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  } else if (auto* frame = dynamic_cast<qtui::FrameWidget*>(&widget)) {
    QRect title = frame->TitleRect();
    return title.isEmpty() ? QRect() : ShownPart(widget, title).translated(widget.mapTo(&window, QPoint(0, 0)));
  }
  if (text.trimmed().isEmpty()) return {};
  const QRect drawn = QFontMetrics(widget.font()).boundingRect(room, flags, text) & room;
  return ShownPart(widget, drawn).translated(widget.mapTo(&window, QPoint(0, 0)));
}

/// "NAME over NAME" for each two captions of `window`, both not hidden on
/// it, that are drawn over one another.
inline std::vector<std::string> OverlappingCaptions(QWidget& window) {
  std::vector<std::pair<QWidget*, QRect>> drawn;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->accessibleName().isEmpty()) continue;
    if (QRect at = DrawnCaption(window, *w); !at.isEmpty()) drawn.emplace_back(w, at);
  }
  std::vector<std::string> over;
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      if (!drawn[i].second.intersects(drawn[j].second)) continue;
      over.push_back((drawn[i].first->objectName() + " over " + drawn[j].first->objectName()).toStdString());
    }
  }
  return over;
}

/// "NAME under NAME" for each caption of `window` not hidden on it that a
/// text box, list, combo box or grid shown on it covers.
inline std::vector<std::string> CaptionsUnderBoxes(QWidget& window) {
  std::vector<QWidget*> boxes;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->accessibleName().isEmpty()) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QListWidget*>(w) || dynamic_cast<qtui::GridView*>(w)) {
      boxes.push_back(w);
    }
  }
  std::vector<std::string> under;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window) || w->accessibleName().isEmpty()) continue;
    const QRect caption = DrawnCaption(window, *w);
    if (caption.isEmpty()) continue;
    for (QWidget* box : boxes) {
      if (box == w || box->isAncestorOf(w) || w->isAncestorOf(box)) continue;
      if (QRect(box->mapTo(&window, QPoint(0, 0)), box->size()).intersects(caption))
        under.push_back((w->objectName() + " under " + box->objectName()).toStdString());
    }
  }
  return under;
}

/// "NAME" of each control of `window` not hidden on it that lies partly
/// outside what its container shows: the client area for a control on the
/// window, the inside of its frame for one in a frame.  A control placed
/// wholly outside (out of sight on purpose) is not one, nor a label without
/// a border (its caption is what a person sees of it).
inline std::vector<std::string> OutOfPlace(QWidget& window) {
  std::vector<std::string> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                         qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                         dynamic_cast<qtui::GridView*>(w) || dynamic_cast<qtui::FrameWidget*>(w);
    if (!control || w->accessibleName().isEmpty() || !w->isVisibleTo(&window) || !w->parentWidget()) continue;
    // A label without a border shows only its caption, which CutCaptions
    // measures against what clips it.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->frameWidth() == 0) continue;
    if (w->parentWidget() != &window && !w->parentWidget()->accessibleName().isEmpty() &&
        !dynamic_cast<qtui::FrameWidget*>(w->parentWidget())) {
      continue;  // a part of another control's widget
    }
    const QRect room = w->parentWidget()->rect();
    const QRect placed = w->geometry();
    if (placed.intersects(room) && !room.contains(placed)) out.push_back(w->objectName().toStdString());
  }
  return out;
}

/// "ROW,COL: TEXT" for each heading (a cell of the fixed rows) of `grid`
/// shown now that is not drawn whole in its cell.
inline std::vector<std::string> CutHeadings(const qtui::GridView& grid, int32_t fixedRows, int32_t cols) {
  std::vector<std::string> cut;
  for (int32_t row = 0; row < fixedRows; ++row) {
    for (int32_t col = 0; col < cols; ++col) {
      QRect cell = grid.CellRect(row, col);
      if (cell.isEmpty()) continue;
      qtui::GridView::CellText shown = grid.TextOf(row, col);
      QRect room = qtui::GridView::TextRect(cell);
      QRect needed = QFontMetrics(shown.font).boundingRect(room, shown.flags, shown.text);
      if (shown.text.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height())) continue;
      cut.push_back(std::to_string(row) + "," + std::to_string(col) + ": " + shown.text.toStdString());
    }
  }
  return cut;
}

}  // namespace qt_test
