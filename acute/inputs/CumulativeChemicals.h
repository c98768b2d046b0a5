// The chemicals of a cumulative acute analysis: when every distribution
// file of the residue file declares the chemicals of its columns, the
// distinct chemicals over all files (names compare without case; the first
// spelling stays) and, for each list entry, the column of each chemical in
// its file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace acute {

struct AcuteRdfTables;

/// The most chemicals an analysis carries (a file declares at most as many).
inline constexpr int16_t kMaxChemicals = 40;

struct AcuteCumulativeChemicals {
  int16_t g_NChemicals = 0;
  std::vector<std::string> g_ChemicalList = std::vector<std::string>(kMaxChemicals + 1);  ///< [1..g_NChemicals]
  /// [entry 0..highest][chemical 0..40]: the chemical's column (from 1) in
  /// the entry's file, 0 when it has none.
  std::vector<std::array<int16_t, kMaxChemicals + 1>> g_ChemicalColumn;
  /// [chemical 0..40][entry 0..highest]: 1 when the entry's file holds it.
  std::array<std::vector<int16_t>, kMaxChemicals + 1> g_ChemicalInRdl;
};

/// Builds the chemicals of entries 1..highestRdl from the chemical names
/// the distribution file reader left in `rdf`; entries of type 0 (by
/// `rdlType`) are passed over.  False when the files name more than
/// kMaxChemicals distinct chemicals together: `chemicals` then holds the
/// first kMaxChemicals and must not be used.
bool BuildCumulativeChemicals(const AcuteRdfTables& rdf, const std::vector<int16_t>& rdlType, int16_t highestRdl,
                              AcuteCumulativeChemicals& chemicals);

}  // namespace acute
