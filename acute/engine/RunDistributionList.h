// The residue distribution list (RDL) of a run as the engine takes it from
// the pass file: per list index 1..g_HighestRDL the distribution type and
// parameters, and for a type-6 entry the statistics that locate its values
// in the run's distribution value file ("rdfacute.tmp", or a batch entry's
// own file).  Index 0 is unused; indices without an entry have type 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace acute {

/// Distribution types of a list entry.
enum RdlType : int16_t {
  kRdlNone = 0,
  kRdlConstant = -1,
  kRdlUniform = 1,
  kRdlPareto = 2,
  kRdlTriangular = 3,
  kRdlNormal = 4,
  kRdlLognormal = 5,
  kRdlValues = 6,  ///< the values of a residue distribution file
};

struct RunDistributionList {
  int16_t g_HighestRDL = 0;
  std::vector<int16_t> g_RdlType;                 ///< [0..H]
  std::vector<std::array<float, 4>> g_RdlParam;   ///< [0..H], parameters 1..3
  // Type 6 only, [0..H]:
  std::vector<int32_t> g_RdfNLods;           ///< values below the limit of detection
  std::vector<float> g_RdfLodValue;          ///< that limit
  std::vector<int32_t> g_RdfNValueRecords;   ///< values listed in the value file
  std::vector<int32_t> g_RdfNResidues;       ///< listed values plus LODs
  std::vector<int32_t> g_RdfCount7;          ///< all values, zeros included
  std::vector<int32_t> g_RdfFirstRecord;     ///< first record of the entry's values
  std::vector<float> g_RdfValueA;            ///< the first value written for the entry
  std::vector<int32_t> RdfCheckRecord;       ///< its record: 0 when none

  /// Sizes every table for indices 0..highest, all entries empty.
  void Resize(int16_t highest);
};

/// The value of a parametric entry (types -1 and 1..5) at draw u, drawn as
/// every program draws it (common::DrawEntry, uniform and triangular
/// floored at 0; a Pareto entry keeps its location in parameter 1 and its
/// shape in parameter 2); 0 for any other type.
float ParametricValue(int16_t type, float u, float p1, float p2, float p3);

}  // namespace acute
