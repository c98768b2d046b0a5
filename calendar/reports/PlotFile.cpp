/*
 * Prints a histogram of users by exposure, with one column for each series and one row for each
 * exposure bin. Series can be shown together only when they share a bin scale, so WritePlotFile
 * first compares the dermal, oral and inhalation bases and forms one, two or three blocks. For
 * each block, WritePlotFileBins picks the series whose own base matches and prints their labels,
 * the filled bins and the overflow row. The tables come through the pointers in PlotTables, which
 * must all be set, and are only read by the block code.
 */
#include "calendar/reports/PlotFile.h"

#include <cmath>
#include <cstddef>

#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// The pair of indexes that finds a series in the means, labels, bases and bins alike. Its place in
// the block's list gives the column number printed.
struct PlotColumn {
  int g = 0;
  int c = 0;
};

std::vector<PlotColumn> BlockColumns(const ReportContext& context, const PlotTables& t, float blockBase) {
  std::vector<PlotColumn> columns;
  const SeriesTable<float>& means = *t.SeriesMeans;
  for (int g = 0; g <= 2; ++g) {
    for (int c = t.columns->SeriesFirstColumn[static_cast<size_t>(g)]; c <= t.columns->SeriesLastColumn[static_cast<size_t>(g)]; ++c) {
      // Group 2 is listed only where it has something to combine: both group 0 and group 1 must
      // have a nonzero mean for the same c. At c = 4 its own mean is tested instead.
      if (g == 2 && (c == 4 ? means[2][4] == 0 : (means[0][c] == 0 || means[1][c] == 0))) continue;
      // Groups 1 and 2 appear for every c only when g_ApplicatorAges is 1; otherwise just their c
      // = 4 series can remain.
      if (!(g == 0 || context.data.run.g_ApplicatorAges == 1 || c == 4)) continue;
      if (!(t.tallies->ExposureMaxima[g][c] > 0)) continue;
      // The stored base is narrowed to single before comparing because the block base was narrowed
      // too. A double 0.1 would not equal the single 0.1 if compared directly.
      if (static_cast<float>(t.tallies->BinBase[g][c]) != blockBase) continue;
      columns.push_back({g, c});
    }
  }
  return columns;
}

void TotalLines(const ReportContext& context, const PlotTables& t, files::PrintWriter& out) {
  const std::string N = numtext::ShortText(context.data.run.g_Iterations);
  // Without statistical weights only the unweighted counts are printed, and the weighted sums are
  // not used.
  if (context.data.run.g_UseStatWeights != 0) {
    out.Text("Total indivdiuals (times " + N + " iterations, in 1000s): Weighted =").Number(t.WeightedPopulation);
    out.Text("  Unweighted =").Number(t.UnweightedPopulation).EndLine();
    out.Text("Total  users (times " + N + " iterations, in 1000s): Weighted =").Number(t.UserWeightSum);
    out.Text("  Unweighted =").Number(t.UserCount).EndLine();
  } else {
    out.Text("Total individuals (times " + N + " iterations, in 1000s): Unweighted =").Number(t.UnweightedPopulation);
    out.EndLine();
    out.Text("Total users (times " + N + " iterations, in 1000s): Unweighted =").Number(t.UserCount).EndLine();
  }
}

}  // namespace

// Bin 0 needs its own case, since 1.01^0 is 1 and would give the base, not 0. Each further bin is
// 1 percent wider in its upper bound: with base 0.001, bin 1 ends at 0.00101 and bin 2 at
// 0.0010201.
float BinUpperBound(double base, int k) { return k == 0 ? 0.0f : static_cast<float>(base * std::pow(1.01, k)); }

std::string BinBoundText(float bound) {
  return common::AlignNumberText("######.########", numtext::FormatMask(static_cast<double>(bound), "######.########"));
}

std::string BinCountText(int64_t count) {
  return common::AlignNumberText("###########", numtext::FormatMask(count, "###########"));
}

void WritePlotFileBins(const ReportContext& context, const PlotTables& t, float blockBase, files::PrintWriter& out) {
  const std::vector<PlotColumn> columns = BlockColumns(context, t, blockBase);
  const int n = static_cast<int>(columns.size());
  const ExposureTallies& tallies = *t.tallies;
  // Each series takes 16 print columns, so the line's end mark moves with their number: 3 series
  // put it at 80.
  out.Text("Columns:").Tab(16 * n + 32).Text("xxx").EndLine();
  for (int j = 1; j <= n; ++j) {
    const PlotColumn& col = columns[static_cast<size_t>(j) - 1];
    out.Text(numtext::LeadingBlankText(j) + " = " + (*t.SeriesLabels)[col.g][col.c]).EndLine();
  }
  out.EndLine();
  out.Text("Lower Bin Range, Upper Bin Range,");
  for (int j = 1; j <= n; ++j) {
    out.Tab(16 * j + 24).Text(common::AlignNumberText("##", numtext::FormatMask(j, "##")) + "," + std::string(6, ' '));
  }
  out.EndLine();
  // Every column of the block has the block's base; the bounds take it at
  // full precision from the first.
  const double base = columns.empty() ? blockBase : tallies.BinBase[columns[0].g][columns[0].c];
  // A bin empty in every series is left out, so the rows may jump. Each row therefore carries both
  // bounds, the lower being the upper bound of the bin before: bin 2 at base 0.001 prints 0.00101
  // and 0.0010201. Bin 0 prints zero for both. If no series matched, no row is printed at all.
  for (int k = 0; k <= NBins; ++k) {
    bool any = false;
    for (const PlotColumn& col : columns) any = any || tallies.Bin(col.g, col.c, k) != 0;
    if (!any) continue;
    out.Text(k == 0 ? "     0.00000000" : BinBoundText(BinUpperBound(base, k - 1))).Text(",");
    out.Text(BinBoundText(BinUpperBound(base, k))).Text(",");
    for (int j = 1; j <= n; ++j) {
      const PlotColumn& col = columns[static_cast<size_t>(j) - 1];
      out.Tab(16 * j + 18).Text(BinCountText(tallies.Bin(col.g, col.c, k)) + ", ");
    }
    out.EndLine();
  }
  // Index NBins + 1 holds what lies above the last bound. This row is printed even when its counts
  // are all 0.
  out.Text("     Exceeds max bin");
  for (int j = 1; j <= n; ++j) {
    const PlotColumn& col = columns[static_cast<size_t>(j) - 1];
    out.Tab(16 * j + 16).Text(BinCountText(tallies.Bin(col.g, col.c, NBins + 1)) + ", ");
  }
  out.EndLine();
}

void WritePlotFile(const ReportContext& context, int16_t& lineCount, const PlotTables& t, files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  PrintReportHeader(context, 1, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, 4, out, true);
  PrintPopulationParameters(out, lineCount, *t.populationText, context.selection, *t.divisionNames, t.ageMode);
  out.EndLine();
  TotalLines(context, t, out);
  const double D = t.DermalBase, O = t.OralBase, I = t.InhalationBase;
  struct Block {
    const char* heading;
    double base;
  };
  std::vector<Block> blocks;
  // The case of three equal bases must be tested first, because it would also satisfy the pair
  // tests below. With oral and inhalation at 0.001 and dermal at 0.002, the second case applies:
  // block A uses 0.001 and block B 0.002. When no two agree, each route gets its own block.
  if (D == O && D == I) {
    blocks = {{"Bin Totals (users within bin, in 1000s): ", D}};
  } else if (O == I) {
    blocks = {{"A. Bin Totals for oral and inhalation exposure (weighted users within bin, in 1000s):", O},
              {"B. Bin Totals for dermal exposure (weighted users within bin, in 1000s):", D}};
  } else if (O == D) {
    blocks = {{"A. Bin Totals for oral and dermal exposure (weighted users within bin, in 1000s):", O},
              {"B. Bin Totals for inhalation exposure (weighted users within bin, in 1000s):", I}};
  } else if (I == D) {
    blocks = {{"A. Bin Totals for inhalation and dermal exposure (weighted users within bin, in 1000s):", I},
              {"B. Bin Totals for oral exposure (weighted users within bin, in 1000s):", O}};
  } else {
    blocks = {{"A. Bin Totals for inhalation exposure (weighted users within bin, in 1000s):", I},
              {"B. Bin Totals for oral exposure (weighted users within bin, in 1000s):", O},
              {"C. Bin Totals for dermal exposure (weighted users within bin, in 1000s):", D}};
  }
  for (const Block& b : blocks) {
    out.EndLine().Text(b.heading).EndLine();
    WritePlotFileBins(context, t, static_cast<float>(b.base), out);
  }
}

}  // namespace calendar
