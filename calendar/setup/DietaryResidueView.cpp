/*
 * Carries a residue file from reading through a composed summary on disk to the report viewer,
 * stopping at the first step that fails.
 */
#include "calendar/setup/DietaryResidueView.h"

#include "calendar/loading/DietaryResidueSummary.h"
#include "calendar/run/ShowMessage.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/DateText.h"

namespace calendar {

void ShowDietaryResidueFileSummary(ui::Host& host, SorvData& data, const std::string& path,
                                   common::frmReport2& viewer) {
  ResidueSummaryTables tables;
  int16_t rows = 0;
  // The read must come first, since it supplies the tables and the row count that the composing
  // step prints.
  if (!ShowOutcome(host, ReadDietaryResidueFileForSummary(data.support, path, data.residue, data.lookup, tables,
                                                          rows))) {
    return;
  }
  const ui::DateTime now = host.Now();
  const std::string fileDate = files::FileGeneralDateTime(path);
  files::PrintWriter out;
  (void)out.Open(kResidueSummaryFile);
  out.Text(ComposeResidueSummary(path, data.residue, tables, rows, data.setup.g_PrintSourcesYN,
                                 datetext::DashedDate(now.Year, now.Month, now.Day), fileDate));
  // The viewer opens the summary by its file name, so the text has to be committed before it is
  // shown; after a failed commit the person gets a message and no viewer.
  if (!out.Commit().ok()) {
    ShowMessage(host, {"Can't write " + std::string(kResidueSummaryFile) + ".", ui::vbExclamation,
                       "Dietary Residue File Summary"});
    return;
  }
  viewer.SetCaption("Dietary Residue File Summary");
  viewer.ShowFileWithoutWaiting(kResidueSummaryFile, nullptr);
}

}  // namespace calendar
