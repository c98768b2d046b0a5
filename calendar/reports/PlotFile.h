// The plot file "PlotFile.tmp" of a calendar run: for every reported
// exposure series the statistical weight of the population in each of the
// logarithmic exposure bins, grouped into blocks of series that share a
// bin base (the standard layout of analysis types 1, 2, 4, 8 and 9); the
// quarterly layout of type 10 is written by the quarterly report with
// WriteQuarterlyPlotBlock.  Also the bin scale that the run driver sets
// from the estimated maximum exposures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/reports/ReportHeader.h"
#include "calendar/run/ExposureTallies.h"
#include "calendar/run/ReportColumns.h"
#include "platform/files/PrintWriter.h"

namespace calendar {

inline constexpr const char* kPlotFileName = "PlotFile.tmp";

/// The printed bounds of bin k: U(k) = base x 1.01^k (computed in double,
/// held as a single), U(0) = 0.
float BinUpperBound(double base, int k);
/// A bin bound as the plot file prints it ("######.########", aligned).
std::string BinBoundText(float bound);
/// A weighted count as the plot file prints it ("###########", aligned).
std::string BinCountText(int64_t count);

/// What the standard layout reads.
struct PlotTables {
  const SeriesColumns* columns = nullptr;
  const SeriesTable<float>* SeriesMeans = nullptr;
  const SeriesTable<std::string>* SeriesLabels = nullptr;
  const ExposureTallies* tallies = nullptr;
  double DermalBase = 0, OralBase = 0, InhalationBase = 0;
  double WeightedPopulation = 0, UnweightedPopulation = 0, UserWeightSum = 0, UserCount = 0;
  PopulationText* populationText = nullptr;
  const std::array<std::string, 10>* divisionNames = nullptr;
  int16_t ageMode = 0;
};

/// The whole standard layout on `out` (the caller commits it).
void WritePlotFile(const ReportContext& context, int16_t& lineCount, const PlotTables& tables, files::PrintWriter& out);

/// One block's column list and bin table for the series whose base equals
/// `blockBase`.
void WritePlotFileBins(const ReportContext& context, const PlotTables& tables, float blockBase, files::PrintWriter& out);

}  // namespace calendar
