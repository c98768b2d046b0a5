// The body of the main report at the end of each period of analysis types
// 1 to 9: the report header, one exposure-distribution block per series
// that has exposure, and the summary table of the per-capita mean, 95th,
// 99th and 99.9th percentile exposure with the margin of exposure or
// percent of the reference dose of each; with the CSV summary of a series
// type, the files' heads on the first period and one row a period.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/reports/ExposureDistribution.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/run/ExposureTallies.h"
#include "calendar/run/ReportColumns.h"
#include "calendar/run/RunSettings.h"
#include "calendar/run/RunState.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

/// What the summary report reads, and the tables it fills for the driver.
struct SummaryReportTables {
  const RunSettings* settings = nullptr;          ///< device, endpoints, population, file names, routes
  const std::array<std::string, 10>* divisionNames = nullptr;
  double UserWeightSum = 0;
  double UserCount = 0;
  const SeriesTable<float>* SeriesMeans = nullptr;
  const ExposureTallies* tallies = nullptr;
  const SummaryLevels* SummaryLevelIndex = nullptr;
  PercentLevelTable* PercentLevels = nullptr;
  PopulationText* populationText = nullptr;       ///< texts 2..6 refilled
  SeriesTable<std::string>* SeriesLabels = nullptr;  ///< out
  SeriesColumns* columns = nullptr;               ///< out: the reported ranges
  int16_t* CSVSummaryState = nullptr;             ///< in and out
  RunTextFile* csvSummary = nullptr;              ///< opened here on the first period
  RunTextFile* csvRisk = nullptr;
  float UserPercent = 0;                          ///< out: of the last block
};

void WriteSummaryReport(const ReportContext& context, int16_t& lineCount, SummaryReportTables& tables,
                        files::PrintWriter& out);

/// The route-set text of the total series (" Inhalation + Dermal + Oral ",
/// two of them, or "" with one route or none).
std::string RouteSetText(const RunParameters& run, int16_t nIncludedRoutes);

/// The name of series (g, c) in the report.
std::string SeriesName(const RunParameters& run, int16_t nIncludedRoutes, const SeriesTable<float>& means, int g,
                       int c);

}  // namespace calendar
