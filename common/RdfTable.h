// The value a residue distribution file's distribution gives at each random
// sampling value (RSV) 0.00, 0.01, ... 0.99 and at the row labelled 1.00:
// the table that the dietary distribution computation and the
// documentation tool's generated distribution both print.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/RdfFile.h"

namespace common {

/// Rows 0..99 for RSV k/100; row 100 for the last RSV (0.9999999, shown as
/// 1.00).
inline constexpr int kDistTableRows = 101;
using DistTable = std::array<float, kDistTableRows>;

/// The RSV of row k (0..99) as the table takes it: k/100 in single.
float DistRsv(int k);

/// The zeros first, then the LOD residues, then the listed values
/// (`sorted`, ascending, at positions 1..n), each covering its share of the
/// RSVs; the last row is the largest value (else the LOD value when there
/// are LOD residues, else 0).  Uses counts.NZeros, NLOD, LODValue and
/// NValuesAll; with NValuesAll 0 every row is 0.  n is held to the values
/// handed over.
void RdfTable(const RdfCounts& counts, const std::vector<float>& sorted, int32_t n, DistTable& table);

}  // namespace common
