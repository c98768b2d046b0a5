#include "platform/qt/FormWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Convert.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/Ui.h"

namespace qtui {

/// Hands every event of the window's widgets to the window while it exists.
class InputFilter : public QObject {
 public:
  explicit InputFilter(QObject* parent) : QObject(parent) {}
  FormWindow* owner = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return owner ? owner->Input(watched, event) : false;
  }
};

namespace {

// ------------------------------------------------------------ editable texts

bool IsTextKind(const ui::Control& c) {
  return c.kind() == ui::ControlKind::TextBox || c.kind() == ui::ControlKind::RichTextBox ||
         (c.kind() == ui::ControlKind::ComboBox &&
          static_cast<const ui::ComboBox&>(c).Style() != ui::vbComboDropdownList);
}

bool IsMultiLine(const ui::Control& c) {
  return c.kind() == ui::ControlKind::RichTextBox ||
         (c.kind() == ui::ControlKind::TextBox && static_cast<const ui::TextBox&>(c).MultiLine());
}

struct EditState {
  std::string text;
  int32_t start = 0;
  int32_t length = 0;
  int32_t caret = 0;  ///< the moving end, start or start + length
  int32_t anchor() const { return caret == start ? start + length : start; }
};

EditState StateOf(const ui::Control& c) {
  if (c.kind() == ui::ControlKind::ComboBox) {
    const auto& combo = static_cast<const ui::ComboBox&>(c);
    return {combo.Text(), combo.SelStart(), combo.SelLength(), combo.Caret()};
  }
  const auto& text = static_cast<const ui::TextControl&>(c);
  return {text.Text(), text.SelStart(), text.SelLength(), text.Caret()};
}

void SelectText(ui::Control& c, int32_t anchor, int32_t caret) {
  if (c.kind() == ui::ControlKind::ComboBox) {
    static_cast<ui::ComboBox&>(c).UserSelectText(anchor, caret);
  } else {
    static_cast<ui::TextControl&>(c).UserSelectText(anchor, caret);
  }
}

void SetSelection(ui::Control& c, int32_t start, int32_t length) {
  if (c.kind() == ui::ControlKind::ComboBox) {
    auto& combo = static_cast<ui::ComboBox&>(c);
    combo.SetSelStart(start);
    combo.SetSelLength(length);
    return;
  }
  auto& text = static_cast<ui::TextControl&>(c);
  text.SetSelStart(start);
  text.SetSelLength(length);
}

ui::UserResult UserEditText(ui::Control& c, const std::string& text) {
  if (c.kind() == ui::ControlKind::ComboBox) return static_cast<ui::ComboBox&>(c).UserEdit(text);
  return static_cast<ui::TextControl&>(c).UserEdit(text);
}

/// A press, release or the second press of a double click, as the model
/// takes them on any control.
void PlainMouse(ui::Control& c, QEvent::Type type, int16_t button, int16_t shift, float x, float y) {
  if (type == QEvent::MouseButtonPress) {
    c.UserMouseDown(button, shift, x, y);
  } else if (type == QEvent::MouseButtonRelease) {
    c.UserMouseUp(button, shift, x, y);
  } else {
    c.UserDblPress(button, shift, x, y);
  }
}

/// How a key moves the focus: Tab and Shift+Tab as themselves, any other
/// key (Enter on a button, an access key) as a shortcut.
Qt::FocusReason KeyReason(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backtab) return Qt::BacktabFocusReason;
  if (event.key() == Qt::Key_Tab) {
    return (event.modifiers() & Qt::ShiftModifier) != 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason;
  }
  return Qt::ShortcutFocusReason;
}

int32_t MaxTyped(const ui::Control& c) {
  return c.kind() == ui::ControlKind::TextBox ? static_cast<const ui::TextBox&>(c).MaxLength() : 0;
}

/// The screen's available area in Qt's pixels, where a window's frame may
/// lie.  At a scale that is not whole, Qt's pixels and the window
/// manager's borders round to the screen's own: the area keeps two of
/// Qt's pixels clear at its right and bottom, so that a window as large
/// as it still ends on the screen.
QRect AvailableArea(const QScreen* screen) {
  if (!screen) return {};
  QRect area = screen->availableGeometry();
  const qreal ratio = screen->devicePixelRatio();
  if (ratio != std::floor(ratio)) area.adjust(0, 0, -2, -2);
  return area;
}

}  // namespace

// ------------------------------------------------------------ building

FormWindow::FormWindow(QtHost& host, ui::Form& form)
    : host_(host), form_(form), alive_(std::make_shared<bool>(true)) {
  bool hasMenus = std::any_of(form.controls().begin(), form.controls().end(),
                              [](const ui::Control* c) { return c->kind() == ui::ControlKind::Menu; });
  // The form's controls stand on a client widget in a scroll area that
  // shows no scroll bars while the window holds the whole form: a form
  // larger than the screen scrolls in a window that fits it.
  auto* scroll = new QScrollArea;
  scroll_ = scroll;
  scroll->setFrameShape(QFrame::NoFrame);
  // The focus is the model's: a click on the background, or on a control
  // that takes none (a label, a frame), leaves it where it was.  Qt would
  // give it to the nearest widget above the click that takes clicks, the
  // scroll area, and the keys would go nowhere.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  client_ = new QWidget;
  scroll->setWidget(client_);
  if (hasMenus) {
    auto* main = new QMainWindow;
    main->setCentralWidget(scroll);
    menuBar_ = main->menuBar();
    window_ = main;
  } else {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
  }
  window_->setObjectName(FromModel(form.Name()));
  window_->setAccessibleName(FromModel(form.Name()));
  filter_ = new InputFilter(window_);
  filter_->owner = this;
  window_->installEventFilter(filter_);
  client_->installEventFilter(filter_);
  scroll_->viewport()->installEventFilter(filter_);
  client_->setAutoFillBackground(true);
  window_->setWindowTitle(FromModel(form.Caption()));
  ApplyWindowFlags();
  ApplyColors();
  ApplyGeometry();
  Build();
  // The menu bar takes its height from the menus it holds now.
  if (menuBar_) {
    ApplyGeometry();
    RefitOnTheForm();
  }
}

FormWindow::~FormWindow() {
  *alive_ = false;
  if (!window_) return;  // deleted with its widgets and filter already
  filter_->owner = nullptr;
  // Widgets that read the model while they paint or open must stop now:
  // the form may be gone by the time Qt deletes them.
  for (auto& [control, widget] : widgets_) {
    if (auto* grid = dynamic_cast<GridView*>(widget)) grid->Detach();
    if (auto* combo = dynamic_cast<ComboWidget*>(widget)) combo->BeforePopup = nullptr;
  }
  window_->hide();
  host_.Retire(window_.data());
}

void FormWindow::Build() {
  for (ui::Control* c : form_.controls()) {
    if (c->kind() != ui::ControlKind::Menu) AddControl(*c);
  }
  Stack(client_);
  for (auto& [control, widget] : widgets_) {
    if (control->kind() == ui::ControlKind::Frame) Stack(widget);
  }
  BuildMenus();
}

QWidget* FormWindow::ContainerOf(const ui::Control& control) const {
  ui::Control* container = control.Container();
  if (container && container->kind() == ui::ControlKind::Frame) {
    if (QWidget* w = WidgetOf(*container)) return w;
  }
  return client_;
}

void FormWindow::AddControl(ui::Control& control) {
  QWidget* w = CreateControlWidget(control, ContainerOf(control));
  if (!w) return;
  widgets_[&control] = w;
  Watch(w, control);
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) Watch(area->viewport(), control);
  if (auto* combo = dynamic_cast<ComboWidget*>(w)) {
    if (combo->lineEdit()) Watch(combo->lineEdit(), control);
  }
  Connect(control, *w);
}

void FormWindow::Watch(QObject* object, ui::Control& control) {
  object->installEventFilter(filter_);
  owners_[object] = &control;
}

void FormWindow::Connect(ui::Control& control, QWidget& widget) {
  InputFilter* f = filter_;
  ui::Control* c = &control;
  auto pull = [f, c] {
    if (f->owner) f->owner->PullSelection(*c);
  };
  auto connectLine = [&](QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, f, [f, c, edit](const QString& text) {
      if (f->owner && !f->owner->RefusedCharacters(*c, text)) f->owner->Edited(*c, ToModel(text), edit->cursorPosition());
    });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, f, pull);
    QObject::connect(edit, &QLineEdit::selectionChanged, f, pull);
  };
  if (auto* edit = dynamic_cast<QLineEdit*>(&widget)) connectLine(edit);
  if (auto* text = dynamic_cast<QPlainTextEdit*>(&widget)) {
    QObject::connect(text, &QPlainTextEdit::textChanged, f, [f, c, text] {
      if (f->owner && !f->owner->RefusedCharacters(*c, text->toPlainText()))
        f->owner->Edited(*c, FromDisplay(text->toPlainText()), text->textCursor().position());
    });
    QObject::connect(text, &QPlainTextEdit::cursorPositionChanged, f, pull);
    QObject::connect(text, &QPlainTextEdit::selectionChanged, f, pull);
  }
  if (auto* combo = dynamic_cast<ComboWidget*>(&widget)) {
    if (combo->lineEdit()) connectLine(combo->lineEdit());
    QObject::connect(combo, &QComboBox::activated, f, [f, c](int index) {
      if (f->owner) f->owner->Picked(*c, index);
    });
    combo->BeforePopup = [f, c] { return f->owner && f->owner->DropDown(*c); };
  }
  if (auto* grid = dynamic_cast<GridView*>(&widget)) {
    grid->Scrolled = [f, c](int32_t top, int32_t left) {
      if (f->owner) f->owner->Scrolled(*c, top, left);
    };
  }
}

void FormWindow::Unhook(ui::Control& control) {
  for (auto it = owners_.begin(); it != owners_.end();) {
    if (it->second == &control) {
      QObject::disconnect(it->first, nullptr, filter_, nullptr);
      it->first->removeEventFilter(filter_);
      it = owners_.erase(it);
    } else {
      ++it;
    }
  }
  if (QWidget* w = WidgetOf(control)) {
    if (auto* grid = dynamic_cast<GridView*>(w)) grid->Detach();
    if (auto* combo = dynamic_cast<ComboWidget*>(w)) combo->BeforePopup = nullptr;
  }
}

void FormWindow::Stack(QWidget* container) {
  // Labels, lines and shapes were drawn on their container, beneath every
  // control that is a window of its own; grids lie under the other windowed
  // controls so that the text box a program floats over a cell shows.
  std::vector<QWidget*> graphical, grids, others;
  for (ui::Control* c : form_.controls()) {
    QWidget* w = WidgetOf(*c);
    if (!w || w->parentWidget() != container) continue;
    if (IsGraphical(*c)) {
      graphical.push_back(w);
    } else if (c->kind() == ui::ControlKind::FlexGrid) {
      grids.push_back(w);
    } else {
      others.push_back(w);
    }
  }
  for (const auto* layer : {&graphical, &grids, &others}) {
    for (QWidget* w : *layer) w->raise();
  }
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::ActionOf(const ui::Menu& menu) const {
  auto it = menus_.find(&menu);
  return it == menus_.end() ? nullptr : it->second.action;
}

ui::Control* FormWindow::ControlOf(QObject* watched) const {
  auto it = owners_.find(watched);
  return it == owners_.end() ? nullptr : it->second;
}

// ------------------------------------------------------------ the window

void FormWindow::ApplyWindowFlags() {
  // A window shown with an owner is the owner's dialog to the window
  // system, which then keeps it above the owner while it is open (a plain
  // window's owner is not passed on); its title bar keeps the form's
  // buttons.
  Qt::WindowFlags flags = owned_ ? Qt::Dialog : Qt::Window;
  if (form_.BorderStyle() == ui::vbBSNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_.ControlBox()) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // A dialog's border (fixed dialog, tool windows) has no minimise or
      // maximise button, whatever the form's buttons say.
      const int16_t border = form_.BorderStyle();
      const bool buttons = border == ui::vbFixedSingle || border == ui::vbSizable;
      if (buttons && form_.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
      if (buttons && form_.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (window_->windowFlags() == flags) return;
  bool visible = window_->isVisible();
  window_->setWindowFlags(flags);  // hides the window
  if (visible) window_->show();
}

void FormWindow::ApplyGeometry() {
  const QSize client = FormWindowSize(form_, MenuHeight());
  client_->setMinimumSize(client - QSize(0, MenuHeight()));
  // A form larger than the screen opens as large as the screen allows; its
  // window may be made larger, up to the whole form, and scrolls.
  const QSize shown = screenRoom_.isEmpty() ? client : client.boundedTo(screenRoom_);
  applied_ = shown;
  int16_t border = form_.BorderStyle();
  const bool sizable = border == ui::vbSizable || border == 5;
  if (sizable || shown != client) {
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(sizable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : client);
    window_->resize(shown);
  } else {
    window_->setFixedSize(client);
  }
  // The window moves where the program puts it; a size change alone
  // leaves it where the start-up position or the person put it.
  QPoint at(form_.Left(), form_.Top());
  bool first = placedAt_ == QPoint(-1, -1);
  if (!first && at != placedAt_) moved_ = true;
  if ((first || at != placedAt_) && (placed_ || form_.StartUpPosition() == ui::vbStartUpManual)) {
    MoveFrame({Pixels(at.x()), Pixels(at.y())});
  }
  placedAt_ = at;
}

void FormWindow::ApplyColors() {
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, ToQColor(form_.BackColor(), QGuiApplication::palette()));
  client_->setPalette(pal);
}

int FormWindow::MenuHeight() const {
  return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
}

void FormWindow::RefitOnTheForm() {
  for (auto& [control, widget] : widgets_) {
    if (!control->Container()) UpdateControlWidget(*control, *widget, ui::Property::Geometry);
  }
}

QWidget* FormWindow::OwnerWindow() const {
  ui::Form* owner = form_.Owner();
  QWidget* ownerWindow = owner && owner->Loaded() ? host_.WindowOf(*owner) : nullptr;
  return ownerWindow && ownerWindow->isVisible() ? ownerWindow : nullptr;
}

QWidget* FormWindow::FocusWidget() const {
  ui::Control* focused = form_.Loaded() ? form_.ActiveControl() : nullptr;
  return focused ? WidgetOf(*focused) : nullptr;
}

QRect FormWindow::KeysPart(QWidget& widget) const {
  // A grid takes the keys at its current cell: the controls above a grid
  // that fits the window in height stay in sight while that cell shows.
  ui::Control* c = ControlOf(&widget);
  auto* view = dynamic_cast<GridView*>(&widget);
  if (view && c && c->kind() == ui::ControlKind::FlexGrid) {
    const auto& grid = static_cast<const ui::FlexGrid&>(*c);
    const QRect cell = view->CellRect(grid.Row(), grid.Col());
    if (!cell.isEmpty()) return QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
  }
  return widget.rect();
}

void FormWindow::ScrollIntoView(QWidget* widget) {
  if (!widget || !window_->isVisible() || !client_->isAncestorOf(widget) || !widget->isVisibleTo(client_)) return;
  const QRect part = KeysPart(*widget);
  const QRect shown(widget->mapTo(client_, part.topLeft()), part.size());
  const QSize room = scroll_->viewport()->size();
  // Along one axis: the least scroll that shows [start, start + length),
  // or its start where it is longer than the room (the controls above a
  // large grid stay in sight while its first rows show).
  const auto along = [](QScrollBar* bar, int start, int length, int room) {
    const int from = bar->value();
    if (start < from || (length > room && start >= from + room)) {
      bar->setValue(start);
    } else if (length <= room && start + length > from + room) {
      bar->setValue(start + length - room);
    }
  };
  along(scroll_->horizontalScrollBar(), shown.left(), shown.width(), room.width());
  along(scroll_->verticalScrollBar(), shown.top(), shown.height(), room.height());
}

QScreen* FormWindow::Screen() const {
  return window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
}

void FormWindow::FitScreen() {
  QScreen* screen = Screen();
  const QRect available = AvailableArea(screen);
  if (available.isEmpty()) return;
  const QRect area = placedIn_.isEmpty() ? available : available & placedIn_;
  // The room for the window less its title bar and borders: the window
  // system tells them once the window is shown; before, those of a window
  // shown already stand for them.
  QSize frame = window_->frameGeometry().size() - window_->size();
  if (frame.isNull()) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QSize other = w->frameGeometry().size() - w->size();
      if (w->isVisible() && !other.isNull()) {
        frame = other;
        break;
      }
    }
  }
  const QSize room = area.size() - frame;
  if (room != screenRoom_) {
    screenRoom_ = room;
    ApplyGeometry();
  }
  KeepInside(area);
}

void FormWindow::FrameKnown() {
  // A window the person maximised, or made full screen, is the window
  // manager's to size.
  constexpr Qt::WindowStates kNotOurs = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
  if (!placed_ || !window_->isVisible() || (window_->windowState() & kNotOurs)) return;
  // A window manager frames the window after it is shown, and says how
  // large its title bar and borders are only then: the start-up position
  // and the fit to the screen are made again with them, once, before the
  // person can have moved the window; a position given while the frame
  // was not known is given again.
  const QSize frame = window_->frameGeometry().size() - window_->size();
  if (frame.isNull()) return;
  const std::optional<QPoint> pending = pendingFrameAt_;
  pendingFrameAt_.reset();
  if (!pending && frame == frame_) return;
  frame_ = frame;
  if (pending && window_->frameGeometry().topLeft() != *pending) window_->move(*pending);
  if (!placedFramed_) {
    placedFramed_ = true;
    Place(modal_);
  } else {
    FitScreen();
  }
}

void FormWindow::MoveFrame(const QPoint& at) {
  window_->move(at);
  // Qt moves a window whose frame it does not know (a hidden one the
  // window manager framed before) as if it had none: its client area goes
  // where the frame should.
  const bool unframed = window_->frameGeometry().size() == window_->size();
  if (unframed && form_.BorderStyle() != ui::vbBSNone) {
    pendingFrameAt_ = at;
  } else {
    pendingFrameAt_.reset();
  }
}

void FormWindow::Place(bool modal) {
  placedIn_ = QRect();
  FitScreen();
  PlaceOnce(modal, Screen());
  FitScreen();
}

void FormWindow::KeepInside(const QRect& area) {
  if (area.isEmpty()) return;
  const QRect frame = window_->frameGeometry();
  const int left = std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1));
  if (left != frame.left() || top != frame.top()) MoveFrame({left, top});
}

void FormWindow::PlaceOnce(bool modal, QScreen* screen) {
  QSize size = window_->frameGeometry().size();
  auto centreOn = [&](const QRect& area) {
    MoveFrame({area.center().x() - size.width() / 2, area.center().y() - size.height() / 2});
  };
  QWidget* owner = OwnerWindow();
  switch (form_.StartUpPosition()) {
    case ui::vbStartUpManual: MoveFrame({Pixels(form_.Left()), Pixels(form_.Top())}); break;
    case ui::vbStartUpOwner:
      if (owner) {
        centreOn(owner->frameGeometry());
      } else if (screen) {
        centreOn(AvailableArea(screen));
      }
      break;
    case ui::vbStartUpScreen:
      if (screen) centreOn(AvailableArea(screen));
      break;
    default: {
      // Where the program moved it.  A modal form over the window it was
      // opened from, as a dialog opens, and so a window shown while its
      // owner is disabled or one the person cannot close (a run's progress
      // window); any other owned window beside its owner, clear of its
      // title bar and buttons; a window without an owner where the window
      // system puts a new one.
      const bool overOwner = modal || !form_.ControlBox() || (form_.Owner() && !form_.Owner()->Enabled());
      const QRect area = AvailableArea(screen);
      if (moved_) {
        MoveFrame({Pixels(form_.Left()), Pixels(form_.Top())});
      } else if (owner && overOwner) {
        centreOn(owner->frameGeometry());
        // A window the person works in beside its owner (modeless, the
        // owner enabled) leaves the owner's buttons at its top in sight.
        if (!modal && form_.Owner()->Enabled()) {
          const int head = OwnerHeadBottom(*owner);
          if (window_->frameGeometry().top() <= head) PlaceBeside(owner->frameGeometry(), area, head);
        }
      } else if (owner) {
        PlaceBeside(owner->frameGeometry(), area, OwnerHeadBottom(*owner));
      } else if (overOwner && screen) {
        centreOn(AvailableArea(screen));
      }
      break;
    }
  }
}

int FormWindow::OwnerHeadBottom(const QWidget& ownerWindow) const {
  // The owner's head: the controls on the form itself above its largest
  // one (a row of buttons and find boxes above a grid).
  const ui::Form& owner = *form_.Owner();
  std::vector<const QWidget*> shown;
  const QWidget* largest = nullptr;
  for (const ui::Control* c : owner.controls()) {
    const ui::Control* container = c->Container();
    QWidget* w = host_.WidgetOf(*c);
    if ((container && container->kind() == ui::ControlKind::Frame) || !w || !w->isVisibleTo(&ownerWindow)) continue;
    shown.push_back(w);
    const auto area = [](const QWidget* x) { return static_cast<int64_t>(x->width()) * x->height(); };
    if (!largest || area(w) > area(largest)) largest = w;
  }
  int bottom = ownerWindow.geometry().top();  // the client area's top
  for (const QWidget* w : shown) {
    if (w != largest && w->geometry().top() < largest->geometry().top()) {
      bottom = std::max(bottom, w->mapToGlobal(QPoint(0, w->height())).y());
    }
  }
  return bottom;
}

void FormWindow::PlaceBeside(const QRect& owner, const QRect& area, int head) {
  const QSize size = window_->frameGeometry().size();
  auto fits = [&](const QPoint& at) { return area.isEmpty() || area.contains(QRect(at, size)); };
  const int top = area.isEmpty() ? owner.top()
                                 : std::max(area.top(), std::min(owner.top(), area.bottom() - size.height() + 1));
  const int left = area.isEmpty() ? owner.left()
                                  : std::max(area.left(), std::min(owner.left(), area.right() - size.width() + 1));
  // To its right, its top level with the owner's; else to its left; else
  // below it; else above it; else over the owner's contents, below its
  // title bar and the controls at its top.
  for (const QPoint& at : {QPoint(owner.right() + 1, top), QPoint(owner.left() - size.width(), top),
                           QPoint(left, owner.bottom() + 1), QPoint(left, owner.top() - size.height())}) {
    if (fits(at)) {
      MoveFrame(at);
      return;
    }
  }
  // Made shorter to fit below the head where at least half of it does.
  const int below = area.bottom() - head;
  if (!area.isEmpty() && below < size.height() && 2 * below >= size.height()) {
    placedIn_ = QRect(area.left(), head + 1, area.width(), below);
  }
  MoveFrame({left, head + 1});
}

void FormWindow::Shown(bool modal) {
  // A window opened again starts at the top left of its content, wherever
  // the person left it scrolled.
  if (!window_->isVisible()) {
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
  }
  // The window system keeps a form above the window it belongs to while it
  // is open, modal or not: a click on the owner does not bury it.
  QWidget* owner = OwnerWindow();
  owned_ = owner != nullptr;
  ApplyWindowFlags();
  window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  modal_ = modal;
  if (!placed_) {
    Place(modal);
    placed_ = true;
  }
  window_->winId();
  if (owner) owner->winId();
  window_->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  window_->show();
  FrameKnown();  // where the window system frames it at once
  ScrollIntoView(FocusWidget());
  window_->raise();
  window_->activateWindow();
}

void FormWindow::BroughtForward() {
  // A window the person minimised comes back too.
  if (window_->isMinimized()) window_->showNormal();
  window_->raise();
  window_->activateWindow();
}

void FormWindow::Hidden() { window_->hide(); }

void FormWindow::FormChanged(ui::Property property) {
  switch (property) {
    case ui::Property::Caption: window_->setWindowTitle(FromModel(form_.Caption())); break;
    case ui::Property::Geometry:
      ApplyGeometry();
      RefitOnTheForm();
      break;
    case ui::Property::Colors:
      ApplyColors();
      // Controls drawn in the form's colour follow it.
      for (auto& [control, widget] : widgets_) UpdateControlWidget(*control, *widget, property);
      break;
    case ui::Property::Appearance:
      ApplyWindowFlags();
      ApplyGeometry();
      break;
    case ui::Property::Refresh: window_->repaint(); break;
    default: break;  // Enabled: the model refuses the input itself
  }
}

void FormWindow::ControlChanged(ui::Control& control, ui::Property property) {
  if (control.kind() == ui::ControlKind::Menu) {
    auto& menu = static_cast<ui::Menu&>(control);
    auto it = menus_.find(&menu);
    if (it == menus_.end()) return;
    if (property == ui::Property::Caption && it->second.action->isSeparator() != (menu.Caption() == "-")) {
      BuildMenus();
      return;
    }
    ApplyMenu(menu);
    if (property == ui::Property::Visible && !menu.Parent()) ApplyMenuBarVisibility();
    return;
  }
  QWidget* w = WidgetOf(control);
  if (!w) return;
  UpdateControlWidget(control, *w, property);
  const bool placement = property == ui::Property::Geometry || property == ui::Property::Visible;
  if (placement && control.kind() == ui::ControlKind::Frame) {
    // Its controls' captions fit what the frame shows of them.
    for (auto& [child, widget] : widgets_) {
      if (child->Container() == &control) UpdateControlWidget(*child, *widget, ui::Property::Font);
    }
    // A panel the program shows (a record's fields after a click on its
    // row) comes into sight in a window smaller than its form.
    if (property == ui::Property::Visible && w->isVisible()) ScrollIntoView(w);
  }
  if (placement && !control.Container()) {
    // The window grows to a control placed inside the form, unless the
    // person gave it a size of their own.
    if (window_->size() == applied_ && FormWindowSize(form_, MenuHeight()) != applied_) {
      ApplyGeometry();
      RefitOnTheForm();
    }
  }
  if (property == ui::Property::Colors && control.kind() == ui::ControlKind::Frame) {
    for (auto& [child, widget] : widgets_) {
      if (child->Container() == &control) UpdateControlWidget(*child, *widget, property);
    }
  }
}

void FormWindow::ControlAdded(ui::Control& control) {
  if (control.kind() == ui::ControlKind::Menu) {
    auto& menu = static_cast<ui::Menu&>(control);
    ui::Menu* parent = menu.Parent();
    auto parentEntry = parent ? menus_.find(parent) : menus_.end();
    if (!menuBar_ || (parent && (parentEntry == menus_.end() || !parentEntry->second.menu))) {
      BuildMenus();  // a new title, or an item under what was a plain item
      return;
    }
    QWidget* into = parent ? static_cast<QWidget*>(parentEntry->second.menu) : menuBar_;
    AddMenu(into, menu, nullptr);
    // A new element goes after the others of its array, before the next
    // sibling that is shown already.
    std::vector<ui::Menu*> siblings = MenuChildren(parent, nullptr);
    auto at = std::find(siblings.begin(), siblings.end(), &menu);
    QAction* before = nullptr;
    for (auto it = at == siblings.end() ? at : std::next(at); it != siblings.end() && !before; ++it) {
      if (*it != &menu) before = ActionOf(**it);
    }
    if (before) {
      QAction* action = ActionOf(menu);
      into->removeAction(action);
      into->insertAction(before, action);
    }
    ApplyMenuBarVisibility();
    return;
  }
  AddControl(control);
  if (QWidget* w = WidgetOf(control)) {
    if (IsGraphical(control)) {
      w->lower();
    } else {
      w->raise();
    }
  }
}

void FormWindow::ControlRemoved(ui::Control& control) {
  if (control.kind() == ui::ControlKind::Menu) {
    auto& menu = static_cast<ui::Menu&>(control);
    auto it = menus_.find(&menu);
    if (it == menus_.end()) return;
    ui::Menu* parent = menu.Parent();
    auto parentEntry = parent ? menus_.find(parent) : menus_.end();
    QWidget* from = parentEntry != menus_.end() ? static_cast<QWidget*>(parentEntry->second.menu)
                                                : static_cast<QWidget*>(menuBar_);
    if (from) from->removeAction(it->second.action);
    host_.Retire(it->second.menu ? static_cast<QObject*>(it->second.menu) : it->second.action);
    menus_.erase(it);
    ApplyMenuBarVisibility(&control);
    return;
  }
  QWidget* w = WidgetOf(control);
  if (!w) return;
  Unhook(control);
  widgets_.erase(&control);
  w->hide();
  host_.Retire(w);
}

void FormWindow::Focus(ui::Control& control) {
  QWidget* w = WidgetOf(control);
  if (!w) return;
  if (window_->isVisible() && !window_->isActiveWindow()) window_->activateWindow();
  // After a move by the keyboard the style draws its focus frame, as in any
  // program, so that the person sees where the next key goes; a click
  // shows where it went itself.
  const Qt::FocusReason reason = host_.InputReason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
    window_->setAttribute(Qt::WA_KeyboardFocusChange, true);
  } else if (reason == Qt::MouseFocusReason) {
    window_->setAttribute(Qt::WA_KeyboardFocusChange, false);
  }
  w->setFocus(reason);
  // The keys go where the person can see them, also in a window smaller
  // than its form; a control the person clicked is in sight already, and
  // its window does not move under the mouse.
  if (&control != pressed_) ScrollIntoView(w);
  w->update();
  // Qt drops the selection shown when a text loses the focus; the model
  // keeps it, and shows it again here.
  PushSelection(control, *w);
  if (auto* grid = dynamic_cast<GridView*>(w)) grid->viewport()->update();
}

// ------------------------------------------------------------ menus

std::vector<ui::Menu*> FormWindow::MenuChildren(const ui::Menu* parent, const ui::Control* leaving) const {
  std::vector<ui::Menu*> out;
  for (ui::Control* c : form_.controls()) {
    if (c->kind() != ui::ControlKind::Menu || c == leaving) continue;
    auto* menu = static_cast<ui::Menu*>(c);
    if (menu->Parent() != parent) continue;
    // An element loaded at run time joins the other elements of its array.
    auto last = std::find_if(out.rbegin(), out.rend(), [&](const ui::Menu* m) { return m->Name() == menu->Name(); });
    if (menu->Index() >= 0 && last != out.rend()) {
      out.insert(last.base(), menu);
    } else {
      out.push_back(menu);
    }
  }
  return out;
}

void FormWindow::BuildMenus(const ui::Control* leaving) {
  if (!menuBar_) return;
  menuBar_->clear();
  for (auto& [menu, entry] : menus_) {
    host_.Retire(entry.menu ? static_cast<QObject*>(entry.menu) : entry.action);
  }
  menus_.clear();
  for (ui::Menu* menu : MenuChildren(nullptr, leaving)) AddMenu(menuBar_, *menu, leaving);
  ApplyMenuBarVisibility(leaving);
}

void FormWindow::AddMenu(QWidget* into, ui::Menu& menu, const ui::Control* leaving) {
  InputFilter* f = filter_;
  ui::Menu* m = &menu;
  MenuEntry entry;
  std::vector<ui::Menu*> children = MenuChildren(&menu, leaving);
  if (menu.Caption() == "-") {
    entry.action = new QAction(window_);
    entry.action->setSeparator(true);
  } else if (children.empty()) {
    entry.action = new QAction(window_);
    QObject::connect(entry.action, &QAction::triggered, f, [f, m] {
      if (f->owner) f->owner->Chosen(*m);
    });
  } else {
    entry.menu = new QMenu(window_);
    entry.action = entry.menu->menuAction();
    // The platform ran a menu title's Click as it opened, before its items
    // showed: the program sets them up there.
    QObject::connect(entry.menu, &QMenu::aboutToShow, f, [f, m] {
      if (f->owner) f->owner->Chosen(*m);
    });
  }
  entry.action->setObjectName(WidgetName(menu));
  if (entry.menu) entry.menu->setObjectName(WidgetName(menu));
  menus_[&menu] = entry;
  into->addAction(entry.action);
  for (ui::Menu* child : children) AddMenu(entry.menu, *child, leaving);
  ApplyMenu(menu);
}

void FormWindow::ApplyMenu(ui::Menu& menu) {
  auto it = menus_.find(&menu);
  if (it == menus_.end()) return;
  QAction* action = it->second.action;
  action->setVisible(menu.Visible());
  if (action->isSeparator()) return;
  action->setText(FromModel(menu.Caption()));
  if (it->second.menu) it->second.menu->setTitle(FromModel(menu.Caption()));
  action->setEnabled(menu.Enabled());
  // Only a checked item shows the room for its mark, as the platform's did.
  action->setCheckable(menu.Checked());
  action->setChecked(menu.Checked());
}

void FormWindow::ApplyMenuBarVisibility(const ui::Control* leaving) {
  if (!menuBar_) return;
  bool any = false;
  for (ui::Menu* menu : MenuChildren(nullptr, leaving)) any = any || menu->Visible();
  menuBar_->setVisible(any);
}

void FormWindow::Chosen(ui::Menu& menu) {
  auto alive = alive_;
  // Only this menu's Click: the titles above ran theirs as they opened.
  host_.Deliver([&menu] { menu.ui::Control::UserClick(); });
  if (!*alive) return;
  host_.Showing([&] { ApplyMenu(menu); });  // Qt toggled a checkable item itself
}

// ------------------------------------------------------------ input

bool FormWindow::Input(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      if (watched != window_.data()) return false;
      event->ignore();
      host_.Deliver([this] { form_.UserClose(); });  // the model unloads the form, or not
      return true;
    case QEvent::Move:
    case QEvent::Resize:
      if (watched == window_.data()) FrameKnown();
      // The focused control stays in sight when the window is made smaller
      // (fitted to the screen once framed): after the scroll area has set
      // its scroll bars for the new size.
      if (event->type() == QEvent::Resize && watched == scroll_->viewport()) {
        QMetaObject::invokeMethod(filter_, [this] { ScrollIntoView(FocusWidget()); }, Qt::QueuedConnection);
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return Mouse(watched, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress: return Key(watched, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: return ControlOf(watched) != nullptr;  // KeyUp ran with the press
    case QEvent::Shortcut: {
      // An access key of a caption ("&OK"): the platform clicked the button
      // or box it names.
      ui::Control* c = ControlOf(watched);
      if (!c) return false;
      if (c->kind() == ui::ControlKind::CommandButton || c->kind() == ui::ControlKind::CheckBox ||
          c->kind() == ui::ControlKind::OptionButton) {
        QtHost::InputBy byKey(host_, Qt::ShortcutFocusReason);
        host_.Deliver([c] { c->UserClick(); });
      }
      return true;
    }
    case QEvent::ContextMenu: {
      ui::Control* c = ControlOf(watched);
      return c && !IsTextKind(*c);  // a text's own menu: cut, copy, paste
    }
    case QEvent::Wheel: {
      // A closed combo box does not change its item under the wheel: the
      // model would not know.
      ui::Control* c = ControlOf(watched);
      return c && c->kind() == ui::ControlKind::ComboBox;
    }
    default: return false;
  }
}

bool FormWindow::Mouse(QObject* watched, QMouseEvent* event) {
  QtHost::InputBy byMouse(host_, Qt::MouseFocusReason);
  auto alive = alive_;
  ui::Control* c = ControlOf(watched);
  // The control under the mouse for the model's answer to it.
  struct Pressing {
    FormWindow& window;
    std::shared_ptr<bool> alive;
    ui::Control* outer;
    ~Pressing() {
      if (*alive) window.pressed_ = outer;
    }
  } pressing{*this, alive, pressed_};
  pressed_ = c;
  if (!c) {
    if (event->type() == QEvent::MouseButtonPress) ActivateByPerson();
    return false;
  }
  int16_t button = MouseButton(event->button());
  if (button == 0) return true;
  int16_t shift = ShiftState(event->modifiers());
  QPoint pos = event->position().toPoint();
  QWidget* widget = WidgetOf(*c);
  auto* watchedWidget = static_cast<QWidget*>(watched);
  QPoint inControl = watchedWidget != widget && widget ? watchedWidget->mapTo(widget, pos) : pos;
  float x = Twips(inControl.x());
  float y = Twips(inControl.y());
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress;
  const bool release = type == QEvent::MouseButtonRelease;
  ui::Screen& screen = form_.host().screen();
  const uint64_t boxesBefore = screen.modalRequests();

  switch (c->kind()) {
    case ui::ControlKind::FlexGrid: {
      auto* view = dynamic_cast<GridView*>(widget);
      auto& grid = static_cast<ui::FlexGrid&>(*c);
      int32_t row = -1, col = -1;
      if (press || (type == QEvent::MouseButtonDblClick && button != ui::vbLeftButton)) {
        gridCellPress_ = view && view->CellAt(pos, false, row, col);
        host_.Deliver([&] {
          if (gridCellPress_) {
            grid.UserCellMouseDown(row, col, button, shift);
          } else {
            grid.UserMouseDown(button, shift, x, y);
          }
        });
      } else if (release) {
        bool onCell = gridCellPress_ && view && view->CellAt(pos, true, row, col);
        gridCellPress_ = false;
        host_.Deliver([&] {
          if (onCell) {
            grid.UserCellMouseUp(row, col, button, shift);
          } else {
            grid.UserMouseUp(button, shift, x, y);
          }
        });
      } else {
        gridCellPress_ = view && view->CellAt(pos, false, row, col);
        host_.Deliver([&] {
          if (gridCellPress_) {
            grid.UserCellDblPress(row, col);
          } else {
            grid.UserDblPress(button, shift, x, y);
          }
        });
      }
      return true;
    }
    case ui::ControlKind::ListBox: {
      auto* view = dynamic_cast<QListWidget*>(widget);
      auto& list = static_cast<ui::ListBox&>(*c);
      if (press && button == ui::vbLeftButton && view) {
        // A click on an item: the selection moves with the press, and the
        // platform ran the whole click then.
        int row = view->indexAt(pos).row();
        listPressTaken_ = row >= 0;
        host_.Deliver([&] {
          if (row >= 0) {
            list.UserSelect(static_cast<int16_t>(row));
          } else {
            list.UserMouseDown(button, shift, x, y);
          }
        });
      } else if (press) {
        host_.Deliver([&] { list.UserMouseDown(button, shift, x, y); });
      } else if (release) {
        bool taken = listPressTaken_ && button == ui::vbLeftButton;
        listPressTaken_ = false;
        if (!taken) host_.Deliver([&] { list.UserMouseUp(button, shift, x, y); });
      } else {
        host_.Deliver([&] { list.UserDblPress(button, shift, x, y); });
      }
      return true;
    }
    case ui::ControlKind::ComboBox: {
      // The combo box opens its list itself (ComboWidget asks the model
      // first); a press only brings the focus.
      if (!press) return false;
      if (button != ui::vbLeftButton) return true;
      if (!c->HasFocus()) {
        host_.Deliver([c] { c->UserFocus(); });
        if (!*alive) return true;
      }
      return !c->HasFocus() || screen.modalRequests() != boxesBefore;
    }
    case ui::ControlKind::TextBox:
    case ui::ControlKind::RichTextBox: {
      // The model runs the events; the widget then places the caret or
      // selects as the press, release or double click does.
      host_.Deliver([&] { PlainMouse(*c, type, button, shift, x, y); });
      if (!*alive) return true;
      if (press && button == ui::vbLeftButton) return !c->HasFocus() || screen.modalRequests() != boxesBefore;
      return false;
    }
    default: {
      auto* pushed = dynamic_cast<QAbstractButton*>(widget);
      QPointer<QAbstractButton> guard(pushed);
      if (pushed && button == ui::vbLeftButton) pushed->setDown(press || type == QEvent::MouseButtonDblClick);
      host_.Deliver([&] { PlainMouse(*c, type, button, shift, x, y); });
      // A box that came up took the release: the button is up again.
      if (guard && screen.modalRequests() != boxesBefore) guard->setDown(false);
      return true;
    }
  }
}

bool FormWindow::Key(QObject* watched, QKeyEvent* event) {
  ui::Control* c = ControlOf(watched);
  if (!c) return false;
  if (IsTextKind(*c) && event->text().size() > 0 && event->text().at(0).isPrint() &&
      RefusedCharacters(*c, event->text()))
    return true;
  ui::KeyStroke k = KeyStroke(event->key(), event->modifiers(), event->text());
  if (k.KeyCode == 0 && k.KeyAscii == 0) return true;
  QtHost::InputBy byKey(host_, KeyReason(*event));
  auto alive = alive_;
  bool delivered = false;
  // The press and the release as the model takes a key stroke: KeyUp goes
  // with the press, to the control that has the focus after it.
  host_.Deliver([&] {
    if (!c->HasFocus() && (c->UserFocus() != ui::UserResult::Done || !c->HasFocus())) return;
    c->UserKey(k.KeyCode, k.Shift, k.KeyAscii);
    delivered = true;
  });
  if (!*alive || !delivered || ControlOf(watched) != c) return true;
  return AfterKey(*c, *event);
}

bool FormWindow::AfterKey(ui::Control& control, const QKeyEvent& event) {
  if (!control.HasFocus()) return true;
  const int key = event.key();
  const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
  const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
  const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0;
  if (IsTextKind(control)) {
    // The edit keys the platform's text boxes handled themselves.  The edit
    // may unload the form (a Change handler): nothing of it is used after.
    std::optional<ClipboardAction> action;
    if (ctrl && !alt && (key == Qt::Key_C || key == Qt::Key_Insert)) action = ClipboardAction::Copy;
    if (ctrl && !alt && key == Qt::Key_X) action = ClipboardAction::Cut;
    if (ctrl && !alt && key == Qt::Key_V) action = ClipboardAction::Paste;
    if (ctrl && !alt && key == Qt::Key_A) action = ClipboardAction::SelectAll;
    if (shift && !ctrl && key == Qt::Key_Insert) action = ClipboardAction::Paste;
    if (shift && !ctrl && key == Qt::Key_Delete) action = ClipboardAction::Cut;
    if (action) {
      Clipboard(control, *action);
      return true;
    }
    // Moving between lines is the editor's own: the model's caret follows.
    if (IsMultiLine(control) && !ctrl && !alt &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
      return false;
    }
  }
  if (control.kind() == ui::ControlKind::ComboBox &&
      (key == Qt::Key_F4 || (alt && (key == Qt::Key_Down || key == Qt::Key_Up)))) {
    if (auto* combo = dynamic_cast<ComboWidget*>(WidgetOf(control))) combo->showPopup();
  }
  return true;
}

void FormWindow::Clipboard(ui::Control& control, ClipboardAction action) {
  EditState s = StateOf(control);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (action == ClipboardAction::SelectAll) {
    host_.Deliver([&] { SetSelection(control, 0, static_cast<int32_t>(s.text.size())); });
    return;
  }
  std::string selected = s.text.substr(static_cast<size_t>(s.start), static_cast<size_t>(s.length));
  if (action == ClipboardAction::Copy || action == ClipboardAction::Cut) {
    if (s.length == 0) return;
    clipboard->setText(IsMultiLine(control) ? ToDisplay(selected) : FromModel(selected));
  }
  std::string insert;
  if (action == ClipboardAction::Paste) {
    QString text = clipboard->text();
    if (RefusedCharacters(control, text)) return;
    if (IsMultiLine(control)) {
      insert = FromDisplay(text);
    } else {
      insert = ToModel(text.section(QChar('\n'), 0, 0).remove(QChar('\r')));
    }
    int32_t max = MaxTyped(control);
    if (max > 0) {
      int32_t room = std::max(0, max - (static_cast<int32_t>(s.text.size()) - s.length));
      if (static_cast<int32_t>(insert.size()) > room) insert.resize(static_cast<size_t>(room));
    }
  } else if (action == ClipboardAction::Copy) {
    return;
  }
  std::string edited = s.text.substr(0, static_cast<size_t>(s.start)) + insert +
                       s.text.substr(static_cast<size_t>(s.start + s.length));
  host_.Deliver([&] {
    if (UserEditText(control, edited) == ui::UserResult::Done) {
      SetSelection(control, s.start + static_cast<int32_t>(insert.size()), 0);
    }
  });
}

void FormWindow::PullSelection(ui::Control& control) {
  if (host_.Syncing()) return;
  QWidget* w = WidgetOf(control);
  if (!w || !IsTextKind(control)) return;
  EditState s = StateOf(control);
  int32_t anchor = 0;
  int32_t caret = 0;
  QLineEdit* edit = dynamic_cast<QLineEdit*>(w);
  if (auto* combo = dynamic_cast<ComboWidget*>(w)) edit = combo->lineEdit();
  if (edit) {
    const LineSelection shown = LineSelectionOf(*edit);
    anchor = shown.anchor;
    caret = shown.caret;
  } else if (auto* text = dynamic_cast<QPlainTextEdit*>(w)) {
    QTextCursor cursor = text->textCursor();
    anchor = ModelPos(s.text, cursor.anchor());
    caret = ModelPos(s.text, cursor.position());
  } else {
    return;
  }
  if (anchor == s.anchor() && caret == s.caret) return;
  host_.Deliver([&] { SelectText(control, anchor, caret); });
}

void FormWindow::Edited(ui::Control& control, const std::string& text, int caret) {
  if (host_.Syncing()) return;
  auto alive = alive_;
  ui::UserResult result = ui::UserResult::Refused;
  host_.Deliver([&] { result = UserEditText(control, text); });
  if (!*alive) return;
  if (result == ui::UserResult::Done) {
    // The caret stays where the person left it.
    int32_t at = IsMultiLine(control) ? ModelPos(StateOf(control).text, caret) : caret;
    host_.Deliver([&] { SetSelection(control, at, 0); });
    return;
  }
  // Refused (locked, disabled): the widget shows the model's text again.
  if (QWidget* w = WidgetOf(control)) host_.Showing([&] { UpdateControlWidget(control, *w, ui::Property::Text); });
}

bool FormWindow::RefusedCharacters(ui::Control& control, const QString& text) {
  if (host_.Syncing() || FitsModel(text)) return false;
  // The program's texts and the files it writes are single-byte Western
  // European text: a character outside it cannot be typed, pasted or
  // composed into a box at all, so it is refused where it comes in.
  auto alive = alive_;
  host_.Deliver([&] { form_.host().TellCharacterNotAvailable(); });
  if (!*alive) return true;
  if (QWidget* w = WidgetOf(control)) host_.Showing([&] { UpdateControlWidget(control, *w, ui::Property::Text); });
  return true;
}

void FormWindow::Picked(ui::Control& control, int index) {
  auto alive = alive_;
  host_.Deliver([&] { static_cast<ui::ComboBox&>(control).UserPick(static_cast<int16_t>(index)); });
  if (!*alive) return;
  // The widget shows what the model chose (nothing changes when refused).
  if (QWidget* w = WidgetOf(control)) host_.Showing([&] { UpdateControlWidget(control, *w, ui::Property::List); });
}

bool FormWindow::DropDown(ui::Control& control) {
  auto alive = alive_;
  ui::Screen& screen = form_.host().screen();
  uint64_t boxesBefore = screen.modalRequests();
  host_.Deliver([&] { static_cast<ui::ComboBox&>(control).UserDropDown(); });
  return *alive && control.HasFocus() && control.CanReceiveInput() && screen.modalRequests() == boxesBefore;
}

void FormWindow::Scrolled(ui::Control& control, int32_t topRow, int32_t leftCol) {
  host_.Deliver([&] { static_cast<ui::FlexGrid&>(control).UserScroll(topRow, leftCol); });
}

void FormWindow::ActivateByPerson() {
  // A press on the window itself: the person brings the form forward, and
  // the focus goes to its control as it would by a click there.
  ui::Screen& screen = form_.host().screen();
  if (screen.ActiveForm() == &form_ || screen.Blocked(form_) || !form_.Visible()) return;
  ui::Control* target = form_.ActiveControl();
  if (!target || !target->CanTakeFocus()) {
    target = nullptr;
    for (ui::Control* c : form_.controls()) {
      if (c->CanTakeFocus() && c->TabStop() && (!target || c->TabIndex() < target->TabIndex())) target = c;
    }
  }
  if (target) host_.Deliver([target] { target->UserFocus(); });
}

}  // namespace qtui
