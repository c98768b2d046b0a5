// The report buttons of the main window: each report is written to its
// temporary file in the program folder, then sent where the output chooser
// says (viewer, printer or a copy under the user's name).
#include "common/ReportCopies.h"
#include "matching/IntakeRecordReport.h"
#include "matching/MatchContext.h"
#include "matching/MatchDiskFile.h"
#include "matching/MatchRecordReport.h"
#include "matching/SizeReport.h"
#include "matching/UsageCountReport.h"
#include "matching/frmDMF.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace matching {
namespace {

constexpr const char* kDoneTitle = "Action completed";

// Fixed wording and file name for one report kind. viewerCaption and savedText are unfinished
// sentences that OfferReport completes by appending, so they must keep their final space or "#".
struct ReportTexts {
  const char* fileName;
  bool dated;  ///< the viewer caption and the printout carry the file's date
  const char* viewerCaption;
  const char* printedText;
  const char* savedText;
};

// Gives the texts for a report kind. The default branch serves kReportUsageCount and also any
// value without its own case, so a new kind needs a case here or it will present the count
// report's file.
ReportTexts TextsOf(int16_t kind) {
  switch (kind) {
    case kReportCohortSizes:
      return {kSizeReportFile, true, "Last Cohort Size Report generated ", "Last Cohort Size Report sent to Printer",
              "Last Cohort Size Report saved as file "};
    case kReportMatchRecord:
      return {kMatchRecordReportFile, false, "365-day Matching Report for PID #",
              "365-day Matching PID Report sent to Printer", "365-day Matching PID Report saved as file "};
    case kReportIntakeRecord:
      return {kIntakeRecordReportFile, false, "Dietary Intake Report for PID #", "Dietary Intake Report sent to Printer",
              "Dietary Intake Report saved as file "};
    default:
      return {kUsageCountReportFile, true, "Last Intake Record Count Report generated ",
              "Last Intake Record Count Report sent to Printer", "Last Intake Record Count Report saved as file "};
  }
}

}  // namespace

// Builds nothing: it offers the size report file already on disk, which is why the file's
// existence is tested first. The other buttons write their report before offering it.
void frmDMF::cmdShowLast_Click() {
  if (!files::FileExists(kSizeReportFile)) {
    MsgBox("There is no Cohort Size Report show.", ui::vbInformation, "Show Last Cohort Size Report");
    return;
  }
  OfferReport(kReportCohortSizes);
}

// Validates the PID box, writes the report, then offers it. A nonzero status from either step ends
// the click without opening the chooser, so a report file from an earlier run is not offered as
// the new one.
void frmDMF::cmdShow365_Click() {
  int16_t status = 0;
  ValidatePIDEntry(status);
  if (status != 0) return;
  // Text whose number does not convert to a 16-bit integer is passed on as PID 0.
  ShowMatchRecord365(host(), context_, numtext::ToInt16(numtext::LenientNumber(txtPIDNo.Text())).value_or(0), status);
  if (status == 0) OfferReport(kReportMatchRecord);
}

void frmDMF::cmdShowDiet_Click() {
  int16_t status = 0;
  ValidatePIDEntry(status);
  if (status != 0) return;
  ShowVIVUIntakeRecord(host(), context_, numtext::ToInt16(numtext::LenientNumber(txtPIDNo.Text())).value_or(0), status);
  if (status == 0) OfferReport(kReportIntakeRecord);
}

// The count takes no PID, so the entry box is not validated here.
void frmDMF::cmdCountRecs_Click() {
  int16_t status = 0;
  CountIntakeRecords(host(), context_, status);
  if (status == 0) OfferReport(kReportUsageCount);
}

// Asks for a destination and sends the finished report there. The chooser and this form
// communicate through context_.output: the kind goes in before the form is shown, and the
// destination and file name are read after it closes.
void frmDMF::OfferReport(int16_t kind) {
  common::ReportOutput& out = context_.output;
  const ReportTexts texts = TextsOf(kind);
  out.g_ReportKind = kind;
  // Preset so that a chooser closed without a choice falls into the default branch below, instead
  // of repeating the destination of the previous report.
  out.g_ReportDestination = common::kDestinationCancelled;
  context_.spdForm.SetCaption(ChooserCaption(kind));
  // Modal, so the call returns once the chooser is closed; the switch below relies on that.
  context_.spdForm.Show(ui::vbModal);
  // Dated reports get the file's date and time, the others the PID as typed: with 1234 in the box
  // the match record gives "365-day Matching Report for PID #1234".
  const std::string caption =
      texts.viewerCaption + (texts.dated ? files::FileGeneralDateTime(texts.fileName) : txtPIDNo.Text());
  switch (out.g_ReportDestination) {
    case common::kDestinationScreen:
      context_.reportForm.SetCaption(caption);
      context_.reportForm.ShowFileWithoutWaiting(texts.fileName, this);
      return;
    case common::kDestinationPrinter:
      PrintReport(kind, texts.fileName, caption);
      return;
    case common::kDestinationDiskFile:
      // The success message is reached only after the copy reports ok; a failed copy leaves with
      // its own warning.
      if (!common::CopyReportFile(texts.fileName, out.g_ReportFileName).ok()) {
        MsgBox("The report could not be saved as file " + out.g_ReportFileName + ". Check the file name and the folder.",
               ui::vbExclamation, "Saving failed");
        return;
      }
      MsgBox(texts.savedText + out.g_ReportFileName, ui::vbInformation, kDoneTitle);
      return;
    default:
      return;
  }
}

void frmDMF::PrintReport(int16_t kind, const std::string& fileName, const std::string& caption) {
  common::ReportOutput& out = context_.output;
  // Only the usage count asks for confirmation, since the kind is tested before the box is shown.
  // Any answer but OK returns before the printer is touched.
  if (kind == kReportUsageCount &&
      MsgBox("Warning...This is a very large file (more than 20,625 lines). Are you sure you want to print this?",
             ui::vbOKCancel | ui::vbQuestion, "Print Intake Records Count Report") != ui::vbOK)
    return;
  // The caller's switch has already acted on the destination, so clearing it here leaves no
  // printer choice behind in the shared output.
  out.g_ReportDestination = common::kDestinationCancelled;
  DoEvents();
  const ReportTexts texts = TextsOf(kind);
  ui::Printer& printer = host().printer();
  printer.SetFontName("Courier New");
  printer.SetFontSize(8);
  printer.SetDocName(caption);
  // Undated reports count as headed without printing anything. Dated ones print the date line and
  // then a blank line; if the first fails, the second is not tried.
  const bool headed =
      !texts.dated || (printer.Print("This report was generated on " + files::FileGeneralDateTime(fileName)) && printer.Print(""));
  // A failed report file ends its document itself.
  if (!headed) printer.EndDoc();
  // The file is printed only under a complete heading, and a failure of either part ends in the
  // same message.
  if (!headed || !common::PrintReportFile(printer, fileName, 8, common::FormFeedLines::kNewPage)) {
    printer.Tell("The report could not be sent to the printer. Please check the printer and try again.",
                 ui::vbExclamation, "Printing failed");
    return;
  }
  printer.Tell(texts.printedText, ui::vbInformation, kDoneTitle);
}

}  // namespace matching
