// The main window of the dietary program shown by the Qt host: the smoke
// test that the real windows come up, with a screenshot for a person to look
// at (build/tests/dietary/qt/pelqmain31_start.png).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "dietary/PelqContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

TEST(MainWindowQtTest, StartWindowComesUpWithItsVersionLine) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<PelqContext>(host);
  context->startUpForm.Show();
  QApplication::processEvents();

  QWidget* window = host.WindowOf(context->startUpForm);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "PELQ-VIVU Main Menu");
  auto* version = qobject_cast<QLabel*>(host.WidgetOf(context->startUpForm.Label12));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text().toStdString(), " Ver. 3.16, 05-10-a");

  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/dietary/qt/pelqmain31_start.png")));
  context->startUpForm.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace dietary
