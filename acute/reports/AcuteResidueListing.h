// The listing of the residue file open in the acute program, "acuteres.tmp":
// report header, reference doses, run comment, the residue distribution
// list and one block per commodity with its food forms, residues,
// adjustment factors and distribution pointers and ratios and, on request,
// comments.  No page breaks and no page numbers.
#pragma once

#include <cstdint>
#include <string>

#include "acute/inputs/AcuteResidueFile.h"
#include "platform/files/FileStatus.h"

namespace acute {

inline constexpr const char* kResidueListingFileName = "acuteres.tmp";

/// What the listing prints; the referenced tables must outlive the call.
struct ResidueListingInputs {
  const AcuteResidueData& residue;
  std::string g_CompanyName;
  std::string g_PrintCommentsYN;  ///< comments only when exactly "Y"
  std::string g_VersionText;
  std::string g_DataBaseVersionId;
  std::string g_ResFl;
  int16_t g_DivideByBodyWeight = 0;
  /// The texts of the main window's aRfD, NOEL and run comment boxes, as
  /// they stand: the listing prints these, not the file's values.
  std::string aRfDText;
  std::string noelText;
  std::string commentText;
  std::string analysisDate;  ///< "mm-dd-yyyy"
};

/// The listing's text, lines ended by CR LF.
std::string ComposeResidueFileReport(const ResidueListingInputs& in);

}  // namespace acute
