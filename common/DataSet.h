// The food-consumption data sets an installation can hold, and the facts
// that differ between them: the survey's commodity codes and master-list
// record length, its crop-group table, the residue file extension and the
// version tokens of residue files.  Every program asks here instead of
// testing the data-set flag itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace common {

/// The data-set flag of the support file.
enum class DataSet : int16_t {
  kCsfii = 0,       ///< CSFII: eight-digit codes, 38 crop groups, ".R98"
  kNhanesOneDay = 1,  ///< NHANES one-day: ".R1D", refused by every reader
  kNhanesTwoDay = 2,  ///< NHANES two-day: ten-digit codes, 72 crop groups, ".R08"
};

/// The data set of a support file's flag; any flag other than 0 and 1 is
/// taken as the two-day survey, as the installation's tables are.
DataSet DataSetOf(int16_t dataSetFlag);

/// What differs between the data sets.
struct DataSetFacts {
  DataSet dataSet;
  size_t codeWidth;                 ///< characters of a commodity code in the master list: 8 or 10
  size_t commodityRecordLength;     ///< bytes of a commodity master record: 60 or 62
  int cropGroups;                   ///< 38 or 72
  bool nhanesCropGroups;            ///< the NHANES crop-group table (else the CSFII one)
  const char* residueExtension;     ///< "R98", "R1D" or "R08", without the point
  const char* batchExtension;       ///< acute batch files: "B98", "B1D" or "B08"
  const char* versionTokenSuffix;   ///< after the data-base version id: "" (CSFII), "NH1", "NH2"
  int32_t householdsTotal;          ///< households of the survey: 12365, 37108 or 27638
};

const DataSetFacts& FactsOf(DataSet dataSet);
inline const DataSetFacts& FactsOf(int16_t dataSetFlag) { return FactsOf(DataSetOf(dataSetFlag)); }

/// The version token the writer puts on line 3 of a residue file: "VIVU1"
/// or "VIVUMC1" for CSFII; for NHANES the data-base version id followed by
/// "NH1"/"NH2", or "MCNH1"/"MCNH2" for a file with a distribution list.
std::string ResidueVersionToken(DataSet dataSet, const std::string& dataBaseVersionId, bool monteCarlo);

}  // namespace common
