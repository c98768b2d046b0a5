// The residue file converter's data, kept for the life of the process: the
// support settings, the newer survey's commodity and food-form reference
// tables together with the values of the old residue file being converted,
// the food-form attribute names, and the paths of the last conversion.
// Every conversion reloads the reference tables (ReadCommodityTables), so it
// starts from the master values and no residue data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/ResidueFileLayout.h"
#include "common/SupportFile.h"

namespace convert {

/// The newer survey's lists end at these positions; the converter's tables
/// are sized to them whatever the master lists hold.
inline constexpr int kLastCommodity = 557;
inline constexpr int kLastFoodform = 2459;

/// The residue data of one commodity or food form.
struct ResidueValues {
  float residue = 0;
  float adj1 = 0;  ///< the master default until a file gives its own
  float adj2 = 0;
  std::string comment;
  common::PointerArray pointers{};  ///< columns 1..5
  common::RatioArray ratios{};
};

/// One position of the commodity reference table.
struct CommodityEntry {
  bool inMaster = false;      ///< a record of the commodity master list filled it
  std::string code;           ///< the 10-character field as stored
  std::string cropGroup;      ///< trimmed
  std::string name;           ///< without trailing blanks
  int16_t nFoodforms = 0;     ///< of the master list
  int16_t firstFoodform = 0;  ///< food-form position of the first
  ResidueValues values;
  int16_t nLines = 0;         ///< food-form lines that followed the old file's row
};

/// One position of the food-form reference table.
struct FoodformEntry {
  int16_t code = 0;
  ResidueValues values;
};

struct ConverterData {
  /// From the support file: the data-base version (the caption's data
  /// version text) and the names file and the two master lists.
  common::SupportFileSettings support;
  common::FoodformAttributeNames attributeNames;
  /// The residue file last chosen, as the dialog gave it.
  std::string g_LastPath;

  // The old file being converted.
  common::ResidueFileHeader header;  ///< NOEL values 0 when the file has no NOEL line
  std::string headerComment;
  std::array<common::RdlEntry, common::kRdlSlots + 1> rdl{};  ///< slots 1..500; type 0 is empty
  int16_t nRdlEntries = 0;      ///< the list's count as the file gives it
  int16_t nPointerColumns = 0;  ///< as the file declares it
  std::vector<CommodityEntry> commodities;  ///< positions 0..kLastCommodity
  std::vector<FoodformEntry> foodforms;     ///< positions 0..kLastFoodform; 0 belongs to no commodity
  int16_t nConverted = 0;                   ///< commodity rows taken over

  // Paths of the conversion, in the old file's case.
  std::string oldPath;
  std::string newPath;    ///< the converted residue file (".R08")
  std::string notesPath;  ///< the notes file (".txt")
  /// Why the file last read was refused, when its damage has words of its
  /// own (a bound of the format broken), for the refusal message; else
  /// empty.
  std::string readFault;
};

/// Empties the conversion data: header, list and both tables, sized to
/// their bounds, with no master values.
void ClearConversion(ConverterData& data);

}  // namespace convert
