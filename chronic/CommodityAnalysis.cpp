/*
 * Composes the commodity reports of all populations into one text and gives the report writers
 * their shared tools for paging, line counting and consumption look-ups. The crop groups are
 * assigned once, then each population gets a CommodityReport that refers to the same output and
 * data. Line count and page number live in the report state, so they carry over from one writer to
 * the next.
 */
#include "chronic/CommodityAnalysis.h"

#include "chronic/ChronicReport.h"
#include "chronic/CompleteReport.h"
#include "chronic/CriticalReport.h"
#include "common/CropGroupCodes.h"
#include "platform/text/NumberText.h"

namespace chronic {

// Fills both directions of the link. In a row's entry, element 0 is the count and the group
// numbers follow; in a group's entry, element 1 counts its rows and element 2 is the first of
// them. If row 4 belongs to groups 2 and 7 its entry is {2, 2, 7, 0}, and group 2, if not met
// before, becomes {0, 1, 4}.
void AssignCropGroups(ChronicData& data) {
  const int n = data.residue.g_NCommodityRows;
  const int groups = data.catalogue.g_NCropGroups;
  CommodityCropGroups& t = data.cropGroups;
  t.g_FoodCropGroups.assign(static_cast<size_t>(n) + 1, {0, 0, 0, 0});
  t.g_CropGroupFoods.assign(static_cast<size_t>(groups) + 1, {0, 0, 0});
  for (int i = 1; i <= n; ++i) {
    const size_t c = static_cast<size_t>(data.rows.g_RowCommodity[i]);
    // A commodity the catalogue does not cover keeps a count of 0 and so belongs to no group.
    if (c >= data.catalogue.g_CommodityCropGroup.size()) continue;
    std::array<int16_t, 4>& row = t.g_FoodCropGroups[static_cast<size_t>(i)];
    for (int16_t k : common::CropGroupsOfCode(data.support.g_DataSetFlag, data.catalogue.g_CommodityCropGroup[c],
                                              common::CropGroupCodeRules::kCommodityContribution)) {
      if (k < 1 || k > groups) continue;
      std::array<int16_t, 3>& group = t.g_CropGroupFoods[static_cast<size_t>(k)];
      if (++group[1] == 1) group[2] = static_cast<int16_t>(i);
      row[static_cast<size_t>(++row[0])] = k;
    }
  }
}

// File 1 is the commodity file, any other number the food-form file. Record 0 stands for no record
// and gives 0 without a read; columns count from 1, so column 3 is element 2.
float CommodityReport::Consumption(int file, int record) {
  if (record == 0) return 0;
  MeanConsumptionFile& from = file == 1 ? files.commodities : files.foodforms;
  MeanConsumptionRecord r;
  // A record the file does not hold has no consumption.
  if (!from.Read(record, r).ok() || c < 1 || static_cast<size_t>(c) > r.consumption.size()) return 0;
  return r.consumption[static_cast<size_t>(c - 1)];
}

// The same choice as in the total-exposure table, so percentages in both reports rest on the same
// dose.
float CommodityReport::Divisor() const {
  const float pad = PadOf(data, data.run.g_EndpointCode, p);
  return pad > 0 ? pad : data.run.g_ChronicRfD;
}

// The output keeps a running total of lines broken by Tab, so only its growth since the last call
// is added: one line, with the total gone from 4 to 6, adds 3.
void CommodityReport::CountLines(int lines) {
  const int64_t breaks = out.TabBreaks();
  int16_t& counter = data.report.g_ReportLineCount;
  counter = static_cast<int16_t>(counter + lines + (breaks - countedBreaks));
  countedBreaks = breaks;
}

void CommodityReport::Line(const std::string& text) {
  out.Text(text).EndLine();
  CountLines(1);
}

void CommodityReport::EndPage() {
  // Takes in line breaks not yet counted, without which the page would be filled too far.
  CountLines(0);
  ChronicReportState& state = data.report;
  for (int line = state.g_ReportLineCount + 1; line <= data.setup.g_LinesPerPage - 4; ++line) out.EndLine();
  ++state.g_ReportPageNumber;
  if (data.setup.g_PageNumbersYN == "Y") {
    out.Text(std::string(38, ' ')).Number(state.g_ReportPageNumber).EndLine();
    out.Text("\f").EndLine();
  } else {
    out.EndLine();
  }
  // Not 0, which the report header would take for the start of a report and answer with an extra
  // blank line.
  state.g_ReportLineCount = 1;
}

// The same limit as the fill in EndPage: at 60 lines a page and 50 used, 6 more fit and 7 do not.
bool CommodityReport::Room(int lines) const {
  return data.report.g_ReportLineCount + lines <= data.setup.g_LinesPerPage - 4;
}

// Must match what Footnote writes, a blank line and the text, so that room can be kept for it.
int CommodityReport::FootnoteLines() const {
  const std::string& code = data.run.g_EndpointCode;
  return code == "N" || code == "NR" || code == "NP" ? 2 : 0;
}

void CommodityReport::Footnote() {
  if (FootnoteLines() == 0) return;
  Line("");
  Line("1. Margin of Exposure = NOEL / Dietary Exposure");
}

void CommodityReport::Opening(const std::string& title) {
  PrintChronicReportHeader(out, data, 1, data.report.g_ReportLineCount, static_cast<int16_t>(p), now);
  out.Text(title).EndLine();
  const std::string& name = data.support.g_StdPopulationName[static_cast<size_t>(p)];
  // Centres the name around column 39: 14 letters get 32 blanks, and 15 give 31.5, which rounds to
  // the even 32. Names too long for this start at the margin.
  const double blanks = numtext::RoundHalfEven(39 - static_cast<double>(name.size()) / 2);
  out.Text(std::string(blanks > 0 ? static_cast<size_t>(blanks) : 0, ' ') + name).EndLine();
}

// The search includes row i itself, so to go on, a caller passes the last result plus 1. 0 means
// no further row.
int CommodityReport::NextRowOfGroup(int k, int i) const {
  const std::vector<std::array<int16_t, 4>>& rows = data.cropGroups.g_FoodCropGroups;
  for (; i >= 1 && static_cast<size_t>(i) < rows.size(); ++i) {
    const std::array<int16_t, 4>& row = rows[static_cast<size_t>(i)];
    for (int slot = 1; slot <= row[0] && slot <= 3; ++slot)
      if (row[static_cast<size_t>(slot)] == k) return i;
  }
  return 0;
}

std::string ComposeCommodityReports(ChronicData& data, MeanConsumptionFiles& files, const ui::DateTime& now) {
  files::PrintWriter out;
  data.report.g_ReportPageNumber = 0;
  data.report.g_ReportLineCount = 0;
  AssignCropGroups(data);
  const std::vector<std::string>& codes = data.run.g_PopulationAnalysisCode;
  for (int p = 1; p <= data.support.g_NStdPopulations && static_cast<size_t>(p) < codes.size(); ++p) {
    const std::string& code = codes[static_cast<size_t>(p)];
    CommodityReport report{out, data, files, now, p, data.g_PopulationColumn[static_cast<size_t>(p)]};
    // "C" asks for both reports, the complete one first; a code other than "A", "B" or "C" writes
    // nothing for that population.
    if (code == "A" || code == "C") WriteCompleteReport(report);
    if (code == "B" || code == "C") WriteCriticalReport(report);
  }
  return out.text();
}

}  // namespace chronic
