/*
 * Builds the one object that holds a run's data and windows, starts it and keeps it for the event
 * loop. The windows are given the context itself, so RunSorv holds it as a local that lasts until
 * host.Run() returns.
 */
#include "calendar/SorvContext.h"

#include "calendar/loading/TreatmentScenarioFile.h"
#include "platform/files/Paths.h"

namespace calendar {

// Members are built in the order of the header, whatever the order here: analysis must stay last,
// as it is handed the windows declared before it.
SorvContext::SorvContext(ui::Host& h)
    : host(h),
      scanTreatmentFile(ScanTreatmentScenarioFile),
      startUpForm(*this),
      setUpForm(*this),
      agmForm(*this),
      tier5WaterForm(*this),
      report3(h, false, "frmReport3"),
      spdForm(h, report),
      progressForm(h, program.g_CancelRequested, common::ProgressLayout::kCalendar),
      analysis(h, *this, report, report3, spdForm, progressForm, scanTreatmentFile) {
  host.SetVersion(kSorvVersion);
}

void SorvContext::RestoreProgramFolder() const {
  if (!program.g_StartFolder.empty()) (void)files::SetCurrentFolder(program.g_StartFolder);
}

std::vector<ui::Form*> SorvContext::ExitOrder() {
  return {&analysis.zaziForm,    &agmForm,     &analysis.calendarForm, &analysis.cecForm,
          &progressForm,         &report3,     &spdForm,               &analysis.advWaterForm,
          &tier5WaterForm,       &analysis.individualForm,             &startUpForm};
}

void StartSorv(SorvContext& context) { context.startUpForm.Main(); }

void RunSorv(ui::Host& host) {
  SorvContext context(host);
  StartSorv(context);
  host.Run();
}

}  // namespace calendar
