/*
 * Writes the heads and period rows of two CSV files whose cells sit in fixed columns. Blocks lists
 * the series that a run reports, and the percentile head, the dash line and the rows all walk that
 * list, so their cells stay in step. NameLine works out the same columns on its own and has to
 * change together with Blocks. WriteCSVSummary puts the head on one file, while WriteCSVRows adds
 * a row to both files from results that must already be filled for the period.
 */
#include "calendar/reports/CSVSummary.h"

#include "platform/text/NumberText.h"

namespace calendar {
namespace {

constexpr const char* kNotCombined = "Total exposure not calculated because routes are not combined";
// A label, these nine commas and the comma that opens the next label advance ten cells, the size
// of one block.
constexpr const char* kNineCommas = ",,,,,,,,,";

/// One block of ten cells: its series and the columns of its head, its
/// dash line and its data.
struct Block {
  int g = 0;
  int c = 0;
  int head = 0;  ///< column of cell 0; cell j at head + 12 j
  int dash = 0;
  bool residentialRoute = false;  ///< blocks c = 0..3 of a residential run
};

// Ten cells of 12 columns take 120, and blocks start 125 apart, so the residential ones start at
// 8, 133, 258 and 383. Later blocks close up when one is left out: series {2, 4} starts at 758
// behind a water block, otherwise at 633. The list is empty when no source is on, and a row then
// holds its key alone.
std::vector<Block> Blocks(const RunParameters& r) {
  const bool diet = r.g_DietaryYN == "Y", water = r.g_NWaterYears != 0, residential = r.g_NonDietaryYN == "Y";
  std::vector<Block> blocks;
  if (residential) {
    for (int c = 0; c <= 3; ++c) blocks.push_back({0, c, 125 * c + 8, 125 * c + 8, true});
    if (diet) {
      blocks.push_back({0, 4, 508, 507, false});
      if (water) {
        blocks.push_back({0, 5, 633, 632, false});
        blocks.push_back({2, 4, 758, 757, false});
      } else {
        blocks.push_back({2, 4, 633, 632, false});
      }
    } else if (water) {
      blocks.push_back({0, 5, 508, 507, false});
    }
  } else if (diet) {
    blocks.push_back({0, 4, 8, 7, false});
    if (water) blocks.push_back({0, 5, 133, 132, false});
  } else if (water) {
    blocks.push_back({0, 5, 8, 7, false});
  }
  return blocks;
}

void NameLine(const RunParameters& r, bool applicatorAges, SeriesTable<std::string>& labels, files::PrintWriter& out) {
  const bool diet = r.g_DietaryYN == "Y", water = r.g_NWaterYears != 0;
  out.Text(r.g_AnalysisType == 3 || r.g_AnalysisType == 7 ? " Day," : "Week,");
  if (r.g_NonDietaryYN == "Y") {
    // The replacement goes into the caller's table and stays there after the call.
    if (labels[0][0].empty()) labels[0][0] = kNotCombined;
    for (int c = 0; c <= 3; ++c) {
      out.Tab(125 * c + 8).Text(",").Text(labels[0][c] + (applicatorAges ? " (Occ. + App.)" : "")).Text(kNineCommas);
    }
    if (diet) {
      out.Tab(508).Text(",").Text(labels[0][4]).Text(kNineCommas);
      if (water) out.Tab(633).Text(",").Text(labels[0][5]).Text(kNineCommas);
      out.Tab(water ? 758 : 633).Text(",").Text(labels[2][4]);
    } else if (water) {
      out.Tab(508).Text(",").Text(labels[0][5]);
    }
  } else if (diet) {
    out.Tab(8).Text(labels[0][4]).Text(kNineCommas);
    if (water) out.Tab(133).Text(",").Text(labels[0][5]);
  } else if (water) {
    out.Tab(8).Text(labels[0][5]);
  }
  out.EndLine();
}

}  // namespace

// Governs both the suffix on the route labels and the choice of series in the rows, so head and
// rows agree on when applicators count.
bool CSVApplicatorAges(const RunParameters& r, int16_t selectAgeHigh) {
  return r.g_PopulationCode == 6 || (r.g_PopulationCode == 7 && selectAgeHigh > r.g_MinApplicatorAge);
}

void WriteCSVSummary(const ReportContext& context, int16_t fullHeader, int16_t& lineCount, int16_t reportKind,
                     const CSVContext& csv, SeriesTable<std::string>& labels, files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  PrintReportHeader(context, fullHeader, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, reportKind, out,
                    false);
  PrintPopulationParameters(out, lineCount, *csv.populationText, context.selection, *csv.divisionNames, csv.ageMode);
  out.EndLine();
  if (r.g_AnalysisType != 3) {
    out.Text("Average daily exposure (mg/kg-BodyWt/day) over" + numtext::LeadingBlankText(r.g_WeeksCombined) +
             " week(s) starting:");
    out.EndLine();
  }
  NameLine(r, CSVApplicatorAges(r, csv.SelectAgeHigh), labels, out);
  const std::vector<Block> blocks = Blocks(r);
  out.Text("  #,");
  for (const Block& b : blocks) {
    for (int j = 0; j < kNSummaryLevels; ++j) {
      // The level is the percent that exceeds, while the head shows the percentile: level 5 prints
      // as 95. SummaryLevelIndex is used from entry 1, hence j + 1.
      const float level = (*csv.PercentLevels)[static_cast<size_t>((*csv.SummaryLevelIndex)[static_cast<size_t>(j) + 1])];
      out.Tab(b.head + 12 * j).Number(100 - level).Text(",");
    }
  }
  out.EndLine();
  out.Text("-----,");
  for (const Block& b : blocks) {
    for (int j = 0; j < kNSummaryLevels; ++j) out.Tab(b.dash + 12 * j).Text("----------,");
  }
  out.EndLine();
}

void WriteCSVRows(const ReportContext& context, const CSVContext& csv, const DistributionResults& results,
                  files::PrintWriter& summary, files::PrintWriter& risk) {
  const RunParameters& r = context.data.run;
  const int16_t start = context.data.run.g_PeriodStart;
  // Type 7 turns the start into a running day number: g_FirstDayWeek 3 with g_PeriodStart 2 gives
  // 21 + 2 - 7 = 16.
  const int16_t key = r.g_AnalysisType == 7 ? static_cast<int16_t>(r.g_FirstDayWeek * 7 + start - 7) : start;
  summary.Number(key).Text(",");
  risk.Number(key).Text(",");
  const bool applicatorAges = CSVApplicatorAges(r, csv.SelectAgeHigh);
  for (const Block& b : Blocks(r)) {
    int g = b.g;
    // Series 2 stands in only when its tenth summary exposure is not zero; otherwise the block
    // keeps series 0. The choice is made for each route, so one row can mix the two, but exposure
    // and risk in a block come from the same series.
    if (b.residentialRoute && applicatorAges && results.LevelExposure[2][b.c][10] != 0) g = 2;
    for (int j = 0; j < kNSummaryLevels; ++j) {
      const int column = b.residentialRoute ? b.head + 12 * j : b.dash + 12 * j;
      const float exposure = results.LevelExposure[g][b.c][static_cast<size_t>(j) + 1];
      // Despite its name this holds the risk, where a negative value marks that none could be
      // computed.
      const float level = results.LevelRisk[g][b.c][static_cast<size_t>(j) + 1];
      // Both masks are ten wide; large values give up decimals so that the cell keeps its width.
      summary.Tab(column).Text(MaskedNumber(exposure >= 1000 ? "#####.####" : "###.######", exposure)).Text(",");
      std::string cell;
      if (level < 0) {
        cell = b.residentialRoute && applicatorAges ? "  n/a" : "  n/a  ";
      } else {
        cell = MaskedNumber(level > 10 ? "##########" : "########.#", level);
      }
      risk.Tab(column).Text(cell).Text(",");
    }
  }
  summary.EndLine();
  risk.EndLine();
}

}  // namespace calendar
