// The chronic program's Show Last Chronic Report sent to the printer on the
// Qt host, print after print: each tells the person its own account, never
// that of the print before.  .ci/print-tests runs it against its own print
// queues.
#include <gtest/gtest.h>

#include <memory>

#include "chronic/ChronicContext.h"
#include "chronic/ChronicReport.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace chronic {
namespace {

TEST(ProgramPrintTest, Tarro31TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  folder.folder().Write(kChronicReportFile, "PELQ CHRONIC ANALYSIS\r\nTotal population\r\n");
  qtui::QtHost host;
  auto context = std::make_unique<ChronicContext>(host);
  frmChronic& form = context->mainForm;
  form.Show();
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.Deliver([&] { form.cmdPrintChronicAnalysis.UserClick(); }); },
      "Printing failed: The report could not be sent to the printer. Please check the printer and try again.");
  form.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace chronic
