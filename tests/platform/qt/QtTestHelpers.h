// What the Qt host's tests do as the person: mouse clicks and keys sent to
// widgets, and answers to the next modal box or dialog, or to every box.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace qt_test {

/// A mouse event as the window system delivers it: Qt gives the focus to
/// the widget under the press, or the nearest above it that takes clicks,
/// before the widgets see the event.
inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(w, &event);
}

/// A press and release of `button` at `at` (the middle when not given).
inline void Click(QWidget* w, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton) {
  ASSERT_NE(w, nullptr);
  if (at.x() < 0) at = w->rect().center();
  Mouse(w, QEvent::MouseButtonPress, at, button);
  Mouse(w, QEvent::MouseButtonRelease, at, button);
}

/// A key press and release as the keyboard sends them to `w`.
inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(w, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

/// Typing `text` (letters, digits and blanks) into `w`, one key a character.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    Key(w, key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

/// "" when `widget` (its `part`, in its own pixels, where one is given), on
/// the scrolled content of its window, shows in the window's visible part
/// (whole, or from its top or left edge along an axis where it is larger);
/// else "X,Y WxH outside X,Y WxH", both in the content's pixels.
inline std::string OutOfSight(QWidget& widget, QRect part = {}) {
  if (part.isEmpty()) part = widget.rect();
  QScrollArea* area = nullptr;
  for (QWidget* up = widget.parentWidget(); up && !area; up = up->parentWidget()) {
    area = qobject_cast<QScrollArea*>(up);
  }
  if (!area || !area->widget()) return "not on a window's scrolled content";
  QWidget* content = area->widget();
  const QRect shown(widget.mapTo(content, part.topLeft()), part.size());
  const QRect visible(-content->pos(), area->viewport()->size());
  const auto along = [](int start, int length, int from, int room) {
    return length <= room ? start >= from && start + length <= from + room : start >= from && start < from + room;
  };
  if (along(shown.left(), shown.width(), visible.left(), visible.width()) &&
      along(shown.top(), shown.height(), visible.top(), visible.height())) {
    return "";
  }
  const auto describe = [](const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  return describe(shown) + " outside " + describe(visible);
}

/// Closes what an answer left open on top of `asked`, topmost first: a
/// dialog is rejected, any other window is closed.  Returns whether
/// `asked` is closed now.
inline bool CloseWhatIsLeft(const QPointer<QWidget>& asked) {
  for (int round = 0; round < 20 && asked && asked->isVisible(); ++round) {
    QWidget* top = QApplication::activeModalWidget();
    if (!top) top = asked;
    if (auto* dialog = qobject_cast<QDialog*>(top)) {
      dialog->reject();
    } else {
      top->close();
      if (top->isVisible()) top->hide();
    }
    QApplication::processEvents();
  }
  return !asked || !asked->isVisible();
}

/// Runs `answer` on the next modal widget (box, dialog or modal form) as
/// soon as it shows, from the event loop it runs in.  After five seconds
/// without one the test fails.  The answer must close the widget: when it
/// is still open two seconds after the answer (the answer failed, or left
/// a box of its own open) the test fails with the widget's title and the
/// widget is closed, so that the waiting call returns and the test ends.
inline void WhenModal(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, waited, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && ++*waited < 500) return;
    timer->stop();
    timer->deleteLater();
    if (!modal) {
      ADD_FAILURE() << "no modal box or dialog came up";
      return;
    }
    QPointer<QWidget> asked(modal);
    const std::string title = modal->windowTitle().toStdString();
    answer(modal);
    if (!asked || !asked->isVisible()) return;
    auto* watch = new QTimer;
    auto ticks = std::make_shared<int>(0);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [watch, ticks, asked, title] {
      if (asked && asked->isVisible() && ++*ticks < 200) return;
      watch->stop();
      watch->deleteLater();
      if (!asked || !asked->isVisible()) return;
      QWidget* top = QApplication::activeModalWidget();
      ADD_FAILURE() << "the answer left \"" << title << "\" open"
                    << (top && top != asked ? " under \"" + top->windowTitle().toStdString() + "\"" : std::string());
      if (!CloseWhatIsLeft(asked)) {
        std::fprintf(stderr, "\"%s\" cannot be closed: the test stops here\n", title.c_str());
        std::fflush(nullptr);
        std::_Exit(1);
      }
    });
    watch->start();
  });
  timer->start();
}

/// Answers every message box that comes up while it lives with its
/// default button, and keeps the title and text of each.
class EveryBox {
 public:
  EveryBox() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      told.push_back((box->windowTitle() + ": " + box->text()).toStdString());
      box->defaultButton()->click();
    });
    timer_.start();
  }
  std::vector<std::string> told;

 private:
  QTimer timer_;
};

}  // namespace qt_test
