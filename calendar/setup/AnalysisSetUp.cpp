/*
 * Ties the set-up's windows to the program's shared objects and shows, hides and relabels the
 * settings window for its callers.
 */
#include "calendar/setup/AnalysisSetUp.h"

#include "platform/files/Paths.h"

namespace calendar {

// The four set-up windows receive this object while it is still being built. Members are built in
// declaration order, so the references and the state are ready by then, but windows declared later
// are not.
AnalysisSetUp::AnalysisSetUp(ui::Host& host, SorvData& data, common::ReportOutput& output,
                             common::frmReport2& report3, common::frmSPD& spdForm, common::frmProgress& progressForm,
                             TreatmentScanner& scanner)
    : host(host), data(data), output(output), report3(report3), spdForm(spdForm), progressForm(progressForm),
      scanTreatmentFile(scanner), zaziForm(*this), cecForm(*this), advWaterForm(*this), individualForm(*this),
      calendarForm(host) {}

void AnalysisSetUp::RestoreProgramFolder() const {
  // An empty start folder leaves the current folder as it is.
  if (!data.program.g_StartFolder.empty()) (void)files::SetCurrentFolder(data.program.g_StartFolder);
}

void ShowAnalysisSettingsWindow(AnalysisSetUp& setUp) {
  setUp.zaziForm.Show();
  setUp.cecForm.optPctlBounds.SetValue(true);
}

void RelabelAnalysisSettingsWindow(AnalysisSetUp& setUp, const std::string& caption) {
  setUp.zaziForm.lbldefaultdir.SetCaption(caption);
  setUp.zaziForm.Hide();
}

}  // namespace calendar
