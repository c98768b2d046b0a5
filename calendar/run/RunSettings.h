// The run driver's record of one calendar run: the pass-file values it keeps
// apart from the settings window's run parameters, the population selection
// and population sums, the report columns with their toxicity endpoints, and
// the run's fixed sizes.  Every run fills it anew.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace calendar {

/// Logarithmic exposure bins of a series (bin 0 zero exposure, bin
/// NBins + 1 above the last bin).
inline constexpr int16_t NBins = 1440;
/// The last index of the percent levels that FillPercentLevels fills.
inline constexpr int16_t NPercentLevels = 15;
/// The percent levels of the summary and quarterly tables.
inline constexpr int16_t kNSummaryLevels = 10;
/// Exposure groups and route columns of the exposure series.
inline constexpr int kGroups = 3;
inline constexpr int kColumns = 7;

struct RunSettings {
  // ---- kept from the pass file
  int16_t DMFInUse = 0;
  std::string ReportFileName;
  std::string PlotFileName;    ///< the plot file, or the CSV summary file of a series type
  std::string CSVFileName;     ///< the risk CSV file of a series type
  std::string OutputDevice;    ///< "S" screen, "P" printer, "D" disk
  int16_t DataDumpOn = 0;
  std::string DataDumpPath;
  int16_t SelfCalibrate = 0;   ///< 1 while the calibration pass is due or runs
  int16_t IncludeOral = 0, IncludeInhalation = 0, IncludeDermal = 0;
  int16_t NIncludedRoutes = 0;
  int16_t MaxFileOn = 0;
  std::string MaxFilePath;
  std::array<int16_t, 3> SelectSex{};        ///< (1) males, (2) females
  int16_t SelectAgeLow = 0, SelectAgeHigh = 0;
  int16_t SelectFemaleStatus = 0;
  std::array<int16_t, 5> SelectRace{};
  std::array<int16_t, 5> SelectSeason{};     ///< (0) all year
  std::array<int16_t, 10> SelectDivision{};
  std::array<int16_t, 3> SelectNursing{};
  int16_t MaxCDFFiles = 0;
  int16_t CECPass = 0;         ///< 0 none, 1 first pass, 2 second pass
  std::string CECFileName;
  int16_t CECBoundKind = 0;    ///< 1 exposure bounds, 2 percentile bounds
  float CECExpLow = 0, CECExpHigh = 0;
  float CECTailLow = 0, CECTailHigh = 0;  ///< 100 minus the entered percentiles
  int16_t CECRecordsDone = 0;

  // ---- run start
  int16_t NSurveyDays = 2;
  double UnweightedPopulation = 0;
  double WeightedPopulation = 0;

  // ---- population selection
  int16_t AllRaces = 0;
  int16_t MalesIncluded = 0, FemalesIncluded = 0;
  int16_t AgeUnitLow = 0, AgeUnitHigh = 0;  ///< 1 months, 2 years
  std::array<std::string, 7> PopulationText;  ///< lines 1..6

  // ---- report columns and endpoints
  int16_t NGroup0Columns = 4;
  std::array<float, kColumns> ColumnRfD{};
  std::array<float, kColumns> ColumnNOEL{};

  // ---- dietary and drinking-water tables
  int16_t WaterResidueGiven = 0;  ///< 1: persons without water reporting are skipped
  int16_t DMFWaterKind = 0;       ///< 0 none, 1 all-sources direct water, 4 direct water by source
};

}  // namespace calendar
