/*
 * Turns a converted water pair into a short text report and shows it. The header supplies the
 * source, the years and the comment; the value file is sampled by record number, computed from the
 * year count. The report must be committed to disk before the viewer opens it by name, and each
 * failure ends in a message with no viewer.
 */
#include "calendar/setup/WaterFileSummary.h"

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/WaterFiles.h"
#include "calendar/run/ShowMessage.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// A record is one 4-byte single. A failed read gives 0, so a value file that is too short shows 0
// in the sample and the summary still appears.
float ValueAt(files::RecordFile& values, int64_t record) {
  const files::Result<std::vector<uint8_t>> bytes = values.Read(record);
  if (!bytes.ok()) return 0;
  return files::RecordView(bytes.value).Single(0);
}

}  // namespace

void ShowWaterFileSummary(ui::Host& host, std::string& headerPath, common::frmReport2& viewer) {
  // Changes the caller's string, which then holds the completed header name.
  if (!files::HasExtension(headerPath)) headerPath += ".PE1";
  const std::string valuePath = files::ReplaceExtension(headerPath, "PE2");
  const InputMessage missing{"File " + valuePath + " is invalid or cannot be found.", ui::vbExclamation,
                             "Advanced Water Module"};
  if (!files::FileExists(valuePath)) {
    ShowMessage(host, missing);
    return;
  }
  files::ItemReader in;
  (void)in.Open(headerPath);
  const WaterHeaderStart start = ReadWaterHeaderStart(in);
  const std::string& source = start.seriesPath;
  const int16_t first = start.firstYear;
  const int16_t last = start.lastYear;
  // One item lies between the header start and the comment; it is read to move past it and its
  // value is dropped.
  in.ReadItem();
  const std::string documentation = in.ok() && !in.AtEnd() ? in.ReadItem() : std::string();
  // A single check covers the header reads above. A header that simply ends before the comment
  // still passes and leaves the comment empty.
  if (!in.ok()) {
    ShowMessage(host, {"File " + headerPath + " is invalid or cannot be found.", ui::vbExclamation,
                       "Advanced Water Module"});
    return;
  }
  const int32_t years = int32_t{last} - first + 1;
  files::RecordFile values;
  (void)values.Open(valuePath, 4, files::RecordMode::kRead);
  auto sample = [&values](int64_t record) { return numtext::LeadingBlankText(ValueAt(values, record)); };
  files::PrintWriter out;
  (void)out.Open(kWaterSummaryFile);
  out.EndLine();
  out.Text("Original File: " + source).EndLine();
  out.Text("Converted Files: " + headerPath + " and " + valuePath + "  Created: " + files::FileGeneralDateTime(headerPath)).EndLine();
  out.Text("First year in file:" + numtext::LeadingBlankText(first)).EndLine();
  out.Text("Last year in file:" + numtext::LeadingBlankText(last)).EndLine();
  out.Text("Total number of years in file: " + numtext::LeadingBlankText(years)).EndLine();
  out.EndLine();
  if (!documentation.empty()) out.Text("Comment: " + documentation).EndLine();
  out.EndLine();
  out.Text("Sample of residue values read from processed file:").EndLine();
  // Records count from 1, with 365 to a year. For 1961 to 1990, years is 30, so the last year runs
  // from record 365 * 29 + 1 = 10586 to record 10950.
  out.Text("Jan 1," + numtext::LeadingBlankText(first) + ":" + sample(1)).EndLine();
  out.Text("Dec 31," + numtext::LeadingBlankText(first) + ":" + sample(365)).EndLine();
  // With one year the last-year lines would repeat the two above.
  if (years > 1) {
    out.Text("Jan 1," + numtext::LeadingBlankText(last) + ":" + sample(365LL * (years - 1) + 1)).EndLine();
    out.Text("Dec 31," + numtext::LeadingBlankText(last) + ":" + sample(365LL * years)).EndLine();
  }
  (void)values.Close();
  if (!out.Commit().ok()) {
    ShowMessage(host, {"Can't write " + std::string(kWaterSummaryFile) + ".", ui::vbExclamation,
                       "Advanced Water Module"});
    return;
  }
  viewer.ShowReport("PRZM-EXAMS File Summary", kWaterSummaryFile);
}

}  // namespace calendar
