// The dietary residue tables of a calendar run: the residue file turned,
// before the person loop starts, into one multiplier of the grams eaten per
// food form, the residue distributions that may replace a fixed residue
// (chosen by running ratios), the groups of drinking-water food forms that
// share one residue draw, and the drinking-water food forms whose residues
// come from the PRZM-EXAMS daily series instead.
//
// Food forms f run 1..g_NRACFF (index 0 unused); commodity i owns food forms
// g_RACIndex2(i) .. g_RACIndex2(i) + g_RACIndex1(i) - 1 of the lookup tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/run/RunSettings.h"
#include "platform/ui/Host.h"

namespace calendar {

struct RunResidueTables {
  /// The residue file's rows as read (commodity and food-form tables).
  DietaryResidueTables file;
  int16_t g_NRDLColumns = 1;
  int16_t rowsRead = 0;

  /// Per food form: the multiplier of the grams eaten (factor 1 / 1000,
  /// times factor 2 when it is used, times the residue when no distribution
  /// applies and the residue is not the water series').
  std::vector<float> FFFactor;
  /// Per food form and column 0..g_NRDLColumns, row-major with stride
  /// g_NRDLColumns + 1: the distribution pointer and the running ratio
  /// (column 0 is 0; the last column 0 means no distribution applies).
  std::vector<int16_t> FFRDLPointer;
  std::vector<float> FFRDLCumRatio;
  /// Per food form: the water distribution group (0 none).
  std::vector<int16_t> WaterDistGroup;
  std::vector<int16_t> WaterGroupPointer;  ///< groups 1..NWaterGroups
  int16_t NWaterGroups = 0;
  /// Room of the per-person water group draws: groups 0..WaterGroupCapacity.
  int16_t WaterGroupCapacity = 0;

  /// Drinking-water food forms (1 = set): those that take the daily series
  /// (only with a series), all water, and direct water.
  std::vector<int16_t> PEWaterFF;
  std::vector<int16_t> WaterFF;
  std::vector<int16_t> DirectWaterFF;

  size_t Stride() const { return static_cast<size_t>(g_NRDLColumns) + 1; }
  int16_t Pointer(int f, int c) const { return FFRDLPointer[static_cast<size_t>(f) * Stride() + c]; }
  float CumRatio(int f, int c) const { return FFRDLCumRatio[static_cast<size_t>(f) * Stride() + c]; }
  float FoodformResidue(int f) const { return file.foodformResidue[static_cast<size_t>(f)]; }
};

/// Marks the drinking-water food forms of the support file (run start,
/// after the population tables).
void MarkWaterFoodforms(const SupportSettings& support, int16_t nWaterYears, RunResidueTables& t);

/// Builds the residue tables of a run that has dietary exposure or a
/// drinking-water series: reads the residue file when the run is dietary
/// (its refusal shows its message and sets `status` 1), spreads commodity
/// rows over their food forms, forms the factors, runs the PRZM-EXAMS set-up
/// and the direct-water option (PreparePEWater, SettleDirectWaterOption),
/// then the running ratios and the water groups.  The food forms' report
/// texts go to data.foodforms.  `status` is set to 1 after
/// a message and otherwise left as passed.
void BuildRunResidueTables(ui::Host& host, SorvData& data, RunSettings& settings, RunResidueTables& t,
                           int16_t& status);

/// The PRZM-EXAMS set-up: replaces the residue and both factors of each
/// affected water food form by 1, sets g_PEIndirectApplied and
/// g_PEDirectApplied, and shows its refusal or its note.  Status 1 after a
/// refusal.
void PreparePEWater(ui::Host& host, SorvData& data, RunResidueTables& t, int16_t& status);

/// The direct-water option of the matching file: DMFWaterKind, and
/// g_DMFDirectWater switched off when no direct water has a residue.
void SettleDirectWaterOption(SorvData& data, RunSettings& settings, const RunResidueTables& t);

}  // namespace calendar
