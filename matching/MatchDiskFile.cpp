#include "matching/MatchDiskFile.h"

#include "platform/files/Paths.h"

namespace matching {
namespace {

common::ReportFileChoice ChoiceOf(int16_t kind) {
  switch (kind) {
    case kReportCohortSizes:
      return {"Save Last Cohort Size report for:", "Cohort Size reports (*.CSZ)|*.CSZ", "CSZ"};
    case kReportMatchRecord:
      return {"Save 365-day dietary match report for:", "365-day match record reports (*.365)|*.365", "365"};
    case kReportIntakeRecord:
      return {"Save VIVU Dietary Intake report for:", "VIVU Dietary Intake reports (*.DIR)|*.DIR", "DIR"};
    default:
      return {"Save Intake Records Count report for:", "Intake Records Count (*.IRC)|*.IRC", "IRC"};
  }
}

}  // namespace

const char* ChooserCaption(int16_t kind) {
  switch (kind) {
    case kReportCohortSizes: return "Send Last Cohort Size Report to:";
    case kReportMatchRecord: return "Send 365-day Matching Record Report to:";
    case kReportIntakeRecord: return "Send VIVU Dietary Intake Report to:";
    case kReportUsageCount: return "Send Intake Records Count Report to:";
    default: return "";
  }
}

void MatchDiskFile(MatchData& data, common::frmSPD& chooser) {
  // The last name chosen lasts the whole run: a report of another extension
  // is offered an empty name, but leaving its dialog without a choice does
  // not forget the name for a later report of the name's own extension.
  const std::string lastChosen = data.output.g_ReportFileName;
  common::ChooseReportFile(chooser, ChoiceOf(data.output.g_ReportKind), files::CurrentFolder(),
                           [&data] { data.RestoreProgramFolder(); });
  if (data.output.g_ReportDestination != common::kDestinationDiskFile) data.output.g_ReportFileName = lastChosen;
}

}  // namespace matching
