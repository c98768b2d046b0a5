// The generator's window shown by the Qt host: the smoke test that the real
// window comes up with its criteria boxes, with a screenshot for a person to
// look at (build/tests/matching/qt/menumatch2_window.png).
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "matching/MatchContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace matching {
namespace {

TEST(MatchWindowQtTest, TheWindowWithItsCriteriaAndButtons) {
  testing_support::TempInstallation folder(2, 10);
  qtui::QtHost host;
  auto context = std::make_unique<MatchContext>(host);
  context->mainForm.Show();
  QApplication::processEvents();

  QWidget* window = host.WindowOf(context->mainForm);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Menumatch: Sorvane Dietary Matching File Generator (version 2.04, 05-10-a) for NHANES 2003-2008 "
            "(SYNTHETIC)");
  // The boxes loaded at start-up are real widgets; the region row is not shown.
  auto* last = qobject_cast<QCheckBox*>(host.WidgetOf(context->mainForm.chkGroup(41)));
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->isVisible());
  auto* region = qobject_cast<QCheckBox*>(host.WidgetOf(context->mainForm.chkGroup(2)));
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(region->isVisible());
  auto* generate = qobject_cast<QPushButton*>(host.WidgetOf(context->mainForm.cmdGenerate));
  ASSERT_NE(generate, nullptr);
  EXPECT_FALSE(generate->isEnabled());
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>{});
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/matching/qt/menumatch2_window.png")));
  context->mainForm.SetVisible(false);
  context.reset();  // the window goes before the host
}

}  // namespace
}  // namespace matching
