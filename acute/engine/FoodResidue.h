// The residue that an eaten food form carries in one iteration, and the
// exposure it contributes: grams x residue x adjustment factors / 1000 mg.
//
// Everything per food form is prepared once per run or batch entry (the
// food factor, the cumulative pointer ratios, the calibration mean, the
// drinking-water draw group), so that an item costs a table look-up, at most
// two uniform draws and a few multiplications, with no allocation.
//
// Deterministic items take the food form's residue, which its factor
// already holds.  In a Monte Carlo run a food form with pointers chooses a
// distribution list entry by its cumulative ratios (a draw, unless the file
// has a single pointer column) and draws the residue from it; the
// calibration pass takes the food form's mean residue instead and draws
// nothing.  With the hold on, a food form keeps its first residue for the
// rest of the iteration; drinking-water food forms that share a first
// pointer share one draw per iteration.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "common/EngineOutcome.h"
#include "acute/engine/RdfValueStore.h"
#include "acute/engine/RunDistributionList.h"
#include "acute/engine/RunResidueTables.h"
#include "acute/engine/UniformDraws.h"

namespace acute {

using common::EngineOutcome;

/// Drinking-water draw groups 1..28.
constexpr int kWaterDrawGroups = 28;

/// What an item of one food form needs.
struct FoodformResidue {
  float factor = 0;       ///< FoodformFactor: 0 = the food form carries no residue
  float residue = 0;      ///< its residue (deterministic items)
  float meanResidue = 0;  ///< FoodformMeanResidue (calibration pass)
  int16_t firstPointer = 0;  ///< its column-1 pointer
  int16_t waterGroup = 0;    ///< WaterDrawGroup: 0 none
  bool hasPointers = false;  ///< its last cumulative ratio is not 0
};

/// A distribution list entry as a draw needs it.
struct RdlDraw {
  int16_t type = 0;
  float p1 = 0, p2 = 0, p3 = 0;
  int32_t firstRecord = 0;
  int32_t nValueRecords = 0;
  int32_t nResidues = 0;
  int32_t count7 = 0;
  float lodValue = 0;
  /// Listed value i (1..nValueRecords) is RdfValues[valueBase + i]; 0
  /// when the entry lists none, so that valueBase + 0 is a valid index.
  int64_t valueBase = 0;
};

struct FoodResidueTables {
  int16_t g_MonteCarlo = 0;
  int16_t g_HoldResidue = 0;
  int16_t g_CumulativeCec = 0;
  int16_t g_WaterResidues = 0;  ///< a drinking-water commodity has food-form rows
  int nColumns = 0;             ///< pointer columns, 0..5
  std::vector<FoodformResidue> foodforms;  ///< [0..K]
  /// CumulativeRatio(f, k) and the pointer of column k at f * (nColumns + 1) + k.
  std::vector<float> CumulativeRatio;
  std::vector<int16_t> pointers;
  std::array<int16_t, kWaterDrawGroups + 1> groupRdl{};  ///< the first pointer of each group
  std::vector<RdlDraw> rdl;     ///< [0..H]
  std::span<const float> RdfValues;  ///< record r at index r, while a pass draws
};

/// The residue tables of a run, after ReadMonteCarloList and
/// ComputeRdlMeans: commodity rows without food-form rows pass their values
/// to every master food form (commodities the survey cannot eat drop out);
/// in a Monte Carlo run the cumulative ratios, calibration means and water
/// draw groups.  A pointer that an item could choose and that names no
/// entry of the list stops the run as an internal error.
EngineOutcome PrepareResidueTables(RunResidueTables& residues, const MasterListTables& master,
                                   const RunDistributionList& list, const std::vector<float>& RdlMean,
                                   int16_t monteCarlo, int16_t holdResidue, int16_t cumulativeCec,
                                   FoodResidueTables& tables);

/// At the start of the pass sequence: the food factors and
/// g_WaterResidues.
void ComputeFoodFactors(const RunResidueTables& residues, const MasterListTables& master, int16_t secondAdjFactor,
                        FoodResidueTables& tables);

/// The values that a pass draws from; each type-6 entry must lie within them.
EngineOutcome BindRdfValues(const RdfValueStore& store, const RunDistributionList& list, FoodResidueTables& tables);

/// The per-iteration state of a day pass's items.
struct IterationResidues {
  std::vector<float> ItemResidue;        ///< [0..n-1] residue used by item k
  std::vector<int16_t> ItemRdl;          ///< cumulative CEC only
  std::vector<int32_t> ItemRecordIndex;  ///< cumulative CEC only
  /// HeldResidue(f) counts only when heldStamp(f) is the iteration's stamp,
  /// so that a new iteration clears it without touching every food form.
  std::vector<float> HeldResidue;
  std::vector<uint32_t> heldStamp;
  std::array<float, kWaterDrawGroups + 1> WaterGroupDraw{};
  std::array<uint32_t, kWaterDrawGroups + 1> waterStamp{};
  uint32_t stamp = 0;
  bool errorSelecting = false;  ///< a draw beyond the last cumulative ratio
};

/// Sizes the state for K food forms and n items.
void SizeIterationResidues(const FoodResidueTables& tables, size_t items, IterationResidues& state);

/// The start of an iteration: held residues and water draws are cleared,
/// and the item state of the n items that ItemExposure does not set.
void BeginIteration(const FoodResidueTables& tables, size_t items, IterationResidues& state);

/// The message with which a draw beyond the last cumulative ratio ends the
/// program.
EngineOutcome ErrorSelecting();

/// The residue that list entry r gives item k at draw u (before the floor
/// at 0), keeping the entry and value index for a cumulative CEC.  A value
/// of a distribution file costs one look-up, whichever part of the
/// distribution (listed values, LODs, zeros) the draw falls in.
[[gnu::always_inline]] inline float DrawnResidue(const FoodResidueTables& t, IterationResidues& s, size_t k, int r,
                                                 float u) {
  const RdlDraw& d = t.rdl[static_cast<size_t>(r)];
  if (d.type != kRdlValues) [[unlikely]] {
    return ParametricValue(d.type, u, d.p1, d.p2, d.p3);
  }
  const int64_t i = static_cast<int64_t>(static_cast<double>(u) * d.count7) + 1;
  const bool listed = i <= d.nValueRecords;
  if (t.g_CumulativeCec != 0) [[unlikely]] {
    s.ItemRdl[k] = static_cast<int16_t>(r);
    s.ItemRecordIndex[k] = listed ? static_cast<int32_t>(i) : 0;
  }
  // Where the draw falls is as random as the draw: selected by masks
  // rather than by branches the processor would mispredict.
  const int64_t index = d.valueBase + std::min<int64_t>(i, d.nValueRecords);
  const uint32_t value = std::bit_cast<uint32_t>(t.RdfValues[static_cast<size_t>(index)]);
  const uint32_t lod = std::bit_cast<uint32_t>(d.lodValue) & (0u - static_cast<uint32_t>(i <= d.nResidues));
  const uint32_t keep = 0u - static_cast<uint32_t>(listed);
  return std::bit_cast<float>((value & keep) | (lod & ~keep));
}

/// The pair a draw at or above a food form's last cumulative ratio takes:
/// ratios that add to 1 within the residue file's tolerance (from 0.999999)
/// can leave a draw just above their sum, which the last pair with a share
/// takes; 0 for ratios that add to less (no pair is chosen).
int LastSharedColumn(const FoodResidueTables& t, size_t row);

/// ItemExposure of item k (food form f, g grams) in one iteration, leaving
/// its residue in ItemResidue(k).  f must lie within the tables.  After a
/// draw beyond the last cumulative ratio `state.errorSelecting` is set and
/// the result is 0.  `draws` is the run's UniformDraws, or a local copy of
/// the generator it uses (anything with Next()).
template <typename Draws>
[[gnu::always_inline]] inline float ItemExposure(const FoodResidueTables& t, IterationResidues& s, Draws& draws,
                                                 bool calibration, size_t k, int16_t f, float g) {
  const FoodformResidue& e = t.foodforms[static_cast<size_t>(f)];
  int r = 0;
  if (t.g_MonteCarlo != 0 && e.hasPointers) {
    if (calibration) {
      s.ItemResidue[k] = 0;
      return e.factor * g * e.meanResidue;
    }
    if (t.nColumns > 1) {
      const float u = draws.Next();
      const size_t row = static_cast<size_t>(f) * static_cast<size_t>(t.nColumns + 1);
      int column = 1;
      while (column <= t.nColumns && !(u < t.CumulativeRatio[row + static_cast<size_t>(column)])) ++column;
      if (column > t.nColumns) {
        column = LastSharedColumn(t, row);
        if (column == 0) {
          s.errorSelecting = true;
          return 0;
        }
      }
      r = t.pointers[row + static_cast<size_t>(column)];
    } else {
      r = e.firstPointer;
    }
  }
  if (r < 1) {
    s.ItemResidue[k] = e.residue;
    // A food form with pointers whose chosen column points nowhere is taken
    // at its own residue, which its factor does not hold.
    return e.hasPointers ? e.factor * g * e.residue : e.factor * g;
  }
  const size_t fi = static_cast<size_t>(f);
  if (t.g_HoldResidue != 0 && s.heldStamp[fi] == s.stamp) {
    s.ItemResidue[k] = s.HeldResidue[fi];
    return e.factor * g * s.ItemResidue[k];
  }
  float residue;
  const size_t group = static_cast<size_t>(e.waterGroup);
  if (group != 0 && s.waterStamp[group] == s.stamp) {
    residue = s.WaterGroupDraw[group];
  } else {
    residue = DrawnResidue(t, s, k, r, draws.Next());
    if (!(residue >= 0)) residue = 0;
    if (group != 0) {
      s.WaterGroupDraw[group] = residue;
      s.waterStamp[group] = s.stamp;
    }
  }
  s.ItemResidue[k] = residue;
  if (t.g_HoldResidue != 0) {
    s.HeldResidue[fi] = residue;
    s.heldStamp[fi] = s.stamp;
  }
  return e.factor * g * residue;
}

}  // namespace acute
