#include "acute/AcuteContext.h"
#include "acute/frmAcute.h"

namespace acute {

void frmAcute::mnuStart_Click() {
  context_.options.g_DwlocMode = 0;
  LaunchAnalysis();
}

void frmAcute::mnuDWLOC_Click() {
  context_.options.g_DwlocMode = 1;
  LaunchAnalysis();
}

void frmAcute::LaunchAnalysis() {}

}  // namespace acute
