// The residue file listing: the open residue data set printed as plain text
// in fixed columns (header values, the residue distribution list, and the
// commodity and food-form rows), in one of six orders. The listing is
// written to "pelq.tmp" in the program folder and then served by the
// caller to the printer, a text file or the report viewer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "dietary/ResidueDataSet.h"
#include "platform/files/FileStatus.h"

namespace dietary {

inline constexpr const char* kResidueListingFileName = "pelq.tmp";

/// What the listing reads; it changes nothing. The referenced objects must
/// outlive the call. Before composing, the CSFII caller runs its water check
/// (a warning ends the report and nothing is written); afterwards the caller
/// serves the destination the user chose.
struct ResidueListingInputs {
  /// g_DataSetFlag (0: the CSFII listing, else the NHANES one),
  /// g_DataBaseVersionId (the CSFII version id), g_NCommodities.
  const common::SupportFileSettings& support;
  /// g_PrintCommentsYN: comments are listed only when it is "Y" exactly.
  const common::SetupFileSettings& setup;
  const common::Catalogue& catalogue;
  /// The NHANES version id is its g_FileVersionBase.
  const ResidueDataSet& data;
  std::string g_VersionText;
  /// 1 all commodities in code order, 2 all alphabetical, 3 included in
  /// code order, 4 included alphabetical, 5 all by crop group, 6 included by
  /// crop group. Any other value is taken as 1.
  int16_t PrintOrder = 1;
};

/// The commodity indices in the order the listing prints them: positions
/// 1..N of the code or alphabetical order; for the crop-group orders each
/// crop group whose g_CropGroupInAll is not 0 in turn, with its members in
/// alphabetical order (a commodity of several such groups stands once under
/// each); the included-only orders keep only commodities with food-form
/// rows or a default residue above 0. Indices outside the tables are passed
/// over.
std::vector<int16_t> ListedCommodities(const ResidueListingInputs& in);

/// The exact text of "pelq.tmp": lines in fixed columns, each ended by CR LF.
/// A pointer-column count above 5 lists 5 pairs; a food form outside the
/// tables is passed over.
std::string ComposeResidueListing(const ResidueListingInputs& in);

/// The printed residue distribution list: a title, three heading lines and
/// one line per defined slot in the listing's columns (comments included),
/// then an empty line; lines end in CR LF.  Empty when the list is.
std::string ComposeRdlListing(const ResidueDataSet& data);

/// Writes ComposeResidueListing to "pelq.tmp" in the current folder,
/// replacing an older file whole or not at all. A failure status names the
/// file; the caller reports it and leaves the data set as it was.
files::Status WriteResidueListing(const ResidueListingInputs& in);

}  // namespace dietary
