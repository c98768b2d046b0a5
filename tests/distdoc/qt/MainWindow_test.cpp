// The documentation tool's window shown by the Qt host: the smoke test that
// the real window comes up, with a screenshot for a person to look at
// (build/tests/distdoc/qt/distview3_window.png).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "distdoc/DistviewContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace distdoc {
namespace {

TEST(DistviewWindowQtTest, TheWindowWithItsOptionsAndButtons) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<DistviewContext>(host);
  context->main.Show();
  QApplication::processEvents();

  QWidget* window = host.WindowOf(context->main);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Distview  Residue Distribution File Documentation Utility, Version 3.00");
  auto* single = qobject_cast<QRadioButton*>(host.WidgetOf(context->main.optSingleRDF));
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(single->isChecked());
  EXPECT_FALSE(host.WidgetOf(context->main.optEDFinRUD)->isVisible());
  auto* path = qobject_cast<QLabel*>(host.WidgetOf(context->main.lblDefaultPath));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->text().toStdString(), folder.folder() / "residues/");
  auto* select = qobject_cast<QPushButton*>(host.WidgetOf(context->main.cmdSelectFile));
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(host.WidgetOf(context->main.cmdGenReport)->isVisible());
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>{});
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/distdoc/qt/distview3_window.png")));
  // Once a file is chosen its name shows in a box that reaches the form's
  // right edge: the window keeps the box whole (distview3_current_file.png).
  context->main.lblCurrent.SetVisible(true);
  context->main.lblFiletoDocument.SetCaption(folder.folder() / "residues/SampleMC.R08");
  context->main.lblFiletoDocument.SetVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>{});
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/distdoc/qt/distview3_current_file.png")));
  context->main.SetVisible(false);
  context.reset();  // the window goes before the host
}

}  // namespace
}  // namespace distdoc
