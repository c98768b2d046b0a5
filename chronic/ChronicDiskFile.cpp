#include "chronic/ChronicDiskFile.h"

#include "chronic/ChronicTables.h"
#include "platform/files/Paths.h"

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
  // A name whose folder is not there names no place: the name is at fault.
  // Anywhere else the system's reason is the truth (a full disk, a folder
  // that may not be written, a folder in the file's place).
  const std::string folder = files::FolderPart(reportPath);
  if (!folder.empty() && !files::FolderExists(folder)) return otherwise;
  return "The report could not be written to file " + reportPath + " (" + copied.message() + ").";
}

}  // namespace chronic
