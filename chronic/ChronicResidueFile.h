// The chronic program's reading of a residue file: its version checks, the
// header values its analyses need and, for every commodity with a residue,
// the commodity row and its food-form rows. Distribution lists and pointer
// pairs are read past: the chronic analyses use the point residues only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chronic/ChronicData.h"
#include "platform/files/ItemReader.h"

namespace chronic {

/// A message the reader shows, in the order it arises.
struct ChronicNotice {
  std::string title;
  std::string text;
  int style = 0;  ///< icon as MsgBox takes it
};

struct ChronicResidueReadOutcome {
  int16_t status = 0;  ///< 0 read; 1 refused (after its notices)
  std::vector<ChronicNotice> notices;
};

/// Reads data.residue.g_ResidueFileName. The version token must suit the
/// installation's data set (and, for NHANES two-day, its data-base
/// version); a refused token leaves the tables as they were. A file that
/// passes the checks replaces the tables; one that does not follow the
/// layout, holds more rows than the tables or a commodity outside 1..N
/// leaves them empty and is refused with a message. A file without rows is
/// refused as empty.
ChronicResidueReadOutcome ReadChronicResidueFile(ChronicData& data);

/// The same on a text already in a reader (tests, fuzzing).
ChronicResidueReadOutcome ReadChronicResidueText(ChronicData& data, files::ItemReader text);

/// Sizes the commodity rows to 0..N and the food-form rows to 0..K, empty.
void SizeChronicResidueTables(ChronicData& data);

}  // namespace chronic
