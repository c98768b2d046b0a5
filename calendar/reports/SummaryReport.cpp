/*
 * Builds the main report body in two passes over the same grid of series, indexed by group (0
 * occupant, 1 applicator, 2 both) and column (0 total, 1 to 3 routes, 4 dietary or combined oral,
 * 5 and 6 water). WriteSummaryReport first fixes the column ranges, then names each shown series
 * and runs its distribution block. Those blocks leave tail values and the user percentage behind,
 * so they must run before SummaryTable and the CSV rows, which read them. The ranges, labels and
 * CSV state live in the caller's tables and are changed through its pointers.
 */
#include "calendar/reports/SummaryReport.h"

#include <cmath>
#include <vector>

#include "calendar/inputs/InputPaths.h"
#include "calendar/reports/CSVSummary.h"

namespace calendar {
namespace {

const std::string kRule(79, '=');

// Types outside this list still have their distributions worked out and their summary table
// written; only the headings, "No exposure" lines and closing rule of the series pass are left
// out.
bool PrintingType(int16_t type) { return type == 1 || type == 2 || type == 4 || type == 8 || type == 9; }

/// A combined series is reported only when both groups have it
/// (all oral: when it has a mean).
bool GroupTwoShown(const SeriesTable<float>& means, int g, int c) {
  if (g != 2) return true;
  // Column 4 of the combined group passes on its own mean, since dietary exposure has no
  // applicator counterpart that could be required.
  return (c == 4 && means[2][4] > 0) || (means[0][c] != 0 && means[1][c] != 0);
}

/// The total margin of exposure at each level from the driver's
/// margin histogram, per group.
void CombinedMOEPercentiles(const SummaryReportTables& t, CombinedMOETable& table) {
  for (auto& row : table) {
    for (auto& levels : row) levels.fill(0);
  }
  const ExposureTallies& tallies = *t.tallies;
  const PercentLevelTable& levels = *t.PercentLevels;
  // Without any user weight there is nothing to take percentiles of, so every level from 1 to
  // NPercentLevels + 1 is marked -1 and the histogram is not touched.
  if (t.UserWeightSum == 0) {
    for (int k = 0; k <= 1; ++k) {
      for (int g = 0; g <= 2; ++g) {
        for (int i = 1; i <= NPercentLevels + 1; ++i) table[k][g][i] = -1;
      }
    }
    return;
  }
  for (int g = 0; g <= 2; ++g) {
    const double moeWeight = tallies.TotalMOEWeight[static_cast<size_t>(g)];
    // A group with no margin weight keeps the zeros set above, which differ from the -1 of a run
    // without users.
    if (moeWeight != 0) {
      MOEPercentiles(tallies, g, moeWeight, t.UserWeightSum, t.settings->WeightedPopulation, levels, table);
    }
  }
}

/// The reported columns of the groups.
void ReportedColumns(const RunParameters& r, int16_t nIncluded, SeriesColumns& columns) {
  const bool diet = r.g_DietaryYN == "Y", water = r.g_NWaterYears != 0, residential = r.g_NonDietaryYN == "Y";
  // The last columns are by group. With diet and water the occupant range ends at 6, with water
  // alone at 5, otherwise at 4.
  columns.SeriesLastColumn = {static_cast<int16_t>(water ? (diet ? 6 : 5) : 4), 3, 4, 0};
  // One first column serves all groups, so a group whose last column is lower gets an empty range.
  // A run with diet and no residential part starts at 4: occupants show 4 and up, applicators
  // (last 3) nothing, the combined group only 4. With one route or none a residential run starts
  // at 1, leaving out the total.
  int16_t first = 0;
  if (diet && r.g_NonDietaryYN == "N") {
    first = 4;
  } else if (!residential && water) {
    first = 5;
  } else if (residential && nIncluded <= 1) {
    first = 1;
  }
  columns.SeriesFirstColumn = {first, first, first, 0};
}

// Both masks are 11 characters wide, so the columns stay aligned; from 1000 on, two decimals are
// given up for two more whole digits.
std::string ExposureCell(float v) { return MaskedNumber(v >= 1000 ? "######.####" : "####.######", v); }

std::string RiskCell(bool noel, float v, bool strictlyAbove) {
  if (strictlyAbove ? v > 1000000 : v >= 1000000) return " >1000000";
  return MaskedNumber(noel ? (v >= 10 ? "  #######" : "#######.#") : "#########", v);
}

/// One row of the summary table.
void SummaryRow(const ReportContext& context, const SummaryReportTables& t, const DistributionResults& results, int g,
                int c, files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  const RunSettings& s = *t.settings;
  const bool noel = r.g_ToxBasis == "N";
  // The total column needs an endpoint of its own for the chosen basis. Without one its exposures
  // and mean risk stay "n/a", but the tail risks below are still taken from the results.
  const bool reported = c > 0 || (noel && s.ColumnNOEL[0] > 0) || (r.g_ToxBasis == "R" && s.ColumnRfD[0] > 0);
  const float mean = (*t.SeriesMeans)[g][c];
  const float userPercent = t.UserPercent;
  std::string meanExposure = "    n/a", meanRisk = "    n/a";
  if (reported) {
    meanExposure = ExposureCell(mean * userPercent / 100);
    float userRisk = 0;
    if (noel) {
      // A zero mean has no margin; -1 avoids the division and fails the test for a positive risk
      // below, so "n/a" is printed.
      userRisk = mean == 0 ? -1.0f : s.ColumnNOEL[static_cast<size_t>(c)] / mean;
    } else {
      userRisk = mean * 100 / s.ColumnRfD[static_cast<size_t>(c)];
    }
    // The mean is over users and is spread here over the whole population. Exposure and percent of
    // RfD shrink with the user share while a margin grows: with 50 percent users, a NOEL of 10 and
    // a mean of 0.05, the exposure is 0.025 and the margin goes from 200 to 400.
    const float capitaRisk = noel ? userRisk / (userPercent / 100) : userRisk * userPercent / 100;
    if (capitaRisk > 0) meanRisk = RiskCell(noel, capitaRisk, false);
  }
  out.Tab(1).Text(meanExposure).Tab(13).Text(meanRisk);
  static constexpr int kColumns[4] = {0, 23, 45, 67};
  // A zero in the highest of the three tails blanks all three pairs of cells.
  const bool tails = results.TailExposure[g][c][3] != 0;
  for (int j = 1; j <= 3; ++j) {
    std::string exposure = "    n/a", risk = "    n/a";
    if (tails) {
      if (reported) exposure = ExposureCell(results.TailExposure[g][c][static_cast<size_t>(j)]);
      const float v = results.TailRisk[g][c][static_cast<size_t>(j)];
      risk = v > 0 ? RiskCell(noel, v, true) : "   n/a";
    }
    out.Tab(kColumns[j]).Text(exposure).Tab(kColumns[j] + 12).Text(risk);
  }
  out.EndLine();
}

void SummaryTable(const ReportContext& context, SummaryReportTables& t, const DistributionResults& results,
                  int16_t& lineCount, files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  const SeriesColumns& columns = *t.columns;
  const SeriesTable<float>& means = *t.SeriesMeans;
  // The count only chooses between the table and "No exposure"; the printing loop applies its own
  // further conditions to each series.
  int rows = 0;
  for (int g = 0; g <= 2; ++g) {
    for (int c = columns.SeriesFirstColumn[static_cast<size_t>(g)]; c <= columns.SeriesLastColumn[static_cast<size_t>(g)]; ++c) {
      if (GroupTwoShown(means, g, c) && results.TailExposure[g][c][3] != 0) ++rows;
    }
  }
  PrintPopulationParameters(out, lineCount, *t.populationText, context.selection, *t.divisionNames,
                            t.settings->AgeUnitLow);
  out.EndLine().Text("Summary calculations (mg/kg-BodyWt/day, per capita):").EndLine().EndLine();
  if (rows == 0) {
    out.Text("No exposure").EndLine();
  } else {
    out.Text("       Mean             95th Percentile       99th Percentile      99.9th Percentile").EndLine();
    out.Text(r.g_ToxBasis == "N"
                 ? "  Exposure    MOE       Exposure     MOE      Exposure     MOE      Exposure     MOE"
                 : "  Exposure   % of RfD   Exposure   % of RfD   Exposure   % of RfD   Exposure   % of RfD");
    out.EndLine();
    out.Text(" ---------- ---------  ---------- ---------  ---------- ---------  ---------- ---------").EndLine();
    for (int g = 0; g <= 2; ++g) {
      for (int c = columns.SeriesFirstColumn[static_cast<size_t>(g)]; c <= columns.SeriesLastColumn[static_cast<size_t>(g)]; ++c) {
        if (!GroupTwoShown(means, g, c)) continue;
        // Applicator and combined series need applicator ages in the run, except combined column
        // 4, which can consist of occupant and dietary exposure alone.
        if (g >= 1 && c != 4 && r.g_ApplicatorAges != 1) continue;
        if (!(results.TailExposure[g][c][3] > 0) && !(means[g][c] > 0)) continue;
        out.Text((*t.SeriesLabels)[g][c]).EndLine();
        SummaryRow(context, t, results, g, c, out);
        out.EndLine();
      }
    }
  }
  out.EndLine().Text(kRule).EndLine().Text(kRule).EndLine();
}

}  // namespace

// The text carries its own blanks at both ends because SeriesName joins it between words without
// adding any.
std::string RouteSetText(const RunParameters& r, int16_t nIncluded) {
  if (nIncluded == 3) return " Inhalation + Dermal + Oral ";
  if (nIncluded != 2) return "";
  if (r.g_IncludeInhalation == 1 && r.g_IncludeOral == 1) return " Inhalation + Oral ";
  if (r.g_IncludeDermal == 1 && r.g_IncludeOral == 1) return " Dermal + Oral ";
  if (r.g_IncludeDermal == 1 && r.g_IncludeInhalation == 1) return " Inhalation + Dermal ";
  return "";
}

std::string SeriesName(const RunParameters& r, int16_t nIncluded, const SeriesTable<float>& means, int g, int c) {
  const bool diet = r.g_DietaryYN == "Y", water = r.g_NWaterYears != 0;
  const std::string routes = RouteSetText(r, nIncluded);
  static const char* const kNames[3][7] = {
      {"", "Occupant Inhalation Exposure", "Occupant Dermal Exposure", "Occupant Oral/GI Exposure (non-dietary)",
       "Dietary Exposure", "", ""},
      {"", "Applicator Inhalation Exposure", "Applicator Dermal Exposure", "Applicator Oral/GI Exposure", "", "", ""},
      {"", "Total Inhalation Exposure (Occ. + App.)", "Total Dermal Exposure (Occ. + App.)",
       "Total Oral/GI Exposure (Non-dietary (Occ. + App.))", "", "", ""}};
  // The totals, the water columns and the combined oral series depend on the run and are named
  // before the table is consulted; their cells there are empty.
  if (g == 0 && c == 0) {
    return "Total Occupant" + routes + "Exposure" + (diet && r.g_IncludeOral == 1 ? " (including dietary)" : "");
  }
  if (g == 1 && c == 0) return "Total Applicator" + routes + "Exposure";
  if (g == 2 && c == 0) {
    return "Total" + routes + "Exposure (Occ. + App.)" +
           ((diet || water) && r.g_IncludeOral == 1 ? " (including Dietary)" : "");
  }
  if (g == 0 && c == 5) return water ? "PRZM-EXAMS Water Exposure" : "";
  if (g == 0 && c == 6) return water ? "Dietary + PRZM-EXAMS Water Exposure" : "";
  if (g == 2 && c == 4) {
    // A zero applicator oral mean drops "App." from the name, so with diet only it reads "Total
    // Oral/GI Exposure (Occ. + Dietary)".
    const std::string occupant = means[1][3] == 0 ? "Occ. + " : "Occ. + App. + ";
    if (diet && water) return "Total Oral/GI Exposure (" + occupant + "Dietary + PE Water)";
    if (diet) return "Total Oral/GI Exposure (" + occupant + "Dietary)";
    if (water) return "Total Oral/GI Exposure (" + occupant + "PE Water)";
    return "";
  }
  return g <= 2 && c <= 6 ? kNames[g][c] : "";
}

void WriteSummaryReport(const ReportContext& context, int16_t& lineCount, SummaryReportTables& t,
                        files::PrintWriter& out) {
  const RunParameters& r = context.data.run;
  const RunSettings& s = *t.settings;
  const int16_t type = r.g_AnalysisType;
  const bool printing = PrintingType(type);
  if (s.OutputDevice != "P") lineCount = 0;
  PrintReportHeader(context, 1, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, 2, out, true);
  if (printing) {
    PrintPopulationParameters(out, lineCount, *t.populationText, context.selection, *t.divisionNames, s.AgeUnitLow);
  }
  CombinedMOETable combined{};
  // Combined margins are needed only when the NOEL basis has no single NOEL for the total;
  // otherwise the table stays zero.
  if (s.NIncludedRoutes != 0 && r.g_ToxBasis == "N" && s.ColumnNOEL[0] == 0) CombinedMOEPercentiles(t, combined);
  // Must come before the loops here and in SummaryTable, which take their ranges from this table.
  ReportedColumns(r, s.NIncludedRoutes, *t.columns);
  // The labels belong to the caller, so a series skipped this time would otherwise keep an earlier
  // name and pass it on to the CSV heads.
  for (auto& row : *t.SeriesLabels) {
    for (std::string& label : row) label.clear();
  }
  DistributionResults results;
  DistributionInput input;
  input.UserWeightSum = t.UserWeightSum;
  input.WeightedPopulation = s.WeightedPopulation;
  input.ColumnNOEL = &s.ColumnNOEL;
  input.ColumnRfD = &s.ColumnRfD;
  input.SeriesLabels = t.SeriesLabels;
  input.SeriesMeans = t.SeriesMeans;
  input.tallies = t.tallies;
  // Points to a local table, so the input must not outlive this call.
  input.CombinedMOEPercentiles = &combined;
  input.SummaryLevelIndex = t.SummaryLevelIndex;
  const SeriesTable<float>& means = *t.SeriesMeans;
  const SeriesColumns& columns = *t.columns;
  for (int g = 0; g <= 2; ++g) {
    for (int c = columns.SeriesFirstColumn[static_cast<size_t>(g)]; c <= columns.SeriesLastColumn[static_cast<size_t>(g)]; ++c) {
      if (!GroupTwoShown(means, g, c)) continue;
      // When the oldest selected age is below the youngest applicator age, nobody in the
      // population can be an applicator.
      if (g >= 1 && c != 4 && s.SelectAgeHigh < r.g_MinApplicatorAge) continue;
      (*t.SeriesLabels)[g][c] = SeriesName(r, s.NIncludedRoutes, means, g, c);
      if (printing) {
        out.Text(kRule).EndLine().Text("  " + (*t.SeriesLabels)[g][c]).EndLine();
        lineCount += 2;
      }
      // Runs for non-printing types too, because the summary table and CSV rows need its results.
      if (means[g][c] != 0) {
        WriteExposureDistributionReport(context, 1, g, c, lineCount, input, *t.PercentLevels, results,
                                        *t.CSVSummaryState, out);
        t.UserPercent = results.UserPercent;
      } else if (printing) {
        out.Text("  No exposure").EndLine();
        lineCount += 1;
      }
    }
  }
  if (printing) out.EndLine().Text(kRule).EndLine();
  SummaryTable(context, t, results, lineCount, out);
  if (*t.CSVSummaryState == 0) return;
  CSVContext csv{t.PercentLevels, t.SummaryLevelIndex, t.populationText, t.divisionNames, s.AgeUnitLow, s.SelectAgeHigh};
  // State 1 marks the first period: both files are created and given their heads once. The
  // increment at the end keeps later periods from creating them again, and state 0 has already
  // returned.
  if (*t.CSVSummaryState == 1) {
    const std::string folder = context.data.setup.g_WorkingFolder;
    t.csvSummary->Create(InFolder(folder, s.PlotFileName), FailedOutput::kKept);
    t.csvRisk->Create(InFolder(folder, s.CSVFileName), FailedOutput::kKept);
    // A separate counter keeps the CSV heads out of the report's own line count; it restarts for
    // the second file.
    int16_t csvLines = 0;
    WriteCSVSummary(context, 1, csvLines, 3, csv, *t.SeriesLabels, t.csvSummary->out);
    csvLines = 0;
    WriteCSVSummary(context, 1, csvLines, 7, csv, *t.SeriesLabels, t.csvRisk->out);
  }
  WriteCSVRows(context, csv, results, t.csvSummary->out, t.csvRisk->out);
  *t.CSVSummaryState += 1;
}

}  // namespace calendar
