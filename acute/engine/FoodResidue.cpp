/*
 * Builds the per-food-form tables from which a pass takes residues and factors.
 * PrepareResidueTables comes first: it passes commodity values down to food forms and, for Monte
 * Carlo, sets up cumulative ratios, mean residues and water groups. ComputeFoodFactors relies on
 * those ratios to choose between a fixed residue and one left to the iteration. BindRdfValues
 * attaches the distribution values for a pass, and the iteration functions keep the scratch tables
 * current by stamps. Ratios and pointers lie in flat arrays with nColumns + 1 entries per food
 * form, where column 0 stays 0.
 */
#include "acute/engine/FoodResidue.h"

#include <algorithm>

#include "common/ResidueFileBounds.h"
#include "common/WaterCommodities.h"

namespace acute {
namespace {

// Commodity positions of drinking water in the master list.
constexpr size_t kDirectWater = common::kDirectWater;
constexpr size_t kIndirectWater = common::kIndirectWater;
constexpr size_t kFirstWaterSource = common::kFirstDirectWaterSource;
constexpr size_t kLastWaterSource = common::kLastIndirectWaterSource;

/// The food-form rows of commodity c in the master list, kept within 1..K.
struct FoodformRange {
  // As it stands, first above last, the range is empty and a loop over it does nothing; a
  // commodity outside the master list gets this.
  size_t first = 1, last = 0;
};
FoodformRange MasterFoodforms(const MasterListTables& master, size_t c, size_t nFoodforms) {
  if (c >= master.g_CommodityFirstFF.size() || c >= master.g_CommodityNFFMaster.size()) return {};
  const long first = master.g_CommodityFirstFF[c];
  // The last row is included: first row 12 with 3 food forms ends at 12 + 3 - 1 = 14.
  const long last = first + master.g_CommodityNFFMaster[c] - 1;
  return {static_cast<size_t>(std::max(first, 1L)), static_cast<size_t>(std::min(last, static_cast<long>(nFoodforms)))};
}

// Copies a residue given for a whole commodity to each of its food-form rows, then sets g_RowNFF
// to the master count as if the forms had been listed. It changes the caller's tables, and
// ComputeFoodFactors later goes by the nonzero g_RowNFF.
void ApplyCommodityDefaults(RunResidueTables& t, const MasterListTables& master, bool monteCarlo) {
  const size_t nFoodforms = t.g_FfResidue.size() - 1;
  for (size_t c = 1; c < t.g_RowResidue.size(); ++c) {
    if (t.g_RowResidue[c] <= 0) continue;
    const int16_t nMaster = c < master.g_CommodityNFFMaster.size() ? master.g_CommodityNFFMaster[c] : int16_t{0};
    if (nMaster <= 0) {
      // The survey cannot eat a commodity without food forms.
      t.g_RowResidue[c] = 0;
      continue;
    }
    // A nonzero count means the commodity has food-form entries of its own, which must not be
    // overwritten. It also keeps a second call on the same tables from copying again.
    if (t.g_RowNFF[c] != 0) continue;
    const FoodformRange range = MasterFoodforms(master, c, nFoodforms);
    for (size_t f = range.first; f <= range.last; ++f) {
      t.g_FfResidue[f] = t.g_RowResidue[c];
      t.g_FfAdj1[f] = t.g_RowAdj1[c];
      t.g_FfAdj2[f] = t.g_RowAdj2[c];
      if (monteCarlo) {
        t.g_FfRdlPointer[f] = t.g_RowRdlPointer[c];
        t.g_FfRdlRatio[f] = t.g_RowRdlRatio[c];
      }
    }
    t.g_RowNFF[c] = nMaster;
  }
}

// The size check comes before the type is read, so a g_HighestRDL beyond the table cannot lead to
// a read past its end.
bool NamesAnEntry(const RunDistributionList& list, int16_t pointer) {
  return pointer >= 1 && pointer <= list.g_HighestRDL && static_cast<size_t>(pointer) < list.g_RdlType.size() &&
         list.g_RdlType[static_cast<size_t>(pointer)] != kRdlNone;
}

/// Cumulative ratios, calibration mean and pointers of food form f.
EngineOutcome PrepareFoodformPointers(const RunResidueTables& t, const RunDistributionList& list,
                                      const std::vector<float>& RdlMean, size_t f, FoodResidueTables& out) {
  const size_t stride = static_cast<size_t>(out.nColumns) + 1;
  float* cumulative = &out.CumulativeRatio[f * stride];
  for (int k = 1; k <= out.nColumns; ++k) {
    // Column 0 is 0, so the first sum needs no special case: ratios 0.25, 0.25 and 0.5 become
    // 0.25, 0.5 and 1.
    cumulative[k] = cumulative[k - 1] + t.g_FfRdlRatio[f][static_cast<size_t>(k)];
    out.pointers[f * stride + static_cast<size_t>(k)] = t.g_FfRdlPointer[f][static_cast<size_t>(k)];
  }
  // With no ratios the pointers are not checked and the mean is not set; ComputeFoodFactors then
  // uses the row's fixed residue.
  if (cumulative[out.nColumns] == 0) return EngineOutcome::Done();
  float mean = 0, ratios = 0;
  for (int k = 1; k <= out.nColumns; ++k) {
    const int16_t pointer = t.g_FfRdlPointer[f][static_cast<size_t>(k)];
    const float ratio = t.g_FfRdlRatio[f][static_cast<size_t>(k)];
    // Only a pointer that a draw can choose must name an entry; 0 and
    // negative pointers choose none and leave the item deterministic.
    if ((out.nColumns == 1 || ratio != 0) && pointer >= 1 && !NamesAnEntry(list, pointer)) {
      return EngineOutcome::Failed("Internal error: food form row " + std::to_string(f) +
                                   " points to residue distribution list entry " + std::to_string(pointer) +
                                   ", which has no distribution. Can't continue.");
    }
    // A column without a usable mean is left out of both sums, so it does not pull the mean down.
    if (pointer < 1 || static_cast<size_t>(pointer) >= RdlMean.size() || RdlMean[static_cast<size_t>(pointer)] == 0) {
      continue;
    }
    mean += RdlMean[static_cast<size_t>(pointer)] * ratio;
    ratios += ratio;
  }
  // Ratios 0.25 and 0.5 with means 2 and 4 sum to 2.5 over 0.75, a mean of about 3.33. Ratios that
  // add up to 1 or more are not divided out.
  if (ratios > 0 && ratios < 1) mean /= ratios;
  out.foodforms[f].meanResidue = mean;
  return EngineOutcome::Done();
}

// Direct water and the numbered sources match by their first food-form row alone, indirect water
// by its whole range of rows.
bool IsWaterFoodform(const MasterListTables& master, size_t f) {
  auto first = [&](size_t c) { return c < master.g_CommodityFirstFF.size() && master.g_CommodityFirstFF[c] == static_cast<int16_t>(f); };
  if (first(kDirectWater)) return true;
  for (size_t c = kFirstWaterSource; c <= kLastWaterSource; ++c) {
    if (first(c)) return true;
  }
  if (kIndirectWater >= master.g_CommodityFirstFF.size()) return false;
  const long from = master.g_CommodityFirstFF[kIndirectWater];
  return static_cast<long>(f) >= from && static_cast<long>(f) < from + master.g_CommodityNFFMaster[kIndirectWater];
}

// Gives water rows whose first pointer names the same distribution the same group, numbered in
// order of appearance: pointers 7, 9 and 7 give groups 1, 2 and 1. groupRdl must have been cleared
// before, and the rows looked at start with that of direct water.
void AssignWaterGroups(const RunResidueTables& t, const MasterListTables& master, FoodResidueTables& out) {
  if (kDirectWater >= master.g_CommodityFirstFF.size()) return;
  const size_t nFoodforms = out.foodforms.size() - 1;
  int groups = 0;
  for (size_t f = static_cast<size_t>(std::max<int16_t>(master.g_CommodityFirstFF[kDirectWater], 1)); f <= nFoodforms;
       ++f) {
    const int16_t pointer = t.g_FfRdlPointer[f][1];
    if (pointer == 0 || !IsWaterFoodform(master, f)) continue;
    int group = 1;
    while (group <= groups && out.groupRdl[static_cast<size_t>(group)] != pointer) ++group;
    if (group > groups) {
      // More groups than the table holds draw on their own.
      if (groups == kWaterDrawGroups) continue;
      out.groupRdl[static_cast<size_t>(++groups)] = pointer;
    }
    out.foodforms[f].waterGroup = static_cast<int16_t>(group);
  }
}

// Gathers the parallel arrays of the list into one entry per distribution. The index stays the
// same, so a pointer from the residue tables also indexes this table; entry 0 is left at its
// defaults.
std::vector<RdlDraw> DrawTable(const RunDistributionList& list) {
  std::vector<RdlDraw> table(list.g_RdlType.size());
  for (size_t r = 1; r < table.size(); ++r) {
    const std::array<float, 4>& p = list.g_RdlParam[r];
    const int32_t listed = list.g_RdfNValueRecords[r];
    // The last field turns a record number counted from 1 into an offset from 0: first record 101
    // gives 100. The number is widened to 64 bits before the subtraction, and an entry with no
    // listed records gets 0.
    table[r] = {list.g_RdlType[r],      p[1],
                p[2],                   p[3],
                list.g_RdfFirstRecord[r], listed,
                list.g_RdfNResidues[r], list.g_RdfCount7[r],
                list.g_RdfLodValue[r],  listed > 0 ? int64_t{list.g_RdfFirstRecord[r]} - 1 : 0};
  }
  return table;
}

}  // namespace

// Must run before ComputeFoodFactors and again whenever the residue tables change. It may alter
// `t`, and on failure `out` is left partly filled.
EngineOutcome PrepareResidueTables(RunResidueTables& t, const MasterListTables& master,
                                   const RunDistributionList& list, const std::vector<float>& RdlMean,
                                   int16_t monteCarlo, int16_t holdResidue, int16_t cumulativeCec,
                                   FoodResidueTables& out) {
  const size_t nFoodforms = t.g_FfResidue.size() - 1;
  out.g_MonteCarlo = monteCarlo;
  out.g_HoldResidue = holdResidue;
  out.g_CumulativeCec = cumulativeCec;
  // Without Monte Carlo there are no pointer columns, so the stride is 1 and the last ratio of a
  // row is the 0 in column 0. ComputeFoodFactors therefore treats such rows as fixed without
  // asking for the mode.
  out.nColumns = monteCarlo != 0 ? std::clamp<int>(t.g_NPointerColumns, 0, common::kPointerPairs) : 0;
  out.foodforms.assign(nFoodforms + 1, {});
  const size_t stride = static_cast<size_t>(out.nColumns) + 1;
  out.CumulativeRatio.assign((nFoodforms + 1) * stride, 0.0f);
  out.pointers.assign((nFoodforms + 1) * stride, 0);
  out.groupRdl.fill(0);
  out.rdl = DrawTable(list);
  out.RdfValues = {};

  // Has to come before the copy of the residues and the pointer work below, since both read the
  // rows it fills.
  ApplyCommodityDefaults(t, master, monteCarlo != 0);
  for (size_t f = 0; f <= nFoodforms; ++f) out.foodforms[f].residue = t.g_FfResidue[f];
  if (monteCarlo == 0) return EngineOutcome::Done();
  for (size_t c = 1; c < t.g_RowResidue.size(); ++c) {
    if (t.g_RowResidue[c] <= 0) continue;
    const FoodformRange range = MasterFoodforms(master, c, nFoodforms);
    for (size_t f = range.first; f <= range.last; ++f) {
      EngineOutcome outcome = PrepareFoodformPointers(t, list, RdlMean, f, out);
      if (!outcome.ok()) return outcome;
      // The last column is the sum of the row's ratios, so a nonzero value means that there is
      // something to draw from.
      out.foodforms[f].hasPointers = out.CumulativeRatio[f * stride + static_cast<size_t>(out.nColumns)] != 0;
      out.foodforms[f].firstPointer = out.nColumns >= 1 ? t.g_FfRdlPointer[f][1] : int16_t{0};
    }
  }
  AssignWaterGroups(t, master, out);
  return EngineOutcome::Done();
}

void ComputeFoodFactors(const RunResidueTables& t, const MasterListTables& master, int16_t secondAdjFactor,
                        FoodResidueTables& out) {
  const size_t nFoodforms = out.foodforms.size() - 1;
  const size_t stride = static_cast<size_t>(out.nColumns) + 1;
  // Rows that the loop below skips must end with factor 0, also when the function is called again
  // for changed tables.
  for (FoodformResidue& e : out.foodforms) e.factor = 0;
  out.g_WaterResidues = 0;
  for (size_t c = 1; c < t.g_RowNFF.size(); ++c) {
    if (t.g_RowNFF[c] == 0) continue;
    // RunSurveyPass hands this flag on to the survey walk.
    if (common::IsDirectWater(static_cast<int>(c))) out.g_WaterResidues = 1;
    const FoodformRange range = MasterFoodforms(master, c, nFoodforms);
    for (size_t f = range.first; f <= range.last; ++f) {
      const float lastRatio = out.CumulativeRatio[f * stride + static_cast<size_t>(out.nColumns)];
      if (!(t.g_FfResidue[f] > 0 || lastRatio > 0)) continue;
      // Adjustments 0.5 and 0.8 with a fixed residue of 2 give 0.5 / 1000 x 0.8 x 2 = 0.0008 per
      // gram. With ratios present the residue stays out of the factor, because it is not fixed for
      // the row.
      float factor = t.g_FfAdj1[f] / 1000;
      if (secondAdjFactor != 0) factor *= t.g_FfAdj2[f];
      if (lastRatio == 0) factor *= t.g_FfResidue[f];
      out.foodforms[f].factor = factor;
    }
  }
}

// The tables receive a view, not a copy, so the store must keep its values in place while the pass
// draws. If the range check fails the view is left empty.
EngineOutcome BindRdfValues(const RdfValueStore& store, const RunDistributionList& list, FoodResidueTables& tables) {
  EngineOutcome outcome = CheckRdfRanges(list, store);
  tables.RdfValues = outcome.ok() ? RdfValueSpan(store) : std::span<const float>();
  return outcome;
}

void SizeIterationResidues(const FoodResidueTables& tables, size_t items, IterationResidues& s) {
  if (s.ItemResidue.size() < items) {
    s.ItemResidue.resize(items);
    s.ItemRdl.resize(items);
    s.ItemRecordIndex.resize(items);
  }
  // A new number of food forms discards held values and stamps together. BeginIteration raises the
  // stamp to 1 before first use, so the zeros written here match no iteration.
  if (s.HeldResidue.size() != tables.foodforms.size()) {
    s.HeldResidue.assign(tables.foodforms.size(), 0.0f);
    s.heldStamp.assign(tables.foodforms.size(), 0);
    s.waterStamp.fill(0);
    s.stamp = 0;
  }
}

void BeginIteration(const FoodResidueTables& tables, size_t items, IterationResidues& s) {
  // Raising the stamp puts the held residues and water draws of earlier iterations out of date at
  // once, without clearing a table for each iteration.
  if (++s.stamp == 0) {
    // After 2^32 iterations the stamps start again from a clean table.
    std::fill(s.heldStamp.begin(), s.heldStamp.end(), 0);
    s.waterStamp.fill(0);
    s.stamp = 1;
  }
  // Every item sets its ItemResidue, so only the entries kept for a
  // cumulative CEC need clearing.
  if (tables.g_CumulativeCec != 0) {
    std::fill_n(s.ItemRdl.begin(), items, int16_t{0});
    std::fill_n(s.ItemRecordIndex.begin(), items, 0);
  }
}

// `row` is the offset of the food form's first column in the flat array, not the food-form number.
int LastSharedColumn(const FoodResidueTables& t, size_t row) {
  const float* cumulative = &t.CumulativeRatio[row];
  return common::LastSharedColumn([cumulative](int c) { return cumulative[c]; }, t.nColumns);
}

EngineOutcome ErrorSelecting() { return EngineOutcome::Fatal("Error selecting ii"); }

}  // namespace acute
