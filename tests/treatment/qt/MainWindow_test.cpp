// The treatment editor's main window shown by the Qt host: the smoke test
// that the real window comes up, with a screenshot for a person to look at
// (build/tests/treatment/qt/varnel9_start.png).
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/treatment/VarnelScript.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

TEST(MainWindowQtTest, TheEditorComesUpInTheCalendarFolder) {
  testing_support::TempInstallation folder(2);
  WriteCalendarProgram(folder.folder());
  qtui::QtHost host;
  auto context = std::make_unique<VarnelContext>(host);
  context->main.Show();
  QApplication::processEvents();
  QWidget* window = host.WindowOf(context->main);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "RUD File Editor (version 9.02)");
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/treatment/qt/varnel9_start.png")));
  context->main.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace treatment
