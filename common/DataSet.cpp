#include "common/DataSet.h"

namespace common {

namespace {

const DataSetFacts kFacts[] = {
    {DataSet::kCsfii, 8, 60, 38, false, "R98", ""},
    {DataSet::kNhanesOneDay, 10, 62, 72, true, "R1D", "NH1"},
    {DataSet::kNhanesTwoDay, 10, 62, 72, true, "R08", "NH2"},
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
  return dataBaseVersionId + (monteCarlo ? "MC" : "") + FactsOf(dataSet).versionTokenSuffix;
}

std::string ReadableVersionToken(int16_t dataSetFlag, std::string token, bool& unreviewed) {
  unreviewed = false;
  if (dataSetFlag == 2) {
    if (token == "VIVU3") return "03-08-dNH2";
    if (token == "VIVUMC3") return "03-08-dMCNH2";
  }
  if (dataSetFlag == 0 && (token == "VIVU" || token == "VIVUMC")) {
    unreviewed = true;
    return token + "1";
  }
  return token;
}

std::string TokenVersion(std::string token) {
  if (size_t at = token.find("NH2"); at != std::string::npos) token.resize(at);
  if (size_t at = token.find("MC"); at != std::string::npos) token.resize(at);
  return token;
}

const char* const kUnreviewedR98Text =
    "This R98 file has not yet been reviewed and saved using this Residue File Editor.  Your are "
    "receiving this message for one of two reasons:\r\n\r\n"
    "This R98 file was created before the final list of VIVU commodities and foodforms was "
    "finalized. Such files may contain out-of-date commodity codes and foodforms, but will "
    "automatically be converted to the final R98 format when resaved with this Residue File "
    "Editor.\r\n\r\n"
    "This R98 file was generated using the Quarnel conversion utility, and has not yet been "
    "reviewed and resaved using this Residue File Editor.  Completing the conversion process from "
    "the commodities available in R97 files to those available in R98 files requires the review "
    "and discretion of the risk assessor. Therefore, R98 files generated using Quarnel must be "
    "reviewed and, in some cases manually modified, before saving with this Residue File Editor.";

}  // namespace common
