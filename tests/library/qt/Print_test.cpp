// The library manager's Print Report to Printer on the Qt host, print after
// print: each tells the person its own account, never that of the print
// before.  .ci/print-tests runs it against its own print queues.
#include <QAction>
#include <gtest/gtest.h>

#include <memory>

#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace library {
namespace {

TEST(ProgramPrintTest, Shelvo9TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto cx = std::make_unique<ShelvoContext>(host);
  StartShelvo(*cx);
  LibraryTables& t = cx->lib;
  SizeRecordTables(t);
  t.g_LibState = kMaster;
  t.g_LibraryFileName = folder.folder() / "Sample.MCN";
  int16_t status = 0;
  ReadLibraryFile(*cx, t.g_LibraryFileName, 0, status);
  ASSERT_EQ(status, 0);
  t.g_LibOpen = 1;
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.ActionOf(cx->shelvo.mnuReporttoPrinter)->trigger(); },
      "Print Report: The library report could not be printed: the printer did not take it.");
  cx->shelvo.SetVisible(false);
  cx.reset();  // the windows go before the host
}

}  // namespace
}  // namespace library
