// The CSV summary file and the risk CSV file of the series analysis types
// (3, 5, 6, 7): one row a period, with the per-capita exposure (summary
// file) or the MOE or percent of RfD (risk file) at the ten summary
// percentiles of each reported series, in comma-separated cells padded to
// fixed columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/reports/ExposureDistribution.h"
#include "calendar/reports/ReportHeader.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

/// What the heads and rows need besides the run parameters.
struct CSVContext {
  const PercentLevelTable* PercentLevels = nullptr;
  const SummaryLevels* SummaryLevelIndex = nullptr;
  PopulationText* populationText = nullptr;
  const std::array<std::string, 10>* divisionNames = nullptr;
  int16_t ageMode = 0;
  int16_t SelectAgeHigh = 0;
};

/// True when the population can hold applicators (population code 6, or 7
/// with a highest age above the minimum applicator age).
bool CSVApplicatorAges(const RunParameters& run, int16_t selectAgeHigh);

/// The head of the file: report kind 3 (summary, file 11) or 7 (risk, file
/// 18).  An empty total label is replaced in `labels`.
void WriteCSVSummary(const ReportContext& context, int16_t fullHeader, int16_t& lineCount, int16_t reportKind,
                     const CSVContext& csv, SeriesTable<std::string>& labels, files::PrintWriter& out);

/// The period's row of each file.
void WriteCSVRows(const ReportContext& context, const CSVContext& csv, const DistributionResults& results,
                  files::PrintWriter& summary, files::PrintWriter& risk);

}  // namespace calendar
