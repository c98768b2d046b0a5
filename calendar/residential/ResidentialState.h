// What the residential exposure engine works with besides the input tables
// of SorvData: the run's uniform draws, the person's body size and hours,
// the tables that the run driver keeps per person-iteration, per day or
// per run entry and the engine fills, the value stores in memory, and the
// link classes of the run rows.
//
// The engine allocates nothing per person-day: the driver sizes these
// tables once per run (DimensionResidentialTables) and clears them where a
// day or a call starts them afresh, which for the per-day and per-call
// tables takes constant time (StampedTable).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/SorvData.h"
#include "common/MTRNG.h"
#include "platform/rng/PlatformRandom.h"

namespace calendar {

/// The uniform draws of a run: the platform generator when g_RNGOption is
/// 0, else MT19937.  The run driver seeds them.
struct RunRandom {
  int16_t g_RNGOption = 0;
  rng::PlatformRandom platform;
  common::MTRNG mt;
};

/// Singles 0..high that all read 0 again after Clear(), in constant time:
/// the tables that start empty for every day or every call.  An
/// element outside 0..high reads 0 and is not kept.
class StampedTable {
 public:
  /// Elements 0..high, all 0 (none for high below 0).
  void Size(int32_t high);
  /// Every element 0 again.
  void Clear() {
    if (++now_ == 0) Restamp();
  }
  float Get(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < values_.size() && stamps_[static_cast<size_t>(i)] == now_
               ? values_[static_cast<size_t>(i)]
               : 0.0f;
  }
  void Set(int32_t i, float value) {
    if (i < 0 || static_cast<size_t>(i) >= values_.size()) return;
    values_[static_cast<size_t>(i)] = value;
    stamps_[static_cast<size_t>(i)] = now_;
  }

 private:
  void Restamp();

  std::vector<float> values_;
  std::vector<uint32_t> stamps_;
  uint32_t now_ = 1;
};

/// A run row's link code as the event decision tests it, classified once
/// per run so that the days compare numbers, not texts.
struct RowLink {
  enum Kind : int16_t { kBlank, kNumber, kGroup };
  Kind kind = kBlank;
  int16_t code = 0;    ///< 1..4 for the codes "1" to "4" exactly, else 0
  int16_t letter = 0;  ///< a group code's position in "A".."Z" (0: not a letter)
  int16_t group = 0;   ///< the same number for the same group code text, from 1
};

/// The distribution-file value stores read whole before the run: value j
/// of a file whose first record is f lies at [f + j - 2].
struct ValueStores {
  std::vector<float> edf;
  std::vector<float> cdf;
  std::vector<float> cl;
};

struct ResidentialState {
  RunRandom random;

  /// The person (set by the driver before the person's days).
  float g_BodyWeight = 0;
  float g_BodyHeight = 0;

  /// Mutually exclusive groups of the person-iteration: the groups taken
  /// (RowLink::group, in the order taken) and, per letter 1..26, the
  /// treatment probability of the rows passed over.
  int16_t g_NEOGroups = 0;
  std::array<int16_t, 27> g_EOGroupCode{};
  std::array<float, 27> g_EOGroupDraw{};

  /// Individual constants of the person-iteration, 0..g_NConstRefs.
  std::vector<float> g_ConstRefValue;

  /// Per run entry 1..g_NAGXFiles: which routes share one library file (0
  /// none, 1 all, 2 routes 1 and 2, 3 routes 1 and 3, 4 routes 2 and 3).
  std::vector<int16_t> g_ContactLibShare;
  std::vector<int16_t> g_ResidueLibShare;
  /// Values drawn today by the storing route, by library record
  /// (0 none, -1 a drawn 0); cleared by the driver every day.
  StampedTable g_ContactSample;
  StampedTable g_ResidueSample;

  /// Time allocation: the person's hours (season 1.., day type 0 weekend,
  /// 1 weekday), the first pass's summed captured times (route 0..3, day
  /// 0..period) and the second pass's factors (day, route 0..3; -1 none).
  DimArray<float, 2> g_PersonHoursInside;
  DimArray<float, 2> g_PersonHoursOutside;
  DimArray<float, 2> g_InsideTimeSum;
  DimArray<float, 2> g_OutsideTimeSum;
  DimArray<float, 2> g_InsideTimeScale;
  DimArray<float, 2> g_OutsideTimeScale;

  ValueStores stores;
  /// Link classes of the run rows 0..g_NAGMEntries (row 0: blank).
  std::vector<RowLink> links;

  /// The uniform value of each library record drawn at the levels below
  /// the record asked for, within one call (0..2000; -1 a drawn 0).
  StampedTable contactRefUniform;
  StampedTable residueRefUniform;
};

/// Sizes the engine's tables for a run of `periodDays` days: the daily
/// samples from the library maxima, the call caches, the time tables for
/// `seasons` seasons, the constant values, the sharing codes of `entries`
/// run entries; classifies the run rows' link codes.  Once per run, after
/// the loads.
void DimensionResidentialTables(const SorvData& data, ResidentialState& state, int16_t periodDays, int16_t seasons,
                                int16_t entries);

/// The link class of a link code text.
RowLink ClassifyLinkCode(const std::string& code);

/// Reads the value stores "tempedf.ran", "tempcdf.ran" and "tempcl.ran" of
/// the program folder whole (a family without files has none).  False when
/// a store that the run's statistics need cannot be read.
bool LoadValueStores(const DistributionFiles& dist, ValueStores& stores);

}  // namespace calendar
