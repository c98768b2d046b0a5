/*
 * Composes the whole plot text in one PrintWriter and returns it. After the shared report header
 * comes a legend of the populations, then a block of rows with one column per population (means,
 * PAD, percentiles), then for each population its totals and its bins. Populations are addressed
 * by report position 1..P throughout, so the same p selects the name, the statistics and the
 * estimates. The estimates must already be computed, since nothing here derives them.
 */
#include "acute/reports/PlotFile.h"

#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

constexpr const char* kValueMask = "#####.######";
constexpr const char* kTotalMask = "#############";
constexpr const char* kBoundMask = "######.########";
constexpr const char* kCumulativeMask = "####.###";

/// The cumulative percentage of bin b, 0 where the report computed no table.
double Exceedance(const std::vector<double>& table, int b) {
  // A bin beyond the table yields 0, which WriteBins prints as 100 because it shows 100 minus this
  // value.
  return static_cast<size_t>(b) < table.size() ? table[static_cast<size_t>(b)] : 0.0;
}

void WriteBins(files::PrintWriter& out, const PassStatistics& stats, const CumulativeExceedance& c, int p) {
  out.Text("Bin Totals:").EndLine();
  out.Text("    Users  ,   ---------Exposure Bin--------,  Cumulative Percentiles").EndLine();
  out.Text("   (Wghtd) ,   Low Bound,       High bound  ,  Per User,  Per Capita ").EndLine();
  for (int b = 0; b <= c.TopBin; ++b) {
    const double weight = stats.Weight(p, b);
    // Bin 0 is printed even when empty, so the table has a first row; later bins need a weight
    // above 0.
    if (b != 0 && !(weight > 0)) continue;
    // The low bound is the upper bound of bin b - 1, even if that bin was skipped as empty. Bin 0
    // has no predecessor and gets a fixed text, as wide as kBoundMask (15 characters) and with its
    // point in the same place.
    const std::string low = b == 0 ? "     0.0       " : common::AlignedNumber(kBoundMask, stats.UpperBound(p, b - 1));
    out.Text(common::AlignedNumber("############", weight) + "," + low + "," +
             common::AlignedNumber(kBoundMask, stats.UpperBound(p, b)) + ",  " +
             common::AlignedNumber(kCumulativeMask, 100 - Exceedance(c.CumExceedUser, b)) + ",  " +
             common::AlignedNumber(kCumulativeMask, 100 - Exceedance(c.CumExceedCapita, b)))
        .EndLine();
  }
}

void WriteTotals(files::PrintWriter& out, const PassStatistics& stats, int p, int32_t iterations) {
  const size_t i = static_cast<size_t>(p);
  // Held as a double so that counts are not cut by integer division: 1001 person-days over 2
  // iterations enter the mask as 500.5. The caller must pass at least 1 iteration.
  const double n = iterations;
  out.Text("Total person days (weighted & unweighted) =," + common::AlignedNumber(kTotalMask, stats.PopWeightTotal[i] / n) +
           "," + common::AlignedNumber(kTotalMask, stats.PopPersonDays[i] / n))
      .EndLine();
  out.Text("Total user days   (weighted & unweighted) =," +
           common::AlignedNumber(kTotalMask, stats.WeightedUserDays[i] / n) + "," +
           common::AlignedNumber(kTotalMask, stats.UserDayCount[i] / n))
      .EndLine();
  // Tells the reader that the bins that follow are not divided by the iterations as the two totals
  // above are.
  if (iterations >= 2) out.Text("Bin totals based on" + numtext::LeadingBlankText(iterations) + " iterations.").EndLine();
}

}  // namespace

std::string WriteAcutePlotFile(const AcuteReportSettings& s, const PassStatistics& stats,
                               const PopulationEstimates& estimates, int32_t iterations, int16_t padFlag) {
  files::PrintWriter out;
  const int P = stats.populations;
  // The report has left its line counter above 0: no blank line first.
  int16_t lineCount = 1;
  // Position 0 stands for no single population, so under the endpoint codes "P" and "NP" the
  // header says that the aPAD varies.
  WriteReportHeader(out, s, 0, lineCount, kPlotFileKind);
  out.EndLine().Text("Number of populations included in this file:").Number(static_cast<int32_t>(P)).EndLine();
  out.Text("Populations:").EndLine().EndLine();
  for (int p = 1; p <= P; ++p) out.Text("  " + common::AlignedNumber("##", int64_t{p}) + " = " + s.NameAt(p)).EndLine();
  out.EndLine().Text("Populations:, ");
  for (int p = 1; p <= P; ++p) out.Text("      " + common::AlignedNumber("##", int64_t{p}) + ",    ");
  out.EndLine().Text("User Means,");
  for (int p = 1; p <= P; ++p) out.Text(common::AlignedNumber(kValueMask, stats.MeanPerUser[static_cast<size_t>(p)]) + ",");
  out.EndLine();
  if (padFlag != 0) {
    out.Text("PAD:  , ");
    for (int p = 1; p <= P; ++p) {
      const float pad = s.PadAt(p);
      out.Text(common::AlignedNumber(kValueMask, pad == 0 ? s.g_ARfD : pad) + ",");
    }
    out.EndLine();
  }
  out.Text("Pctl(Users)").EndLine();
  const std::array<float, kPercentileEntries> targets = PercentileTargets();
  // Entry 0 is not printed. The row label is the complement of the target: a target of 5 is
  // labelled 95.
  for (size_t j = 1; j < kPercentileEntries; ++j) {
    out.Text("   " + common::AlignedNumber("###.##", 100 - targets[j]) + ", ");
    for (int p = 1; p <= P; ++p) {
      out.Text(common::AlignedNumber(kValueMask, estimates.estimates[static_cast<size_t>(p)].UserPercentileValue[j]) + ",");
    }
    out.EndLine();
  }
  out.EndLine();
  for (int p = 1; p <= P; ++p) {
    out.Text(s.NameAt(p)).EndLine();
    WriteTotals(out, stats, p, iterations);
    WriteBins(out, stats, estimates.cumulative[static_cast<size_t>(p)], p);
    out.EndLine();
  }
  return out.text();
}

}  // namespace acute
