/*
 * Decides from a file's version token and the installation's data-set flag whether the file can be
 * used, and gathers the texts that explain a refusal. CheckResidueVersion first has the token's
 * survey compared with the installation's, which yields the otherSurvey sentence, and then applies
 * the rules of the one data set the flag selects. It shows nothing itself: the verdict, the
 * rewritten token and the notices go back to the caller in one struct.
 */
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

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size test must come first, as the unsigned subtraction would wrap for a text shorter than
  // the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A refusal of the reader's rules, with the sentence on another survey's file.
ResidueFileNotice Refusal(ResidueFileNotice notice, const std::string& otherSurvey) {
  notice.text += otherSurvey;
  return notice;
}

}  // namespace

std::optional<DataSet> SurveyOfToken(const std::string& token) {
  if (token == "VIVU" || token == "VIVUMC" || token == "VIVU1" || token == "VIVUMC1") return DataSet::kCsfii;
  if (token == "VIVU3" || token == "VIVUMC3" || EndsWith(token, "NH2")) return DataSet::kNhanesTwoDay;
  if (EndsWith(token, "NH1")) return DataSet::kNhanesOneDay;
  return std::nullopt;
}

std::string SurveyText(DataSet dataSet) {
  const char* name = "NHANES two-day";
  if (dataSet == DataSet::kCsfii) name = "CSFII";
  if (dataSet == DataSet::kNhanesOneDay) name = "NHANES one-day";
  return std::string("the ") + name + " survey (data set " + std::to_string(static_cast<int>(dataSet)) + ")";
}

std::string OtherSurveySentence(const std::string& token, DataSet installation, VersionReader reader) {
  const std::optional<DataSet> file = SurveyOfToken(token);
  if (!file || *file == installation) return "";
  const char* readerText =
      reader == VersionReader::kConverter ? "; the converter reads files of " : "; this installation is of ";
  return " This file is of " + SurveyText(*file) + readerText + SurveyText(installation) + ".";
}

ResidueVersion CheckResidueVersion(int16_t dataSetFlag, const std::string& dataBaseVersionId, std::string token,
                                   VersionReader reader) {
  // The verdict starts as kRefused, so a branch that sets none, such as the one-day case, refuses
  // the file.
  ResidueVersion v;
  // DataSetOf is called just for the flags 0 to 2; for any other flag the sentence stays empty.
  if (dataSetFlag >= 0 && dataSetFlag <= 2) v.otherSurvey = OtherSurveySentence(token, DataSetOf(dataSetFlag), reader);
  switch (dataSetFlag) {
    case 0:
      if (token == "VIVU" || token == "VIVUMC") {
        v.notices.push_back(kNoticeOldR98);
        // Adding the "1" lets the token pass the next test: "VIVUMC" becomes "VIVUMC1" and is
        // accepted. An accepted file can therefore carry a notice, so callers must go by the
        // verdict and not by an empty list.
        token += "1";
      }
      if (token == "VIVU1" || token == "VIVUMC1") {
        v.verdict = VersionVerdict::kAccepted;
      } else {
        v.notices.push_back(Refusal(kNoticeInvalidR98, v.otherSurvey));
      }
      break;
    case 1:
      v.notices.push_back(Refusal(kNoticeOneDay, v.otherSurvey));
      break;
    case 2:
      // The first two-day files carried the survey's own tokens.
      if (token == "VIVU3") token = "03-08-dNH2";
      if (token == "VIVUMC3") token = "03-08-dMCNH2";
      // Another survey's file cannot be brought to this one by a resave:
      // its commodity indices name other commodities.
      if (v.otherSurvey.empty() && token.find(dataBaseVersionId) != std::string::npos) {
        v.verdict = VersionVerdict::kAccepted;
        break;
      }
      // A token of no known survey also leaves otherSurvey empty, so it counts as another version
      // and not as another survey.
      v.verdict = v.otherSurvey.empty() ? VersionVerdict::kOtherVersion : VersionVerdict::kOtherSurvey;
      v.versionBase = token;
      // "03-08-dMCNH2" becomes "03-08-dMC" and then "03-08-d", so plain and Monte Carlo files of
      // one version give the same base. A token without these parts stays whole.
      CutBefore(v.versionBase, "NH2");
      CutBefore(v.versionBase, "MC");
      break;
    default:
      v.verdict = VersionVerdict::kUnknownDataSet;
      break;
  }
  v.token = std::move(token);
  return v;
}

}  // namespace common
