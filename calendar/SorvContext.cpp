#include "calendar/SorvContext.h"

#include "calendar/inputs/TreatmentScenarioFile.h"
#include "platform/files/Paths.h"

namespace calendar {

SorvContext::SorvContext(ui::Host& h)
    : host(h),
      scanTreatmentFile(ScanTreatmentScenarioFile),
      startUpForm(*this),
      setUpForm(*this),
      agmForm(*this),
      tier5WaterForm(*this),
      report3(h, false, "frmReport3"),
      spdForm(h, report),
      progressForm(h, program.g_CancelRequested) {
  host.SetVersion(kSorvVersion);
}

void SorvContext::RestoreProgramFolder() const {
  if (!program.g_StartFolder.empty()) (void)files::SetCurrentFolder(program.g_StartFolder);
}

// The analysis settings window heads the list and the advanced water,
// individual records, critical exposure and 52-week calendar windows take
// their places in it as they join the program: frmZaZi, frmAGM,
// frmCalendar, frmCEC, frmProgress, frmReport3, frmSPD, frmAdvWater,
// frmTier5Water, frmIndividualRecs, frmStartUp.
std::vector<ui::Form*> SorvContext::ExitOrder() {
  return {&agmForm, &progressForm, &report3, &spdForm, &tier5WaterForm, &startUpForm};
}

void StartSorv(SorvContext& context) { context.startUpForm.Main(); }

void RunSorv(ui::Host& host) {
  SorvContext context(host);
  StartSorv(context);
  host.Run();
}

}  // namespace calendar
