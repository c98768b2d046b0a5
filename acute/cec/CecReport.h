// The critical exposure contribution (CEC) report of an acute run: per
// report population the records whose exposure lies in the population's
// final band, highest exposure first, the foods and food forms that make up
// those exposures (and, in a cumulative analysis, the chemicals), and the
// records with their demographic data and food contributions.
//
// After a run the records captured in "cec1.tmp" are sorted out by
// population into "cec2.tmp" and the exposure tables kept in "expos.tmp"
// (RunCecReportSteps); the report itself (BuildCecReport) is built from
// "cec2.tmp" and the header of "cec1.tmp", for a run and for a
// recomputation alike, into the summary "cec3.tmp" and the report
// "cec4.tmp", which is copied to the CEC file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "acute/cec/CecRecordFiles.h"
#include "acute/engine/AnalysisPasses.h"
#include "acute/engine/CecCapture.h"
#include "acute/inputs/CumulativeChemicals.h"
#include "common/EngineOutcome.h"
#include "common/MasterLists.h"

namespace acute {

using common::EngineMessage;

inline constexpr const char* kCecSummaryFileName = "cec3.tmp";
inline constexpr const char* kCecReportFileName = "cec4.tmp";

/// The most distinct food/food-form pairs of one population.
constexpr int kMaxCecPairs = 1000;

/// A chemical's part of a food line (cumulative analysis).
struct CecChemicalLine {
  int16_t k = 0;  ///< the chemical's number in the chemical list
  float component = 0, contribution = 0, percent = 0;
};

/// A food line of a selected record.
struct CecSelectedFood {
  CecFoodLine line;
  bool brokenDown = false;  ///< cumulative: its chemicals were looked up
  std::vector<CecChemicalLine> chemicals;
};

struct CecSelectedRecord {
  const CecRecord* record = nullptr;
  std::vector<CecSelectedFood> foods;
};

/// A food/food-form pair of the population's records.
struct CecPair {
  int32_t food = 0;
  int16_t foodform = 0;
  int32_t N = 0;      ///< appearances, duplicates included
  float sum = 0;      ///< contribution x NX
  float percent = 0;  ///< of the records' total exposure, halved for a two-day average
  std::string description;
  std::vector<std::pair<int16_t, float>> chemicals;  ///< cumulative: (k, percent of the pair)
};

/// A chemical's share of the population's exposure in the band.
struct CecChemicalShare {
  int16_t k = 0;
  float percent = 0;
  struct Food {
    int32_t food = 0;
    int16_t foodform = 0;
    float percent = 0;  ///< of the chemical's exposure
  };
  std::vector<Food> foods;
};

/// One population's part of the report.
struct CecPopulationSummary {
  std::string title;   ///< number, two blanks and name
  std::string name;
  CecBand band;        ///< final
  int32_t RecordsRepresented = 0;
  float SumExposureNx = 0;
  int32_t PrintedRepresented = 0;
  std::vector<CecPair> pairs;               ///< descending percent
  std::vector<CecSelectedRecord> records;   ///< descending exposure
  // Cumulative analysis.
  std::array<float, 41> ChemTotal{};        ///< [0] all, [k] chemical k
  std::vector<std::array<float, 41>> PairChem;  ///< by pair, [0] the pair's total
  bool disaggregated = false;               ///< ChemTotal[0] was not 0
  std::vector<CecChemicalShare> shares;     ///< largest share first
};

/// A distribution file of the list, for the breakdown by chemical.
struct CecChemicalFile {
  int16_t entry = 0;      ///< its list index
  std::string path;       ///< empty when it is missing
  int16_t headerLines = 0;
  int32_t rows = 0;
  int16_t nChemicals = 0;
};

/// What the report takes from the run (or the last run).
struct CecReportContext {
  CecRunSettings settings;
  int16_t g_DataSetFlag = 2;
  int16_t g_TwoDayAverage = 0;
  float g_MinPercentContribution = 0;  ///< the report specifications' fraction
  std::vector<std::string> populationNames;  ///< by report position 1..P
  std::vector<CecBand> bands;                ///< final bands by report position 1..P
  std::vector<std::string> commodityCodes;   ///< the residue file's codes by commodity index
  std::vector<std::string> commodityNames;   ///< the master list's names by commodity index
  common::Catalogue names;                   ///< the food-form attribute words
  std::string participantFile;               ///< data set 0: household and person of each participant
  // Cumulative analysis.
  AcuteCumulativeChemicals chemicals;
  std::vector<CecChemicalFile> chemicalFiles;
};

/// The warning of a population whose final band is not inside its capture
/// band; none when it is.
std::optional<EngineMessage> CecBandWarning(const std::string& name, CecBand band, float captureLow,
                                            float captureHigh);

/// BuildCecReport: the summary and the report from the sections of
/// "cec2.tmp" and the header of "cec1.tmp", copied to the CEC file.
/// Cancel Run is honoured before each population and before the steps;
/// a food/food-form code outside its range or a food line of a cumulative
/// analysis without its chemicals ends the program; more than 1000 pairs in
/// a population stop with a message.  The report of an earlier run is
/// removed first, so that a report that cannot be made leaves none.
EngineOutcome BuildCecReport(const CecReportContext& report, const std::vector<CecPopulationRecords>& sections,
                             const std::vector<std::string>& header, const PassProgress& progress);

}  // namespace acute
