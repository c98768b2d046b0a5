// Residue files of the older survey's commodity list (".R98") for the
// residue file converter, in the residue folder of a two-day installation,
// whose master lists are the newer lists the converter maps onto:
//  - "Old.R98" ("VIVUMC1"): a distribution list of three entries (one of
//    type 0), a file comment and two pointer columns; a chemical name with
//    the editor's "~^~" annotation; a commodity with a food-form line the
//    newer list lacks and a newer food form that no line gives, one whose
//    first line is such a line and which has no residue of its own, one
//    whose lines are exactly its newer food forms, one without newer food
//    forms, and the rows of a dropped commodity and an obsolete water code;
//  - "Unreviewed.R98" ("VIVU", from before the NOEL line): no list, two
//    commodities without food-form lines.
#pragma once

#include <cstdint>

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kOldResidueFile = "Old.R98";
inline constexpr const char* kUnreviewedResidueFile = "Unreviewed.R98";
/// A food-form code that no generated list holds (list 2 has no digit 9).
inline constexpr int16_t kUnknownFoodformCode = 999;

/// The commodities of "Old.R98" whose food forms the converter maps.
struct OldResidueCommodities {
  int16_t droppedLine = 0;   ///< three or more food forms: lines for its 1st and 3rd and the unknown code between
  int16_t droppedFirst = 0;  ///< two or more: the unknown code first (residue .3), then its 2nd (residue 0)
  int16_t allMatched = 0;    ///< two or more: one line for each of its food forms
};
OldResidueCommodities OldResidueSampleCommodities(const Catalogue& catalogue);

/// Writes both files for data set 2; nothing for the other data sets.
void WriteOldResidueFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
