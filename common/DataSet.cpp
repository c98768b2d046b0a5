/*
 * Holds the table of facts for each data set and derives the version token of residue files from
 * it.
 */
#include "common/DataSet.h"

namespace common {

namespace {

// FactsOf indexes this table by the enum's value, so the rows must stay in the order of DataSet.
const DataSetFacts kFacts[] = {
    {DataSet::kCsfii, 8, 60, 38, false, "R98", "B98", "", 12365},
    {DataSet::kNhanesOneDay, 10, 62, 72, true, "R1D", "B1D", "NH1", 37108},
    {DataSet::kNhanesTwoDay, 10, 62, 72, true, "R08", "B08", "NH2", 27638},
};

}  // namespace

DataSet DataSetOf(int16_t dataSetFlag) {
  if (dataSetFlag == 0) return DataSet::kCsfii;
  if (dataSetFlag == 1) return DataSet::kNhanesOneDay;
  return DataSet::kNhanesTwoDay;
}

const DataSetFacts& FactsOf(DataSet dataSet) { return kFacts[static_cast<int>(dataSet)]; }

std::string ResidueVersionToken(DataSet dataSet, const std::string& dataBaseVersionId, bool monteCarlo) {
  if (dataSet == DataSet::kCsfii) return monteCarlo ? "VIVUMC1" : "VIVU1";
  // A two-day Monte Carlo file gets the id, then "MC", then "NH2".
  return dataBaseVersionId + (monteCarlo ? "MC" : "") + FactsOf(dataSet).versionTokenSuffix;
}

}  // namespace common
