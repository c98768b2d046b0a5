// The converter's window shown by the Qt host: the smoke test that the real
// window comes up, with a screenshot for a person to look at
// (build/tests/convert/qt/tovex08_window.png).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "convert/ConvertContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace convert {
namespace {

TEST(ConvertWindowQtTest, TheWindowWithItsCaptionsAndButtons) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<ConvertContext>(host);
  context->convertForm.Show();
  QApplication::processEvents();

  QWidget* window = host.WindowOf(context->convertForm);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "VIVU Residue File Conversion Utility  Ver. 1.12,05-10-a");
  auto* label = qobject_cast<QLabel*>(host.WidgetOf(context->convertForm.Label1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "Convert *.R98 file to *.R08");
  auto* open = qobject_cast<QPushButton*>(host.WidgetOf(context->convertForm.cmdOpenFl));
  ASSERT_NE(open, nullptr);
  // The caption wraps at a blank inside the tall button.
  EXPECT_EQ(open->text().simplified().toStdString(), "Read Old Res File and Convert");
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>{});
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/convert/qt/tovex08_window.png")));
  context->convertForm.SetVisible(false);
  context.reset();  // the window goes before the host
}

}  // namespace
}  // namespace convert
