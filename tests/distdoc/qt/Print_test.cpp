// The documentation tool's report sent to the printer on the Qt host, print
// after print: each tells the person its own account, never that of the
// print before.  .ci/print-tests runs it against its own print queues.
#include <gtest/gtest.h>

#include <memory>

#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentationReport.h"
#include "platform/files/PrintWriter.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace distdoc {
namespace {

TEST(ProgramPrintTest, Distview3TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<DistviewContext>(host);
  context->main.Show();
  context->settings.g_ReportDestination = kToPrinter;
  auto print = [&] {
    host.Deliver([&] {
      files::PrintWriter out;
      ASSERT_TRUE(out.Open(context->settings.g_ReportFile).ok());
      out.Text("Residue distribution file documentation").EndLine();
      DeliverReport(*context, out, "Distribution file documentation");
    });
  };
  qt_test::ExpectEachPrintToldAlone(
      host, print,
      "Distview: The report could not be printed: the printer did not take it.");
  context->main.SetVisible(false);
  context.reset();  // the window goes before the host
}

}  // namespace
}  // namespace distdoc
