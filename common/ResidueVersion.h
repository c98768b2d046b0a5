// Whether a residue file belongs to the installation's data set, decided by
// the version token on its line 3.  Every program that reads residue files
// applies these rules; what it does with a file of another data-base
// version (read it with a notice, or refuse it) is its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
  kUnknownDataSet,  ///< a data-set flag other than 0, 1 and 2: no rule, no notice
};

struct ResidueVersion {
  VersionVerdict verdict = VersionVerdict::kRefused;
  /// The token as it is taken: the two-day survey's early "VIVU3" and
  /// "VIVUMC3" as "03-08-dNH2" and "03-08-dMCNH2", the CSFII "VIVU" and
  /// "VIVUMC" with their "1".
  std::string token;
  /// kOtherVersion: the taken token cut before "NH2", then before "MC".
  std::string versionBase;
  /// In order: the notice on an older CSFII token (the file is then read),
  /// the refusal of a one-day file or of an invalid CSFII token.
  std::vector<ResidueFileNotice> notices;
};

/// The rules for `token` under the support file's data-set flag and
/// data-base version id: CSFII takes only "VIVU1" and "VIVUMC1" (after the
/// older tokens' notice), a one-day installation refuses every file, the
/// two-day survey takes a token that contains its data-base version id.
ResidueVersion CheckResidueVersion(int16_t dataSetFlag, const std::string& dataBaseVersionId, std::string token);

}  // namespace common
