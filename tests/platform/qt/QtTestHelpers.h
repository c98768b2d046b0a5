// What the Qt host's tests do as the person: mouse clicks and keys sent to
// widgets, and answers to the next modal box or dialog.
#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace qt_test {

inline void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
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

/// Runs `answer` on the next modal widget (box, dialog or modal form) as
/// soon as it shows, from the event loop it runs in.  After five seconds
/// without one the test fails.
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
    answer(modal);
  });
  timer->start();
}

}  // namespace qt_test
