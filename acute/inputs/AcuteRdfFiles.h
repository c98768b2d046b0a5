// The distribution files of an acute run: every residue distribution file
// that the open residue file's list names is checked and counted in a first
// pass and its values written in a second into the run's value file; a
// third pass checks the rows of cumulative files.  The value file and the
// per-entry tables locate each entry's values for the engine.
//
// RdfTempFile, the run's value file: "rdfacute.tmp" in the program folder
// for a single run, "rdfl" + entry number + ".TMP" for a batch entry.
// Records of 4 bytes numbered from 1, no header, each one residue value as
// a little-endian IEEE single.  The list's type-6 entries in ascending
// index order, each with its file's listed values in file order: a single
// value and a cumulative row's total once, a pair's value as many times in
// a row as its frequency.  Zeros (TOTALZ) and residues at the limit of
// detection (TOTALLOD) are not written; they are counted in the tables.
// Entry i owns records g_RdfFirstRecord(i) to g_RdfFirstRecord(i) +
// g_RdfNValueRecords(i) - 1, with no gap between entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace acute {

inline constexpr const char* kRdfTempFileName = "rdfacute.tmp";
/// The value file of batch entry `entry`.
std::string BatchRdfTempFileName(int entry);

/// Per list index 0..g_HighestRDL (0 unused), filled for type-6 entries.
struct AcuteRdfTables {
  std::vector<int16_t> g_RdfHeaderLines;
  std::vector<int32_t> g_RdfNZeros;       ///< TOTALZ
  std::vector<int32_t> g_RdfNNoFreq;      ///< single values, or cumulative rows
  std::vector<int16_t> g_RdfNFreqPairs;   ///< frequency-residue pairs
  std::vector<int32_t> g_RdfNLods;        ///< TOTALLOD
  std::vector<float> g_RdfLodValue;       ///< LODRES
  std::vector<int16_t> g_RdfNChemicals;   ///< NCHEMICALS; 0 when not cumulative
  std::vector<std::array<std::string, 41>> g_RdfChemicalName;  ///< CHEMICAL(k), k 1..40
  std::vector<int32_t> g_RdfFirstRecord;  ///< the entry's first record in the value file
  std::vector<int32_t> g_RdfNValueRecords;
  std::vector<int32_t> g_RdfNResidues;    ///< g_RdfNValueRecords + g_RdfNLods
  std::vector<int32_t> g_RdfCount7;       ///< g_RdfNResidues + g_RdfNZeros: the whole distribution
  std::vector<float> g_RdfValueA;         ///< the first value written (0 when none)
  std::vector<int32_t> g_RdfCountB;       ///< its record number (0 when none)

  /// Every table sized 0..highestRdl, all zero or empty.
  void Size(int16_t highestRdl);
};

}  // namespace acute
