#include "platform/qt/ControlWidgets.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/Convert.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/GridView.h"
#include "platform/qt/TextFit.h"
#include "platform/ui/Ui.h"

namespace qtui {

void ComboWidget::showPopup() {
  if (BeforePopup && !BeforePopup()) return;
  QComboBox::showPopup();
}

// ------------------------------------------------------------ frames

namespace {

// The platform's frame caption: a few pixels in from the left edge, with a
// gap of the frame's colour on each side where it interrupts the border.
constexpr int kTitleLeft = 6;
constexpr int kTitleGap = 2;

}  // namespace

int FrameWidget::TitleRoom() const { return width() - 2 * (kTitleLeft + kTitleGap); }

QRect FrameWidget::TitleRect() const {
  if (isFlat() || title().isEmpty()) return {};
  QRect text = QFontMetrics(font()).boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::TextShowMnemonic,
                                                  title());
  return QRect(kTitleLeft + kTitleGap, 0, std::min(text.width(), TitleRoom()), text.height());
}

void FrameWidget::paintEvent(QPaintEvent* /*event*/) {
  if (isFlat()) return;
  QPainter p(this);
  // An etched border whose top line runs through the middle of the caption.
  QRect border = rect().adjusted(0, QFontMetrics(font()).height() / 2, -1, -1);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(border.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(border.adjusted(1, 1, 0, 0));
  QRect titleRect = TitleRect();
  if (titleRect.isEmpty()) return;
  p.fillRect(titleRect.adjusted(-kTitleGap, 0, kTitleGap, 0), palette().color(QPalette::Window));
  style()->drawItemText(&p, titleRect,
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

namespace {

// ------------------------------------------------------------ painted controls

class LineWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QPoint from;
  QPoint to;
  QColor color;
  int width = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, width));
    p.drawLine(from, to);
  }
};

class ShapeWidget : public QWidget {
 public:
  using QWidget::QWidget;
  int16_t shape = 0;
  QColor border;
  int width = 1;
  QColor fill;
  bool filled = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape == 2 || shape == 3);
    p.setPen(QPen(border, width));
    p.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
    int inset = (width + 1) / 2;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    if (shape == 1 || shape == 3 || shape == 5) {  // the square kinds: the largest square, centred
      int side = std::min(r.width(), r.height());
      r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (shape) {
      case 2:
      case 3: p.drawEllipse(r); break;
      case 4:
      case 5: p.drawRoundedRect(r, 15, 15, Qt::RelativeSize); break;
      default: p.drawRect(r); break;
    }
  }
};

// ------------------------------------------------------------ model access

const ui::TextControl* AsText(const ui::Control& c) {
  return c.kind() == ui::ControlKind::TextBox || c.kind() == ui::ControlKind::RichTextBox
             ? static_cast<const ui::TextControl*>(&c)
             : nullptr;
}

/// The text, caret and selection of an editable control.
struct Selection {
  std::string text;
  int32_t start = 0;
  int32_t length = 0;
  int32_t caret = 0;  ///< the moving end, start or start + length
  int32_t anchor() const { return caret == start ? start + length : start; }
};

bool SelectionOf(const ui::Control& c, Selection& out) {
  if (const ui::TextControl* t = AsText(c)) {
    out = {t->Text(), t->SelStart(), t->SelLength(), t->Caret()};
    return true;
  }
  if (c.kind() == ui::ControlKind::ComboBox) {
    const auto& combo = static_cast<const ui::ComboBox&>(c);
    out = {combo.Text(), combo.SelStart(), combo.SelLength(), combo.Caret()};
    return true;
  }
  return false;
}

// ------------------------------------------------------------ the form's room

/// Whether the control stands in the form itself, not in a frame.
bool OnTheForm(const ui::Control& c) {
  const ui::Control* container = c.Container();
  return container == nullptr || container->kind() != ui::ControlKind::Frame;
}

/// The menu bar's height on the window `w` stands in; 0 without one.
int MenuHeightOf(const QWidget& w) {
  auto* main = qobject_cast<QMainWindow*>(w.window());
  QWidget* bar = main ? main->menuWidget() : nullptr;
  return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

QSize WindowSizeOf(const ui::Form& form, int menuHeight) {
  QSize size = ClientSize(form.Width(), form.Height(), form.BorderStyle());
  const QSize outer(Pixels(form.Width()), Pixels(form.Height()));
  // A few pixels clear below and beside the furthest control, as far as
  // the form's own size allows.
  constexpr int kClear = 4;
  for (const ui::Control* c : form.controls()) {
    if (!OnTheForm(*c) || !c->Visible()) continue;
    const ui::ControlKind kind = c->kind();
    if (kind == ui::ControlKind::Menu || kind == ui::ControlKind::CommonDialog || kind == ui::ControlKind::Line) {
      continue;
    }
    const int left = Pixels(c->Left()), top = Pixels(c->Top()) + menuHeight;
    // A control the program put beyond the form (out of sight) stays there.
    if (left < 0 || top < menuHeight || left >= outer.width() || top >= outer.height()) continue;
    const int right = left + Pixels(c->Width()) + kClear, bottom = top + Pixels(c->Height()) + kClear;
    size = size.expandedTo(QSize(std::min(right, outer.width()), std::min(bottom, outer.height())));
  }
  return size;
}

QStringList ItemsOf(const ui::ListControl& list) {
  QStringList items;
  for (const std::string& item : list.items()) items << FromModel(item);
  return items;
}

// ------------------------------------------------------------ properties

void ApplyGeometry(ui::Control& c, QWidget& w) {
  if (c.kind() == ui::ControlKind::Line) {
    auto& line = static_cast<ui::Line&>(c);
    auto& lw = static_cast<LineWidget&>(w);
    int x1 = Pixels(line.X1()), y1 = Pixels(line.Y1()), x2 = Pixels(line.X2()), y2 = Pixels(line.Y2());
    int pad = std::max<int>(1, line.BorderWidth());
    int left = std::min(x1, x2) - pad;
    int top = std::min(y1, y2) - pad;
    w.setGeometry(left, top, std::abs(x2 - x1) + 2 * pad + 1, std::abs(y2 - y1) + 2 * pad + 1);
    lw.from = QPoint(x1 - left, y1 - top);
    lw.to = QPoint(x2 - left, y2 - top);
    w.update();
    return;
  }
  QRect placed(Pixels(c.Left()), Pixels(c.Top()), std::max(0, Pixels(c.Width())), std::max(0, Pixels(c.Height())));
  const ui::ControlKind kind = c.kind();
  const bool box = kind == ui::ControlKind::TextBox || kind == ui::ControlKind::ListBox ||
                   kind == ui::ControlKind::FlexGrid || kind == ui::ControlKind::RichTextBox;
  if (box && OnTheForm(c)) {
    // A box that runs past the window's edge ends at it, so that its border
    // and scroll bars stay whole.
    const int menu = MenuHeightOf(w);
    const QSize area = WindowSizeOf(c.form(), menu) - QSize(0, menu);
    if (placed.top() >= 0 && placed.top() < area.height() && placed.bottom() >= area.height()) {
      placed.setBottom(area.height() - 1);
    }
    if (placed.left() >= 0 && placed.left() < area.width() && placed.right() >= area.width()) {
      placed.setRight(area.width() - 1);
    }
  }
  w.setGeometry(placed);
  if (c.kind() == ui::ControlKind::Label && static_cast<ui::Label&>(c).AutoSize()) {
    auto& label = static_cast<QLabel&>(w);
    if (static_cast<ui::Label&>(c).WordWrap()) {
      label.resize(label.width(), label.heightForWidth(label.width()));
    } else {
      label.adjustSize();
    }
  }
}

void ApplyColors(ui::Control& c, QWidget& w) {
  const QPalette system = QApplication::palette(&w);
  QColor back = ToQColor(c.BackColor(), system);
  QColor fore = ToQColor(c.ForeColor(), system);
  QPalette pal = w.palette();
  switch (c.kind()) {
    case ui::ControlKind::Label:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::OptionButton:
    case ui::ControlKind::Frame: {
      pal.setColor(QPalette::Window, back);
      pal.setColor(QPalette::WindowText, fore);
      // Drawn in the container's own colour, the background is left to the
      // container: the style's frame panels then look the same around it.
      ui::Color container = c.Container() ? c.Container()->BackColor() : c.form().BackColor();
      w.setAutoFillBackground(c.BackColor() != container);
      break;
    }
    case ui::ControlKind::TextBox:
    case ui::ControlKind::RichTextBox:
    case ui::ControlKind::ComboBox:
    case ui::ControlKind::ListBox:
      pal.setColor(QPalette::Base, back);
      pal.setColor(QPalette::Text, fore);
      break;
    case ui::ControlKind::CommandButton:
      pal.setColor(QPalette::Button, back);
      pal.setColor(QPalette::ButtonText, fore);
      break;
    case ui::ControlKind::Line: {
      auto& line = static_cast<ui::Line&>(c);
      static_cast<LineWidget&>(w).color = ToQColor(line.BorderColor(), system);
      break;
    }
    case ui::ControlKind::Shape: {
      auto& shape = static_cast<ui::Shape&>(c);
      auto& sw = static_cast<ShapeWidget&>(w);
      sw.border = ToQColor(shape.BorderColor(), system);
      sw.fill = ToQColor(shape.FillColor(), system);
      break;
    }
    default: break;
  }
  w.setPalette(pal);
  w.update();
}

void ApplyCaption(ui::Control& c, QWidget& w) {
  switch (c.kind()) {
    case ui::ControlKind::Label: {
      auto& label = static_cast<ui::Label&>(c);
      static_cast<QLabel&>(w).setText(WithoutAccessKeys(label.Caption()));
      if (label.AutoSize()) ApplyGeometry(c, w);
      break;
    }
    case ui::ControlKind::CommandButton:
      static_cast<QPushButton&>(w).setText(FromModel(static_cast<ui::CommandButton&>(c).Caption()));
      break;
    case ui::ControlKind::CheckBox:
      static_cast<QCheckBox&>(w).setText(FromModel(static_cast<ui::CheckBox&>(c).Caption()));
      break;
    case ui::ControlKind::OptionButton:
      static_cast<QRadioButton&>(w).setText(FromModel(static_cast<ui::OptionButton&>(c).Caption()));
      break;
    case ui::ControlKind::Frame: {
      auto& frame = static_cast<ui::Frame&>(c);
      static_cast<QGroupBox&>(w).setTitle(frame.BorderStyle() == 0 ? QString() : FromModel(frame.Caption()));
      break;
    }
    default: break;
  }
}

void ApplyAppearance(ui::Control& c, QWidget& w) {
  switch (c.kind()) {
    case ui::ControlKind::Label: {
      auto& label = static_cast<ui::Label&>(c);
      auto& ql = static_cast<QLabel&>(w);
      ql.setAlignment(TextAlignment(label.Alignment(), true));
      // A label wraps its caption at its width, unless it sizes itself to
      // one line.
      ql.setWordWrap(!label.AutoSize() || label.WordWrap());
      ql.setFrameStyle(label.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
      break;
    }
    case ui::ControlKind::TextBox: {
      auto& box = static_cast<ui::TextBox&>(c);
      if (auto* e = dynamic_cast<QLineEdit*>(&w)) e->setAlignment(TextAlignment(box.Alignment()));
      if (auto* t = dynamic_cast<QPlainTextEdit*>(&w)) {
        bool horizontal = box.ScrollBars() == 1 || box.ScrollBars() == 3;
        bool vertical = box.ScrollBars() == 2 || box.ScrollBars() == 3;
        t->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal scroll bar the lines wrap at the box's width.
        t->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      }
      break;
    }
    case ui::ControlKind::CommandButton:
      static_cast<QPushButton&>(w).setDefault(static_cast<ui::CommandButton&>(c).Default());
      break;
    case ui::ControlKind::CheckBox:
      w.setLayoutDirection(static_cast<ui::CheckBox&>(c).Alignment() == ui::vbRightJustify ? Qt::RightToLeft
                                                                                           : Qt::LeftToRight);
      break;
    case ui::ControlKind::OptionButton:
      w.setLayoutDirection(static_cast<ui::OptionButton&>(c).Alignment() == ui::vbRightJustify ? Qt::RightToLeft
                                                                                               : Qt::LeftToRight);
      break;
    case ui::ControlKind::Frame:
      static_cast<QGroupBox&>(w).setFlat(static_cast<ui::Frame&>(c).BorderStyle() == 0);
      ApplyCaption(c, w);
      break;
    case ui::ControlKind::Line: {
      auto& lw = static_cast<LineWidget&>(w);
      lw.width = std::max<int>(1, static_cast<ui::Line&>(c).BorderWidth());
      ApplyGeometry(c, w);
      break;
    }
    case ui::ControlKind::Shape: {
      auto& shape = static_cast<ui::Shape&>(c);
      auto& sw = static_cast<ShapeWidget&>(w);
      sw.shape = shape.ShapeKind();
      sw.width = std::max<int>(1, shape.BorderWidth());
      sw.filled = shape.FillStyle() == 0;
      sw.update();
      break;
    }
    default: break;
  }
}

void ApplyText(ui::Control& c, QWidget& w) {
  if (auto* e = dynamic_cast<QLineEdit*>(&w)) {
    QString text = FromModel(static_cast<ui::TextControl&>(c).Text());
    if (e->text() != text) e->setText(text);
  } else if (auto* t = dynamic_cast<QPlainTextEdit*>(&w)) {
    QString text = ToDisplay(static_cast<ui::TextControl&>(c).Text());
    if (t->toPlainText() != text) t->setPlainText(text);
  } else if (auto* combo = dynamic_cast<ComboWidget*>(&w)) {
    auto& model = static_cast<ui::ComboBox&>(c);
    if (combo->isEditable()) {
      QString text = FromModel(model.Text());
      if (combo->currentText() != text) combo->setEditText(text);
    } else if (combo->currentIndex() != model.ListIndex()) {
      combo->setCurrentIndex(model.ListIndex());
    }
  }
  PushSelection(c, w);
}

void ApplyList(ui::Control& c, QWidget& w) {
  auto& list = static_cast<ui::ListControl&>(c);
  QStringList items = ItemsOf(list);
  if (auto* combo = dynamic_cast<ComboWidget*>(&w)) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    if (combo->currentIndex() != list.ListIndex()) combo->setCurrentIndex(list.ListIndex());
    // The text of an editable combo box is its own, whatever the list shows.
    if (combo->isEditable()) ApplyText(c, w);
  } else if (auto* lw = dynamic_cast<QListWidget*>(&w)) {
    QStringList shown;
    for (int i = 0; i < lw->count(); ++i) shown << lw->item(i)->text();
    if (shown != items) {
      lw->clear();
      lw->addItems(items);
    }
    int16_t index = list.ListIndex();
    if (index < 0) {
      lw->clearSelection();
      lw->setCurrentRow(-1);
    } else if (lw->currentRow() != index) {
      lw->setCurrentRow(index);
      lw->scrollToItem(lw->item(index));
    }
  }
}

void ApplyValue(ui::Control& c, QWidget& w) {
  if (c.kind() == ui::ControlKind::CheckBox) {
    int16_t v = static_cast<ui::CheckBox&>(c).Value();
    static_cast<QCheckBox&>(w).setCheckState(v == ui::vbChecked  ? Qt::Checked
                                             : v == ui::vbGrayed ? Qt::PartiallyChecked
                                                                 : Qt::Unchecked);
  } else if (c.kind() == ui::ControlKind::OptionButton) {
    static_cast<QRadioButton&>(w).setChecked(static_cast<ui::OptionButton&>(c).Value());
  }
}

void ApplyLocked(ui::Control& c, QWidget& w) {
  const ui::TextControl* t = AsText(c);
  if (!t) return;
  if (auto* e = dynamic_cast<QLineEdit*>(&w)) e->setReadOnly(t->Locked());
  if (auto* p = dynamic_cast<QPlainTextEdit*>(&w)) p->setReadOnly(t->Locked());
}

/// Where a caption is drawn: the room, the drawText flags, the text as the
/// widget shows it.
struct CaptionSpace {
  QSize room;
  int flags = 0;
  QString text;
};

/// The caption space of a control whose caption must fit; none for the
/// other kinds, for a label that sizes itself to its caption and for a
/// frame without a title.
std::optional<CaptionSpace> CaptionSpaceOf(const ui::Control& c, QWidget& w);

/// The part of the control's width and height that its container does not
/// clip away at the right and at the bottom: a frame clips inside its
/// border line, the form at its window's edge.
QSize ClippedAway(const ui::Control& c, const QWidget& w) {
  QSize room;
  if (OnTheForm(c)) {
    const int menu = MenuHeightOf(w);
    room = WindowSizeOf(c.form(), menu) - QSize(0, menu);
  } else {
    const ui::Control& frame = *c.Container();
    constexpr int kBorderLine = 2;
    room = QSize(Pixels(frame.Width()) - kBorderLine, Pixels(frame.Height()) - kBorderLine);
  }
  const QRect shown = w.geometry() & QRect(QPoint(0, 0), room);
  if (shown.isEmpty()) return {};  // out of sight altogether: nothing to fit
  return QSize(w.geometry().right() - shown.right(), w.geometry().bottom() - shown.bottom());
}

/// The caption space, less what the control's frame or form clips away.
std::optional<CaptionSpace> ShownCaptionSpaceOf(const ui::Control& c, QWidget& w) {
  std::optional<CaptionSpace> space = CaptionSpaceOf(c, w);
  if (!space) return space;
  const QSize cut = ClippedAway(c, w);
  if (cut.width() > 0) space->room.setWidth(std::max(0, space->room.width() - cut.width()));
  if (cut.height() > 0 && space->room.height() != QWIDGETSIZE_MAX) {
    space->room.setHeight(std::max(0, space->room.height() - cut.height()));
  }
  return space;
}

std::optional<CaptionSpace> CaptionSpaceOf(const ui::Control& c, QWidget& w) {
  auto buttonSpace = [&w](QStyle::SubElement contents, int flags, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&w);
    option.text = text;
    if (auto* push = dynamic_cast<QPushButton*>(&w); push && push->isDefault()) {
      option.features |= QStyleOptionButton::DefaultButton;
    }
    return CaptionSpace{w.style()->subElementRect(contents, &option, &w).size(), flags | Qt::TextShowMnemonic, text};
  };
  switch (c.kind()) {
    case ui::ControlKind::Label: {
      const auto& label = static_cast<const ui::Label&>(c);
      if (label.AutoSize() && !label.WordWrap()) return std::nullopt;
      auto& ql = static_cast<QLabel&>(w);
      QSize room = ql.contentsRect().size();
      if (label.AutoSize()) room.setHeight(QWIDGETSIZE_MAX);  // it grows to its wrapped caption
      int flags = static_cast<int>(ql.alignment()) | Qt::TextExpandTabs;
      if (ql.wordWrap()) flags |= Qt::TextWordWrap;
      return CaptionSpace{room, flags, ql.text()};
    }
    case ui::ControlKind::CommandButton:
      // The caption as the program set it: the widget's text may hold the
      // line breaks of an earlier wrap.
      return buttonSpace(QStyle::SE_PushButtonContents, Qt::AlignCenter,
                         FromModel(static_cast<const ui::CommandButton&>(c).Caption()));
    case ui::ControlKind::CheckBox:
      return buttonSpace(QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter,
                         FromModel(static_cast<const ui::CheckBox&>(c).Caption()));
    case ui::ControlKind::OptionButton:
      return buttonSpace(QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter,
                         FromModel(static_cast<const ui::OptionButton&>(c).Caption()));
    case ui::ControlKind::Frame: {
      auto& frame = static_cast<FrameWidget&>(w);
      if (frame.isFlat() || frame.title().isEmpty()) return std::nullopt;
      return CaptionSpace{QSize(frame.TitleRoom(), QWIDGETSIZE_MAX), Qt::TextShowMnemonic, frame.title()};
    }
    default: return std::nullopt;
  }
}

/// A button's, check box's or option button's caption too wide for one line
/// wraps at its blanks when the control is tall enough for the lines, as
/// the platform's did; otherwise it is shown smaller on one line.  Returns
/// the font to show it in, and shows the caption with its line breaks.
QFont FitButtonCaption(QAbstractButton& button, const QFont& font, const CaptionSpace& space) {
  QString shown = space.text;
  QFont fitted = font;
  const int wrapping = space.flags | Qt::TextWordWrap;
  if (!TextFits(font, space.room, space.flags, space.text) && TextFits(font, space.room, wrapping, space.text)) {
    shown = WrappedAtBlanks(font, space.room.width(), space.text);
  } else {
    fitted = FittedFont(font, space.room, space.flags, space.text);
    // Too long for one line even in the smallest size: smaller, on the
    // lines the control has room for.
    const QFont wrapped = FittedFont(font, space.room, wrapping, space.text);
    if (!TextFits(fitted, space.room, space.flags, space.text) && TextFits(wrapped, space.room, wrapping, space.text) &&
        wrapped.pointSizeF() > fitted.pointSizeF()) {
      fitted = wrapped;
      shown = WrappedAtBlanks(wrapped, space.room.width(), space.text);
    }
  }
  if (button.text() != shown) button.setText(shown);
  return fitted;
}

/// A label with a border keeps half an "x" of its own font clear of the
/// border on the side its caption is aligned to, but not above it: a line
/// of the font then fills a box as high as a text box, as it did on the
/// platform.  (QLabel's own indent would take the room above the line too,
/// and measure it in whatever size the caption was last shrunk to.)
void ApplyLabelMargins(ui::Control& c, QLabel& ql, const QFont& font) {
  // The frame's border is itself a contents margin of the widget.
  const int border = ql.frameWidth();
  QMargins margins(border, border, border, border);
  if (border > 0) {
    const int half = QFontMetrics(font).horizontalAdvance(QChar('x')) / 2;
    if (ql.alignment() & Qt::AlignLeft) margins.setLeft(border + half);
    if (ql.alignment() & Qt::AlignRight) margins.setRight(border + half);
  }
  ql.setIndent(0);
  if (ql.contentsMargins() == margins) return;
  ql.setContentsMargins(margins);
  if (static_cast<ui::Label&>(c).AutoSize()) ApplyGeometry(c, ql);
}

/// The control's font, made smaller where its caption would not fit.
void ApplyFont(ui::Control& c, QWidget& w) {
  QFont font = ScreenFont(c.FontName(), c.FontSize(), c.FontBold());
  if (c.kind() == ui::ControlKind::Label) {
    ApplyLabelMargins(c, static_cast<QLabel&>(w), font);
  }
  if (std::optional<CaptionSpace> space = ShownCaptionSpaceOf(c, w)) {
    if (auto* button = dynamic_cast<QAbstractButton*>(&w)) {
      font = FitButtonCaption(*button, font, *space);
    } else {
      font = FittedFont(font, space->room, space->flags, space->text);
    }
  }
  // The drop-down list is a window of its own: it takes the control's font
  // only when told.
  if (auto* combo = dynamic_cast<ComboWidget*>(&w); combo && combo->view()->font() != font) {
    combo->view()->setFont(font);
  }
  if (w.font() == font && w.testAttribute(Qt::WA_SetFont)) return;
  w.setFont(font);
  // A label that grows to its wrapped caption grows to it in this size.
  if (c.kind() == ui::ControlKind::Label && static_cast<ui::Label&>(c).AutoSize()) ApplyGeometry(c, w);
}

void ApplyGrid(ui::Control& c, QWidget& w, ui::Property property) {
  auto* view = dynamic_cast<GridView*>(&w);
  if (!view) return;
  if (property == ui::Property::Redraw) {
    view->setUpdatesEnabled(static_cast<ui::FlexGrid&>(c).Redraw());
    if (view->updatesEnabled()) view->Sync();
    return;
  }
  if (property == ui::Property::CellText || property == ui::Property::CellFormat) {
    view->viewport()->update();
    return;
  }
  view->Sync();
}

}  // namespace

QSize FormWindowSize(const ui::Form& form, int menuHeight) { return WindowSizeOf(form, menuHeight); }

// ------------------------------------------------------------ the interface

QString WidgetName(const ui::Control& control) {
  QString name = FromModel(control.Name());
  if (control.Index() >= 0) name += QStringLiteral("(%1)").arg(control.Index());
  return name;
}

bool IsGraphical(const ui::Control& control) {
  return control.kind() == ui::ControlKind::Label || control.kind() == ui::ControlKind::Line ||
         control.kind() == ui::ControlKind::Shape;
}

QWidget* CreateControlWidget(ui::Control& control, QWidget* parent) {
  QWidget* w = nullptr;
  switch (control.kind()) {
    case ui::ControlKind::Label: w = new QLabel(parent); break;
    case ui::ControlKind::TextBox:
      if (static_cast<ui::TextBox&>(control).MultiLine()) {
        w = new QPlainTextEdit(parent);
      } else {
        w = new QLineEdit(parent);
      }
      break;
    case ui::ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      w = button;
      break;
    }
    case ui::ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      box->setTristate(true);
      w = box;
      break;
    }
    case ui::ControlKind::OptionButton: {
      // The model groups the option buttons; Qt must not clear them itself.
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);
      w = option;
      break;
    }
    case ui::ControlKind::Frame: w = new FrameWidget(parent); break;
    case ui::ControlKind::ComboBox: {
      auto* combo = new ComboWidget(parent);
      combo->setEditable(static_cast<ui::ComboBox&>(control).Style() != ui::vbComboDropdownList);
      combo->setInsertPolicy(QComboBox::NoInsert);
      if (combo->isEditable()) {
        combo->setCompleter(nullptr);
        combo->lineEdit()->setFocusPolicy(Qt::NoFocus);
      }
      w = combo;
      break;
    }
    case ui::ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      w = list;
      break;
    }
    case ui::ControlKind::Line:
    case ui::ControlKind::Shape:
      w = control.kind() == ui::ControlKind::Line ? static_cast<QWidget*>(new LineWidget(parent))
                                                  : static_cast<QWidget*>(new ShapeWidget(parent));
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      break;
    case ui::ControlKind::FlexGrid: w = new GridView(static_cast<ui::FlexGrid&>(control), parent); break;
    case ui::ControlKind::RichTextBox: {
      auto* text = new QPlainTextEdit(parent);
      text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      w = text;
      break;
    }
    case ui::ControlKind::Menu:
    case ui::ControlKind::CommonDialog: return nullptr;
  }
  w->setObjectName(WidgetName(control));
  w->setAccessibleName(WidgetName(control));
  w->setFocusPolicy(Qt::NoFocus);
  for (ui::Property p : {ui::Property::Font, ui::Property::Colors, ui::Property::Appearance, ui::Property::List,
                         ui::Property::Caption, ui::Property::Text, ui::Property::Value, ui::Property::Locked,
                         ui::Property::Geometry, ui::Property::Enabled, ui::Property::Visible,
                         ui::Property::GridLayout}) {
    UpdateControlWidget(control, *w, p);
  }
  return w;
}

void UpdateControlWidget(ui::Control& control, QWidget& widget, ui::Property property) {
  switch (property) {
    case ui::Property::Caption:
      ApplyCaption(control, widget);
      ApplyFont(control, widget);  // the new caption may need another size
      break;
    case ui::Property::Text:
      if (AsText(control) || control.kind() == ui::ControlKind::ComboBox) ApplyText(control, widget);
      break;
    case ui::Property::Enabled: widget.setEnabled(control.Enabled()); break;
    case ui::Property::Visible: widget.setVisible(control.Visible()); break;
    case ui::Property::Geometry:
      ApplyGeometry(control, widget);
      ApplyFont(control, widget);
      break;
    case ui::Property::Font:
      ApplyFont(control, widget);
      if (control.kind() == ui::ControlKind::FlexGrid) ApplyGrid(control, widget, property);
      break;
    case ui::Property::Colors:
      ApplyColors(control, widget);
      if (control.kind() == ui::ControlKind::FlexGrid) ApplyGrid(control, widget, property);
      break;
    case ui::Property::Appearance:
      ApplyAppearance(control, widget);
      ApplyFont(control, widget);
      break;
    case ui::Property::Value: ApplyValue(control, widget); break;
    case ui::Property::List:
    case ui::Property::ListIndex:
      if (control.kind() == ui::ControlKind::ComboBox || control.kind() == ui::ControlKind::ListBox) {
        ApplyList(control, widget);
      }
      break;
    case ui::Property::Selection: PushSelection(control, widget); break;
    case ui::Property::Locked: ApplyLocked(control, widget); break;
    case ui::Property::GridLayout:
    case ui::Property::CellText:
    case ui::Property::CellFormat:
    case ui::Property::CurrentCell:
    case ui::Property::Scroll:
    case ui::Property::Redraw: ApplyGrid(control, widget, property); break;
    case ui::Property::Refresh: widget.repaint(); break;
    case ui::Property::TabOrder:
    case ui::Property::Checked: break;
  }
}

void PushSelection(ui::Control& control, QWidget& widget) {
  Selection s;
  if (!SelectionOf(control, s)) return;
  QLineEdit* edit = dynamic_cast<QLineEdit*>(&widget);
  if (auto* combo = dynamic_cast<ComboWidget*>(&widget)) edit = combo->lineEdit();
  if (edit) {
    const LineSelection shown = LineSelectionOf(*edit);
    if (shown.anchor == s.anchor() && shown.caret == s.caret) return;
    // A negative length selects backwards: the caret ends at the start.
    if (s.length > 0) {
      edit->setSelection(s.anchor(), s.caret - s.anchor());
    } else {
      edit->setCursorPosition(s.caret);
    }
    return;
  }
  if (auto* text = dynamic_cast<QPlainTextEdit*>(&widget)) {
    // A typed key changes the model's caret before its text: a caret of the
    // new text waits for that text, which brings the caret with it.
    if (text->toPlainText() != ToDisplay(s.text)) return;
    const int anchor = DisplayPos(s.text, s.anchor());
    const int caret = DisplayPos(s.text, s.caret);
    QTextCursor cursor = text->textCursor();
    if (cursor.anchor() == anchor && cursor.position() == caret) return;
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
  }
}

LineSelection LineSelectionOf(const QLineEdit& edit) {
  const int caret = edit.cursorPosition();
  if (!edit.hasSelectedText()) return {caret, caret};
  const int start = edit.selectionStart();
  const int end = edit.selectionEnd();
  return {caret == start ? end : start, caret};
}

}  // namespace qtui
