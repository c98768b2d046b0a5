// The treatment editor's listing sent to the printer on the Qt host, print
// after print: each tells the person its own account, never that of the
// print before.  .ci/print-tests runs it against its own print queues.
#include <QAction>
#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/treatment/VarnelScript.h"
#include "tools/make-installation/TreatmentFiles.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

TEST(ProgramPrintTest, Varnel9TellsEachPrintAlone) {
  testing_support::TempInstallation folder(2);
  WriteCalendarProgram(folder.folder());
  qtui::QtHost host;
  auto context = std::make_unique<VarnelContext>(host);
  context->main.Show();
  context->state.g_TreatmentFileNamed = 1;
  context->state.g_TreatmentFileName = folder.folder() / installation::kWorkingFolder + "/Sample.RUD";
  context->model = *installation::SampleTreatment();
  // The scenario as the person fills it in before the listing.
  frmAGXmain& w = context->main;
  w.cmbTreatment.SetText("Residential Lawns");
  w.txtChemName.SetText("Sampleazine");
  w.txtRegionProb(0).SetText("12.5");
  for (int16_t j : {0, 1, 3, 5}) w.chkPop(j).SetValue(ui::vbChecked);
  w.txtPrSA.SetText("75");
  w.txtPrPA.SetText("25");
  qt_test::ExpectEachPrintToldAlone(
      host, [&] { host.ActionOf(w.mnuPrinter)->trigger(); },
      "Printer: The annotated RUD file listing could not be printed: the printer failed.");
  context->main.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace treatment
