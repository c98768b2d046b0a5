// The dietary residue file of a calendar analysis (layout:
// common/ResidueFileLayout.h) as the calendar program reads it: the full
// read of every commodity and food form for the run, the read of its
// residue distribution list (RDL) for the run check, and the program's RDL
// table that both leave.
//
// The version text "VIVU3" stands for "03-08-dNH2" and "VIVUMC3" for
// "03-08-dMCNH2"; "MC" anywhere in it marks a file with a distribution
// list.  Rows carry pointer pairs exactly when the file's list has entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/LookupFiles.h"
#include "platform/files/ItemReader.h"

namespace calendar {

/// Slots of a residue distribution list.
inline constexpr int16_t kRdlIndexes = 500;
/// The most pointer/ratio pairs a residue file row carries.
inline constexpr int16_t kMostRdlPairs = 5;

/// The residue file state of the program: the chemical, the pair count and
/// the RDL table (indices 1..500; index 0 and indices the file does not
/// list stay 0 or empty).
struct DietaryResidueState {
  std::string g_ChemicalName;
  int16_t g_NRDLs = 0;       ///< entries of the last list read
  int16_t g_NRDLPairs = 0;   ///< pointer/ratio pairs on each row
  int16_t g_RDLCount = 0;    ///< entry count as read (0 without a list)
  int16_t g_MaxRDL = 0;      ///< highest index met
  /// -1 constant, 1 uniform, 2 Pareto, 3 triangular, 4 normal, 5 lognormal,
  /// 6 residue distribution file, 7 cumulative library index; 0 no entry.
  std::vector<int16_t> g_RDLDistType = std::vector<int16_t>(kRdlIndexes + 1, 0);
  DimArray<float, 2> g_RDLParams;  ///< (index 0..500, parameter 0..3)
  std::vector<std::string> g_RDLFileNames = std::vector<std::string>(kRdlIndexes + 1);  ///< as written
  std::vector<std::string> g_RDLComments = std::vector<std::string>(kRdlIndexes + 1);
};

/// The RDL table dimensioned anew: every index cleared.
void ClearRdlTable(DietaryResidueState& state);

/// The caller's tables of a full read.  Commodity tables are indexed by
/// commodity index 0..g_HighRACIndex, food-form tables by food-form position
/// 0..g_NRACFF, pointer tables by (commodity or position, pair 1..).
struct DietaryResidueTables {
  std::vector<int16_t> commodityIndex;  ///< positions 1..n: the commodity of each row in file order
  std::vector<float> commodityResidue;
  std::vector<float> commodityAdj1;
  std::vector<float> commodityAdj2;
  std::vector<int16_t> commodityNFF;
  std::vector<float> foodformResidue;
  std::vector<float> foodformAdj1;
  std::vector<float> foodformAdj2;
  DimArray<int16_t, 2> commodityPointer;
  DimArray<int16_t, 2> foodformPointer;
  DimArray<float, 2> commodityRatio;
  DimArray<float, 2> foodformRatio;
  std::vector<std::string> cropGroup;        ///< kept only when texts are kept
  std::vector<std::string> commodityName;
  std::vector<std::string> commodityComment;
  std::vector<std::string> foodformComment;
  /// The code of each commodity converted to a number and back to text
  /// (leading zeros and quotes gone).
  std::vector<std::string> commodityCode;
};

/// The caller's dimensioning before a full read: every table cleared, the
/// pointer tables with one pair.
void DimensionDietaryResidueTables(const SupportSettings& support, DietaryResidueTables& tables);

/// The full read of `residueFile` for a run: every commodity row into the
/// tables at its commodity index (and its position in file order), every
/// food-form row at the food form's position in the lookup tables (a code
/// the commodity does not have is read and dropped), the distribution list
/// passed over.  With `keepTexts` not 0 the crop groups, names and
/// comments are kept too.  Refused, the outcome failed with the message: a
/// version text without the support file's make code, a file that holds
/// both drinking water from all sources (532) and tap or bottled water
/// (549..552), a commodity index outside 1..g_HighRACIndex or more rows
/// than commodities, more than 5 pointer pairs, a file that cannot be read
/// or does not follow the layout.  rowCount is set only when the file was
/// read to its end.
[[nodiscard]] EngineOutcome ReadDietaryResidueFile(const SupportSettings& support, const LookupTables& lookup,
                                                   const std::string& residueFile, const std::string& residueFileLabel,
                                                   DietaryResidueState& state, DietaryResidueTables& tables,
                                                   int16_t keepTexts, int16_t& rowCount);

/// The run check's read of `residueFile`: the chemical name, the RDL table
/// (g_MaxRDL from 0; the table is cleared only when the file has entries)
/// and the pair count; the rows are read through and dropped.  Refused,
/// the outcome failed with the message: an empty version text, an RDL index
/// above 500, of 0 or below 0, a file that cannot be read or does not
/// follow the layout.
[[nodiscard]] EngineOutcome ReadDietaryResidueFileRdlList(const std::string& residueFile, DietaryResidueState& state);

// ---- shared with the residue file summary

/// The version text as the readers take it ("VIVU3" and "VIVUMC3" mapped).
std::string CalendarVersionText(const std::string& token);

/// The sentence, with a leading blank, that a refusal of a file whose token
/// is another survey's than the two-day survey of this program ends with;
/// empty for any other token.
std::string OtherSurveySentence(const std::string& token);

/// Reads `count` RDL entries into the RDL table (cleared first when count
/// is not 0), raising g_MaxRDL; an index above 500, of 0 or below 0 refuses
/// the file before anything of the entry is stored.  False after setting
/// `message`.
bool ReadRdlEntries(files::ItemReader& in, int16_t count, DietaryResidueState& state, InputMessage& message);

/// The message for a residue file that could not be opened: missing (not
/// found) or unreadable.
InputMessage UnopenedResidueFile(const std::string& path, const files::Status& opened);
/// The message for a residue file that does not follow the layout.
InputMessage DamagedResidueFile(const std::string& path, const files::ItemReader& in);
/// The refusal of a residue file that breaks a bound of its format
/// (common/ResidueFileBounds.h), read from the start of `in`; none when
/// every bound holds.
std::optional<InputMessage> OutOfBoundsResidueFile(const std::string& path, const files::ItemReader& in);

}  // namespace calendar
