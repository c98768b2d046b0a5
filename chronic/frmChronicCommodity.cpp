// The main window's commodity contribution run.
#include "chronic/ChronicContext.h"
#include "chronic/CommodityAnalysis.h"
#include "chronic/frmChronic.h"

namespace chronic {

// Runs as a chain in which each step must succeed before the next: the exposure summation, the
// opening of the mean consumption files, then the composing and writing of the report file.
// Without a report path the show button's handler takes over; with one the file is copied there.
void frmChronic::RunCommodityAnalysis(const std::string& reportPath) {
  if (!SummedExposure()) return;
  ChronicContext& c = context_;
  MeanConsumptionFiles files;
  if (files::Status opened = files.Open(c); !opened.ok()) {
    MsgBox("MEAN FILE ERROR: " + opened.message(), ui::vbCritical, "support file error");
    return;
  }
  if (!WriteReportFile(kCommodityReportFile, ComposeCommodityReports(c, files, host().Now()), "Commodity Analysis"))
    return;
  if (reportPath.empty()) {
    cmdCommodity_Click();
    return;
  }
  CopyRunReport(kCommodityReportFile, reportPath, "Commodity Analysis",
                "Commodity analysis completed. Press 'Show Last Commodity Rpt' to view report. \r\nCommodity "
                "analysis report also saved as file ",
                "Commodity Analysis", cmdCommodity);
}

}  // namespace chronic
