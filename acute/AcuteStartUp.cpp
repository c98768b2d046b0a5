#include "acute/AcuteStartUp.h"

#include "acute/AcuteContext.h"
#include "acute/inputs/AcuteSupport.h"
#include "common/ShowOutcome.h"
#include "platform/files/Paths.h"

namespace acute {
namespace {

// Every failure of these files ends the program after its message, which
// names its own title.
void EndOnFailure(AcuteContext& context, const EngineOutcome& outcome) {
  common::ShowOutcome(context.host, outcome, "");
}

}  // namespace

void ReadAcuteSupportFile(AcuteContext& context) {
  EndOnFailure(context, ReadAcuteSupportSettings(context.support));
  EndOnFailure(context, ReadAcuteSetupSettings(context.setup));
}

void LocateSetupFile(AcuteContext& context) {
  while (!common::SetupFileExists()) {
    const std::string answer = context.host.InputName(
        std::string("Can't find ") + kAcuteSetupFileName +
            " file in current directory. Enter directory location of \\PELQ or press cancel to end.",
        "Directory problem", "\\PELQ");
    if (answer.empty()) context.host.End();
    context.names.g_ProgramFolder = answer;
    if (!files::SetCurrentFolder(answer).ok()) context.host.MsgBox("Invalid directory", ui::vbOKOnly, "Error");
  }
  context.names.g_ProgramFolder = files::CurrentFolder();
  // Lines per page and the percentile order keep the values read at
  // start-up.
  common::SetupFileSettings setup = context.setup;
  EndOnFailure(context, ReadAcuteSetupSettings(setup));
  setup.g_LinesPerPage = context.setup.g_LinesPerPage;
  setup.g_PercentileOrder = context.setup.g_PercentileOrder;
  context.setup = setup;
  context.acuteForm.lblDefault.SetCaption(context.setup.g_ResidueFolder);
}

}  // namespace acute
