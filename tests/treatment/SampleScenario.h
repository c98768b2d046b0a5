// The treatment editor on any host with the sample file named and its
// scenario in the model and the main window, as opening it leaves them:
// for tests of windows that a file must be open for.
#pragma once

#include <memory>

#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/TreatmentFiles.h"
#include "treatment/VarnelContext.h"

namespace treatment {

/// The editor shown on `host` with the sample file of `folder` open and its
/// scenario filled in as the person fills it.
inline std::unique_ptr<VarnelContext> WithSampleScenario(ui::Host& host,
                                                         const testing_support::TempInstallation& folder) {
  auto context = std::make_unique<VarnelContext>(host);
  context->main.Show();
  context->state.g_TreatmentFileNamed = 1;
  context->state.g_TreatmentFileName = folder.folder() / installation::kWorkingFolder + "/Sample.RUD";
  context->model = *installation::SampleTreatment();
  frmAGXmain& w = context->main;
  w.cmbTreatment.SetText("Residential Lawns");
  w.txtChemName.SetText("Sampleazine");
  w.txtRegionProb(0).SetText("12.5");
  for (int16_t j : {0, 1, 3, 5}) w.chkPop(j).SetValue(ui::vbChecked);
  w.txtPrSA.SetText("75");
  w.txtPrPA.SetText("25");
  return context;
}

}  // namespace treatment
