// The quarterly report of analysis type 10: for each quarter of the year
// and each reported route column, the distribution of the users' maximum
// one-day exposure in the quarter and of their average daily exposure over
// it, read back from the quarterly maximum file "QuartMax.tmp" (in one
// reading for every quarter and statistic); then the plot file in its quarterly layout from
// the quarter bin files "BinMax0.tmp".."BinMax5.tmp" and
// "BinAvg0.tmp".."BinAvg5.tmp".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/reports/ExposureDistribution.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/run/RunSettings.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace calendar {

inline constexpr const char* kQuarterlyMaxFileName = "QuartMax.tmp";

struct QuarterlyReportInput {
  const RunSettings* settings = nullptr;  ///< device, endpoints
  PopulationText* populationText = nullptr;
  const std::array<std::string, 10>* divisionNames = nullptr;
  int16_t ageMode = 0;
  int16_t CSVSummaryState = 0;
  PercentLevelTable* PercentLevels = nullptr;
  const SummaryLevels* SummaryLevelIndex = nullptr;
  double OralBase = 0, DermalBase = 0, InhalationBase = 0, TotalBase = 0;
  std::array<int16_t, 4> RunRoutePresent{};
};

/// Writes the report on `report` (the main report, which the caller then
/// commits) and "PlotFile.tmp".  False after "Error @ 1" (a record without
/// body weight), a message about a file that cannot be read, or one about a
/// bin file or the plot file that cannot be written (OutputWritten).
bool WriteQuarterlyReport(ui::Host& host, const ReportContext& context, int16_t& lineCount,
                          const QuarterlyReportInput& input, files::PrintWriter& report);

}  // namespace calendar
