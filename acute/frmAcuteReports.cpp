// The main window's report buttons: the last acute report, plot file and
// CEC report a run left, the listings of the open residue or batch file
// and the distribution file summary, each sent to the screen, the printer
// or a disk file through the output chooser.

#include "acute/AcuteContext.h"
#include "acute/AcuteDiskFile.h"
#include "acute/AcuteFileCommands.h"
#include "acute/reports/AcuteResidueListing.h"
#include "acute/reports/RdfSummary.h"
#include "acute/frmAcute.h"
#include "common/ReportCopies.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace acute {
namespace {

constexpr const char* kAcuteReportFileName = "acute.tmp";
constexpr const char* kDwlocReportFileName = "dwloc.tmp";
constexpr const char* kActionCompleted = "Action completed";

// The DWLOC analysis report goes out under this route as well: showreport copies it and replaces
// only the file, so the captions and messages here serve both reports.
const ReportRoute kAcuteRoute{kAcuteReportFileName, kReportAcute, 0, "Send Acute Analysis Report to:",
                              "Report sent to Printer", "Report saved as file ", "Last Acute Analysis"};
// The third value is written to g_ReportDestination before the chooser opens. It is 1 for the two
// plot files and the CEC report and 0 under the other routes.
const ReportRoute kPlotRoute{"plot.tmp", kReportPlot, 1, "Send Plot file to:", "Plot file sent to Printer",
                             "Plot file saved as file ", "Last Plot File"};
const ReportRoute kCecRoute{"cec4.tmp", kReportCec, 1, "Send CEC file to:", "CEC report sent to Printer",
                            "Report saved as file ", "Last CEC file"};
// The file name is the constant that cmdPrintResFl_Click hands to the writer, so SendReport sends
// the file just written. The batch and RDF routes are tied to their writers in the same way.
const ReportRoute kResidueRoute{kResidueListingFileName, kReportResidueListing, 0, "Send Residue File report to:",
                                "Residue File Report sent to Printer", "Residue File Report saved as file ",
                                "Current Residue File"};
const ReportRoute kBatchRoute{kBatchListingFileName, kReportBatchListing, 0, "Send Batch File report to:",
                              "Batch File Report sent to Printer", "Batch File Report saved as file ",
                              "Current Batch File"};
const ReportRoute kDwlocPlotRoute{"DWPlot.tmp", kReportPlot, 1, "Send DWLOC Plot file to:",
                                  "DWLOC Plot file sent to Printer", "DWLOC Plot file saved as file ",
                                  "Last DWLOC Plot File"};
const ReportRoute kRdfRoute{kRdfSummaryFileName, kReportRdfSummary, 0, "Send RDF File report to:",
                            "RDF Report sent to Printer", "RDF Summary Report saved as file ", "RDF Summary"};

// The copy and its report are the same file when a person picks a
// temporary report itself as the disk file.
bool SameFile(const std::string& a, const std::string& b) {
  return files::SameFile(a, b);
}

}  // namespace

// The buttons for files a run has left pass no writer to OfferReport, because the file must
// already be in the current directory. The residue, batch and RDF buttons go to methods that pass
// a function which builds the file first.
void frmAcute::WireReports() {
  cmdPrintAnalysis.Click = [this] {
    // showreport tells the two analyses apart by this name, so it has to be set before the call.
    ShownReportFile = kAcuteReportFileName;
    showreport();
  };
  cmdDWLOC.Click = [this] {
    ShownReportFile = kDwlocReportFileName;
    showreport();
  };
  cmdPlotFile.Click = [this] {
    if (LastReportPresent(kPlotRoute.file, "There is no last plot file in the current directory to display.",
                          "Show Last Plot File"))
      OfferReport(kPlotRoute, nullptr);
  };
  cmdCECReport.Click = [this] {
    if (LastReportPresent(kCecRoute.file, "There is no CEC file in the current directory to display.",
                          "Show Last CEC File"))
      OfferReport(kCecRoute, nullptr);
  };
  cmdDWLOCPlot.Click = [this] {
    if (LastReportPresent(kDwlocPlotRoute.file, "There is no last DWLOC plot file in the current directory to display.",
                          "Show Last DWLOC Plot File"))
      OfferReport(kDwlocPlotRoute, nullptr);
  };
  cmdPrintResFl.Click = [this] { cmdPrintResFl_Click(); };
  cmdBatch.Click = [this] { cmdBatch_Click(); };
  cmdPrintRdfSum.Click = [this] { cmdPrintRdfSum_Click(); };
  cmdCumCECHelp.Click = [this] { cmdCumCECHelp_Click(); };
}

void frmAcute::showreport() {
  const bool dwloc = ShownReportFile == kDwlocReportFileName;
  if (!LastReportPresent(ShownReportFile,
                         dwloc ? "There is no DWLOC analysis in the current directory to display."
                               : "There is no Acute analysis in the current directory to display.",
                         dwloc ? "Show last DWLOC Analysis" : "Show last Acute Analysis"))
    return;
  // A copy is needed because the routes are shared constants; only the file differs between the
  // two analyses.
  ReportRoute route = kAcuteRoute;
  route.file = ShownReportFile;
  OfferReport(route, nullptr);
}

// While a run is in progress this returns false without a message and without looking for the
// file, so the button does nothing. The message comes only when the file is absent outside a run.
bool frmAcute::LastReportPresent(const std::string& file, const char* missing, const char* title) {
  if (context_.options.g_RunInProgress != 0) return false;
  if (files::FileExists(file)) return true;
  MsgBox(missing, ui::vbOKOnly, title);
  return false;
}

void frmAcute::cmdPrintResFl_Click() {
  if (context_.options.g_RunInProgress != 0) return;
  if (context_.options.g_FileOpen == 0) {
    MsgBox("You need to open a residue file before you print the file.", ui::vbInformation, "Warning");
    return;
  }
  // The function runs inside OfferReport, after a destination has been chosen, so cancelling the
  // chooser neither changes the option nor rewrites the listing.
  OfferReport(kResidueRoute, [this] {
    // The check box is copied into the options first, so that the context handed to the writer
    // carries its state at the time of the report.
    context_.options.g_DivideByBodyWeight = chkBW.Value() == ui::vbChecked ? 1 : 0;
    return WriteResidueFileReport(context_, kResidueListingFileName);
  });
}

void frmAcute::cmdBatch_Click() {
  if (context_.options.g_RunInProgress != 0) return;
  if (BatchFileLoaded != 1) {
    MsgBox("You need to open a batch file before you print the file.", ui::vbInformation, "Warning");
    return;
  }
  OfferReport(kBatchRoute, [this] {
    return WriteBatchFileReport(context_.batch, context_.batch.g_BatchFileName, kBatchListingFileName);
  });
}

void frmAcute::cmdPrintRdfSum_Click() {
  AcuteContext& c = context_;
  if (c.options.g_RunInProgress != 0) return;
  if (c.residue.tables.g_NRdlEntries == 0) {
    MsgBox("The current residue file has no RDF files to summarize.", ui::vbExclamation, "Sorry!");
    return;
  }
  if (c.options.g_FileOpen == 0) {
    MsgBox("You need to open a residue file before you can summarize the RDF files in a residue file.",
           ui::vbInformation, "Warning");
    return;
  }
  OfferReport(kRdfRoute, [this, &c]() -> files::Status {
    // The flag is set only after a status of 0. A failed reading is therefore tried again at the
    // next click, while a later summary with the flag at 1 uses what the context already holds.
    if (RdfFilesRead == 0) {
      int16_t status = 0;
      setuprdfs(c.residue.tables.g_HighestRDL, "", c.names.g_ResFl, status);
      // The reading has said why it stopped.
      if (status != 0) return files::Status::Error(files::ErrorKind::kReadFailed, "");
      RdfFilesRead = 1;
    }
    files::AtomicFile out;
    out.Open(files::ResolveForWrite(kRdfSummaryFileName));
    out.Write(ComposeRdfSummary({c.names.g_ResFl, c.residue.rdl, c.residue.tables.g_HighestRDL, c.rdf, c.chemicals,
                                 CumulativeRdfs == 1}));
    // This is the fifth condition in the text of cmdCumCECHelp_Click: the summary makes the
    // cumulative box available, provided CumulativeRdfs is 1 and Monte Carlo is checked at this
    // moment.
    if (CumulativeRdfs == 1 && chkMonteCarlo.Value() == ui::vbChecked) chkCumulative.SetEnabled(true);
    return out.Commit();
  });
}

// g_ReportDestination carries the route's first choice into the chooser and the answer back out,
// so it and g_ReportKind must be set before Show. Show is modal, so the test for cancelling runs
// only after the chooser has closed. An empty writeReport means that the file exists already and
// can be sent as it is.
void frmAcute::OfferReport(const ReportRoute& route, const std::function<files::Status()>& writeReport) {
  common::ReportOutput& out = context_.report;
  common::frmSPD& chooser = context_.spdForm;
  out.g_ReportDestination = route.firstChoice;
  chooser.SetCaption(route.chooserCaption);
  out.g_ReportKind = route.kind;
  chooser.Show(ui::vbModal, this);
  if (out.g_ReportDestination == common::kDestinationCancelled) return;
  if (writeReport) {
    if (files::Status written = writeReport(); !written.ok()) {
      // An empty message marks a failure that has already been reported, as when setuprdfs returns
      // a nonzero status; the report is dropped without a second box.
      if (!written.message().empty())
        MsgBox("The report could not be written (" + written.message() + ").", ui::vbExclamation, "Warning");
      return;
    }
  }
  SendReport(route);
}

// Takes the destination from the shared report state and not as an argument, so it relies on
// OfferReport having run the chooser just before. A destination outside the three cases does
// nothing.
void frmAcute::SendReport(const ReportRoute& route) {
  common::ReportOutput& out = context_.report;
  switch (out.g_ReportDestination) {
    case common::kDestinationPrinter:
      // Reset before DoEvents, which lets other handlers run: they find no destination pending
      // from this report.
      out.g_ReportDestination = common::kDestinationCancelled;
      lblPrinterMsg.SetVisible(true);
      DoEvents();
      host().printer().SetDocName(route.viewerCaption);
      if (common::PrintReportFile(host().printer(), route.file, 8, common::FormFeedLines::kNewPage)) {
        host().printer().Tell(route.printed, ui::vbInformation, kActionCompleted);
      } else {
        host().printer().Tell("The report could not be printed: the printer did not take it.", ui::vbExclamation,
                              "Warning");
      }
      // Reached after success and failure alike, so the label does not stay up.
      lblPrinterMsg.SetVisible(false);
      return;
    case common::kDestinationDiskFile: {
      const std::string& target = out.g_ReportFileName;
      // When the person picks acute.tmp itself for the acute report, there is nothing to copy and
      // only the message below follows. Otherwise a failed copy ends here, without the saved
      // message.
      if (!SameFile(route.file, target)) {
        if (files::Status copied = common::CopyReportFile(route.file, target); !copied.ok()) {
          MsgBox("The report could not be saved as file " + target + " (" + copied.message() + ").",
                 ui::vbExclamation, "Warning");
          return;
        }
      }
      // The date is asked of the target after the copy, so it belongs to the file the message
      // names.
      MsgBox(route.saved + target + "\r\nNote that this file is dated " + PanelFileDate(target), ui::vbInformation,
             kActionCompleted);
      return;
    }
    case common::kDestinationScreen:
      context_.reportForm.SetCaption(route.viewerCaption);
      context_.reportForm.ShowFileWithoutWaiting(route.file, this);
      return;
    default:
      return;
  }
}

void frmAcute::cmdCumCECHelp_Click() {
  MsgBox("The Cumulative CEC function will only be activated when the following conditions are met:\r\n\r\n"
         "(1) Every commodity in the current residue file must have an associated RDF file.\r\n\r\n"
         "(2) Every referenced RDF file in the residue file must have the RDF keyword 'NCHEMCIALS' inside the RDF file "
         "and the appropriate aggregate and disaggregate residue data for each residue observation in the file.\r\n\r\n"
         "(3) You must click on 'Monte Carlo Analysis' and specify the number of iterations and the seed number.\r\n\r\n"
         "(4) You must click on 'Save CEC File' and specify the CEC report criteria.\r\n\r\n"
         "(5) You must click on 'RDF Summary' at the bottom of the form, which will display a list of RDF files "
         "associated with this analysis. If the first 4 criteria are met, then the RDF Summary report will show the "
         "assignment of chemicals in each of the RDF files for use in the cumulative analysis.\r\n\r\n"
         "(6) If all of the above conditions are met, the 'Cumulative CEC' check box will be enabled; you must check "
         "this to perform the cumulative analysis.",
         ui::vbInformation, "Cumulative CEC analysis");
}

}  // namespace acute
