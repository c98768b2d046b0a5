// The calendar program's main menu and editors shown by the Qt host: the
// smoke test that the real windows come up, with screenshots for a person
// to look at (build/tests/calendar/qt/sorv914_*.png).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "calendar/SorvContext.h"
#include "calendar/shell/AnalysisSide.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

void Screenshot(qtui::QtHost& host, ui::Form& form, const char* name) {
  QApplication::processEvents();
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/calendar/qt/") + name));
}

TEST(MainWindowQtTest, TheMainMenuAndTheEditorsComeUp) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<SorvContext>(host);
  StartSorv(*context);
  Screenshot(host, context->startUpForm, "sorv914_start.png");
  EXPECT_EQ(host.WindowOf(context->startUpForm)->windowTitle().toStdString(), "Main Sorvane-VIVU Menu");
  auto* version = qobject_cast<QLabel*>(host.WidgetOf(context->startUpForm.Label12));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text().toStdString(), " Ver.9.14, 05-10-a");

  context->agmForm.Show();
  Screenshot(host, context->agmForm, "sorv914_agm.png");
  context->tier5WaterForm.Show();
  Screenshot(host, context->tier5WaterForm, "sorv914_water.png");
  ShowAnalysisSettings(*context);
  Screenshot(host, context->analysis.zaziForm, "sorv914_settings.png");
  EXPECT_EQ(host.WindowOf(context->analysis.zaziForm)->windowTitle().toStdString().rfind("Run Parameters for Sorvane", 0),
            0u);
  context->analysis.cecForm.Show();
  Screenshot(host, context->analysis.cecForm, "sorv914_cec.png");
  for (ui::Form* form : context->ExitOrder()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace calendar
