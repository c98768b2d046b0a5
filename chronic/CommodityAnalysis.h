// The commodity contribution analysis: the crop groups of the open residue
// file's commodity rows, and what its complete and critical reports share
// (the report being written, the consumption of an item, the walk of a
// crop group's rows, the page-end and footnote steps).
#pragma once

#include <cstdint>
#include <string>

#include "chronic/ChronicData.h"
#include "chronic/SumExposure.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace chronic {

/// The temporary report of the commodity contribution analysis.
inline constexpr const char* kCommodityReportFile = "tempcomm.txt";

/// Fills g_FoodCropGroups and g_CropGroupFoods anew from the crop-group
/// codes of the rows' commodities, read with the commodity contribution
/// rules: each row's groups (main group first), each group's row count and
/// lowest row.
void AssignCropGroups(ChronicData& data);

/// A row written ahead of its place, so that the page tests can count the
/// lines it takes (a Tab that finds its column passed starts a line).
struct WrittenRow {
  std::string text;
  int lines = 1;
  static WrittenRow Of(const files::PrintWriter& row) {
    return {row.text(), 1 + static_cast<int>(row.TabBreaks())};
  }
};

/// One subpopulation's report being written: population number p, its
/// consumption column c.
struct CommodityReport {
  files::PrintWriter& out;
  ChronicData& data;
  MeanConsumptionFiles& files;
  ui::DateTime now;
  int p;
  int c;
  /// The writer's Tab breaks counted so far.
  int64_t countedBreaks = out.TabBreaks();

  /// Column c of record `record` of mean-consumption file 1 (commodities)
  /// or 2 (food forms); 0 for record 0 or a record the file does not have.
  float Consumption(int file, int record);
  /// The divisor of the percents: the PAD of p for "P" and "NP" when it is
  /// above 0, the RfD otherwise.
  float Divisor() const;
  /// Counts `lines` lines just written on the page, and with them every line
  /// a Tab has started since the last count (an item that reaches past the
  /// next item's column moves the rest of its row to a new line).
  void CountLines(int lines);
  /// A whole line; the line counter counts it.
  void Line(const std::string& text);
  /// Fills the page with empty lines up to g_LinesPerPage - 4, counts the
  /// page, writes its number and a form feed (page numbers "Y") or one
  /// empty line, and starts the count of the next page at 1.
  void EndPage();
  /// Whether `lines` more lines fit on the current page before its end
  /// (g_LinesPerPage - 4 lines).
  bool Room(int lines) const;
  /// For the NOEL endpoints, an empty line and the margin's definition.
  void Footnote();
  /// The lines Footnote writes.
  int FootnoteLines() const;
  /// The report header of page 1, the report's title line and the
  /// population's name centred on 78 columns; the title and name lines are
  /// the caller's to count.
  void Opening(const std::string& title);
  /// The next row of crop group k from row i upward (i itself included);
  /// 0 when there is none.
  int NextRowOfGroup(int k, int i) const;
};

/// Every report of the run, in population order: for code "A" or "C" the
/// complete report, then for "B" or "C" the critical report. The page
/// number runs on from 0 over the whole run.
std::string ComposeCommodityReports(ChronicData& data, MeanConsumptionFiles& files, const ui::DateTime& now);

}  // namespace chronic
