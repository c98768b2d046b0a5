// Whether a residue file belongs to the installation's data set, decided by
// the version token on its line 3.  Every program that reads residue files
// applies these rules; what it does with a file of another data-base
// version (read it with a notice, or refuse it) is its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/DataSet.h"

namespace common {

/// A message box a residue file reader shows while it reads.
struct ResidueFileNotice {
  std::string title;
  std::string text;
  bool exclamation = false;  ///< else an information icon
};

enum class VersionVerdict {
  kAccepted,        ///< the file belongs to the data set
  kRefused,         ///< refused; the notices say why
  kOtherVersion,    ///< two-day survey: saved at another data-base version (versionBase)
  kOtherSurvey,     ///< two-day survey: the token is another survey's (versionBase, otherSurvey); refused
  kUnknownDataSet,  ///< a data-set flag other than 0, 1 and 2: no rule, no notice
};

/// Who reads the file, for the sentence on a file of another survey: a
/// program of the installation, or the converter, which reads CSFII files
/// whatever the installation holds.
enum class VersionReader { kInstallation, kConverter };

struct ResidueVersion {
  VersionVerdict verdict = VersionVerdict::kRefused;
  /// The token as it is taken: the two-day survey's early "VIVU3" and
  /// "VIVUMC3" as "03-08-dNH2" and "03-08-dMCNH2", the CSFII "VIVU" and
  /// "VIVUMC" with their "1".
  std::string token;
  /// kOtherVersion and kOtherSurvey: the taken token cut before "NH2", then
  /// before "MC".
  std::string versionBase;
  /// In order: the notice on an older CSFII token (the file is then read),
  /// the refusal of a one-day file or of an invalid CSFII token.  A refusal
  /// of a token of another survey ends with the otherSurvey sentence.
  std::vector<ResidueFileNotice> notices;
  /// When the token is another survey's: the sentence, with a leading
  /// blank, that names the file's survey and the installation's (or the
  /// converter's).  kOtherSurvey leaves it to the caller to add it to its
  /// refusal; empty for a token of the reader's own survey or of none.
  std::string otherSurvey;
};

/// The rules for `token` under the support file's data-set flag and
/// data-base version id: CSFII takes only "VIVU1" and "VIVUMC1" (after the
/// older tokens' notice), a one-day installation refuses every file, the
/// two-day survey refuses another survey's token and takes a token that
/// contains its data-base version id.
ResidueVersion CheckResidueVersion(int16_t dataSetFlag, const std::string& dataBaseVersionId, std::string token,
                                   VersionReader reader = VersionReader::kInstallation);

/// The survey whose files carry `token`: CSFII for "VIVU", "VIVUMC",
/// "VIVU1" and "VIVUMC1"; NHANES one-day for a token ending in "NH1";
/// NHANES two-day for one ending in "NH2" and for "VIVU3" and "VIVUMC3";
/// none for any other token.  Tokens compare with case.
std::optional<DataSet> SurveyOfToken(const std::string& token);

/// The survey in messages: "the CSFII survey (data set 0)", "the NHANES
/// one-day survey (data set 1)", "the NHANES two-day survey (data set 2)".
std::string SurveyText(DataSet dataSet);

/// The otherSurvey sentence for `token` read by `reader` in an installation
/// of `installation`; empty when the token is of that survey or of none.
std::string OtherSurveySentence(const std::string& token, DataSet installation,
                                VersionReader reader = VersionReader::kInstallation);

}  // namespace common
