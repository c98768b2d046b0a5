// The calendar program's Show Last Analysis sent to the printer on the Qt
// host, print after print: each tells the person its own account, never
// that of the print before.  .ci/print-tests runs it against its own print
// queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calendar/SorvContext.h"
#include "calendar/shell/AnalysisSide.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

TEST(ProgramPrintTest, Sorv914TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  // A whole report: a shorter one is the trace of a run that stopped.
  std::string report;
  for (int line = 1; line <= 10; ++line) report += "Sorvane exposure analysis, line " + std::to_string(line) + "\r\n";
  folder.folder().Write("sorvrept.tmp", report);
  qtui::QtHost host;
  auto context = std::make_unique<SorvContext>(host);
  StartSorv(*context);
  ShowAnalysisSettings(*context);
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.Deliver([&] { context->analysis.zaziForm.cmdreport.UserClick(); }); },
      "Sorvane: The report could not be printed: the printer did not take it.");
  for (ui::Form* form : context->ExitOrder()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace calendar
