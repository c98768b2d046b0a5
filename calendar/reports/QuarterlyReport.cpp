/*
 * Turns the quarterly maximum file into the main report's quarter sections and a separate plot
 * file. WriteQuarterlyReport prints the headers, clears and sets up one tally per quarter and
 * statistic, and lets ReadQuarters fill them all in a single pass. It then walks the quarters in
 * ascending order, writing a section for each reported column and appending that column's bins to
 * a temporary bin file. WriteQuarterlyPlotFile runs last, because it takes its counts from those
 * bin files and not from the tallies. A failed read or write ends the run with false.
 */
#include "calendar/reports/QuarterlyReport.h"

#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "calendar/reports/PlotFile.h"
#include "calendar/run/PeriodValues.h"
#include "calendar/run/ShowMessage.h"
#include "platform/files/ItemReader.h"
#include "platform/files/ItemStream.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

constexpr int kQuarterGroup = 1;  // the quarter tables hold their data at exposure group 1
// Ends each quarter's block in a bin file. Being negative, it cannot be mistaken for a bin number,
// which runs from 0 to NBins + 1.
constexpr int16_t kBlockEnd = -111;

// One record of the quarterly maximum file. Element 0 of the quarter and statistic dimensions
// stays unused, so that quarter and statistic numbers index the arrays directly.
struct QuarterRecord {
  float bodyWeight = 0;
  int32_t weight = 0;
  std::array<int16_t, 5> flags{};
  /// (quarter 1..4, statistic 1 maximum / 2 average, column 0..5)
  std::array<std::array<std::array<float, 6>, 3>, 5> values{};
};

// The reads must follow the file's field order exactly, since nothing in a record marks where a
// field begins. The values dropped here still have to be read to reach the next one: a record is
// 61 values, 9 ahead of the quarters and 13 for each quarter. The stream state is tested once at
// the end, so after false the record may be half filled and must not be used.
bool ReadQuarterRecord(files::ItemStream& in, QuarterRecord& r) {
  in.ReadLong();
  in.ReadInteger();
  in.ReadInteger();
  r.bodyWeight = in.ReadSingle();
  r.weight = in.ReadLong();
  for (int q = 1; q <= 4; ++q) r.flags[static_cast<size_t>(q)] = in.ReadInteger();
  for (int q = 1; q <= 4; ++q) {
    in.ReadInteger();  // the day of the maximum
    for (int c = 0; c <= 5; ++c) r.values[static_cast<size_t>(q)][1][static_cast<size_t>(c)] = in.ReadSingle();
    for (int c = 0; c <= 5; ++c) r.values[static_cast<size_t>(q)][2][static_cast<size_t>(c)] = in.ReadSingle();
  }
  return in.ok();
}

/// What the reading of the quarterly maximum file counts.
struct QuarterCounts {
  // Sums are kept as doubles, so adding up many 32-bit record weights does not overflow.
  double records = 0, recordsWeight = 0;
  std::array<double, 5> QuarterUserCount{};
  std::array<double, 5> QuarterUserWeight{};
};

/// The tallies of each quarter q (1..4) and statistic s (1 maximum, 2
/// average), filled in one reading of the file; the others are not used.
using QuarterTallies = std::array<std::array<ExposureTallies, 3>, 5>;

// Combines the routes by adding each exposure as a fraction of its own NOEL and inverting the sum.
// Exposures of 2 and 1 against NOELs of 10 and 10 give 0.2 + 0.1 = 0.3, hence about 3.33. Oral,
// dietary and water exposure share the oral NOEL. The zero tests skip routes without exposure, so
// their NOEL is not divided by. No exposure at all, or a very small sum, gives the ceiling of
// 1000000.
float CombinedMOE(const RunParameters& r, const std::array<float, 6>& v) {
  float S = 0;
  if (r.g_NonDietaryYN == "Y") {
    if (r.g_IncludeInhalation != 0 && v[1] != 0) S += v[1] / r.g_NOELInhalation;
    if (r.g_IncludeDermal != 0 && v[2] != 0) S += v[2] / r.g_NOELDermal;
    if (r.g_IncludeOral != 0 && v[3] != 0) S += v[3] / r.g_NOELOral;
  }
  if (r.g_DietaryYN == "Y" && v[4] != 0) S += v[4] / r.g_NOELOral;
  if (r.g_NWaterYears != 0 && v[5] != 0) S += v[5] / r.g_NOELOral;
  float moe = S != 0 ? 1 / S : 1000000.0f;
  return moe > 1000000.0f ? 1000000.0f : moe;
}

// Picks the columns in print order: 1 to 3 for the non-dietary routes present in the run, 4 for
// dietary, 5 for water. WriteQuarterlyReport uses the list for both the sections and the plot
// file, so every bin file the plot asks for has been written.
std::vector<int> ReportedColumns(const RunParameters& r, const std::array<int16_t, 4>& present) {
  std::vector<int> columns;
  if (r.g_NonDietaryYN == "Y") {
    for (int c = 1; c <= 3; ++c) {
      if (present[static_cast<size_t>(c)] != 0) columns.push_back(c);
    }
  }
  if (r.g_DietaryYN == "Y") columns.push_back(4);
  if (r.g_NWaterYears > 0) columns.push_back(5);
  // The total is worth a column only when it adds up several routes. Dietary alone gives {4},
  // while dietary with water gives {0, 4, 5}.
  if (columns.size() > 1) columns.insert(columns.begin(), 0);
  return columns;
}

// Writer and reader both take the name from here, so the two stay in step; statistic 1 and column
// 3 give "BinMax3.tmp".
std::string BinFileName(int statistic, int column) {
  return std::string(statistic == 1 ? "BinMax" : "BinAvg") + std::to_string(column) + ".tmp";
}

/// One record's part in the tallies of quarter q and statistic s.
void TallyQuarter(const RunParameters& r, bool moeBasis, const QuarterRecord& record, int q, int s,
                  ExposureTallies& t) {
  const bool user = record.flags[static_cast<size_t>(q)] != 0;
  // Works on a copy, because the division below must not change the record itself.
  std::array<float, 6> v = record.values[static_cast<size_t>(q)][static_cast<size_t>(s)];
  // Body weight cannot be zero here, as ReadQuarters stops at such a record before tallying it. A
  // total of 0 leaves the whole row undivided. With a body weight of 70, an exposure of 7 becomes
  // 0.1.
  if (r.g_PerBodyWeight == 1 && v[0] > 0) {
    for (float& x : v) x /= record.bodyWeight;
  }
  if (user) {
    for (int c = 0; c <= 5; ++c) TallyValue(t, kQuarterGroup, c, v[static_cast<size_t>(c)], record.weight);
  }
  // The margin is computed from the values after the body-weight division, so its NOELs have to be
  // on the same basis. It is classed by decade and step and counted with the record's weight.
  if (moeBasis && record.flags[static_cast<size_t>(q)] == 1) {
    int decade = 0, step = 0;
    MOEClass(CombinedMOE(r, v), decade, step);
    t.MOECount(kQuarterGroup, decade, step) += record.weight;
    t.TotalMOEWeight[kQuarterGroup] += record.weight;
  }
}

/// Reads the file once, record by record, into the tallies of every
/// quarter and statistic and the counts of records and users.
bool ReadQuarters(ui::Host& host, const ReportContext& context, files::ItemStream& in, QuarterTallies& tallies,
                  QuarterCounts& counts) {
  const RunParameters& r = context.data.run;
  const bool moeBasis = r.g_ToxBasis == "N";
  QuarterRecord record;
  // The end is tested only between records, so a file that stops inside a record is reported as
  // unreadable instead of being taken as complete.
  while (!in.AtEnd()) {
    if (!ReadQuarterRecord(in, record)) {
      host.MsgBox(std::string("Can't read ") + kQuarterlyMaxFileName + ".", ui::vbOKOnly | ui::vbCritical);
      return false;
    }
    // Checked ahead of the counts and tallies, since TallyQuarter divides by this value.
    if (record.bodyWeight == 0) {
      host.MsgBox("Error @ 1");
      return false;
    }
    // Every record counts towards the population, user or not; the users are counted separately
    // for each quarter, so one record can be a user in several quarters.
    counts.records += 1;
    counts.recordsWeight += record.weight;
    for (int q = 1; q <= 4; ++q) {
      if (record.flags[static_cast<size_t>(q)] != 0) {
        counts.QuarterUserCount[static_cast<size_t>(q)] += 1;
        counts.QuarterUserWeight[static_cast<size_t>(q)] += record.weight;
      }
      for (int s = 1; s <= 2; ++s) TallyQuarter(r, moeBasis, record, q, s, tallies[static_cast<size_t>(q)][static_cast<size_t>(s)]);
    }
  }
  return true;
}

// Adds one quarter's block to the file of a statistic and column. Only bins with a count are
// written, but the end mark is written even for an empty quarter, because ReadBinFile knows a
// quarter only by the position of its block. The quarters must therefore be appended in the order
// 1 to 4.
bool AppendBinBlock(ui::Host& host, const ExposureTallies& t, int s, int c, int q) {
  files::PrintWriter block;
  for (int k = 0; k <= NBins + 1; ++k) {
    const int64_t n = t.Bin(kQuarterGroup, c, k);
    if (n != 0) block.Number(static_cast<int16_t>(k)).Number(n).EndLine();
  }
  block.Number(kBlockEnd).Number(kBlockEnd).EndLine();
  std::string previous;
  // Quarter 1 starts from an empty text, so blocks left by an earlier run are not carried over.
  // Later quarters read back what is there and write it again with their own block behind it.
  if (q > 1) files::ReadWholeFile(BinFileName(s, c), previous);
  files::PrintWriter file;
  (void)file.Open(BinFileName(s, c));
  file.Text(previous + block.text());
  return OutputWritten(host, BinFileName(s, c), file.Commit());
}

void QuarterSection(const ReportContext& context, const QuarterlyReportInput& in, int q, int s, int c,
                    const ExposureTallies& t, const QuarterCounts& counts, const CombinedMOETable& moe,
                    int16_t& lineCount, files::PrintWriter& out) {
  const double usersWeight = counts.QuarterUserWeight[static_cast<size_t>(q)];
  static constexpr const char* kQuarters[] = {"", "First Quarter of Year: ", "Second Quarter of Year: ",
                                              "Third Quarter of Year:", "Fourth Quarter of Year :"};
  static constexpr const char* kColumns[] = {" Total for all exposure routes", " Exposure Route: Inhalation only",
                                             " Exposure Route: Dermal only", " Exposure Route: Oral only (non-dietary)",
                                             " Exposure Route: Dietary only", " Exposure Route: PE Water only"};
  out.Text(kQuarters[q]).Text(s == 1 ? " Maximum One-Day Exposure in this Quarter" : " Average Daily Exposure for this Quarter");
  out.EndLine();
  out.Text(kColumns[c]).EndLine();
  SeriesTable<float> means{};
  // The weighted mean over the quarter's users, not over the whole population; a quarter without
  // users gives 0 and so takes the "No exposure" branch instead of dividing by zero.
  means[kQuarterGroup][c] = usersWeight == 0 ? 0.0f : static_cast<float>(t.ExposureSums[1][kQuarterGroup][c] / usersWeight);
  if (means[kQuarterGroup][c] != 0) {
    if (in.settings->OutputDevice != "P") lineCount = 0;
    // The labels stay empty and only this one column's mean is set, as the call below asks for a
    // single group and column. The input holds pointers to these locals, so they must outlive the
    // call.
    const SeriesTable<std::string> labels;
    DistributionInput input;
    input.UserWeightSum = usersWeight;
    input.WeightedPopulation = counts.recordsWeight;
    input.ColumnNOEL = &in.settings->ColumnNOEL;
    input.ColumnRfD = &in.settings->ColumnRfD;
    input.SeriesLabels = &labels;
    input.SeriesMeans = &means;
    input.tallies = &t;
    input.CombinedMOEPercentiles = &moe;
    input.SummaryLevelIndex = in.SummaryLevelIndex;
    DistributionResults results;
    WriteExposureDistributionReport(context, 1, kQuarterGroup, c, lineCount, input, *in.PercentLevels, results,
                                    in.CSVSummaryState, out);
  } else {
    out.EndLine().Text("No exposure for this route").EndLine();
  }
  out.EndLine().Text(std::string(79, '-')).EndLine();
}

/// The counts of a bin file by quarter and bin; false when it holds no bin
/// line in any quarter.
bool ReadBinFile(const std::string& name, std::array<std::vector<int64_t>, 5>& counts) {
  bool any = false;
  // All quarters are zeroed before the file is opened, so bins missing from a block, and quarters
  // missing from the file, read as 0.
  for (auto& quarter : counts) quarter.assign(kBinSlots, 0);
  files::ItemReader in;
  if (!in.Open(name).ok()) return false;
  for (int q = 1; q <= 4 && !in.AtEnd(); ++q) {
    while (!in.AtEnd()) {
      const int16_t bin = in.ReadInteger();
      const int64_t count = static_cast<int64_t>(in.ReadNumber());
      // Leaves the current quarter's block either at its end mark or on a failed read. The pair is
      // tested before it is stored, so the mark is not taken for a bin. A file of four bare end
      // marks thus returns false.
      if (bin == kBlockEnd || !in.ok()) break;
      if (bin >= 0 && static_cast<size_t>(bin) < kBinSlots) counts[static_cast<size_t>(q)][static_cast<size_t>(bin)] = count;
      any = true;
    }
  }
  return any;
}

void PlotBlock(const char* title, int s, int c, double base, files::PrintWriter& out) {
  out.EndLine().EndLine().Text(title).EndLine();
  std::array<std::vector<int64_t>, 5> counts;
  if (!ReadBinFile(BinFileName(s, c), counts)) {
    out.Text("No Exposure in any quarter").EndLine();
    return;
  }
  out.Text("Lower Bin Range, Upper Bin Range,   Quarter = 1,    Quarter = 2,    Quarter = 3,    Quarter = 4").EndLine();
  // Lines up the four counts at tab positions 34, 50, 66 and 82, whatever the length of the bounds
  // before them.
  auto row = [&](int k) {
    for (int q = 1; q <= 4; ++q) out.Tab(16 * q + 18).Text(BinCountText(counts[static_cast<size_t>(q)][static_cast<size_t>(k)]) + ", ");
    out.EndLine();
  };
  auto anyQuarter = [&](int k) {
    for (int q = 1; q <= 4; ++q) {
      if (counts[static_cast<size_t>(q)][static_cast<size_t>(k)] > 0) return true;
    }
    return false;
  };
  // Bins that are empty in all four quarters get no row. Bin k runs from the upper bound of bin k
  // - 1 to its own, so bin 3 prints the bounds of bins 2 and 3; bin 0 has no predecessor and
  // starts at zero.
  for (int k = 0; k <= NBins; ++k) {
    if (!anyQuarter(k)) continue;
    out.Text(k == 0 ? "     0.00000000" : BinBoundText(BinUpperBound(base, k - 1))).Text(",");
    out.Text(BinBoundText(BinUpperBound(base, k))).Text(",");
    row(k);
  }
  // The last slot collects what lies above the highest bound, so it has no range to print.
  if (anyQuarter(NBins + 1)) {
    out.Text("     Exceeds max bin");
    row(NBins + 1);
  }
}

bool WriteQuarterlyPlotFile(ui::Host& host, const ReportContext& context, const QuarterlyReportInput& in, const QuarterCounts& counts,
                            const std::vector<int>& reported, const std::array<double, 6>& bases) {
  const RunParameters& r = context.data.run;
  files::PrintWriter out;
  (void)out.Open(kPlotFileName);
  // The plot file counts its lines on its own, leaving the main report's counter untouched.
  int16_t lineCount = 0;
  PrintReportHeader(context, 1, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, 4, out, true);
  PrintPopulationParameters(out, lineCount, *in.populationText, context.selection, *in.divisionNames, in.ageMode);
  out.EndLine();
  const std::string N = numtext::ShortText(r.g_Iterations);
  if (r.g_UseStatWeights != 0) {
    out.Text("Total individuals (times " + N + " iterations, in 1000s): Weighted =").Number(counts.recordsWeight);
    out.Text("  Unweighted =").Number(counts.records).EndLine();
    out.Text("Total users (times " + N + " iterations, in 1000s) by quarter: ").EndLine();
    for (int q = 1; q <= 4; ++q) {
      out.Text("Quarter #" + std::to_string(q) + " Weighted = ").Number(counts.QuarterUserWeight[static_cast<size_t>(q)]);
      out.Text("; Unweighted = ").Number(counts.QuarterUserCount[static_cast<size_t>(q)]).EndLine();
    }
  } else {
    out.Text("Total individuals (times " + N + " iterations, in 1000s): Unweighted =").Number(counts.records).EndLine();
    out.Text("Total  users (times " + N + " iterations, in 1000s)").EndLine();
    for (int q = 1; q <= 4; ++q) {
      out.Text("Quarter #" + std::to_string(q) + " Unweighted = ").Number(counts.QuarterUserWeight[static_cast<size_t>(q)]);
      out.EndLine();
    }
  }
  out.EndLine();
  static constexpr const char* kTitles[6][2] = {
      {"Maximum Single Day Exposure - Total from all Included Routes, by Quarter",
       "Average Daily Exposure - Total from all Included Routes, by Quarter"},
      {"Maximum Single Day Exposure - Inhalation Exposure , by Quarter", "Average Daily Exposure - Inhalation Exposure , by Quarter"},
      {"Maximum Single Day Exposure - Dermal Exposure , by Quarter", "Average Daily Exposure - Dermal Exposure , by Quarter"},
      {"Maximum Single Day Exposure - Oral Exposure (NonDietary), by Quarter",
       "Average Daily Exposure - Oral Exposure (NonDietary), by Quarter"},
      {"Maximum Single Day Exposure - Dietary Exposure, by Quarter", "Average Daily Exposure - Dietary Exposure, by Quarter"},
      {"Maximum Single Day Exposure - PEWater Exposure, by Quarter", "Average Daily Exposure - PEWater Exposure, by Quarter"}};
  for (int c : reported) {
    for (int s = 1; s <= 2; ++s) PlotBlock(kTitles[c][s - 1], s, c, bases[static_cast<size_t>(c)], out);
  }
  return OutputWritten(host, kPlotFileName, out.Commit());
}

}  // namespace

bool WriteQuarterlyReport(ui::Host& host, const ReportContext& context, int16_t& lineCount,
                          const QuarterlyReportInput& in, files::PrintWriter& report) {
  const RunParameters& r = context.data.run;
  // Starting bases by column number, 0 to 5. Non-dietary oral, dietary and water all use the oral
  // base, and the plot file must get the same bases, as it derives its bin bounds from them.
  const std::array<double, 6> bases = {in.TotalBase, in.InhalationBase, in.DermalBase, in.OralBase, in.OralBase, in.OralBase};
  PrintReportHeader(context, 0, lineCount, r.g_Iterations, r.g_Seed, r.g_AnalystComments, 0, report, true);
  PrintPopulationParameters(report, lineCount, *in.populationText, context.selection, *in.divisionNames, in.ageMode);
  files::ItemStream file;
  if (!file.Open(kQuarterlyMaxFileName).ok()) {
    host.MsgBox(std::string("Can't read ") + kQuarterlyMaxFileName + ".", ui::vbOKOnly | ui::vbCritical);
    return false;
  }
  const std::vector<int> reported = ReportedColumns(r, in.RunRoutePresent);
  QuarterCounts counts;
  QuarterTallies tallies;
  for (int q = 1; q <= 4; ++q) {
    for (int s = 1; s <= 2; ++s) {
      ExposureTallies& t = tallies[static_cast<size_t>(q)][static_cast<size_t>(s)];
      // Clearing comes first, then the fixed bases are set with calibration off, and all of it
      // before the first record is read.
      ClearTallies(t);
      t.calibrating = false;
      for (int c = 0; c <= 5; ++c) t.BinBase[kQuarterGroup][static_cast<size_t>(c)] = bases[static_cast<size_t>(c)];
    }
  }
  if (!ReadQuarters(host, context, file, tallies, counts)) return false;
  for (int q = 1; q <= 4; ++q) {
    const double usersWeight = counts.QuarterUserWeight[static_cast<size_t>(q)];
    for (int s = 1; s <= 2; ++s) {
      const ExposureTallies& t = tallies[static_cast<size_t>(q)][static_cast<size_t>(s)];
      CombinedMOETable moe{};
      // The combined margin table is filled only when the basis is NOEL and column 0 has no NOEL
      // of its own. Without users its entries become -1; with users but no margin weight they stay
      // 0.
      if (r.g_ToxBasis == "N" && in.settings->ColumnNOEL[0] == 0) {
        if (usersWeight == 0) {
          for (int k = 0; k <= 1; ++k) {
            for (int i = 1; i <= NPercentLevels + 1; ++i) moe[k][kQuarterGroup][i] = -1;
          }
        } else if (t.TotalMOEWeight[kQuarterGroup] != 0) {
          MOEPercentiles(t, kQuarterGroup, t.TotalMOEWeight[kQuarterGroup], usersWeight, counts.recordsWeight,
                         *in.PercentLevels, moe);
        }
      }
      report.EndLine().EndLine();
      for (int c : reported) {
        QuarterSection(context, in, q, s, c, t, counts, moe, lineCount, report);
        if (!AppendBinBlock(host, t, s, c, q)) return false;
      }
    }
  }
  return WriteQuarterlyPlotFile(host, context, in, counts, reported, bases);
}

}  // namespace calendar
