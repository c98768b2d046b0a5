// The QApplication of the Qt host's tests: created before the first test
// and destroyed after the last, as a GoogleTest environment.  Include it
// in every test file that needs Qt's widgets; it registers once.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/Fonts.h"

namespace qt_test {

/// True when the tests run on an X server with a window manager, which
/// .ci/window-tests starts and announces with SUITE_WINDOW_MANAGER=1: the
/// windows are then real windows the window manager frames.
inline bool OnAWindowManagersScreen() {
  const char* set = std::getenv("SUITE_WINDOW_MANAGER");
  return set && std::string(set) == "1";
}

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    // CTest runs every test offscreen; the window manager's tests run on
    // its X server.
    if (OnAWindowManagersScreen()) qputenv("QT_QPA_PLATFORM", "xcb");
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qtui::InstallFontSubstitutes();
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApp = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace qt_test
