// The treatment editor's main window shown by the Qt host: the smoke test
// that the real window comes up, with a screenshot for a person to look at
// (build/tests/treatment/qt/varnel9_start.png); and its listing printed
// over and over.
#include <QAction>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/treatment/SampleScenario.h"
#include "tests/treatment/VarnelScript.h"
#include "tools/make-installation/TreatmentFiles.h"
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

// The route scenario window and a schedule window on the sample file, for
// a person to look at (varnel9_route.png, varnel9_model2.png); no caption
// is cut.
TEST(MainWindowQtTest, TheRouteAndScheduleWindowsComeUp) {
  testing_support::TempInstallation folder(2);
  WriteCalendarProgram(folder.folder());
  qtui::QtHost host;
  auto context = WithSampleScenario(host, folder);
  context->main.mnuDermal.Click();
  context->apps2.FillFor(kPA);
  QApplication::processEvents();
  for (const auto& [form, name] : {std::pair<ui::Form*, const char*>{&context->contact, "route"},
                                   {&context->apps2, "model2"}}) {
    QWidget* window = host.WindowOf(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->grab().save(
        QString::fromUtf8(TEST_BINARY_DIR "/tests/treatment/qt/varnel9_") + name + QString::fromUtf8(".png")));
  }
  EXPECT_EQ(host.WindowOf(context->contact)->windowTitle().toStdString(),
            "Contact and Residue Index Assignments: Exposure Route = Dermal");
  context->contact.SetVisible(false);
  context->apps2.SetVisible(false);
  context->main.SetVisible(false);
  context.reset();
}

// The listing sent to the printer, print after print: each tells the person
// its own account, never that of the print before.  .ci/print-tests runs it
// against its own print queues.
TEST(ProgramPrintTest, Varnel9TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  WriteCalendarProgram(folder.folder());
  qtui::QtHost host;
  auto context = WithSampleScenario(host, folder);
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.ActionOf(context->main.mnuPrinter)->trigger(); },
      "Printer: The annotated RUD file listing could not be printed: the printer failed.");
  context->main.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace treatment
