// The acute program's Show Last Acute Report sent to the printer on the Qt
// host, print after print: each tells the person its own account, never
// that of the print before.  .ci/print-tests runs it against its own print
// queues.
#include <gtest/gtest.h>

#include <memory>

#include "acute/AcuteContext.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

TEST(ProgramPrintTest, Kavrin31TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  folder.folder().Write("acute.tmp", "PELQ ACUTE ANALYSIS\r\nTotal population\r\n");
  qtui::QtHost host;
  auto context = std::make_unique<AcuteContext>(host);
  frmAcute& form = context->acuteForm;
  form.Show();
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.Deliver([&] { form.cmdPrintAnalysis.UserClick(); }); },
      "Warning: The report could not be printed: the printer did not take it.");
  form.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace acute
