// The matching file generator's Show Last Cohort Size Report sent to the
// printer on the Qt host, print after print: each tells the person its own
// account, never that of the print before.  .ci/print-tests runs it against
// its own print queues.
#include <gtest/gtest.h>

#include <memory>

#include "matching/MatchContext.h"
#include "matching/SizeReport.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace matching {
namespace {

TEST(ProgramPrintTest, Menumatch2TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2, 10);
  folder.folder().Write(kSizeReportFile, "Cohort sizes\r\n");
  qtui::QtHost host;
  auto context = std::make_unique<MatchContext>(host);
  context->mainForm.Show();
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.Deliver([&] { context->mainForm.cmdShowLast.UserClick(); }); },
      "Printing failed: The report could not be sent to the printer. Please check the printer and try again.");
  context->mainForm.SetVisible(false);
  context.reset();  // the window goes before the host
}

}  // namespace
}  // namespace matching
