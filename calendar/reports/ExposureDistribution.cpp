/*
 * Turns the binned exposure tallies of one series into means, standard deviations and percentile
 * tables, once for users only and once for the whole population. WriteExposureDistributionReport
 * drives the work: PercentAbove converts bin weights to percentages, ExposuresAtLevels
 * interpolates exposures from them, and RiskAt turns those into a margin of exposure or a percent
 * of RfD. Where the combined route has no endpoint of its own, the margins come from the table
 * that MOEPercentiles builds, so that table has to be filled first. The level table must be filled
 * beforehand too, in descending order.
 */
#include "calendar/reports/ExposureDistribution.h"

#include <cmath>
#include <vector>

#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// The other types get no tables; for them the report serves to fill the results.
bool PrintingType(int16_t type) { return type == 1 || type == 2 || type == 4 || type >= 8; }

// Each mask is nine wide, so the per-capita and per-user columns stay aligned whatever the size.
const char* MeanMask(float v) {
  if (v < 10) return "##.######";
  if (v < 1000) return "####.####";
  return "#######.#";
}

// The upper limit is tested first, so an infinite ratio also prints as above 1000000. The
// per-capita and per-user risks are both passed so that either one lacking a value blanks both
// cells, unless the limit applies.
std::string MeanRiskCell(bool noel, float perCapita, float perUser, float value) {
  if (value >= 1000000) return "   >1000000";
  if (!(perCapita > 0) || perUser == 0) return "     n/a";
  const char* mask = noel ? (value >= 10 ? "    #######" : "  #######.#") : "  #########";
  return MaskedNumber(mask, value);
}

/// The exposure at each level from the percent-above
/// table, one search index for all levels.
void ExposuresAtLevels(const std::vector<double>& above, const std::vector<float>& edge, int top,
                       const PercentLevelTable& levels, float maximum, std::array<double, 17>& exposure) {
  // k is never reset: the levels descend and the percentages above do not rise with k, so each
  // search can go on where the last one stopped. Levels in another order would give wrong
  // exposures.
  int k = 0;
  for (int i = 1; i <= NPercentLevels; ++i) {
    const double level = levels[static_cast<size_t>(i)];
    while (static_cast<float>(above[static_cast<size_t>(k)]) > level && k < top) ++k;
    // Linear interpolation within the bin where the percentage crosses the level. With 12 percent
    // above the lower edge, 8 above the upper one and level 10, f is (12 - 10) / 4 = 0.5, halfway
    // between the edges. A flat stretch has no slope and takes the lower edge.
    if (k > 0) {
      const double drop = above[static_cast<size_t>(k) - 1] - above[static_cast<size_t>(k)];
      const double f = drop != 0 ? (above[static_cast<size_t>(k) - 1] - level) / drop : 0;
      exposure[static_cast<size_t>(i)] =
          (double{edge[static_cast<size_t>(k)]} - edge[static_cast<size_t>(k) - 1]) * f + edge[static_cast<size_t>(k) - 1];
    } else {
      // Reached when the zero bin alone covers the level. As edge[0] is normally 0, the exposure
      // is then 0, which RiskAt reports as having no risk value.
      exposure[static_cast<size_t>(i)] = edge[0] * (100 - level) / (100 - above[0]);
    }
  }
  exposure[NPercentLevels + 1] = maximum;
}

/// The percent of the population above each edge: `total` the weight the
/// percentages are of, `nonUsers` the weight that joins the zero bin.
std::vector<double> PercentAbove(const ExposureTallies& t, int g, int c, int top, double total, double nonUsers) {
  std::vector<double> above(static_cast<size_t>(top) + 1, 0);
  // With a total of 200, 50 of non-users and 30 in the zero bin, 100 - 80 / 200 * 100 leaves 60
  // percent above zero.
  above[0] = 100 - (nonUsers + static_cast<double>(t.Bin(g, c, 0))) / total * 100;
  for (int k = 1; k <= top; ++k) {
    const double a = above[static_cast<size_t>(k) - 1] - static_cast<double>(t.Bin(g, c, k)) / total * 100;
    // Repeated subtraction can end slightly below zero through rounding, so the percentage is held
    // at 0.
    above[static_cast<size_t>(k)] = a < 0 ? 0 : a;
  }
  return above;
}

// Selects the risk formula: noel means endpoint divided by exposure, otherwise exposure as a
// percent of the endpoint. combinedWithoutEndpoint marks column 0 when it has no positive endpoint
// for the chosen basis, so that neither formula may be used.
struct SeriesEndpoints {
  bool noel = false;
  bool combinedWithoutEndpoint = false;
  float endpoint = 0;  ///< the column's NOEL or RfD
};

// Returns -1 when there is no value, which the printers show as n/a. For exposure 0.02 and
// endpoint 5 the margin is 250 and the percent of RfD is 0.4.
float RiskAt(const SeriesEndpoints& e, double x, float combined) {
  if (!(x > 0)) return -1;
  if (e.combinedWithoutEndpoint) return e.noel ? combined : -1;
  return e.noel ? static_cast<float>(e.endpoint / x) : static_cast<float>(x * 100 / e.endpoint);
}

void MeanLines(const SeriesEndpoints& e, float mean, float userPercent, double sdCapita, double sdUser,
               int16_t& lineCount, files::PrintWriter& out) {
  out.Text(std::string(36, ' ') + "per Capita    per User ").EndLine();
  out.Text(std::string(35, ' ') + "-----------  -----------").EndLine();
  // The mean passed in is per user; spreading it over everyone scales it by the user share, so 0.4
  // with 25 percent users becomes 0.1.
  const float capitaMean = mean * userPercent / 100;
  out.Tab(13).Text("Mean").Tab(36).Text(MaskedNumber(MeanMask(capitaMean), capitaMean));
  out.Tab(49).Text(MaskedNumber(MeanMask(mean), mean)).EndLine();
  lineCount += 6;
  // The caller passes -1 when the user weight is too small for a deviation, and that prints as
  // n/a, as does a deviation of zero.
  if (sdUser > 0) {
    const float capita = static_cast<float>(sdCapita), user = static_cast<float>(sdUser);
    out.Tab(13).Text("Standard Deviation").Tab(36).Text(MaskedNumber(MeanMask(capita), capita));
    out.Tab(49).Text(MaskedNumber(MeanMask(user), user)).EndLine();
  } else {
    out.Text(std::string(12, ' ') + "Standard Deviation          n/a          n/a").EndLine();
  }
  lineCount += 1;
  float userRisk = 0, capitaRisk = 0;
  if (mean != 0) {
    userRisk = e.noel ? e.endpoint / mean : mean * 100 / e.endpoint;
    // The margin moves inversely to exposure, so it is divided by the user share: 250 per user
    // with 25 percent users is 1000 per capita. A percent of RfD is multiplied instead.
    capitaRisk = e.noel ? userRisk / (userPercent / 100) : userRisk * userPercent / 100;
  }
  out.Tab(13).Text(e.noel ? "Margin of Exposure" : "Percent of RfD");
  out.Tab(36).Text(MeanRiskCell(e.noel, capitaRisk, userRisk, capitaRisk));
  out.Tab(49).Text(MeanRiskCell(e.noel, capitaRisk, userRisk, userRisk)).EndLine();
  lineCount += 1;
}

// A headingMode of zero or less prints the label and unit on one line whatever `shown` says. Above
// zero, centred column headings are printed, and only if `shown`; types over 9 then get just the
// unit.
void Heading(const ReportContext& context, int16_t headingMode, bool shown, const std::string& label,
             files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  const bool perKg = r.g_PerBodyWeight != 0;
  if (headingMode <= 0) {
    out.Text(label).Text(perKg ? "(mg/kg-BodyWt/day) " : "(mg/day) ").EndLine();
    return;
  }
  if (!shown) return;
  const int16_t type = r.g_AnalysisType;
  if (type == 8) {
    out.Text(std::string(36, ' ') + "Maximum 1-Day Exposure").EndLine();
  } else if (type == 9) {
    out.Text(std::string(36, ' ') + "Average Daily Exposure").EndLine();
    out.Text(std::string(35, ' ') + "over Maximum " + numtext::ShortText(r.g_LastDayWeek) + "-Day Period").EndLine();
  } else if (type <= 7) {
    out.Text(std::string(36, ' ') + "Average Daily Exposure").EndLine();
  }
  out.Text(perKg ? std::string(37, ' ') + "(mg/kg-BodyWt/day)" : std::string(42, ' ') + "(mg/day)").EndLine();
}

void TableTitle(const ReportContext& context, const char* title, const char* indent, int16_t& lineCount,
                files::PrintWriter& out) {
  out.EndLine().EndLine().Text(title).EndLine();
  out.Text(indent).Text(context.data.run.g_PerBodyWeight != 0 ? "in mg/kg-BodyWt/day" : "in mg/day");
  out.Text(" and corresponding Margin of Exposure (MOE)").EndLine();
  lineCount += 4;
}

}  // namespace

std::string MaskedNumber(const char* mask, double value) {
  return common::AlignNumberText(mask, numtext::FormatMask(value, mask));
}

// Weights are accumulated from the highest margin to the lowest, that is from low exposure to
// high, so the results run in the same direction as the exposure percentiles. Table 0 is relative
// to users, table 1 to the whole population.
void MOEPercentiles(const ExposureTallies& tallies, int g, double moeWeight, double userWeight,
                    double populationWeight, const PercentLevelTable& levels, CombinedMOETable& table) {
  // Entry 0 stands for the weight without a margin; its value -1 reaches the tables as n/a.
  std::vector<float> value{-1};
  std::vector<double> counts{0};
  for (int d = 6; d >= 1; --d) {
    for (int s = 100; s >= 0; --s) {
      const int64_t n = tallies.MOECount(g, d, s);
      if (n == 0) continue;
      // The bin's value is s scaled by a power of ten: d = 4 and s = 25 give 100 * 25 = 2500.
      value.push_back(static_cast<float>(std::pow(10.0, d - 2) * s));
      counts.push_back(static_cast<double>(n));
    }
  }
  const double totals[2] = {userWeight, populationWeight};
  for (int k = 0; k <= 1; ++k) {
    std::vector<double> cumulative(counts.size());
    // Whoever is not in moeWeight comes ahead of the highest margin, as if least exposed.
    cumulative[0] = totals[k] - moeWeight;
    for (size_t e = 1; e < counts.size(); ++e) cumulative[e] = cumulative[e - 1] + counts[e];
    size_t j = 0;
    for (int i = 1; i <= NPercentLevels; ++i) {
      // Level 5 asks for the margin at which the cumulative share reaches 0.95. Targets grow with
      // i, so j only moves forward.
      const float target = (100 - levels[static_cast<size_t>(i)]) / 100;
      while (j + 1 < cumulative.size() && static_cast<float>(cumulative[j] / totals[k]) < target) ++j;
      table[k][g][i] = value[j];
    }
  }
}

// Entry i is the percent of the distribution that exceeds the exposure, and the values must
// descend for ExposuresAtLevels. Entry 0 is skipped by the loops, which start at 1. The report's
// tail positions and the callers' summary indexes refer to places in this list, so inserting a
// level shifts them.
void FillPercentLevels(int16_t, PercentLevelTable& levels) {
  static constexpr std::array<float, 16> kLevels = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 2.5f, 1, 0.5f, 0.25f, 0.1f};
  for (size_t i = 0; i < kLevels.size(); ++i) levels[i] = kLevels[i];
}

// Computes the user table first and then overwrites the same arrays with the per-capita figures,
// so the user table has to be printed in between, and the stored tail and level results are per
// capita.
void WriteExposureDistributionReport(const ReportContext& context, int16_t headingMode, int g, int c,
                                     int16_t& lineCount, const DistributionInput& in, PercentLevelTable& levels,
                                     DistributionResults& results, int16_t levelRequest, files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  const ExposureTallies& t = *in.tallies;
  const int16_t type = r.g_AnalysisType;
  const bool printing = PrintingType(type);
  const double U = in.UserWeightSum, W = in.WeightedPopulation;
  results.UserPercent = W == 0 ? 0.0f : static_cast<float>(U / W * 100);
  const float userPercent = results.UserPercent;
  SeriesEndpoints e;
  e.noel = r.g_ToxBasis == "N";
  // True only for column 0, and only if the chosen basis, R or N, has no positive RfD or NOEL
  // there.
  e.combinedWithoutEndpoint = c == 0 && (r.g_ToxBasis != "R" || !((*in.ColumnRfD)[0] > 0)) &&
                              (r.g_ToxBasis != "N" || !((*in.ColumnNOEL)[0] > 0));
  e.endpoint = e.noel ? (*in.ColumnNOEL)[static_cast<size_t>(c)] : (*in.ColumnRfD)[static_cast<size_t>(c)];
  double sdUser = -1, sdCapita = -1;
  // The deviations divide by weight minus one, so a user weight of 1 or less leaves them at -1.
  if (!e.combinedWithoutEndpoint && U > 1) {
    const double S1 = t.ExposureSums[1][g][c], S2 = t.ExposureSums[2][g][c];
    // Non-users add nothing to either sum, so only the weight differs between the two variances.
    // With S1 = 6, S2 = 14 and U = 3 the user variance is (14 - 12) / 2 = 1; with W = 6 the
    // per-capita one is (14 - 6) / 5 = 1.6.
    const double varUser = (S2 - S1 * S1 / U) / (U - 1);
    const double varCapita = (S2 - S1 * S1 / W) / (W - 1);
    sdUser = std::sqrt(varUser < 0 ? 0 : varUser);
    sdCapita = std::sqrt(varCapita < 0 ? 0 : varCapita);
  }
  const float mean = (*in.SeriesMeans)[g][c];
  if (printing) {
    out.EndLine();
    Heading(context, headingMode, !e.combinedWithoutEndpoint || type == 10, (*in.SeriesLabels)[g][c], out);
    if (e.combinedWithoutEndpoint) {
      out.EndLine();
      if (e.noel) out.Text("    Means for combined pathways are not reported when NOEL'Scenario are different.").EndLine();
    } else {
      MeanLines(e, mean, userPercent, sdCapita, sdUser, lineCount, out);
    }
    out.EndLine().Text("    Percent of Individuals that are Users = ").Text(MaskedNumber("###.##", userPercent));
    out.Text("%").EndLine();
    lineCount += 2;
  }
  const float maximum = t.ExposureMaxima[g][c];
  std::vector<float> edge(kBinSlots, 0);
  // Upper edges grow by 1 percent a bin from the series' base, which keeps the relative resolution
  // constant; edge 0 stays 0 for the zero bin.
  for (int k = 1; k <= NBins; ++k) edge[static_cast<size_t>(k)] = static_cast<float>(std::pow(1.01, k) * t.BinBase[g][c]);
  int top = NBins;
  // The extra slot past the last regular bin takes the maximum as its edge, so the bins then reach
  // the largest exposure.
  if (maximum > edge[NBins]) {
    edge[NBins + 1] = maximum;
    top = NBins + 1;
    out.EndLine();
    out.Text("  Warning! The maximum exposure for this distribution (" + numtext::LeadingBlankText(maximum) + ")");
    out.EndLine();
    out.Text("  exceeds the highest available bin (" + numtext::LeadingBlankText(edge[NBins]) + ").").EndLine();
  }
  int nonEmpty = 0;
  for (int k = 0; k <= top; ++k) nonEmpty += t.Bin(g, c, k) != 0 ? 1 : 0;
  // Applies to printing types alone. On this return UserPercent is set, but the tail and level
  // results keep what they held before.
  if (printing && nonEmpty < 3) {
    out.EndLine().EndLine();
    out.Text("Insufficient distribution of exposures to compute distribution percentiles.").EndLine();
    out.Text("The maximum exposure value for this exposure route is probably set too high.").EndLine();
    lineCount += 3;
    return;
  }
  if (t.BinOverflowFlags[g][c] != 0) {
    out.Text("The maximum computed exposure exceeded maximum bin size; distribution invalid at high end.").EndLine();
    out.Text("The maximum exposure value for this exposure route is probably set too low.").EndLine();
  }
  // Finds the highest bin in use, or 0 when everything is in the zero bin; the percentages are
  // computed no further than this.
  int T = 0;
  for (int k = top; k >= 1 && T == 0; --k) {
    if (t.Bin(g, c, k) != 0) T = k;
  }
  // Without this cut, interpolation in the last bin could give an exposure above the true maximum.
  if (edge[static_cast<size_t>(T)] > maximum) edge[static_cast<size_t>(T)] = maximum;
  // The slot after the last level belongs to the maximum; its zero makes PrintPercentileTable
  // leave that cell out.
  levels[NPercentLevels + 1] = 0;
  const CombinedMOETable& combined = *in.CombinedMOEPercentiles;
  const bool notAvailable = e.noel && c == 0 && (*in.ColumnNOEL)[0] == 0;

  std::array<double, 17> exposure{};
  std::array<float, 17> risk{};
  // Among users the weight U is the whole, so no one is added to the zero bin.
  ExposuresAtLevels(PercentAbove(t, g, c, T, U, 0), edge, T, levels, maximum, exposure);
  for (int i = 1; i <= NPercentLevels + 1; ++i) {
    risk[static_cast<size_t>(i)] = RiskAt(e, exposure[static_cast<size_t>(i)], combined[0][g][i]);
  }
  if (printing) {
    TableTitle(context, "  Estimated percentile of users exceeding calculated exposure", "   ", lineCount, out);
    PrintPercentileTable(context, exposure, risk, levels, lineCount, notAvailable, out);
  }
  // The largest exposure is the same for users and for everyone, so its risk is kept across the
  // second pass, whose loop stops one slot earlier.
  const float userMaximumRisk = risk[NPercentLevels + 1];
  // Non-users, W - U, join the zero bin and percentages are now of W, which lowers the exposure at
  // a given level.
  ExposuresAtLevels(PercentAbove(t, g, c, T, W, W - U), edge, T, levels, maximum, exposure);
  for (int i = 1; i <= NPercentLevels; ++i) {
    risk[static_cast<size_t>(i)] = RiskAt(e, exposure[static_cast<size_t>(i)], combined[1][g][i]);
  }
  risk[NPercentLevels + 1] = userMaximumRisk;
  // Positions 10, 12 and 15 in the level list are 5, 1 and 0.1 percent exceeding, thus the 95th,
  // 99th and 99.9th percentiles. Entry 0 is a filler, as j starts at 1.
  static constexpr std::array<int, 4> kTails = {0, 10, 12, 15};
  for (int j = 1; j <= 3; ++j) {
    results.TailExposure[g][c][static_cast<size_t>(j)] = static_cast<float>(exposure[static_cast<size_t>(kTails[j])]);
    results.TailRisk[g][c][static_cast<size_t>(j)] = risk[static_cast<size_t>(kTails[j])];
  }
  if (levelRequest != 0) {
    for (int j = 1; j <= kNSummaryLevels; ++j) {
      const size_t i = static_cast<size_t>((*in.SummaryLevelIndex)[static_cast<size_t>(j)]);
      results.LevelExposure[g][c][static_cast<size_t>(j)] = static_cast<float>(exposure[i]);
      results.LevelRisk[g][c][static_cast<size_t>(j)] = risk[i];
    }
  }
  if (printing) {
    TableTitle(context, "  Estimated percentile of per-capita days exceeding calculated exposure", "     ", lineCount,
               out);
    PrintPercentileTable(context, exposure, risk, levels, lineCount, notAvailable, out);
  }
}

void PrintPercentileTable(const ReportContext& context, const std::array<double, 17>& exposures,
                          const std::array<float, 17>& risks, const PercentLevelTable& levels, int16_t& lineCount,
                          bool notAvailable, files::PrintWriter& out) {
  const bool noel = context.data.run.g_ToxBasis == "N";
  const bool ascending = context.data.setup.g_PercentilesAscending != 0;
  out.EndLine();
  if (noel) {
    out.Text(" Percentile   Exposure      MOE            Percentile   Exposure      MOE   ").EndLine();
  } else {
    out.Text(" Percentile   Exposure    % of RfD         Percentile   Exposure    % of RfD").EndLine();
  }
  out.Text(" ----------  ----------  ---------         ----------  ----------  ---------").EndLine();
  lineCount += 3;
  auto cells = [&](int i, int col1, int col2, int col3) {
    const size_t k = static_cast<size_t>(i);
    // Only the printed figure changes, not the row order: level 2.5 shows as 97.5 when ascending.
    const float percentile = ascending ? 100 - levels[k] : levels[k];
    const double x = exposures[k];
    const float risk = risks[k];
    out.Tab(col1).Text(MaskedNumber("##.##", percentile));
    // notAvailable blanks the exposure but not the risk, which can still come from the combined
    // table.
    out.Tab(col2).Text(notAvailable ? "    n/a" : MaskedNumber(x >= 1000 ? "#####.####" : "###.######", x));
    std::string riskCell;
    if (x == 0 || risk < 0) {
      riskCell = "     n/a";
    } else if (risk >= 1000000) {
      riskCell = "  >1000000";
    } else {
      riskCell = MaskedNumber(noel ? (risk >= 10 ? "   #######" : " #######.#") : " #########", risk);
    }
    out.Tab(col3).Text(riskCell);
  };
  // The list is split into two halves side by side. With 15 levels there are 8 rows, pairing entry
  // 1 with 9 and 8 with 16, the maximum's slot, whose zero level keeps it from printing.
  const int rows = NPercentLevels / 2 + 1;
  for (int row = 1; row <= rows; ++row) {
    cells(row, 5, 14, 26);
    if (levels[static_cast<size_t>(row + rows)] > 0) cells(row + rows, 47, 56, 67);
    out.EndLine();
    lineCount += 1;
  }
}

}  // namespace calendar
