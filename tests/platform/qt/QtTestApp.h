// The QApplication of the Qt host's tests: created before the first test
// and destroyed after the last, as a GoogleTest environment.  Include it
// in every test file that needs Qt's widgets; it registers once.
#pragma once

#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/Fonts.h"

namespace qt_test {

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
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
