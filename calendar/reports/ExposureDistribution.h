// The exposure-distribution block of one series of the main report: the
// per-capita and per-user mean and standard deviation, the margin of
// exposure (MOE) or percent of the reference dose of the mean, the share of
// users, and two percentile tables estimated from the series' logarithmic
// histogram (over users and over all person-days); and the per-capita
// exposure and risk at fixed percentiles that the summary table and the CSV
// files print.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/reports/ReportHeader.h"
#include "calendar/run/ExposureTallies.h"
#include "calendar/run/ReportColumns.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

/// Upper-tail percent levels 0..16 (16 the maximum).
using PercentLevelTable = std::array<float, 17>;

/// The total margin of exposure at each level, (0 users / 1 per capita,
/// group 0..3, level 0..16); -1 when not available.
using CombinedMOETable = std::array<std::array<std::array<float, 17>, 4>, 2>;

/// What a block hands back per series: the per-capita exposure and risk at
/// the 95th, 99th and 99.9th percentiles (1..3) and, on request, at the ten
/// summary levels (1..10).
struct DistributionResults {
  SeriesTable<std::array<float, 4>> TailExposure{};
  SeriesTable<std::array<float, 4>> TailRisk{};
  SeriesTable<std::array<float, 11>> LevelExposure{};
  SeriesTable<std::array<float, 11>> LevelRisk{};
  float UserPercent = 0;
};

/// The tables a block reads.
struct DistributionInput {
  double UserWeightSum = 0;
  double WeightedPopulation = 0;
  const std::array<float, kColumns>* ColumnNOEL = nullptr;
  const std::array<float, kColumns>* ColumnRfD = nullptr;
  const SeriesTable<std::string>* SeriesLabels = nullptr;
  const SeriesTable<float>* SeriesMeans = nullptr;
  const ExposureTallies* tallies = nullptr;
  const CombinedMOETable* CombinedMOEPercentiles = nullptr;
  const SummaryLevels* SummaryLevelIndex = nullptr;
};

/// Levels 100, 90 .. 10, 5, 2.5, 1, 0.5, 0.25, 0.1 at indexes 0..15.
void FillPercentLevels(int16_t count, PercentLevelTable& levels);

/// The block of series (g, c) on `out`; level 16 of `levels` is set to 0.
/// With `levelRequest` not 0 the summary levels are filled too.
void WriteExposureDistributionReport(const ReportContext& context, int16_t headingMode, int g, int c,
                                     int16_t& lineCount, const DistributionInput& input, PercentLevelTable& levels,
                                     DistributionResults& results, int16_t levelRequest, files::PrintWriter& out);

/// One two-column percentile table of the exposures and risks at the
/// levels 1..NPercentLevels.
void PrintPercentileTable(const ReportContext& context, const std::array<double, 17>& exposures,
                          const std::array<float, 17>& risks, const PercentLevelTable& levels, int16_t& lineCount,
                          bool exposureNotAvailable, files::PrintWriter& out);

/// The total margin of exposure at levels 1..NPercentLevels of group g
/// into table(0, g, .) over users and table(1, g, .) per capita, from the
/// margin histogram MOECount(g, class, step): a list from the highest
/// margin down after a first entry of -1 for the users without a margin,
/// searched by cumulative weight.  `moeWeight` is the weight of the users
/// with a margin.
void MOEPercentiles(const ExposureTallies& tallies, int g, double moeWeight, double userWeight,
                    double populationWeight, const PercentLevelTable& levels, CombinedMOETable& table);

/// A number formatted with its mask and lined up under it.
std::string MaskedNumber(const char* mask, double value);

}  // namespace calendar
