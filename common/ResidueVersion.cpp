#include "common/ResidueVersion.h"

namespace common {
namespace {

const ResidueFileNotice kNoticeOldR98{
    "R98 File Update Not Completed",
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
    "reviewed and, in some cases manually modified, before saving with this Residue File Editor.",
    false};
const ResidueFileNotice kNoticeOneDay{"Reading 1-day NHANES residue file.",
                                      "Can't read residue files made with 1-day NHANES database at present.",
                                      false};
const ResidueFileNotice kNoticeInvalidR98{"Reading R98 file", "This is an invalid R98 file.", true};

void CutBefore(std::string& text, const char* part) {
  if (const size_t at = text.find(part); at != std::string::npos) text.resize(at);
}

}  // namespace

ResidueVersion CheckResidueVersion(int16_t dataSetFlag, const std::string& dataBaseVersionId, std::string token) {
  ResidueVersion v;
  switch (dataSetFlag) {
    case 0:
      if (token == "VIVU" || token == "VIVUMC") {
        v.notices.push_back(kNoticeOldR98);
        token += "1";
      }
      if (token == "VIVU1" || token == "VIVUMC1") {
        v.verdict = VersionVerdict::kAccepted;
      } else {
        v.notices.push_back(kNoticeInvalidR98);
      }
      break;
    case 1:
      v.notices.push_back(kNoticeOneDay);
      break;
    case 2:
      // The first two-day files carried the survey's own tokens.
      if (token == "VIVU3") token = "03-08-dNH2";
      if (token == "VIVUMC3") token = "03-08-dMCNH2";
      if (token.find(dataBaseVersionId) != std::string::npos) {
        v.verdict = VersionVerdict::kAccepted;
      } else {
        v.verdict = VersionVerdict::kOtherVersion;
        v.versionBase = token;
        CutBefore(v.versionBase, "NH2");
        CutBefore(v.versionBase, "MC");
      }
      break;
    default:
      v.verdict = VersionVerdict::kUnknownDataSet;
      break;
  }
  v.token = std::move(token);
  return v;
}

}  // namespace common
