// Critical exposure contribution (CEC) records of an acute run: the CEC
// settings, the preliminary pass's iteration count and record estimate,
// each population's exposure band, and the capture of the person-day
// exposures inside a band during the main pass, each with the foods that
// made it up, into the record file "cec1.tmp".
//
// "cec1.tmp" is text: a line with the cumulative flag, the report header
// lines, a line "9999" and an empty line, then per record a demographic
// line (record number, participant, household or SEQN, day, sex, age, body
// weight, NF and NX), a totals line (exposure, sample weight, NF, the
// number of the person's populations and each of them), NF food lines and
// an empty line; last "Total Number of CEC records = " and the count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "acute/engine/AcutePassFile.h"
#include "common/EngineOutcome.h"
#include "acute/engine/PassStatistics.h"
#include "acute/engine/PercentileEstimates.h"
#include "acute/engine/PersonDayExposure.h"
#include "acute/engine/RunResidueTables.h"
#include "platform/files/PrintWriter.h"

namespace acute {

using common::EngineOutcome;

inline constexpr const char* kCecRecordFileName = "cec1.tmp";

/// The most food lines a record holds.
constexpr int kMaxCecFoodLines = 40;
/// The most records the exposure-amount basis may expect.
constexpr int32_t kMaxCecRecords = 50000;

/// The CEC settings of a run, from the pass file.
struct CecRunSettings {
  int16_t CecRequested = 0;
  int32_t CecMaxPrinted = 0;
  float CecMinContribution = 0;  ///< percent
  std::string CecFileName;
  int16_t CecBasis = 0;          ///< 0 percentiles, 1 exposure amounts
  /// Basis 0: 100 minus the low and the high percentile (the percent of
  /// person-days above each bound); basis 1: the amounts.
  float CecLowArg = 0;
  float CecHighArg = 0;
  float CecLowAmount = 0;        ///< basis 1
  float CecHighAmount = 0;       ///< basis 1; 0: no upper bound
  int16_t CecExcel = 0;
  int16_t CecSuppressWarning = 0;
  int16_t g_CumulativeCec = 0;   ///< from memory, not from the pass file
};

/// An exposure as the record files keep it: the leading-blank form with as
/// many digits as read back to the same single, so that a record read back
/// lies in the band it was captured in.
std::string CecExposureText(float e);

/// The settings of a CEC block of the pass file.
CecRunSettings CecSettingsOf(const PassCecSettings& pass, int16_t cumulativeCec);

/// The iterations of the preliminary pass for a run of n iterations: n up
/// to 20, then one in ten of the rest, one in ten again beyond 100.
int32_t CecCalibrationIterations(int16_t monteCarlo, int32_t n);

/// The record count the exposure-amount basis expects from the preliminary
/// pass's count: n x count / the pass's iterations, rounded to the nearest.
int64_t ExpectedCecRecords(int32_t n, int32_t calibrationCount, int32_t calibrationIterations);

/// An exposure band.
struct CecBand {
  float low = 0;
  float high = 0;
};

/// A population's per-capita exceedance table of a pass, as "expos.tmp"
/// keeps it for a recomputation.
struct CecExposureTable {
  int16_t TopBin = 0;
  float MeanPerUser = 0;
  std::vector<float> BinUpperBound;    ///< [0..TopBin]
  std::vector<double> CumExceedCapita;  ///< [0..TopBin]
};

/// The table of population p after its cumulative percentages were
/// computed (an empty `cumulative` counts 0 throughout).
CecExposureTable ExposureTableOf(const PassStatistics& stats, int p, const CumulativeExceedance& cumulative);

/// CecBoundsFromBins: the exposures above which lowArg and highArg percent
/// of the population's person-days lie, interpolated in its per-capita
/// exceedance table as the percentile estimates are.
CecBand CecBoundsFromBins(const CecExposureTable& table, float lowArg, float highArg);

/// The iterations in which records are captured (percentile basis): at most
/// 5000, and no more than give about 40,000 records in the population with
/// the most person-days of the preliminary pass.
int16_t CecIterationLimit(const PassStatistics& preliminary, int32_t iterations, float lowArg, float highArg);

/// Whether exposure e lies in population p's band.
bool InCecBand(const CecRunSettings& s, float e, float low, float high);

/// What a food line of a record takes from the run.
struct CecFoodTables {
  const RunResidueTables* residues = nullptr;  ///< adjustment factors by food-form row
  const MasterListTables* master = nullptr;    ///< commodity and code of each food-form row
  int16_t g_DivideByBodyWeight = 0;
  int16_t g_SecondAdjFactor = 0;
  int16_t g_TwoDayAverage = 0;
};

/// The capture of one pass: in the preliminary pass the count of in-band
/// person-day iterations (exposure-amount basis), in the main pass the
/// records.
class CecCapture {
 public:
  CecCapture(const CecRunSettings& settings, const CecFoodTables& foods, bool counting)
      : settings_(settings), foods_(foods), counting_(counting) {}

  /// Population p's capture band (percentile basis), p = 1..P.
  std::vector<float> CecLowBound, CecHighBound;
  int16_t MaxCecIterations = 5000;
  int32_t CecCalibrationCount = 0;
  int32_t CecRecordCount = 0;
  /// The records' lines, after the header the caller wrote.
  files::PrintWriter out;

  void BeginPersonDay();
  /// One iteration (from 1) of a person-day whose exposure e is final.
  /// Stops with a message when a record would hold more than 40 food lines.
  EngineOutcome Iteration(int32_t iteration, float e, const SurveyParticipant& participant, int16_t day,
                          const PersonDayScratch& scratch, const Membership& membership);
  /// After the person-day's last iteration: its records, in capture order.
  void EndPersonDay();

 private:
  struct DayRecord {
    float exposure = 0;
    int16_t duplicates = 0;
    std::string demographics;
    std::string totals;
    std::vector<std::string> foodLines;
  };
  bool InBand(float e, const Membership& membership) const;
  EngineOutcome NewRecord(float e, const SurveyParticipant& participant, int16_t day, const PersonDayScratch& scratch,
                          const Membership& membership, DayRecord& record);

  const CecRunSettings& settings_;
  CecFoodTables foods_;
  bool counting_;
  std::vector<DayRecord> day_;
  size_t dayCount_ = 0;
  std::vector<float> percent_;
};

}  // namespace acute
