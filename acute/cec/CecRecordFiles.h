// The files in which a run keeps its critical exposure contribution
// records for the report and for a later recomputation: "cec1.tmp" (every
// captured record, after the report header), "cec2.tmp" (per report
// population the records inside its capture band) and "expos.tmp" (per
// population the per-capita exceedance table of the main pass).
//
// "cec2.tmp": a line with the cumulative flag; per population a title line
// (its number, two blanks and its name, read back whole), its record count,
// the boundary basis, the bound line (basis 1: low and high amount; basis
// 0: low percentile, low bound, high percentile, high bound), then each
// record: its demographic line, a line "NF, exposure, sample weight" and
// its food lines.  The main window reads the first population's basis and
// bounds before a recomputation.
//
// "expos.tmp": the population counts, ConsumptionSlot and the master list
// counts; the cumulative flag; per population its top bin, its mean per
// user-day and one line per bin 0..top: the bin, its upper bound and its
// per-capita exceedance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "acute/engine/CecCapture.h"
#include "common/EngineOutcome.h"

namespace acute {

using common::EngineOutcome;

inline constexpr const char* kCecPopulationFileName = "cec2.tmp";
/// The header line of records whose exposures are per kg body weight.
inline constexpr const char* kCecPerKgLine = "Exposures divided by body weight";
inline constexpr const char* kExposureFileName = "expos.tmp";

/// One captured record.
struct CecRecord {
  int32_t number = 0;
  int32_t pid = 0;
  int32_t household = 0;   ///< household (data set 0) or SEQN
  int16_t day = 0;
  std::string sex;
  std::string age;         ///< with "Y" or "M"
  float bodyWeight = 0;
  int16_t NF = 0;
  int16_t NX = 1;
  float exposure = 0;
  int32_t weight = 0;
  std::vector<int16_t> populations;  ///< the person's report populations
  std::string demographics;          ///< the demographic line as written, NX last
  std::vector<std::string> foodLines;
};

/// "cec1.tmp" read back: the header lines after the flag line (up to the
/// "9999" line) and the records.
struct CecRecordFile {
  int16_t g_CumulativeCec = 0;
  std::vector<std::string> header;
  std::vector<CecRecord> records;
};

/// What the header of "cec1.tmp" shows of the run.
struct CecHeaderSettings {
  std::string g_CompanyName, g_VersionText, g_DataBaseVersionId, g_SurveyLabel, g_ResFl, ReportFileName;
  std::string dateAndTime;  ///< "mm-dd-yyyy hh:mm:ss"
  int16_t g_EatingOccasion = 0, g_SecondAdjFactor = 0, g_MonteCarlo = 0, g_UseMT = 0, g_DivideByBodyWeight = 0;
  int32_t iterations = 1;   ///< of the main pass
  int32_t g_Seed = 0;
  std::vector<std::string> populationNames;  ///< report positions 1..P (entry 0 unused)
};

/// The flag line and the header of "cec1.tmp", up to its "9999" line and
/// the empty line after it.
void WriteCecRecordHeader(files::PrintWriter& out, const CecRunSettings& s, const CecHeaderSettings& h,
                          int16_t maxCecIterations);
/// The last line of "cec1.tmp".
void WriteCecRecordTrailer(files::PrintWriter& out, int32_t recordCount);

/// Reads "cec1.tmp" (its text); a file that does not follow the layout
/// stops with a message naming it, one cut short (without its closing
/// record count, or cut inside a line) with "it ends early".
EngineOutcome ReadCecRecordFile(const std::string& fileName, CecRecordFile& file);
EngineOutcome ReadCecRecordText(const std::string& text, const std::string& fileName, CecRecordFile& file);

/// A population's section of "cec2.tmp".
struct CecPopulationRecords {
  std::string title;  ///< number, two blanks and name
  int16_t basis = 0;
  std::array<float, 4> bounds{};  ///< basis 1: low, high amount; basis 0: low %, low, high %, high
  std::vector<const CecRecord*> records;
};

/// The text of "cec2.tmp".
std::string ComposeCecPopulationFile(int16_t cumulativeCec, const std::vector<CecPopulationRecords>& sections);

/// "cec2.tmp" read back: the sections with their records, which `storage`
/// holds.  A file cut short (inside a line or a section, or with fewer
/// sections than the run's `populations`) stops with "it ends early".
EngineOutcome ReadCecPopulationFile(const std::string& fileName, size_t populations, int16_t& cumulativeCec,
                                    std::vector<CecPopulationRecords>& sections, std::vector<CecRecord>& storage);

/// "expos.tmp" of a run and read back.
struct CecExposureTables {
  int16_t g_NSelectedStdPopulations = 0, g_NCustomPopulations = 0, ConsumptionSlot = 0;
  int16_t g_NCommodities = 0, g_NFoodforms = 0, g_CumulativeCec = 0;
  std::vector<CecExposureTable> populations;  ///< [1..P]
};
std::string ComposeExposureFile(const CecExposureTables& tables);
/// A missing file, or one that does not follow the layout, stops with a
/// message naming it; one cut short with "it ends early".
EngineOutcome ReadExposureFile(const std::string& fileName, CecExposureTables& tables);

/// The parsed fields of a food line of a record.
struct CecFoodLine {
  int32_t food = 0;
  int16_t foodform = 0;
  float grams = 0, residue = 0, adj1 = 0, adj2 = 0, contribution = 0, percent = 0;
  int16_t list = 0;  ///< cumulative: the distribution list entry of the residue
  int32_t row = 0;   ///< cumulative: its value row in the entry's file
};
/// Reads a food line's fields; false when it holds no food line.
bool ParseCecFoodLine(const std::string& line, bool cumulative, CecFoodLine& food);

}  // namespace acute
