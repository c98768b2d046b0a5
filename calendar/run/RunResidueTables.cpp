/*
 * Turns the rows of the dietary residue file into arrays indexed by food form: a factor,
 * distribution pointers with running ratios, and groups of water forms that share a draw.
 * BuildRunResidueTables sets the order: read the file, spread commodity rows over their forms,
 * replace the water residues of a water-year run, settle the direct water option, then form ratios
 * and groups from the result. MarkWaterFoodforms is not part of that chain and must have run
 * first, because the last steps index its flag arrays. A failed read or water check sets status to
 * 1, and the steps after it are skipped.
 */
#include "calendar/run/RunResidueTables.h"

#include <algorithm>

#include "calendar/run/ShowMessage.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

/// The food forms a commodity owns, clipped to the food-form table.
struct FoodformRange {
  int first = 0;
  int last = -1;  // inclusive; last < first: none
};

FoodformRange FoodformsOf(const SorvData& data, int i) {
  const LookupTables& lookup = data.lookup;
  if (i < 0 || static_cast<size_t>(i) >= lookup.g_RACIndex1.size() ||
      static_cast<size_t>(i) >= lookup.g_RACIndex2.size()) {
    return {};
  }
  // The forms of a commodity are consecutive. A count of 3 from position 10 gives 10 to 12, cut to
  // 10 to 11 when the table ends at 11; a count of 0 gives 10 to 9, over which a loop does
  // nothing.
  const int count = lookup.g_RACIndex1[static_cast<size_t>(i)];
  const int first = std::max(1, static_cast<int>(lookup.g_RACIndex2[static_cast<size_t>(i)]));
  const int last = std::min(lookup.g_RACIndex2[static_cast<size_t>(i)] + count - 1,
                            static_cast<int>(data.support.g_NRACFF));
  return {first, last};
}

bool IsFoodform(int16_t nRACFF, int f) { return f >= 1 && f <= nRACFF; }
bool IsFoodform(const SorvData& data, int f) { return IsFoodform(data.support.g_NRACFF, f); }

// Codes outside 1..nRACFF are ignored, so callers can pass a water code of 0 without testing it.
void Mark(std::vector<int16_t>& table, int16_t nRACFF, int f, int16_t value = 1) {
  if (IsFoodform(nRACFF, f)) table[static_cast<size_t>(f)] = value;
}

bool IsWaterCommodity(const SupportSettings& s, int i) {
  return i == s.g_WaterFFCode || (i >= s.g_WaterFFRangeLow && i <= s.g_WaterFFRangeHigh);
}

/// Commodity rows spread over their food forms, the factors, the
/// report texts.
void FormFactors(SorvData& data, RunSettings& settings, RunResidueTables& t) {
  DietaryResidueTables& file = t.file;
  const size_t positions = static_cast<size_t>(data.support.g_NRACFF) + 1;
  t.FFFactor.assign(positions, 0);
  RunFoodformCodes& codes = data.foodforms;
  codes.g_RunFFCommodityText.assign(positions, "");
  codes.g_RunFFCodes.assign(positions, 0);
  settings.WaterResidueGiven = 0;
  for (int i = 1; i <= data.support.g_HighRACIndex; ++i) {
    const size_t ci = static_cast<size_t>(i);
    const FoodformRange range = FoodformsOf(data, i);
    const int16_t nFoodforms = data.lookup.g_RACIndex1[ci];
    // A commodity without food forms has nothing to carry its residue, so the residue is dropped
    // before the tests below see it.
    if (nFoodforms == 0 && file.commodityResidue[ci] > 0) {
      file.commodityResidue[ci] = 0;
    } else if (file.commodityNFF[ci] == 0 && file.commodityResidue[ci] > 0) {
      // A food-form count of 0 means the commodity row speaks for its forms, so its values are
      // copied to them. With a nonzero count the forms keep the values already in the table.
      for (int f = range.first; f <= range.last; ++f) {
        const size_t cf = static_cast<size_t>(f);
        file.foodformResidue[cf] = file.commodityResidue[ci];
        file.foodformAdj1[cf] = file.commodityAdj1[ci];
        file.foodformAdj2[cf] = file.commodityAdj2[ci];
        for (int c = 1; c <= t.g_NRDLColumns; ++c) {
          file.foodformPointer(f, c) = file.commodityPointer(i, c);
          file.foodformRatio(f, c) = file.commodityRatio(i, c);
        }
      }
      // Recording the count also lets the commodity pass the test further down that fills the
      // report texts.
      file.commodityNFF[ci] = nFoodforms;
    }
    if (file.commodityResidue[ci] != 0) {
      if (IsWaterCommodity(data.support, i)) settings.WaterResidueGiven = 1;
      for (int f = range.first; f <= range.last; ++f) {
        const size_t cf = static_cast<size_t>(f);
        // A first adjustment of 250 gives 0.25, and a second adjustment of 0.5 makes it 0.125. The
        // residue itself is not included yet; FormRunningRatios multiplies it in where no
        // distribution applies.
        float factor = file.foodformAdj1[cf] / 1000.0f;
        if (data.run.g_UseSecondAdjustment != 0) factor *= file.foodformAdj2[cf];
        t.FFFactor[cf] = factor;
      }
    }
    if (file.commodityNFF[ci] != 0) {
      for (int f = range.first; f <= range.last; ++f) {
        codes.g_RunFFCommodityText[static_cast<size_t>(f)] = file.commodityCode[ci];
        codes.g_RunFFCodes[static_cast<size_t>(f)] = data.lookup.g_RACFFCode[static_cast<size_t>(f)];
      }
    }
  }
}

/// The running ratios, and the residue folded into the factor of a
/// food form without distribution.
void FormRunningRatios(const SorvData& data, RunResidueTables& t) {
  const DietaryResidueTables& file = t.file;
  const int columns = t.g_NRDLColumns;
  const size_t positions = static_cast<size_t>(data.support.g_NRACFF) + 1;
  // Both tables are flat, with food form f and column c at f * Stride() + c. Entry 0 of a row
  // stays 0 and is where the running sum begins.
  t.FFRDLPointer.assign(positions * t.Stride(), 0);
  t.FFRDLCumRatio.assign(positions * t.Stride(), 0);
  for (size_t f = 1; f < positions; ++f) {
    for (int c = 1; c <= columns; ++c) {
      // There is always at least one column, even when no residue file was read, so the pointer
      // table may not contain the position.
      if (file.foodformPointer.Contains(f, c)) t.FFRDLPointer[f * t.Stride() + c] = file.foodformPointer(f, c);
    }
  }
  const bool series = data.run.g_NWaterYears != 0;
  for (int i = 1; i <= data.support.g_HighRACIndex; ++i) {
    if (data.lookup.g_RACIndex1[static_cast<size_t>(i)] < 1 || !(file.commodityResidue[static_cast<size_t>(i)] > 0)) {
      continue;
    }
    const FoodformRange range = FoodformsOf(data, i);
    for (int f = range.first; f <= range.last; ++f) {
      const size_t row = static_cast<size_t>(f) * t.Stride();
      for (int c = 1; c <= columns; ++c) {
        // Ratios 0.2, 0.3 and 0.5 become 0.2, 0.5 and 1.0, so the last column holds the total of
        // the row.
        t.FFRDLCumRatio[row + c] = t.FFRDLCumRatio[row + c - 1] + file.foodformRatio(f, c);
      }
      if (series && t.PEWaterFF[static_cast<size_t>(f)] != 0 && file.foodformResidue[static_cast<size_t>(f)] > 0) {
        // In a water-year run these forms get a total of 0, as if they had no distribution, and
        // the continue keeps their residue out of the factor.
        t.FFRDLCumRatio[row + columns] = 0;
        continue;
      }
      // A total of 0 means no distribution to draw from, so the fixed residue joins the factor:
      // 0.25 with residue 4 becomes 1.
      if (t.FFRDLCumRatio[row + columns] == 0) t.FFFactor[static_cast<size_t>(f)] *= file.foodformResidue[static_cast<size_t>(f)];
    }
  }
}

/// Drinking-water food forms that share a distribution pointer
/// share one residue draw per person-iteration.
void FormWaterGroups(const SorvData& data, RunResidueTables& t) {
  const SupportSettings& s = data.support;
  const bool series = data.run.g_NWaterYears != 0;
  t.WaterDistGroup.assign(static_cast<size_t>(s.g_NRACFF) + 1, 0);
  t.NWaterGroups = 0;
  std::vector<int> qualifying;
  for (int f = std::max(1, static_cast<int>(s.g_WaterFFDirectAll)); f <= s.g_NRACFF; ++f) {
    // A form qualifies if it is water, has a distribution pointer in column 1 and is not covered
    // by the water-year series. The search starts at the g_WaterFFDirectAll code, so water forms
    // with lower codes never join a group.
    if (t.WaterFF[static_cast<size_t>(f)] != 0 && t.Pointer(f, 1) >= 1 &&
        !(series && t.PEWaterFF[static_cast<size_t>(f)] != 0)) {
      qualifying.push_back(f);
    }
  }
  // The groups can be as many as the qualifying food forms; the draws of the
  // person loop are sized by this capacity, never below the indirect count.
  t.WaterGroupCapacity = static_cast<int16_t>(std::max<size_t>(static_cast<size_t>(s.g_NFFWaterIndirect) + 1,
                                                               qualifying.size()));
  // Group numbers start at 1 because 0 means ungrouped, hence the extra entry. With 5 indirect
  // forms and 8 qualifying ones the capacity is max(6, 8) = 8.
  t.WaterGroupPointer.assign(static_cast<size_t>(t.WaterGroupCapacity) + 1, 0);
  // A single form has no partner to share a draw with, so its group stays 0.
  if (qualifying.size() < 2) return;
  for (int f : qualifying) {
    const int16_t pointer = t.Pointer(f, 1);
    int16_t group = 0;
    // Groups are numbered by first appearance: pointers 7, 9, 7 give groups 1, 2, 1. Once two
    // forms qualify, a pointer used only once gets a group too.
    for (int16_t g = 1; g <= t.NWaterGroups; ++g) {
      if (t.WaterGroupPointer[static_cast<size_t>(g)] == pointer) {
        group = g;
        break;
      }
    }
    if (group == 0) {
      group = ++t.NWaterGroups;
      t.WaterGroupPointer[static_cast<size_t>(group)] = pointer;
    }
    t.WaterDistGroup[static_cast<size_t>(f)] = group;
  }
}

// The residue given in the file only marks the water type as included. The 1 that replaces it
// stays above 0, as FormRunningRatios requires to recognise the form as series water.
void SetToOne(RunResidueTables& t, int f) {
  const size_t cf = static_cast<size_t>(f);
  t.file.foodformResidue[cf] = 1.0f;
  t.file.foodformAdj1[cf] = 1.0f;
  t.file.foodformAdj2[cf] = 1.0f;
}

}  // namespace

// Sizes and clears the three flag arrays before marking, so it can be called again when the
// settings change. The water-year flags stay 0 in a run without water years.
void MarkWaterFoodforms(const SupportSettings& s, int16_t nWaterYears, RunResidueTables& t) {
  const int16_t n = s.g_NRACFF;
  const size_t positions = static_cast<size_t>(std::max<int16_t>(s.g_NRACFF, 0)) + 1;
  t.PEWaterFF.assign(positions, 0);
  t.WaterFF.assign(positions, 0);
  t.DirectWaterFF.assign(positions, 0);
  // The last code is inclusive, so a count of 0 puts it below the first and the indirect loops do
  // nothing.
  const int indirectLast = s.g_WaterFFIndirectAll + s.g_NFFWaterIndirect - 1;
  if (nWaterYears != 0) {
    Mark(t.PEWaterFF, n, s.g_WaterFFDirectAll);
    for (int f = s.g_WaterFFIndirectAll; f <= indirectLast; ++f) Mark(t.PEWaterFF, n, f);
    Mark(t.PEWaterFF, n, s.g_WaterFFDirectTap);
    // Bottled water does not take the series residue. Its flag is cleared last so that it ends at
    // 0 even if its code coincides with one marked above.
    Mark(t.PEWaterFF, n, s.g_WaterFFDirectBottled, 0);
  }
  Mark(t.WaterFF, n, s.g_WaterFFDirectAll);
  for (int f = s.g_WaterFFIndirectAll; f <= indirectLast; ++f) Mark(t.WaterFF, n, f);
  Mark(t.WaterFF, n, s.g_WaterFFDirectTap);
  Mark(t.WaterFF, n, s.g_WaterFFDirectBottled);
  Mark(t.DirectWaterFF, n, s.g_WaterFFDirectTap);
  Mark(t.DirectWaterFF, n, s.g_WaterFFDirectBottled);
  Mark(t.DirectWaterFF, n, s.g_WaterFFDirectAll);
}

// Does nothing without water years. Otherwise the run needs a dietary file with at least one water
// form other than bottled carrying a residue; if not, a message is shown and status becomes 1.
void PreparePEWater(ui::Host& host, SorvData& data, RunResidueTables& t, int16_t& status) {
  RunParameters& run = data.run;
  const SupportSettings& s = data.support;
  if (run.g_NWaterYears == 0) return;
  if (run.g_DietaryYN == "N") {
    host.MsgBox("You cannot run a PRZM-EXAMS analysis without a dietary residue file, as only the water commodities "
                "listed in the dietary residue file with non-zero residues will be included in the PE Analysis.",
                ui::vbOKOnly | ui::vbInformation, "Setting Up PRZM-EXAMS");
    status = 1;
    return;
  }
  run.g_PEDirectApplied = 0;
  run.g_PEIndirectApplied = 0;
  bool found = false;
  for (int f = s.g_WaterFFIndirectAll; f <= s.g_WaterFFIndirectAll + s.g_NFFWaterIndirect - 1; ++f) {
    if (IsFoodform(data, f) && t.FoodformResidue(f) != 0) {
      SetToOne(t, f);
      found = true;
      run.g_PEIndirectApplied = 1;
    }
  }
  if (IsFoodform(data, s.g_WaterFFDirectAll) && t.FoodformResidue(s.g_WaterFFDirectAll) != 0) {
    SetToOne(t, s.g_WaterFFDirectAll);
    found = true;
    run.g_PEDirectApplied = 1;
  }
  // The loop ends at the bottled code, but the test leaves that form and its own residue alone. It
  // runs after the combined direct form, so a tap residue raises g_PEDirectApplied from 1 to 2.
  for (int f = s.g_WaterFFDirectTap; f <= s.g_WaterFFDirectBottled; ++f) {
    if (IsFoodform(data, f) && t.FoodformResidue(f) > 0 && f != s.g_WaterFFDirectBottled) {
      SetToOne(t, f);
      found = true;
      run.g_PEDirectApplied = 2;
    }
  }
  if (!found) {
    host.MsgBox("In order to use PRZM-EXAMS residue data for water, you must include water (other than bottled water) "
                "in the current PELQ-VIVU dietary residue file. Individual water types can only be included in the "
                "dietary residue file by assigning it an arbitrary residue value. These residue values (other than "
                "those assigned to be bottled water) will be replaced by the appropriate PRZM-EXAMS residue amount. "
                "You cannot run this analysis until you have included (non-bottled) water in the dietary residue file "
                "or turned off the PRZM-EXAMS analysis feature.  Use the PELQ-VIVU residue file editor to modify the "
                "dietary residue file ",
                ui::vbOKOnly | ui::vbInformation, "Warning!");
    status = 1;
    return;
  }
  host.MsgBox("PRZM-EXAMS residue data will be used for all water other than bottled water (direct and/or indirect, if "
              "any) specifically itemized  in the current dietary residue file.",
              ui::vbOKOnly | ui::vbInformation, "Note:");
}

// The combined direct form takes precedence and gives kind 1; without it a residue on a form from
// tap to bottled gives kind 4. Bottled water counts here, unlike in PreparePEWater. If neither is
// present, the option is switched off in the run parameters, so it is never on with kind 0.
void SettleDirectWaterOption(SorvData& data, RunSettings& settings, const RunResidueTables& t) {
  const SupportSettings& s = data.support;
  settings.DMFWaterKind = 0;
  if (data.run.g_DMFDirectWater == 1) {
    if (IsFoodform(data, s.g_WaterFFDirectAll) && t.FoodformResidue(s.g_WaterFFDirectAll) != 0) {
      settings.DMFWaterKind = 1;
    } else {
      for (int f = s.g_WaterFFDirectTap; f <= s.g_WaterFFDirectBottled; ++f) {
        if (IsFoodform(data, f) && t.FoodformResidue(f) != 0) settings.DMFWaterKind = 4;
      }
    }
  }
  if (settings.DMFWaterKind == 0) data.run.g_DMFDirectWater = 0;
}

void BuildRunResidueTables(ui::Host& host, SorvData& data, RunSettings& settings, RunResidueTables& t,
                           int16_t& status) {
  DimensionDietaryResidueTables(data.support, t.file);
  // One column is kept even in a run without diet, because FormWaterGroups reads the pointer in
  // column 1.
  t.g_NRDLColumns = 1;
  if (data.run.g_DietaryYN == "Y") {
    if (!ShowOutcome(host, ReadDietaryResidueFile(data.support, data.lookup, data.run.g_ResidueFile,
                                                  data.run.g_ResidueFileLabel, data.residue, t.file, 0, t.rowsRead))) {
      status = 1;
      return;
    }
    t.g_NRDLColumns = static_cast<int16_t>(std::max(1, t.file.foodformPointer.Bounds(1).high));
  }
  FormFactors(data, settings, t);
  // Must come before the ratios and groups: it changes the residues that FormRunningRatios tests
  // and may end the setup.
  PreparePEWater(host, data, t, status);
  if (status != 0) return;
  SettleDirectWaterOption(data, settings, t);
  FormRunningRatios(data, t);
  FormWaterGroups(data, t);
}

}  // namespace calendar
