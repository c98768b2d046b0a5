// The library manager's main window shown by the Qt host with the sample
// contact master open and a record in the entry frame: the smoke test that
// the real window comes up, with a screenshot for a person to look at
// (build/tests/library/qt/shelvo9_open.png), its captions drawn whole; and
// its report printed over and over.
#include <QAction>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "library/ShelvoContext.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/GridView.h"
#include "tests/library/SampleMaster.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace library {
namespace {

/// The program started on `host` with the installation's contact master open.
std::unique_ptr<ShelvoContext> WithSampleMaster(qtui::QtHost& host, const testing_support::TempInstallation& folder) {
  auto cx = std::make_unique<ShelvoContext>(host);
  EXPECT_EQ(StartWithMaster(*cx, folder.folder() / "Sample.MCN"), 0);
  return cx;
}

TEST(LibraryMainWindowQtTest, TheOpenLibraryAndARecordShow) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto cx = WithSampleMaster(host, folder);
  if (HasFailure()) return;
  cx->shelvo.fraQuickFind.SetVisible(true);
  cx->shelvo.grdLib.SetRow(8);
  cx->shelvo.LoadCurrentRow();
  QApplication::processEvents();

  QWidget* window = host.WindowOf(cx->shelvo);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "Sorvane Library Manager (ver. 9.01) - Contact Functions");
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>{});
  for (ui::FlexGrid* grid : {&cx->shelvo.grdLib, &cx->shelvo.grdCumDist}) {
    auto* view = dynamic_cast<qtui::GridView*>(host.WidgetOf(*grid));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(qt_test::CutHeadings(*view, 1, grid->Cols()), std::vector<std::string>{}) << grid->Name();
  }
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/library/qt/shelvo9_open.png")));
  cx->shelvo.SetVisible(false);
  cx.reset();  // the windows go before the host
}

// Print Report to Printer, print after print: each tells the person its own
// account, never that of the print before.  .ci/print-tests runs it against
// its own print queues.
TEST(ProgramPrintTest, Shelvo9TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto cx = WithSampleMaster(host, folder);
  if (HasFailure()) return;
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.ActionOf(cx->shelvo.mnuReporttoPrinter)->trigger(); },
      "Print Report: The library report could not be printed: the printer did not take it.");
  cx->shelvo.SetVisible(false);
  cx.reset();  // the windows go before the host
}

}  // namespace
}  // namespace library
