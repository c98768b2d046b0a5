/*
 * Answers the output chooser's Disk File command by turning the current report kind into a dialog
 * title, filter and extension, and passing these to the common save dialog together with the
 * residue folder and a callback that restores the program folder.
 */
#include "acute/AcuteDiskFile.h"

#include "acute/AcuteContext.h"
#include "acute/AcuteStartUp.h"
#include "acute/inputs/AcuteSupport.h"

namespace acute {
namespace {

common::ReportFileChoice ChoiceOf(int16_t kind, bool dwloc) {
  switch (kind) {
    case kReportResidueListing:
      return {"Save residue file report as:", "Residue file reports (*.AC1)|*.AC1", "AC1"};
    case kReportBatchListing:
      return {"Save batch file report as:", "Batch file reports (*.AC2)|*.AC2", "AC2"};
    case kReportRdfSummary:
      return {"Save RDF file report as:", "RDF reports (*.AC3)|*.AC3", "AC3"};
    case kReportAcute:
      return {"Save Acute Analysis report as:", "Acute analysis reports (*.AC8)|*.AC8", "AC8"};
    case kReportPlot:
      // The plot's kind follows the mode of the last launch.
      if (dwloc) return {"Save Plot file report as:", "Plot file reports (*.DWP)|*.DWP", "DWP"};
      return {"Save Plot file report as:", "Plot file reports (*.PLT)|*.PLT", "PLT"};
    // Takes kReportCec and also a kind that has no case above.
    default:
      return {"Save CEC report as:", "CEC reports (*.CEC)|*.CEC", "CEC"};
  }
}

}  // namespace

void AcuteDiskFile(AcuteContext& context, common::frmSPD& chooser) {
  // This must come before the call below, since a successful search refills g_ResidueFolder, the
  // dialog's starting folder.
  if (context.setup.g_ResidueFolder.empty()) LocateSetupFile(context);
  common::ChooseReportFile(chooser, ChoiceOf(context.report.g_ReportKind, context.options.g_DwlocMode == 1),
                           context.setup.g_ResidueFolder, [&context] { context.RestoreProgramFolder(); });
}

}  // namespace acute
