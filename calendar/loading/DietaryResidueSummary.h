// The printable summary of an analysis's dietary residue file: the file is
// read whole by its own reader, keeping every row in file order, and
// written to "dietres.tmp" in fixed columns (header, the residue
// distribution list, the commodity and food-form rows with their residues,
// adjustment factors and pointer/ratio pairs), which the settings window's
// report viewer then shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

inline constexpr const char* kResidueSummaryFile = "dietres.tmp";

/// The rows of a residue file in file order: commodity rows by row number
/// r (1..n), food-form rows by their running number f (1.. across all
/// commodities), pairs 0..g_NRDLPairs.
struct ResidueSummaryTables {
  std::vector<int16_t> index;
  std::vector<std::string> code;  ///< trimmed; a 7-character code gets a leading "0"
  std::vector<std::string> cropGroup;
  std::vector<std::string> name;
  std::vector<std::string> comment;
  std::vector<float> residue;
  std::vector<float> adj1;
  std::vector<float> adj2;
  std::vector<int16_t> foodforms;
  DimArray<int16_t, 2> pointer;
  DimArray<float, 2> ratio;
  std::vector<int16_t> ffCode;
  std::vector<std::string> ffDescription;
  std::vector<std::string> ffComment;
  std::vector<float> ffResidue;
  std::vector<float> ffAdj1;
  std::vector<float> ffAdj2;
  DimArray<int16_t, 2> ffPointer;
  DimArray<float, 2> ffRatio;
};

/// Reads the whole file for the summary: the chemical name, the RDL table
/// (as the run check's read does; g_NRDLs set to 0), the pair count, and
/// every row into `tables`, the food-form codes into g_RACFFCode in file
/// order (so the lookup tables must be loaded again before a run).
/// Refused, the outcome failing with the message: a version text without
/// the make code, an RDL index above 500, of 0 or below 0, more than 5
/// pairs, a file with more rows than the support file's counts or without
/// any row, a file that does not follow the layout.
[[nodiscard]] EngineOutcome ReadDietaryResidueFileForSummary(const SupportSettings& support, const std::string& path,
                                                             DietaryResidueState& state, LookupTables& lookup,
                                                             ResidueSummaryTables& tables, int16_t& rowCount);

/// The text of "dietres.tmp" for what the reader left; `fileDate` is the
/// residue file's last-modified date and time, `today` the analysis date.
/// Comments print only when printSourcesYN is "Y".
std::string ComposeResidueSummary(const std::string& path, const DietaryResidueState& state,
                                  const ResidueSummaryTables& tables, int16_t rowCount,
                                  const std::string& printSourcesYN, const std::string& today,
                                  const std::string& fileDate);

}  // namespace calendar
