// The main window's reports: the chronic analysis run, the residue file
// listing, and the showing, printing and saving of the last reports.
#include "chronic/ChronicContext.h"
#include "chronic/ChronicDiskFile.h"
#include "chronic/ChronicListing.h"
#include "chronic/ChronicReport.h"
#include "chronic/CommodityAnalysis.h"
#include "chronic/SumExposure.h"
#include "chronic/frmChronic.h"
#include "common/ReportCopies.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace chronic {

namespace {

// Reports are first written to fixed file names, and showing, printing and saving all work from
// those files. A chronic run ends either in a copy under the person's name or in the show button's
// handler. The handlers for the last reports go through OfferReport to SendReport, where
// g_ReportDestination decides between copy, viewer, printer and nothing. That shared value also
// carries the request of printfile, which sets it to the printer so that the handlers skip the
// chooser. The listing is different in that its file is composed again for each request.
const char* const kCrLf = "\r\n";

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

}  // namespace

// ------------------------------------------------------------ the chronic run

bool frmChronic::WriteReportFile(const char* fileName, const std::string& text, const std::string& title) {
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(fileName));
  out.Text(text);
  // Commit's status is the only one examined. The false result makes the caller stop, so that an
  // older file of the same name is not shown as the new report.
  if (files::Status written = out.Commit(); !written.ok()) {
    MsgBox(std::string("The report could not be written to ") + fileName + " in the program folder (" +
               written.message() + ").",
           ui::vbExclamation, title);
    return false;
  }
  return true;
}

// The summation that every run starts with; false after its message.
bool frmChronic::SummedExposure() {
  int16_t status = 0;
  MeanFileError error;
  SumExposure(context_, status, error);
  if (status != 0) MsgBox(error.text, ui::vbCritical, "support file error");
  return status == 0;
}

// A run's report copied to the file the person named, and the run's
// confirmation; the temporary report stays for the show button.
void frmChronic::CopyRunReport(const char* fileName, const std::string& reportPath, const char* failureTitle,
                               const std::string& done, const char* doneTitle, ui::CommandButton& show) {
  if (const files::Status copied = common::CopyReportFile(fileName, reportPath); !copied.ok()) {
    MsgBox(ReportCopyFailureText(copied, reportPath,
                                 "Report file name (or path\\filename) " + reportPath +
                                     " is invalid. Specifiy a valid filename or path\\filename."),
           ui::vbInformation, failureTitle);
    // Only the copy has failed at this point; the report itself is written, and its show button
    // can still display or save it.
    txtRptFile.SetFocus();
    return;
  }
  MsgBox(done + reportPath, ui::vbInformation, doneTitle);
  show.SetFocus();
}

void frmChronic::RunChronicAnalysis(const std::string& reportPath) {
  if (!SummedExposure()) return;
  ChronicContext& c = context_;
  c.report.g_CommentOnEveryPage = 2;
  if (!WriteReportFile(kChronicReportFile, ComposeChronicReport(c, host().Now()), "Chronic Analysis")) return;
  // An empty path comes from checkstart when no saved copy was asked for; the run then goes on as
  // if the show button had been pressed.
  if (reportPath.empty()) {
    cmdPrintChronicAnalysis_Click();
    return;
  }
  CopyRunReport(kChronicReportFile, reportPath, "PELQ-VIVU Chronic",
                std::string("Chronic analysis completed. Press 'Show Last Chronic Rpt' to view report. ") + kCrLf +
                    "Chronic analysis report also saved as file ",
                "Chronic Analysis", cmdPrintChronicAnalysis);
}

// ------------------------------------------------------------ display

// Sends a report file where the chooser said: a copy, the viewer or the
// printer (the chooser's answer is cleared when it prints, so that the
// next show asks again).
void frmChronic::SendReport(const std::string& fileName, const std::string& viewerCaption,
                            common::FormFeedLines formFeeds, const std::string& savedText,
                            const std::string& printedText) {
  common::ReportOutput& out = context_.output;
  switch (out.g_ReportDestination) {
    case common::kDestinationDiskFile:
      if (const files::Status copied = common::CopyReportFile(fileName, out.g_ReportFileName); !copied.ok()) {
        MsgBox(ReportCopyFailureText(copied, out.g_ReportFileName,
                                     "The report could not be saved as file " + out.g_ReportFileName +
                                         ". Check the file name and the folder."),
               ui::vbExclamation, "Saving failed");
        return;
      }
      MsgBox(savedText + out.g_ReportFileName + kCrLf + "Note that this file is dated " +
                 files::FileGeneralDateTime(out.g_ReportFileName),
             ui::vbInformation, "Action completed");
      return;
    case common::kDestinationScreen:
      context_.reportForm.SetCaption(viewerCaption);
      // printfile later closes this form and learns from g_ReportKind what to print, so the kind
      // has to stay set after this call.
      context_.reportForm.ShowFileWithoutWaiting(fileName, this);
      return;
    case common::kDestinationPrinter: {
      // Cleared before DoEvents below, which lets waiting clicks run: a show button pressed then
      // meets the chooser and does not print again on the old answer.
      out.g_ReportDestination = common::kDestinationCancelled;
      lblPrinterMsg.SetVisible(true);
      DoEvents();
      host().printer().SetDocName(viewerCaption);
      const bool printed = common::PrintReportFile(host().printer(), fileName, 8, formFeeds);
      if (printed) {
        host().printer().Tell(printedText, ui::vbInformation, "Action completed");
      } else {
        host().printer().Tell("The report could not be sent to the printer. Please check the printer and try again.",
                              ui::vbExclamation, "Printing failed");
      }
      lblPrinterMsg.SetVisible(false);
      return;
    }
    default:
      return;
  }
}

void frmChronic::cmdPrintChronicAnalysis_Click() {
  if (!files::FileExists(kChronicReportFile)) {
    MsgBox("There is no 'last' Chronic analysis in the current PELQ directory to display.", ui::vbInformation,
           "Show last  Chronic Analysis");
    return;
  }
  // Set here as well as in OfferReport, which skips its own assignment when the destination is
  // already the printer.
  context_.output.g_ReportKind = kReportChronic;
  ShowChronicReport();
}

void frmChronic::cmdCommodity_Click() {
  if (!files::FileExists(kCommodityReportFile)) {
    MsgBox("There is no 'last' Commodity Contribution report in the current PELQ directory to display.",
           ui::vbInformation, "Show last Chronic Analysis");
    return;
  }
  context_.output.g_ReportKind = kReportCommodity;
  showCCCreport();
}

// What the chooser is shown with for a last report, and where it goes.
struct frmChronic::ReportOffer {
  // ShowChronicReport and showCCCreport fill these fields by position, so a change of order must
  // be made in both lists; two swapped text fields would still compile.
  const char* fileName;
  int16_t kind;
  int16_t proposedDestination;  ///< the chooser's answer before it is shown
  const char* chooserCaption;
  const char* viewerCaption;
  common::FormFeedLines formFeeds;
  const char* savedText;
  const char* printedText;
};

void frmChronic::OfferReport(const ReportOffer& offer) {
  common::ReportOutput& out = context_.output;
  // A printer destination set beforehand is a decision already made, so the chooser stays closed.
  // Otherwise the proposal replaces the last answer, and the modal chooser has finished before
  // SendReport reads the result.
  if (out.g_ReportDestination != common::kDestinationPrinter) {
    out.g_ReportDestination = offer.proposedDestination;
    context_.spdForm.SetCaption(offer.chooserCaption);
    out.g_ReportKind = offer.kind;
    context_.spdForm.Show(ui::vbModal);
  }
  SendReport(offer.fileName, offer.viewerCaption, offer.formFeeds, offer.savedText, offer.printedText);
}

void frmChronic::ShowChronicReport() {
  // The screen is proposed here, so a chooser that leaves the answer alone leads to the viewer.
  // With the cancelled proposal of showCCCreport the same case does nothing.
  OfferReport({kChronicReportFile, kReportChronic, common::kDestinationScreen, "Send Chronic Report to:",
               "Last Chronic Report", common::FormFeedLines::kPrinted, "Report saved as file ",
               "Report sent to Printer"});
}

void frmChronic::showCCCreport() {
  // The commodity report's page breaks start new printer pages.
  OfferReport({kCommodityReportFile, kReportCommodity, common::kDestinationCancelled,
               "Send Commodity Contribution Report to:", "Last Commodity Contribution Report",
               common::FormFeedLines::kNewPage, "Commodity Contribution Report saved as file ",
               "Commodity Contribution Report sent to Printer"});
}

void frmChronic::printfile() {
  common::ReportOutput& out = context_.output;
  context_.reportForm.Unload();
  // This must come before the handlers are called: they test it to skip the chooser, and
  // SendReport then takes its printer case.
  out.g_ReportDestination = common::kDestinationPrinter;
  switch (out.g_ReportKind) {
    case kReportResidueListing: cmdPrintResFl_Click(); break;
    case kReportChronic: cmdPrintChronicAnalysis_Click(); break;
    case kReportCommodity: cmdCommodity_Click(); break;
    default: break;
  }
  // Reset after the handlers, since the chronic and commodity ones assign the kind again on their
  // way.
  out.g_ReportKind = 0;
}

// ------------------------------------------------------------ the listing

// The endpoint code of the listing, and the endpoints it needs a value for.
bool frmChronic::TakeListingEndpoints() {
  const char* const title = "PELQ-VIVU Chronic Module";
  if (!Checked(chkMOE1) && !Checked(chkMOE2) && !Checked(chkMOE3) && !Checked(chkMOE4))
    return Refuse("You must indicate the toxicology endpoint(s) that will be used so that it can be printed with "
                  "residue file listing.",
                  title, &chkMOE1);
  auto missing = [](const ui::TextBox& box) { return numtext::LeadingNumber(box.Text()) == 0; };
  // This refers to the run options themselves, so the code chosen below is stored there even when
  // a value turns out to be missing and the result is false.
  std::string& code = context_.run.g_EndpointCode;
  std::string names;
  // The pairs are tested before the single boxes; in the other order NOEL with RfD would come out
  // as N instead of NR.
  if (Checked(chkMOE1) && Checked(chkMOE2)) {
    code = "NR";
    if (missing(txtMOE1)) names += "NOEL ";
    if (missing(txtMOE2)) names += "RfD";
  } else if (Checked(chkMOE1) && Checked(chkMOE4)) {
    code = "NP";
    if (missing(txtMOE1)) names += "NOEL ";
  } else if (Checked(chkMOE1)) {
    code = "N";
    if (missing(txtMOE1)) names += "NOEL";
  } else if (Checked(chkMOE2)) {
    code = "R";
    if (missing(txtMOE2)) names += "RfD";
  } else if (Checked(chkMOE3)) {
    code = "Q";
    if (missing(txtMOE3)) names += "Q*";
  } else {
    code = "P";
  }
  if (names.empty()) return true;
  // When NOEL and RfD are both missing, names is "NOEL RfD" and the focus goes to the NOEL box,
  // the first to be filled in.
  ui::TextBox& focus = names.find("NOEL") != std::string::npos  ? txtMOE1
                       : names.find("RfD") != std::string::npos ? txtMOE2
                                                                : txtMOE3;
  return Refuse("You must enter a valid value for " + names, title, &focus);
}

void frmChronic::cmdPrintResFl_Click() {
  ChronicContext& c = context_;
  common::ReportOutput& out = c.output;
  // A printer destination set by printfile skips the file check, the endpoint check and the
  // chooser; the listing then uses the endpoint code already in the run options.
  if (out.g_ReportDestination != common::kDestinationPrinter) {
    if (c.residue.g_ResidueFileOpen == 0) {
      MsgBox("You need to open a residue file before you print the file.", ui::vbInformation, "Warning");
      return;
    }
    if (!TakeListingEndpoints()) return;
    out.g_ReportDestination = common::kDestinationCancelled;
    c.spdForm.SetCaption("Send Residue File report to:");
    out.g_ReportKind = kReportResidueListing;
    c.spdForm.Show(ui::vbModal);
    // Leaving here, before anything is composed, keeps the last listing file and the adjustment
    // and comment options as they were.
    if (out.g_ReportDestination == common::kDestinationCancelled) return;
  }
  c.run.g_UseSecondAdjustment = Checked(chkSecondAdj);
  c.run.g_RunComment = strings::Trim(txtComment.Text());
  // The endpoint values go in as the texts typed, because TakeListingEndpoints stores only the
  // code and no numbers.
  const EndpointTexts boxes{txtMOE1.Text(), txtMOE2.Text(), txtMOE3.Text()};
  if (!WriteReportFile(kResidueListingFile, ComposeResidueListing(c, boxes, host().Now()), "Residue File Report"))
    return;
  SendReport(kResidueListingFile, "Current Residue File", common::FormFeedLines::kSkipped,
             "Residue File Report saved as file ", "Residue File Report sent to Printer");
}

}  // namespace chronic
