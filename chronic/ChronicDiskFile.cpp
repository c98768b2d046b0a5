#include "chronic/ChronicDiskFile.h"

#include "chronic/ChronicTables.h"

namespace chronic {

namespace {

common::ReportFileChoice ChoiceOf(int16_t kind) {
  switch (kind) {
    case kReportResidueListing:
      return {"Save residue file report as:", "Residue file reports (*.CH1)|*.CH1", "CH1"};
    case kReportCommodity:
      return {"Save commodity contribution report as:", "Commodity Contribution reports (*.CC8)|*.CC8", "CC8"};
    default:
      return {"Save Chronic Analysis report as:", "Chronic Analysis reports (*.CH8)|*.CH8", "CH8"};
  }
}

}  // namespace

void ChronicDiskFile(ChronicData& data, common::frmSPD& chooser) {
  if (data.setup.g_ResidueFolder.empty()) (void)ReadChronicSetupFile(data);
  common::ChooseReportFile(chooser, ChoiceOf(data.output.g_ReportKind), data.setup.g_ResidueFolder,
                           [&data] { data.RestoreProgramFolder(); });
}

std::string ReportCopyFailureText(const files::Status& copied, const std::string& reportPath,
                                  const std::string& otherwise) {
  if (copied.kind() == files::ErrorKind::kWriteFailed) {
    return "The report could not be written to file " + reportPath + " (" + copied.message() + ").";
  }
  return otherwise;
}

}  // namespace chronic
