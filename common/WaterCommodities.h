// The water commodities: their fixed positions in every commodity list of
// every data set.  Direct water is drunk as water; indirect water is the
// water that foods are made with.  Each has an all-sources commodity and
// four source components (tap, bottled, other, source not stated).
#pragma once

namespace common {

inline constexpr int kDirectWater = 532;
inline constexpr int kIndirectWater = 533;
inline constexpr int kFirstDirectWaterSource = 549;
inline constexpr int kLastDirectWaterSource = 552;
inline constexpr int kFirstIndirectWaterSource = 553;
inline constexpr int kLastIndirectWaterSource = 556;

/// Direct water of all sources or of one source.
constexpr bool IsDirectWater(int commodity) {
  return commodity == kDirectWater || (commodity >= kFirstDirectWaterSource && commodity <= kLastDirectWaterSource);
}

}  // namespace common
